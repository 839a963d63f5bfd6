/*
 * Stages the VAT closing note for the date selected in the calendar and reports how it went. The
 * click handler opens the company database and passes the date, the VAT accounts and the user's
 * name to stageVatClosing. A refusal or an error shows its message and leaves the window open for
 * another try. Only success goes on to notify the journal, confirm to the user and close.
 */
#include "closing/ui/frmPrelInchidTVA.h"

#include <QCalendarWidget>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "closing/VatClosing.h"
#include "closing/ui/ImportantNote.h"
#include "controls/AfiseazaMesaj.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "data/LoginState.h"
#include "data/ParametriSocietate.h"
#include "journal/ui/TransferListener.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"

namespace closing::ui {

namespace {

using controls::button;
using controls::named;

}  // namespace

frmPrelInchidTVA::frmPrelInchidTVA(QWidget* parent)
    : QWidget(parent),
      Label1(named(new QLabel(QStringLiteral("Important !")), QStringLiteral("Label1"))),
      Text1(named(new QPlainTextEdit(QStringLiteral(
                      "Operatia de inchidere TVA va genera un document intern in grila de "
                      "preluare\n"
                      "documente Diverse care va contine inregistrari de soldare a conturilor "
                      "de\n"
                      "TVA si stabilire  a TVA de plata/TVA de incasat.")),
                  QStringLiteral("Text1"))),
      Frame2(named(new QGroupBox(QStringLiteral("Luna")), QStringLiteral("Frame2"))),
      MonthView1(named(new QCalendarWidget, QStringLiteral("MonthView1"))),
      cmdOK(button(QStringLiteral("cmdOK"), QStringLiteral("&Ok"),
                   QStringLiteral("Generare document de inchidere TVA"))),
      cmdCancel(button(QStringLiteral("cmdCancel"), QStringLiteral("I&esire"),
                       QStringLiteral("Inchidere fereastra"))) {
    setObjectName(QStringLiteral("frmPrelInchidTVA"));
    setWindowTitle(QStringLiteral("Inchidere TVA"));

    importantHeading(*Label1, HeadingColour::Red);
    explanationBox(*Text1);
    // A day is selected from the start, so "Ok" works on the current month unless the user picks
    // another day.
    MonthView1->setSelectedDate(QDate::currentDate());

    auto* luna = new QHBoxLayout(Frame2);
    luna->addWidget(MonthView1);
    // An aligned widget keeps its own width instead of filling the column, so the calendar's frame
    // sits in the middle under the explanation.
    layOutNoteWindow(*this, *Label1, *Text1, {Frame2}, {cmdOK, cmdCancel}, Qt::AlignHCenter);

    connect(cmdOK, &QPushButton::clicked, this, &frmPrelInchidTVA::cmdOK_Click);
    controls::closeOnExit(this, cmdCancel);
}

// The base class still gets each event after keepFixedBorder has seen it.
bool frmPrelInchidTVA::event(QEvent* event) {
    controls::keepFixedBorder(this, event);
    return QWidget::event(event);
}

void frmPrelInchidTVA::cmdOK_Click() {
    try {
        platform::db::Connection db(platform::db::pathFromConnectionString(data::StrConexiune));
        // selectedDate() is the day clicked, not the page on display: paging from March to April
        // without clicking a day still passes the March date.
        const VatClosingRefusal refusal = stageVatClosing(
            db, {MonthView1->selectedDate(), data::ContTVAVanzare, data::ContTVACumparare,
                 data::TipPlanConturi, data::NumeUtilizator});
        // An empty `mesaj` is the sign of success; a refusal brings its own button set along with
        // its text.
        if (!refusal.mesaj.isEmpty()) {
            controls::AfiseazaMesaj(refusal.mesaj, refusal.butoane);
            return;
        }
    } catch (const platform::Error& e) {
        // Failures to open the database and to stage the note both end here, before any listener
        // is told of a new voucher.
        platform::Dialogs::instance().standardMessage(
            platform::errorText(e), platform::kMsgCritical, QStringLiteral("AdaugaTVADiverse"));
        return;
    }
    // Sent before the confirmation, so listeners need not wait for the user to dismiss the
    // message.
    journal::notifyTransfer(journal::TransferTarget::Voucher);
    controls::AfiseazaMesaj(QStringLiteral("Valorile pentru T.V.A. au fost salvate in grila "
                                           "Diverse !"),
                            platform::kMsgInformation);
    controls::closeWindow(this);
}

}  // namespace closing::ui
