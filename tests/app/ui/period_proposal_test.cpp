#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <map>
#include <memory>

#include "app/ui/MainWindow.h"
#include "data/ParametriSocietate.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"

namespace {

using Dates = std::map<QString, QDate>;

Dates datesOf(const QWidget& window) {
    Dates dates;
    for (const QDateEdit* box : window.findChildren<QDateEdit*>())
        dates[box->objectName()] = box->date();
    return dates;
}

// The dates the window of a menu command proposes, by picker name: read from the modal window
// the responder is shown, else from the top-level window the command made, else from the active
// child of the main window.
Dates proposed(shell::frmMain& main, const QString& command) {
    const QWidgetList before = QApplication::topLevelWidgets();
    Dates dates;
    platform::ScriptedResponder responder;
    for (int request = 0; request < 4; ++request)
        responder.answerWith([&dates](const platform::DialogRequest& r, QWidget* window) {
            if (window) dates = datesOf(*window);
            return platform::DialogAnswer{r.defaultValue, r.defaultText, false};
        });
    QAction* action = main.command(command);
    EXPECT_TRUE(action && action->isEnabled()) << command.toStdString();
    if (!action) return dates;
    action->trigger();
    if (!dates.empty()) return dates;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (!before.contains(top) && top->isVisible()) return datesOf(*top);
    QMdiSubWindow* child = main.mdiArea->activeSubWindow();
    return child ? datesOf(*child->widget()) : dates;
}

// A company whose current year the login loaded, the file's year moved on by a reopening since
// (here or in another instance), to the year after today's.
class PeriodProposal : public ::testing::Test {
protected:
    PeriodProposal() {
        data::DataInceputExercitiu = QDate(today.year(), 1, 1);
        data::DataSfarsitExercitiu = QDate(today.year(), 12, 31);
        platform::db::Connection(login.company.path())
            .execute(QStringLiteral("UPDATE vu_PAR SET DATAIN = ?, DATASN = ?, DATAIN1 = ?, "
                                    "DATASN1 = ?, DATAIC = ?, DATASC = ?"),
                     {first, last, first.addYears(1), last.addYears(1), first, last});
    }
    ~PeriodProposal() override {
        data::DataInceputExercitiu = data::DataSfarsitExercitiu = QDate(1899, 12, 30);
    }

    const QDate today = QDate::currentDate();
    const QDate first{today.year() + 1, 1, 1};
    const QDate last{today.year() + 1, 12, 31};
    testsupport::LoggedInCompany login{QStringLiteral("ana")};
};

}  // namespace

// After the year reopening every window that proposes a period proposes the year in force: the
// whole year (today lies before it), a single day or month its first day, never the closed year;
// the general ledger, which refuses a start after today, from today to the year's end. The
// program-wide dates that the runs read follow.
TEST_F(PeriodProposal, WindowsProposeTheYearInForceAfterTheReopening) {
    const struct {
        const char* command;
        std::vector<std::pair<const char*, QDate>> dates;
    } windows[] = {
        {"mnumnuRapmnuRapBalanta", {{"DTPickerdela", first}, {"DTPickerla", last}}},
        {"mnumnuRapmnuRapJurnale", {{"DTPickerdela", first}, {"DTPickerla", last}}},
        {"mnuRapRJ", {{"LunaAn", first}}},
        {"mnumnuRapmnuRapCM", {{"DTPickerdela", today}, {"DTPickerla", last}}},
        {"mnumnuRapmnuJCT", {{"DTPickerdela", first}, {"DTPickerla", last}}},
        {"mnumnuRapmnuRapJVT", {{"DTPickerdela", first}, {"DTPickerla", last}}},
        {"mnuListareTVA", {{"LunaAn", first}}},
        {"mnumnuRapmnuRapImp", {{"LunaAn", first}}},
        {"mnuDecl294", {{"DTPdela", first}, {"DTPla", last}}},
        {"mnuMarcareManuala", {{"dtInceput", first}, {"dtSfarsit", last}}},
        {"mnuMarcareAutomata", {{"DTPanaLa", last}}},
        {"mnuRapmnuSituatieTerti", {{"DTPickerdela", first}, {"DTPickerla", last}}},
        {"mnumnuRapmnuRapRC", {{"DTPickerdela", first}, {"DTPickerla", last}}},
        {"mnuTablouBord", {{"dtLuna", first}}},
        {"mnuExecutieBugetara", {{"Dt1", first}, {"Dt2", last}}},
        {"mnuCashFlow", {{"DTPickerdela", first}, {"DTPickerla", last}}},
        {"mnuGrafice", {{"DTPDeLa", first}, {"DTPLa", last}}},
        {"mnumnuRapmnuRapBilant", {{"DTPickerdela", first}, {"DTPickerla", last}}},
        {"RapConfigurare", {{"dtDataDeLa", first}, {"dtDataPanaLa", last}}},
        {"mnuExport", {{"dtDataDeLa", first}, {"dtPanaLa", last}}},
    };
    std::unique_ptr<shell::frmMain> main{app::makeMainWindow()};
    main->show();
    for (const auto& w : windows) {
        SCOPED_TRACE(w.command);
        const Dates shown = proposed(*main, QString::fromLatin1(w.command));
        for (const auto& [picker, date] : w.dates) {
            const auto found = shown.find(QString::fromLatin1(picker));
            ASSERT_NE(found, shown.end()) << picker;
            EXPECT_EQ(found->second, date) << picker;
        }
    }
    EXPECT_EQ(data::DataInceputExercitiu, first);
    EXPECT_EQ(data::DataSfarsitExercitiu, last);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != main.get() && top->isVisible()) top->close();
}
