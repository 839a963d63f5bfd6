#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>

#include "closing/StoredLocks.h"
#include "closing/ui/ClosingCommands.h"
#include "closing/ui/frmInchideri.h"
#include "data/ParametriSocietate.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"

using closing::ui::frmInchideri;

namespace {

// A fiscal year from 1 July 2023 to 30 June 2024, a user of type 0, the sample locks.
class MonthLocksWindow : public ::testing::Test {
protected:
    MonthLocksWindow() {
        data::DataInceputExercitiu = QDate(2023, 7, 1);
        data::DataSfarsitExercitiu = QDate(2024, 6, 30);
        data::TipUtilizatorParam = 0;
        testsupport::storeSampleLocks(db);
    }
    ~MonthLocksWindow() override {
        data::DataInceputExercitiu = data::DataSfarsitExercitiu = QDate(1899, 12, 30);
        data::TipUtilizatorParam = data::kRestrictedUserType;
        data::RsInchideri.reset();
    }

    testsupport::LoggedInCompany login;
    platform::db::Connection db{login.company.path()};
    platform::ScriptedResponder responder;
};

QString key(const QTreeWidgetItem* node) {
    return node->data(0, frmInchideri::kKeyRole).toString();
}

// The ticks of a year's months, "x" closed and "." open, January first.
std::string months(const QTreeWidgetItem* year) {
    std::string out;
    for (int m = 0; m < year->childCount(); ++m)
        out += year->child(m)->checkState(0) == Qt::Checked ? 'x' : '.';
    return out;
}

const std::string kAll(12, 'x');
const std::string kNone(12, '.');

// Each choice of the menu item opens a new modeless window owned by the main window.
TEST_F(MonthLocksWindow, OpensANewOwnedWindowAtEachChoice) {
    shell::frmMain main(std::vector<controls::CommandTable>{closing::commands()});
    main.setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
    main.show();
    main.command(QStringLiteral("mnuInchidereLuna"))->trigger();
    main.command(QStringLiteral("mnuInchidereLuna"))->trigger();
    const QList<frmInchideri*> open = main.findChildren<frmInchideri*>();
    ASSERT_EQ(open.size(), 2);
    for (frmInchideri* window : open) {
        EXPECT_TRUE(window->isWindow());
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->isModal());
        EXPECT_TRUE(testsupport::fitsInside(*window, main.geometry()));
        EXPECT_TRUE(testsupport::hasTitleAndCloseOnly(*window));
    }
    EXPECT_EQ(open[0]->windowTitle(), QStringLiteral("Inchidere luna"));
    EXPECT_FALSE(testsupport::saveScreenshot(*open[0], QStringLiteral("frmInchideri")).isEmpty());
    EXPECT_EQ(testsupport::takeMessages(responder), QStringList());
}

