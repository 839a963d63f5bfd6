#include <gtest/gtest.h>

#include <QDateEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "closing/ui/ClosingCommands.h"
#include "closing/ui/frmPrelInchid.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"
#include "support/ui/DateBoxClicks.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"

using closing::ui::frmPrelInchid;

namespace {

// The main window with the period-end commands over a company with one expense and one revenue
// line in February 2026.
class ExpenseClosingWindow : public ::testing::Test {
protected:
    ExpenseClosingWindow() : db(login.company.path()) {
        db.execute(
            QStringLiteral("INSERT INTO Vu_LINII (NDI, DATAINR, CONT, DEBIT, CREDIT) VALUES "
                           "(1, '2026-02-10', '601', 400, 0), (2, '2026-02-11', '707', 0, 1000)"));
        main.setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
        main.show();
    }

    frmPrelInchid& open() {
        main.command(QStringLiteral("mnuPrelucrariCheVen"))->trigger();
        auto* w = qobject_cast<frmPrelInchid*>(main.mdiArea->activeSubWindow()->widget());
        EXPECT_TRUE(w);
        return *w;
    }

    QString closingNote() {
        return db
            .scalar(QStringLiteral(
                "SELECT group_concat(NRLINIE || ' ' || CONT || ' ' || DEBIT || '/' || CREDIT, "
                "', ') FROM (SELECT * FROM Vu_LINII WHERE DOC = 'INCHIDERE' ORDER BY NRLINIE)"))
            .toText();
    }

    testsupport::LoggedInCompany login{QStringLiteral("ana")};
    platform::db::Connection db;
    platform::ScriptedResponder responder;
    shell::frmMain main{{closing::commands()}};
};

}  // namespace

// The window opens on "Rulaje", as one child with a fixed border that fits the main window and
// comes forward when chosen again.
TEST_F(ExpenseClosingWindow, OpensOnRulaje) {
    frmPrelInchid& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Inchidere cheltuieli/venituri"));
    EXPECT_TRUE(w.optInchid[0]->isChecked());
    EXPECT_FALSE(w.optInchid[1]->isChecked());
    EXPECT_EQ(w.DTPicker1->displayFormat(), QStringLiteral("dd/MM/yyyy"));
    EXPECT_TRUE(testsupport::fitsInside(*main.mdiArea->activeSubWindow(),
                                        main.mdiArea->viewport()->rect()));
    EXPECT_TRUE(testsupport::hasTitleAndCloseOnly(*main.mdiArea->activeSubWindow()));
    ASSERT_FALSE(testsupport::saveScreenshot(*main.mdiArea->activeSubWindow(),
                                             QStringLiteral("frmPrelInchid"))
                     .isEmpty());
    EXPECT_EQ(&open(), &w);
    EXPECT_EQ(main.mdiArea->subWindowList().size(), 1);
    EXPECT_TRUE(responder.requests().empty());
}

// The date proposed is the end of the last month not closed, not today: in a year long past
// whose December is locked, 30 November.
TEST_F(ExpenseClosingWindow, ProposesTheEndOfTheLastMonthNotClosed) {
    db.execute(
        QStringLiteral("UPDATE vu_PAR SET DATAIN = '2020-01-01', DATASN = '2020-12-31'; "
                       "INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (2020, 12)"));
    EXPECT_EQ(open().DTPicker1->date(), QDate(2020, 11, 30));
    EXPECT_TRUE(responder.requests().empty());
}

// "Ok" closes up to the picked date with the option chosen and the window closes after it; opened
// again, "Ok" finds nothing left to close and the window stays open; "Iesire" closes it.
TEST_F(ExpenseClosingWindow, OkClosesUpToThePickedDateAndTheWindowAfterIt) {
    frmPrelInchid& w = open();
    w.DTPicker1->setDate(QDate(2026, 3, 31));
    w.optInchid[1]->setChecked(true);
    w.cmdOK->click();
    EXPECT_EQ(closingNote(), QStringLiteral("1 601 0.0/400.0, 3 707 1000.0/0.0, 4 121 0.0/600.0"));
    EXPECT_TRUE(main.mdiArea->subWindowList().isEmpty());

    frmPrelInchid& again = open();
    again.DTPicker1->setDate(QDate(2026, 3, 31));
    again.cmdOK->click();
    EXPECT_EQ(testsupport::takeMessages(responder),
              (QStringList{QStringLiteral("Documentul de soldare a conturilor de cheltuieli si "
                                          "venituri si stabilire  a profitului/pierderii a fost "
                                          "generat (Lista inregistrari) !|64|Dureska"),
                           QStringLiteral("Nu exista conturi de cheltuieli sau venituri de soldat "
                                          "in perioada selectata !|64|Dureska")}));
    EXPECT_EQ(main.mdiArea->subWindowList().size(), 1);
    again.cmdCancel->click();
    EXPECT_TRUE(main.mdiArea->subWindowList().isEmpty());
}

// The year-end date typed over another date is the date the closing takes: "31122026" typed
// after a click on the day of 30/11/2026, day 31 shown while November stands.
TEST_F(ExpenseClosingWindow, TypedYearEndIsTheClosingDate) {
    frmPrelInchid& w = open();
    w.DTPicker1->setDate(QDate(2026, 11, 30));
    testsupport::clickInside(*w.DTPicker1, 0);
    QTest::keyClicks(w.DTPicker1, QStringLiteral("31"));
    EXPECT_EQ(w.DTPicker1->text(), QStringLiteral("31/11/2026"));
    ASSERT_FALSE(testsupport::saveScreenshot(*main.mdiArea->activeSubWindow(),
                                             QStringLiteral("frmPrelInchid_typing"))
                     .isEmpty());
    QTest::keyClicks(w.DTPicker1, QStringLiteral("122026"));
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    EXPECT_EQ(w.DTPicker1->date(), QDate(2026, 12, 31));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(DISTINCT DATAINR) FROM Vu_LINII "
                                       "WHERE DOC = 'INCHIDERE'"))
                  .toText(),
              QStringLiteral("2026-12-31"));
    EXPECT_EQ(testsupport::takeMessages(responder).size(), 1);
}
