#include <gtest/gtest.h>

#include <QAction>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "closing/ui/ClosingCommands.h"
#include "closing/ui/frmPrelInchidTVA.h"
#include "data/ParametriSocietate.h"
#include "journal/ui/TransferListener.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"

using closing::ui::frmPrelInchidTVA;

namespace {

// The company's VAT accounts, a sale with its VAT in February 2024, the main window over the
// period-end commands and a listener that records the windows told of a staged note.
class VatClosingWindow : public ::testing::Test {
protected:
    VatClosingWindow() {
        data::ContTVAVanzare = QStringLiteral("4427");
        data::ContTVACumparare = QStringLiteral("4426");
        db.execute(
            QStringLiteral("INSERT INTO Vu_LINII (NDI, CONT, DATAINR, DEBIT, CREDIT) "
                           "VALUES (1, '4111', '2024-02-10', 119, 0), "
                           "(1, '707', '2024-02-10', 0, 100), "
                           "(1, '4427', '2024-02-10', 0, 19)"));
        journal::setTransferListener(
            [this](journal::TransferTarget target) { told.push_back(target); });
        main.setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
        main.show();
    }
    ~VatClosingWindow() override {
        journal::setTransferListener({});
        data::ContTVAVanzare.clear();
        data::ContTVACumparare.clear();
    }

    frmPrelInchidTVA* open() {
        main.command(QStringLiteral("mnuPrelucrariTVA"))->trigger();
        QMdiSubWindow* child = main.mdiArea->activeSubWindow();
        return child ? qobject_cast<frmPrelInchidTVA*>(child->widget()) : nullptr;
    }

    // Opens the window and presses "Ok" on a day of February 2024.
    frmPrelInchidTVA* closeFebruary() {
        frmPrelInchidTVA* window = open();
        if (!window) return nullptr;
        window->MonthView1->setSelectedDate(QDate(2024, 2, 14));
        window->cmdOK->click();
        return window;
    }

    std::string messages() {
        return testsupport::takeMessages(responder).join(QLatin1Char('\n')).toStdString();
    }

    int stagedLines() { return db.scalar(QStringLiteral("SELECT count(*) FROM vu_Div")).toInt(); }

    testsupport::LoggedInCompany login{QStringLiteral("ana")};
    platform::db::Connection db{login.company.path()};
    platform::ScriptedResponder responder;
    std::vector<journal::TransferTarget> told;
    shell::frmMain main{std::vector<controls::CommandTable>{closing::commands()}};
};

// One shared child of the main window, on today's date, whole inside the client area.
TEST_F(VatClosingWindow, OpensOneChildOnToday) {
    frmPrelInchidTVA* window = open();
    ASSERT_TRUE(window);
    EXPECT_EQ(open(), window);
    EXPECT_EQ(main.mdiArea->subWindowList().size(), 1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Inchidere TVA"));
    EXPECT_EQ(window->MonthView1->selectedDate(), QDate::currentDate());
    QMdiSubWindow* child = main.mdiArea->activeSubWindow();
    EXPECT_TRUE(testsupport::fitsInside(*child, main.mdiArea->viewport()->rect()));
    EXPECT_TRUE(testsupport::hasTitleAndCloseOnly(*child));
    EXPECT_FALSE(testsupport::saveScreenshot(*child, QStringLiteral("frmPrelInchidTVA")).isEmpty());
    window->cmdCancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main.mdiArea->subWindowList().isEmpty());
    EXPECT_EQ(messages(), "");
}

// "Ok" stages the picked month's note, tells the voucher window and closes the window; a second
// run is refused, the window left open, while the note waits in the voucher work table.
TEST_F(VatClosingWindow, StagesThePickedMonthOnce) {
    ASSERT_TRUE(closeFebruary());
    EXPECT_EQ(messages(), "Valorile pentru T.V.A. au fost salvate in grila Diverse !|64|Dureska");
    EXPECT_EQ(stagedLines(), 2);
    EXPECT_EQ(told, std::vector<journal::TransferTarget>{journal::TransferTarget::Voucher});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main.mdiArea->subWindowList().isEmpty());

    ASSERT_TRUE(closeFebruary());
    EXPECT_EQ(messages(),
              "Va rugam stergeti inregistrarile din grila de preluare documente diverse !|16|"
              "Dureska");
    EXPECT_EQ(stagedLines(), 2);
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(main.mdiArea->subWindowList().size(), 1);
}

// A month without VAT to close (March: no VAT line) says so; nothing is staged and no window is
// told.
TEST_F(VatClosingWindow, AMonthWithNothingToCloseSaysSo) {
    frmPrelInchidTVA* window = open();
    ASSERT_TRUE(window);
    window->MonthView1->setSelectedDate(QDate(2024, 3, 14));
    window->cmdOK->click();
    EXPECT_EQ(messages(), "Nu exista T.V.A. de inchis in luna aleasa !|64|Dureska");
    EXPECT_EQ(stagedLines(), 0);
    EXPECT_TRUE(told.empty());
}

// A failure while staging shows the system box titled for the staging; nothing is kept and no
// window is told.
TEST_F(VatClosingWindow, FailureShowsTheStagingsBox) {
    db.execute(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON vu_Div2 "
                       "BEGIN SELECT RAISE(ABORT, 'refuzat'); END"));
    ASSERT_TRUE(closeFebruary());
    EXPECT_EQ(messages(), "1811 - refuzat|16|AdaugaTVADiverse");
    EXPECT_EQ(stagedLines(), 0);
    EXPECT_TRUE(told.empty());
}

}  // namespace
