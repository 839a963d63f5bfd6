/*
 * Runs DeschideTerti and the menu command against a real main window and checks which partner
 * windows come up, on which tab and with which rows. The fixture replaces the company's partners
 * and journal lines before it creates the main window, and the tests read the outcome back from
 * the MDI area and the list's model. Dialogs go to a scripted responder, whose recorded requests
 * must be empty at the end of a test.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>

#include "controls/RecordsetModel.h"
#include "controls/ui/GridView.h"
#include "masterdata/ui/DeschideTerti.h"
#include "masterdata/ui/MasterDataCommands.h"
#include "masterdata/ui/frmTerti.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"

using masterdata::frmTerti;
using platform::Variant;

namespace {

constexpr int kListTab = 0;
constexpr int kCardTab = 1;

// Partners 3 and 12 (employed by 3, with journal lines), in the main window filling the screen.
class PartnerWindowOpener : public ::testing::Test {
protected:
    PartnerWindowOpener() : db(login.company.path()) {
        db.execute(QStringLiteral("DELETE FROM Vu_TER"));
        db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
        db.execute(
            QStringLiteral("INSERT INTO Vu_TER (COD, NUME, ID_Angajator) VALUES "
                           "(3, 'PATRON SRL', NULL), (12, 'ANGAJAT', 3)"));
        // Partner 12 gets a balance of 250.5 - 100 = 150.5, which the list shows as "150,50";
        // partner 3 has no lines, so its balance reads as empty text.
        db.execute(
            QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, TERT, CONT, DEBIT, CREDIT) VALUES "
                           "(1, 1, 12, '4111', 250.5, 0), (2, 1, 12, '5311', 0, 100)"));
        main = new shell::frmMain({masterdata::commands()});
        main->setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
        main->show();
    }
    // Runs before the members are destroyed, so the windows go while the connection, responder and
    // login still exist. The QPointer is null if the main window is already gone, and deleting
    // null does nothing.
    ~PartnerWindowOpener() override { delete main.data(); }

    // subWindowList() defaults to creation order, so first() is the oldest partner window and
    // last() the newest; both tests rely on this.
    QList<frmTerti*> windows() const {
        QList<frmTerti*> found;
        for (QMdiSubWindow* child : main->mdiArea->subWindowList())
            if (auto* form = qobject_cast<frmTerti*>(child->widget())) found << form;
        return found;
    }

    // "COD NUME SOLD Angajator" of each listed partner.
    static QStringList listed(const frmTerti& form) {
        const auto* model = qobject_cast<controls::RecordsetModel*>(form.TDBGrid1->model());
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList values;
            // Columns are looked up by field name, so their order in the grid does not matter. An
            // empty value still gets its separator: partner 3, without balance or employer, gives
            // "3 PATRON SRL" and two trailing spaces.
            for (const char* field : {"COD", "NUME", "SOLD", "Angajator"})
                values << model->index(row, model->columnOfField(QString::fromLatin1(field)))
                              .data()
                              .toString();
            rows << values.join(QLatin1Char(' '));
        }
        return rows;
    }

    // Members are built in this order: db takes its path from login, so login must stay ahead of
    // it.
    testsupport::LoggedInCompany login;
    platform::db::Connection db;
    platform::ScriptedResponder responder;
    QPointer<shell::frmMain> main;
};

}  // namespace

// Each call opens a new window: the card of a new partner for an empty code, the list of the
// one partner for a numeric code, nothing for another code.
TEST_F(PartnerWindowOpener, EachCallOpensANewWindowByItsCode) {
    const struct {
        Variant code;
        int tab;  // -1: no window
        QStringList rows;
        const char* count;
    } cases[] = {
        {Variant(QString()), kCardTab, {"12 ANGAJAT 150,50 PATRON SRL", "3 PATRON SRL  "}, "2"},
        {Variant(), kCardTab, {"12 ANGAJAT 150,50 PATRON SRL", "3 PATRON SRL  "}, "2"},
        {Variant(12), kListTab, {"12 ANGAJAT 150,50 PATRON SRL"}, "1"},
        {Variant(QStringLiteral("12")), kListTab, {"12 ANGAJAT 150,50 PATRON SRL"}, "1"},
        {Variant(0), kListTab, {}, "0"},
        {Variant(QStringLiteral("ABC")), -1, {}, ""},
    };
    // Windows stay open from case to case, so this grows from none to five and a reused window
    // would show as a missing one.
    QList<frmTerti*> opened;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.isEmpty() ? std::string("Empty") : c.code.toText().toStdString());
        masterdata::DeschideTerti(*main, c.code);
        const QList<frmTerti*> now = windows();
        if (c.tab < 0) {
            // Compares the whole list, so a window closed by the call would fail here as well as
            // one opened.
            EXPECT_EQ(now, opened);
            continue;
        }
        ASSERT_EQ(now.size(), opened.size() + 1);
        frmTerti* form = now.last();
        EXPECT_FALSE(opened.contains(form));
        opened = now;
        EXPECT_EQ(main->mdiArea->activeSubWindow()->widget(), form);
        EXPECT_TRUE(main->mdiArea->activeSubWindow()->isMaximized());
        EXPECT_EQ(form->SSTab->currentIndex(), c.tab);
        EXPECT_EQ(listed(*form), c.rows);
        EXPECT_EQ(form->lblRecCount->text(), QString::fromLatin1(c.count));
        EXPECT_TRUE(form->txtFields[0]->text().isEmpty());  // the card of a new partner
    }
    EXPECT_FALSE(
        testsupport::saveScreenshot(*main, QStringLiteral("frmTerti-DeschideTerti")).isEmpty());
    EXPECT_FALSE(QGuiApplication::overrideCursor());
    // Reports each unexpected dialog as a failure of its own, with its text.
    for (const platform::DialogRequest& r : responder.requests())
        ADD_FAILURE() << r.text.toStdString();
}

// "&Terti" and the toolbar button "Terti" show the one shared window.
TEST_F(PartnerWindowOpener, TheMenuShowsOneSharedWindow) {
    QAction* terti = main->command(QStringLiteral("mnumnuTabelemnuPrelTerti"));
    ASSERT_TRUE(terti);
    EXPECT_TRUE(main->Toolbar->actions().contains(terti));
    terti->trigger();
    // Puts a second window in front, so the next trigger has to bring the shared one back rather
    // than find it already active.
    masterdata::DeschideTerti(*main, 3);
    terti->trigger();
    const QList<frmTerti*> open = windows();
    // Three calls leave two windows: the second trigger reused the first one's.
    ASSERT_EQ(open.size(), 2);
    EXPECT_EQ(main->mdiArea->activeSubWindow()->widget(), open.first());
    EXPECT_EQ(open.first()->SSTab->currentIndex(), kCardTab);
    EXPECT_TRUE(responder.requests().empty());
}
