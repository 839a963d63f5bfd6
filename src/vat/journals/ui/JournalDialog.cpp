/*
 * Runs one side's VAT journal from a form: the constructor builds the controls, connects their
 * signals and then sets the starting values. Ok gathers the controls and company parameters into a
 * CerereJurnal, gives it with a new connection to construiesteJurnal and passes the resulting type
 * to arataJurnal. A platform::Error, thrown or returned in the result, ends in raporteaza and
 * leaves the dialog open. The side given at construction selects the texts, the journal list and
 * the way errors are shown.
 */
#include "vat/journals/ui/JournalDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/ComboFill.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "controls/ui/WindowLook.h"
#include "data/DatabaseAccess.h"
#include "data/FiscalYearInForce.h"
#include "data/ListFilling.h"
#include "data/LoginState.h"
#include "data/ParametriSocietate.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/WaitCursor.h"
#include "platform/db/Connection.h"
#include "vat/journals/JournalRun.h"
#include "vat/journals/ui/JournalWindows.h"

namespace vat::ui {

namespace {

using controls::named;

// The picker has no parent yet: the layout that receives it in buildControls gives it one, and
// with it an owner.
QDateEdit* datePicker(const char* name) {
    auto* picker = named(new QDateEdit, QString::fromLatin1(name));
    picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    picker->setCalendarPopup(true);
    return picker;
}

QCheckBox* checkBox(const QString& name, const QString& caption, const QString& toolTip) {
    auto* box = named(new QCheckBox(caption), name);
    box->setToolTip(toolTip);
    return box;
}

}  // namespace

DialogJurnal::DialogJurnal(Parte parte, QWidget* parent)
    : QWidget(parent), parte_(parte), texte_(texteDialog(parte)) {
    setObjectName(texte_.fereastra);
    setWindowTitle(texte_.titlu);
    controls::setWhiteBackground(*this);
    // Comes before the connections, because the control pointers hold nothing until it has run.
    buildControls();

    connect(ckbJurnal, &QCheckBox::toggled, this,
            [this](bool bifata) { controls::setListEnabled(*cboJurnal, bifata); });
    // Listens to clicked, which setChecked does not emit: cotaClick can set all four boxes, and
    // Form_Load tick one, without the rate rule running again. With toggled, each such change
    // would call it back.
    const auto onRate = [this](QCheckBox* box, Cota cota) {
        connect(box, &QCheckBox::clicked, this,
                [this, cota](bool bifata) { cotaClick(cota, bifata); });
    };
    onRate(CheckTVA21, Cota::Cota21);
    onRate(CheckTVA19, Cota::Cota19);
    onRate(CheckTVA20, Cota::Cota20);
    onRate(CheckTVA24, Cota::Cota24);
    connect(CmdJTVAOKu, &QPushButton::clicked, this, [this] { CmdJTVAOKu_Click(); });
    controls::closeOnExit(this, cmdAnulare);
    Form_Load();
}

void DialogJurnal::buildControls() {
    ckbJurnal = named(new QCheckBox(QStringLiteral("Pt. &Jurnalul")), QStringLiteral("ckbJurnal"));
    // The name texte_.lista is also the key by which Form_Load fills the list.
    cboJurnal = named(new QComboBox, texte_.lista);
    cboJurnal->setEditable(true);
    DTPickerdela = datePicker("DTPickerdela");
    DTPickerla = datePicker("DTPickerla");
    CheckOMF1372 = checkBox(QStringLiteral("CheckOMF1372"), QStringLiteral("Conform OMF 1372/2008"),
                            texte_.sfatOmf);
    // Texts and tips are indexed in the order 21, 19, 20, 24, which is not the numeric order of
    // the rates.
    CheckTVA21 = checkBox(QStringLiteral("CheckTVA21"), texte_.textCota[0], texte_.sfatCota[0]);
    CheckTVA19 = checkBox(QStringLiteral("CheckTVA19"), texte_.textCota[1], texte_.sfatCota[1]);
    CheckTVA20 = checkBox(QStringLiteral("CheckTVA20"), texte_.textCota[2], texte_.sfatCota[2]);
    CheckTVA24 = checkBox(QStringLiteral("CheckTVA24"), texte_.textCota[3], texte_.sfatCota[3]);
    CheckTVAINC = checkBox(texte_.casetaIncasare, texte_.textIncasare, texte_.sfatIncasare);
    CmdJTVAOKu = controls::button(QStringLiteral("CmdJTVAOKu"), texte_.textOk);
    cmdAnulare = controls::button(QStringLiteral("cmdAnulare"), QStringLiteral("Iesire"));

    auto* jurnal = named(new QGroupBox(QStringLiteral("Jurnal")), QStringLiteral("fraJurnal"));
    auto* jurnalLayout = new QVBoxLayout(jurnal);
    jurnalLayout->addWidget(ckbJurnal);
    jurnalLayout->addWidget(cboJurnal);

    auto* perioada =
        named(new QGroupBox(QStringLiteral("Perioada")), QStringLiteral("fraPerioada"));
    auto* perioadaLayout = new QHBoxLayout(perioada);
    perioadaLayout->addWidget(new QLabel(QStringLiteral("De la ")));
    perioadaLayout->addWidget(DTPickerdela);
    perioadaLayout->addWidget(new QLabel(texte_.etichetaLa));
    perioadaLayout->addWidget(DTPickerla);

    auto* optiuni = named(new QGroupBox(QStringLiteral("Optiuni")), QStringLiteral("fraOptiuni"));
    auto* optiuniLayout = new QGridLayout(optiuni);
    optiuniLayout->addWidget(CheckOMF1372, 0, 0, 1, 2);
    optiuniLayout->addWidget(CheckTVA21, 1, 0);
    optiuniLayout->addWidget(CheckTVAINC, 1, 1);
    optiuniLayout->addWidget(CheckTVA19, 2, 0);
    optiuniLayout->addWidget(CheckTVA20, 3, 0);
    optiuniLayout->addWidget(CheckTVA24, 4, 0);

    auto* layout = new QVBoxLayout(this);
    // Holds the window at its layout's size hint, so longer texts widen it and the user cannot
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(jurnal);
    layout->addWidget(perioada);
    layout->addWidget(optiuni);
    layout->addWidget(controls::buttonStrip({CmdJTVAOKu, cmdAnulare}));
}

bool DialogJurnal::event(QEvent* event) {
    controls::keepFixedBorder(this, event);
    return QWidget::event(event);
}

void DialogJurnal::Form_Load() {
    const data::Period period = data::upToToday(data::fiscalYearInForce(), QDate::currentDate());
    DTPickerdela->setDate(period.first);
    DTPickerla->setDate(period.last);
    CheckOMF1372->setChecked(true);
    CheckTVA21->setChecked(true);
    cboJurnal->addItems(data::FillComboBox(texte_.lista));
    cboJurnal->setCurrentIndex(0);
    // The toggled signal comes only on a change, so the list's first state, matching the box as
    // built, is set by hand.
    controls::setListEnabled(*cboJurnal, ckbJurnal->isChecked());
}

void DialogJurnal::cotaClick(Cota cota, bool bifata) {
    // Qt changes a box before it emits clicked, so the states passed here already include the
    // click; with 21 ticked and 19 just clicked, both go in as true. schimbaCota decides the
    // resulting set, and all four boxes take it.
    const CaseteCota casete = schimbaCota({CheckTVA21->isChecked(), CheckTVA19->isChecked(),
                                           CheckTVA20->isChecked(), CheckTVA24->isChecked()},
                                          cota, bifata);
    CheckTVA21->setChecked(casete.cota21);
    CheckTVA19->setChecked(casete.cota19);
    CheckTVA20->setChecked(casete.cota20);
    CheckTVA24->setChecked(casete.cota24);
}

CerereJurnal DialogJurnal::cerere() const {
    CerereJurnal c;
    c.parte = parte_;
    c.inceput = DTPickerdela->date();
    c.sfarsit = DTPickerla->date();
    // Unticked, the box leaves c.jurnal at its default and the combo's text unread. The combo is
    // editable, so the text may be typed rather than picked, and codJurnal can refuse it.
    if (ckbJurnal->isChecked()) c.jurnal = codJurnal(cboJurnal->currentText());
    c.omf1372 = CheckOMF1372->isChecked();
    c.laIncasare = CheckTVAINC->isChecked();
    c.utilizator = data::cheieUtilizator();
    c.inceputExercitiu = data::DataInceputExercitiu;
    // Read at each call, so a second Ok works with the company parameters as they are then.
    c.conturi = conturiSocietate();
    c.clasaVenituri = data::ClasaVenituri;
    return c;
}

void DialogJurnal::CmdJTVAOKu_Click() {
    CerereJurnal c;
    RezultatJurnal rezultat;
    try {
        // Inside the try, since reading the controls can itself raise an error.
        c = cerere();
        platform::db::Connection db;
        data::DeschideConexiune(db);
        // Ends with the try block, as the connection does, before an error is reported or the
        // journal window opens.
        const platform::WaitCursor asteptare;
        rezultat = construiesteJurnal(db, c);
    } catch (const platform::Error& e) {
        // Keeps the number and description but replaces the source with this dialog's stage text;
        // an error returned in the result keeps its own source.
        rezultat.eroare = platform::Error(e.number(), e.description(), texte_.etapa);
    }
    if (rezultat.eroare) {
        raporteaza(*rezultat.eroare);
        return;
    }
    // Runs before the dialog closes, because it is given the dialog itself.
    arataJurnal(*this, {rezultat.tip, c.laIncasare, perioadaJurnal(c.inceput, c.sfarsit)});
    controls::closeWindow(this);  // the journal's "Iesire" brings the dialog back
}

void DialogJurnal::raporteaza(const platform::Error& eroare) const {
    if (parte_ == Parte::Cumparari)
        platform::Dialogs::instance().standardMessage(platform::errorText(eroare),
                                                      platform::kMsgCritical, eroare.source());
    else
        controls::AfiseazaEroare(eroare, eroare.source(), platform::ObjectKind::Form,
                                 texte_.fereastra);
}

}  // namespace vat::ui
