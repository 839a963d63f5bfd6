#include "vat/declarations/ui/frmRapDec394.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/MdiChild.h"
#include "data/DatabaseAccess.h"
#include "data/FiscalYearInForce.h"
#include "data/LoginState.h"
#include "data/ParametriSocietate.h"
#include "data/VatJournalRuns.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "vat/declarations/D394Files.h"
#include "vat/declarations/D394Period.h"
#include "vat/declarations/D394Semester.h"

namespace vat::declarations::ui {

namespace {

// A message of the run, in the box it asks for.
void arata(const AnuntD394& anunt) {
    if (anunt.casetaSistem) {
        platform::Dialogs::instance().standardMessage(anunt.text);
    } else {
        controls::AfiseazaMesaj(anunt.text);
    }
}

}  // namespace

frmRapDec394::frmRapDec394(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmRapDec394"));
    setWindowTitle(QStringLiteral("Declaratia 394"));
    buildControls();
    connectHandlers();
    Form_Load();
}

bool frmRapDec394::event(QEvent* event) {
    controls::keepFixedBorder(this, event);
    return QWidget::event(event);
}

// Each box sets the others it governs; a change by code raises their handlers in turn, and a
// value set to what it holds raises nothing, so every cascade ends. Option1 and Option2 exclude
// each other as buttons of one frame.
void frmRapDec394::connectHandlers() {
    connect(CheckD394_2012, &QCheckBox::toggled, this, [this](bool ticked) {
        CheckD394->setChecked(!ticked);
        fraData->setEnabled(!ticked);
    });
    connect(CheckD394, &QCheckBox::toggled, this, [this](bool ticked) {
        CheckD394_2012->setChecked(!ticked);
        CheckD392->setChecked(!ticked);
        Frame_2012->setEnabled(!ticked);
    });
    connect(CheckD392, &QCheckBox::toggled, this,
            [this](bool ticked) { CheckD394->setChecked(!ticked); });
    connect(Check1, &QCheckBox::toggled, this,
            [this](bool ticked) { Check394->setChecked(!ticked); });
    connect(Check394, &QCheckBox::toggled, this,
            [this](bool ticked) { Check1->setChecked(!ticked); });
    connect(cmdCalcul, &QPushButton::clicked, this, &frmRapDec394::cmdCalcul_Click);
    controls::closeOnExit(this, cmdAnulare);
}

// The period of the user's last journal run, else the fiscal year (also when the company file
// can't be read: "OK" then reports it).
void frmRapDec394::Form_Load() {
    const data::Period year = data::fiscalYearInForce();
    DTPdela->setDate(year.first);
    DTPla->setDate(year.last);
    try {
        platform::db::Connection db;
        data::DeschideConexiune(db);
        if (const auto rulare = data::ultimaRulareJurnale(db, data::cheieUtilizator())) {
            DTPdela->setDate(rulare->de);
            DTPla->setDate(rulare->panaLa);
        }
    } catch (const platform::Error&) {
        // The fiscal year stands.
    }
    fraData->setEnabled(!CheckD394_2012->isChecked());
}

CerereD394 frmRapDec394::cerere() const {
    CerereD394 c;
    c.dupa2012 = CheckD394_2012->isChecked();
    c.macheta2013 = CheckD394_2013->isChecked();
    c.dela = DTPdela->date();
    c.panaLa = DTPla->date();
    c.semestrul1 = Option1->isChecked();
    c.fisierRaportare = Check1->isChecked();
    c.nume = TextNume->text();
    c.prenume = TextPrenume->text();
    c.functie = TextFunctie->text();
    c.utilizator = data::cheieUtilizator();
    c.inceputExercitiu = data::DataInceputExercitiu;
    c.sfarsitExercitiu = data::DataSfarsitExercitiu;
    return c;
}

// The run of the era chosen, the semester's summary then shown modeless; a refusal ends it in the
// system's box, a company without its identification in the program's box, an error in the
// common error form.
void frmRapDec394::cmdCalcul_Click() {
    const CerereD394 c = cerere();
    try {
        platform::db::Connection db;
        if (!c.dupa2012) {
            data::DeschideConexiune(db);
            if (const auto rezumat = ruleazaD394Semestru(db, c, arata))
                platform::Dialogs::instance().preview(*rezumat);
            return;
        }
        asiguraFolderD394();
        if (const QString refuz = refuzD394(c); !refuz.isEmpty()) {
            platform::Dialogs::instance().standardMessage(refuz);
            return;
        }
        data::DeschideConexiune(db);
        scrieD394(db, c, arata);
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("cmdCalcul_Click"), platform::ObjectKind::Form,
                                 QStringLiteral("frmRapDec394"));
    }
}

}  // namespace vat::declarations::ui
