/*
 * Turns the month, the quarter box and the pro rata into a request at each click, and hands it to
 * the functions that compute, total and print the return. The rows themselves stay in the database
 * under the user's key, so the buttons share little in memory: luni_ carries the computed months
 * to the correction windows, and pas_ with the timer holds the countdown. Whenever rows may have
 * changed, tableRecomputed is called for kTabelDecont, the table name that the correction window
 * also gives as its own.
 */
#include "vat/declarations/ui/frmRapDeclarTVAListare.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/KeypadComma.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "controls/ui/TableReaders.h"
#include "controls/ui/WindowHost.h"
#include "controls/ui/WindowLook.h"
#include "data/DataEnv.h"
#include "data/FiscalYearInForce.h"
#include "data/LoginState.h"
#include "data/ParametriSocietate.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "vat/declarations/ReturnPrint.h"
#include "vat/declarations/ReturnRun.h"
#include "vat/declarations/ReturnShown.h"
#include "vat/declarations/ReturnUnread.h"
#include "vat/declarations/ui/frmRapDeclarTVAModif.h"

namespace vat::declarations::ui {

namespace {

using controls::button;
using controls::named;

const QString kFereastraListare = QStringLiteral("frmRapDeclarTVAListare");
const QString kModificare = QStringLiteral("Modificare");
const QString kListare = QStringLiteral("Listare");

// Opened anew at each click, from the connection string in force then. Both callers call it inside
// their try, so an Error thrown here ends in that handler's own message.
platform::db::Connection conexiune() {
    return platform::db::Connection(platform::db::pathFromConnectionString(data::StrConexiune));
}

void raporteaza(const platform::Error& e, const QString& procedura) {
    controls::AfiseazaEroare(e, procedura, platform::ObjectKind::Form, kFereastraListare);
}

}  // namespace

// The fields and buttons are made without a parent and get one when their layouts are attached to
// the window. The timer goes into no layout, so it is given the window as parent here.
frmRapDeclarTVAListare::frmRapDeclarTVAListare(QWidget* parent)
    : QWidget(parent),
      LunaAn(
          named(new QDateEdit(data::notBeforeYear(data::fiscalYearInForce(), QDate::currentDate())),
                QStringLiteral("LunaAn"))),
      txtProrata(named(new QLineEdit(QStringLiteral("100")), QStringLiteral("txtProrata"))),
      CheckTrim(named(new QCheckBox(QStringLiteral(" Trimestrial")), QStringLiteral("CheckTrim"))),
      cmdCalcul(button(QStringLiteral("cmdCalcul"), QStringLiteral("Calcul"))),
      cmdActualizare(button(QStringLiteral("cmdActualizare"), kModificare)),
      cmdListare(button(QStringLiteral("cmdListare"), kListare)),
      cmdAnulare(button(QStringLiteral("cmdAnulare"), QStringLiteral("Iesire"))),
      tmrAsteptare(named(new QTimer(this), QStringLiteral("tmrAsteptare"))) {
    setObjectName(kFereastraListare);
    setWindowTitle(QStringLiteral("Decont TVA"));
    controls::setWhiteBackground(*this);

    LunaAn->setDisplayFormat(QStringLiteral("MM/yyyy"));
    LunaAn->setCalendarPopup(true);
    txtProrata->setAlignment(Qt::AlignRight);
    txtProrata->setMaximumWidth(txtProrata->fontMetrics().horizontalAdvance(QLatin1Char('9')) * 8);
    controls::typeCommaFromKeypad(*txtProrata);
    CheckTrim->setToolTip(QStringLiteral("Daca se bifeaza trimestrial;daca nu, lunar"));
    // One step lasts a second. The captions show 5, 4, 3, 2, 1, 0 and the buttons come back on the
    // sixth tick, so the wait is about six seconds.
    tmrAsteptare->setInterval(1000);

    auto* campuri = new QHBoxLayout;
    auto* luna = named(new QLabel(QStringLiteral("Luna")), QStringLiteral("lblLuna"));
    luna->setBuddy(LunaAn);
    campuri->addWidget(luna);
    campuri->addWidget(LunaAn);
    campuri->addSpacing(16);
    auto* prorata = named(new QLabel(QStringLiteral("Pro rata")), QStringLiteral("lblProrata"));
    prorata->setBuddy(txtProrata);
    campuri->addWidget(prorata);
    campuri->addWidget(txtProrata);
    campuri->addWidget(named(new QLabel(QStringLiteral("%")), QStringLiteral("lblProcent")));
    campuri->addSpacing(16);
    campuri->addWidget(CheckTrim);

    auto* layout = new QVBoxLayout(this);
    // The layout holds the window at its size hint, so it cannot be resized by hand and grows or
    // shrinks only with its contents.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(campuri);
    layout->addWidget(controls::buttonStrip({cmdCalcul, cmdActualizare, cmdListare, cmdAnulare}));

    connect(cmdCalcul, &QPushButton::clicked, this, &frmRapDeclarTVAListare::cmdCalcul_Click);
    connect(cmdActualizare, &QPushButton::clicked, this,
            &frmRapDeclarTVAListare::cmdActualizare_Click);
    connect(cmdListare, &QPushButton::clicked, this, &frmRapDeclarTVAListare::cmdListare_Click);
    controls::closeOnExit(this, cmdAnulare);
    connect(tmrAsteptare, &QTimer::timeout, this, &frmRapDeclarTVAListare::pasAsteptare);
}

bool frmRapDeclarTVAListare::event(QEvent* event) {
    controls::keepFixedBorder(this, event);
    return QWidget::event(event);
}

// Failures come back in two ways: an Error thrown before a result exists ends the click, while one
// met during the run is carried in the result, so that the messages and the refresh below still
// take place.
void frmRapDeclarTVAListare::cmdCalcul_Click() {
    RezultatDecont rezultat;
    QString luni;
    try {
        platform::db::Connection db = conexiune();
        const CerereDecont cerere =
            cerereDecont(LunaAn->date(), CheckTrim->isChecked(), txtProrata->text());
        // Taken from the same request that is computed, and kept local until the run is known to
        // have reached the rows. A run that stops earlier leaves luni_ naming the months of the
        // rows still there.
        luni = luniDecont(cerere);
        rezultat = calculeazaDecont(db, cerere);
    } catch (const platform::Error& e) {
        raporteaza(e, QStringLiteral("cmdCalcul_Click"));
        return;
    }
    if (rezultat.prorataNenumerica)
        controls::AfiseazaMesaj(kProrataNenumerica,
                                platform::kMsgOkOnly | platform::kMsgExclamation);
    if (rezultat.faraMacheta) controls::AfiseazaMesaj(kFaraMacheta);
    // The two errors are independent and both may be shown: this one under the click's name, the
    // next under "Calcul".
    if (rezultat.eroareRulare)
        raporteaza(*rezultat.eroareRulare, QStringLiteral("cmdCalcul_Click"));
    if (rezultat.eroareCalcul) raporteaza(*rezultat.eroareCalcul, QStringLiteral("Calcul"));
    arataActualizare(rezultat.actualizare);
    // The rows are replaced unless the run stopped before them.
    if (rezultat.numaratoare()) {
        luni_ = luni;
        // The search starts at the top-level window and goes down through its children, so
        // correction windows already open elsewhere in the main window get the new months in their
        // captions too.
        for (frmRapDeclarTVAModif* corectie : window()->findChildren<frmRapDeclarTVAModif*>())
            corectie->arataLuni(luni_);
    }
    // Called even when the run stopped early, whereas the countdown below starts only if the rows
    // were reached.
    controls::tableRecomputed(*this, kTabelDecont);
    if (rezultat.numaratoare()) AsteptareCalcul();
}

// The window is built inside the callback, which gives it the months before openWindow receives
// it. Before the first "Calcul" luni_ is empty and the caption stays plain.
void frmRapDeclarTVAListare::cmdActualizare_Click() {
    controls::openWindow(*this, controls::WindowMode::NewChild, QString(), [this] {
        auto* corectie = new frmRapDeclarTVAModif;
        corectie->arataLuni(luni_);
        return corectie;
    });
}

// The order matters: the totals are computed again first, since amounts may have been corrected by
// hand, then open grids are told, then the warning is shown, and the printout comes last. A
// message from the second pass or the warning does not stop the printout; a thrown Error skips all
// that remains.
void frmRapDeclarTVAListare::cmdListare_Click() {
    const QString utilizator = data::cheieUtilizator();
    try {
        platform::db::Connection db = conexiune();
        arataActualizare(actualizeazaDecont(db, utilizator, txtProrata->text()));
        controls::tableRecomputed(*this, kTabelDecont);
        const CerereDecont cerere =
            cerereDecont(LunaAn->date(), CheckTrim->isChecked(), txtProrata->text());
        const QString avertisment =
            avertismentNecitite(neincadrate(db, cerere), documenteFaraJurnalTva(db, cerere));
        if (!avertisment.isEmpty())
            controls::AfiseazaMesaj(avertisment, platform::kMsgOkOnly | platform::kMsgExclamation);
        // The pointer is dereferenced just below, so a null one is turned into an Error here and
        // reaches the user as a message through the catch.
        if (!data::DataEnvSocietate)
            throw platform::Error(platform::kErrObjectNotSet,
                                  QStringLiteral("Object variable or With block variable not set"));
        listeazaDecont(*data::DataEnvSocietate, utilizator, LunaAn->date());
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(platform::errorText(e), platform::kMsgCritical,
                                QStringLiteral("Declaratie TVA Listare"));
    }
}

void frmRapDeclarTVAListare::arataActualizare(const RezultatActualizare& rezultat) {
    if (rezultat.faraRanduri) controls::AfiseazaMesaj(kFaraRanduri);
    if (rezultat.eroare)
        platform::Dialogs::instance().standardMessage(
            platform::standardErrorReport(*rezultat.eroare, QStringLiteral("UpdateC_lstDecontTVA"),
                                          platform::ObjectKind::Form, kFereastraListare));
}

void frmRapDeclarTVAListare::AsteptareCalcul() {
    // A countdown under way starts again; the captions it keeps are the buttons' own.
    if (pas_ < 0) setCursor(Qt::BusyCursor);
    // Set after the cursor test above, which needs the old value to tell an idle window from a
    // running countdown.
    pas_ = 5;
    for (QPushButton* b : {cmdActualizare, cmdListare}) {
        b->setEnabled(false);
        b->setText(QString::number(pas_));
    }
    // Starting a running QTimer restarts its interval, so the new 5 stays for a full second even
    // if a tick was nearly due.
    tmrAsteptare->start();
}

// From 5, five ticks show 4 to 0 and return early; the sixth makes pas_ -1, which is also the idle
// mark AsteptareCalcul tests, so it needs no separate reset.
void frmRapDeclarTVAListare::pasAsteptare() {
    --pas_;
    if (pas_ >= 0) {
        for (QPushButton* b : {cmdActualizare, cmdListare}) b->setText(QString::number(pas_));
        return;
    }
    // Stopped first, as a further tick would take pas_ below -1. The captions come from the
    // constants, because the buttons' present text is the last number shown.
    tmrAsteptare->stop();
    cmdActualizare->setText(kModificare);
    cmdListare->setText(kListare);
    for (QPushButton* b : {cmdActualizare, cmdListare}) b->setEnabled(true);
    unsetCursor();
}

}  // namespace vat::declarations::ui