// The calendar years of the fiscal year, bold and expanded, each with its twelve months; a year
// is ticked when all its months are stored; a stored year outside them is not shown.
TEST_F(MonthLocksWindow, ShowsTheCalendarYearsOfTheFiscalYear) {
    frmInchideri window;
    QTreeWidget& tree = *window.tvwInchideri;
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    const QStringList names{"Ianuarie",   "Februarie", "Martie",    "Aprilie",
                            "Mai",        "Iunie",     "Iulie",     "August",
                            "Septembrie", "Octombrie", "Noiembrie", "Decembrie"};
    for (int y = 0; y < 2; ++y) {
        const QTreeWidgetItem* year = tree.topLevelItem(y);
        const int an = 2023 + y;
        EXPECT_EQ(year->text(0), QString::number(an));
        EXPECT_EQ(key(year), QStringLiteral("K%1").arg(an));
        EXPECT_TRUE(year->font(0).bold());
        EXPECT_TRUE(year->isExpanded());
        ASSERT_EQ(year->childCount(), 12);
        for (int m = 0; m < 12; ++m) {
            EXPECT_EQ(year->child(m)->text(0), names[m]);
            EXPECT_EQ(key(year->child(m)), QStringLiteral("M%1-%2").arg(an).arg(m + 1));
            EXPECT_EQ(year->child(m)->data(0, frmInchideri::kTagRole).toInt(), m + 1);
        }
    }
    EXPECT_EQ(tree.topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(months(tree.topLevelItem(0)), kAll);
    EXPECT_EQ(tree.topLevelItem(1)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(months(tree.topLevelItem(1)), "xxxxxxxxxxx.");
    EXPECT_TRUE(tree.isEnabled());
    EXPECT_EQ(testsupport::takeMessages(responder), QStringList());
}

// A year passes its tick to its months; a month changes nothing above it.
TEST_F(MonthLocksWindow, YearTicksItsMonthsOnly) {
    frmInchideri window;
    QTreeWidgetItem* y2023 = window.tvwInchideri->topLevelItem(0);
    QTreeWidgetItem* y2024 = window.tvwInchideri->topLevelItem(1);
    y2024->child(11)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(y2024->checkState(0), Qt::Unchecked);
    y2023->child(4)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(y2023->checkState(0), Qt::Checked);
    EXPECT_EQ(months(y2023), "xxxx.xxxxxxx");

    y2023->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(months(y2023), kNone);
    y2023->setCheckState(0, Qt::Checked);
    EXPECT_EQ(months(y2023), kAll);
    EXPECT_EQ(months(y2024), kAll);
}

// "Ok" stores the ticked months of the years shown (March 2024 as 2024, 3), keeps the other
// years' locks, reloads the program's copy and closes; "Iesire" stores nothing.
TEST_F(MonthLocksWindow, OkStoresTheYearsShown) {
    const std::string before = testsupport::storedLocks(db);
    frmInchideri discarded;
    discarded.tvwInchideri->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    discarded.show();
    discarded.cmdIesire->click();
    EXPECT_FALSE(discarded.isVisible());
    EXPECT_EQ(testsupport::storedLocks(db), before);

    frmInchideri window;
    window.show();
    window.tvwInchideri->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    QTreeWidgetItem* y2024 = window.tvwInchideri->topLevelItem(1);
    y2024->setCheckState(0, Qt::Checked);
    y2024->setCheckState(0, Qt::Unchecked);
    y2024->child(2)->setCheckState(0, Qt::Checked);
    window.cmdOK->click();
    EXPECT_EQ(testsupport::storedLocks(db), "2022/5 2024/3");
    ASSERT_TRUE(data::RsInchideri);
    EXPECT_EQ(data::RsInchideri->recordCount(), 2);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(testsupport::takeMessages(responder), QStringList());

    frmInchideri again;
    EXPECT_EQ(months(again.tvwInchideri->topLevelItem(0)), kNone);
    EXPECT_EQ(months(again.tvwInchideri->topLevelItem(1)), "..x.........");
}

// A user of type 1 sees the locks in a disabled tree, and "Ok" writes nothing: a month another
// instance closed meanwhile stays closed.
TEST_F(MonthLocksWindow, DisabledTreeWritesNothing) {
    data::TipUtilizatorParam = 1;
    frmInchideri window;
    EXPECT_FALSE(window.tvwInchideri->isEnabled());
    EXPECT_EQ(months(window.tvwInchideri->topLevelItem(1)), "xxxxxxxxxxx.");
    db.execute(QStringLiteral("INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (2024, 12)"));
    const std::string before = testsupport::storedLocks(db);
    window.show();
    window.cmdOK->click();
    EXPECT_EQ(testsupport::storedLocks(db), before);
    ASSERT_TRUE(data::RsInchideri);
    EXPECT_EQ(data::RsInchideri->recordCount(), 25);
    EXPECT_FALSE(window.isVisible());
}

// A failed save keeps the stored locks, says where it failed, and the window still reloads the
// program's copy and closes.
TEST_F(MonthLocksWindow, FailedSaveKeepsTheLocks) {
    db.execute(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON VU_INCHIDERI "
                       "BEGIN SELECT RAISE(ABORT, 'refuzat'); END"));
    const std::string before = testsupport::storedLocks(db);
    frmInchideri window;
    window.show();
    window.cmdOK->click();
    EXPECT_EQ(testsupport::storedLocks(db), before);
    EXPECT_EQ(testsupport::takeMessages(responder).join(QLatin1Char('\n')).toStdString(),
              "Eroare 1811 - refuzat in procedura pSave din Form frmInchideri Linia: 0|0|Dureska");
    ASSERT_TRUE(data::RsInchideri);
    EXPECT_EQ(data::RsInchideri->recordCount(), 24);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
