/*
 * These tests drive the association panel through its real buttons, combo boxes and double clicks,
 * then compare what its lists show with what the two link tables hold. The fixture writes a small
 * form to a company database, mirrors it in a tree and hands that tree to the panel. A test
 * selects a row, which loads the lists, then acts on them and reads the tables back as compact
 * strings. Because the lists are not reread after every change, several tests select another row
 * and come back to see the stored state. Dialogs are caught by a scripted responder, whose
 * requests tell a refusal from a silent success.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <string>

#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "statements/DesignerLinks.h"
#include "statements/ui/AssociationPanel.h"
#include "statements/ui/DesignerTree.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"
#include "support/QStringPrint.h"
#include "support/ui/Screenshot.h"

using statements::ui::AssociationPanel;

namespace {

// The association panel beside a tree filled as the designer fills it: form 90 with the detail
// rows 5 and 7, the totals 12 and 105, a heading without type and number.
class LinksPanel : public ::testing::Test {
protected:
    static constexpr int kForm = 90;

    // The panel keeps working on the tree it is given here, so the rows are added to that same
    // tree while the constructor runs. The order of the row() calls also fixes their NRow_INT, 1
    // to 5.
    LinksPanel() : db(login.company.path()), panel(&tree, nullptr) {
        db.execute(QStringLiteral("INSERT INTO VU_FLST (CODE, FORM) VALUES (?, 'Proba')"), {kForm});
        // The root and form nodes come before any row() call, since addRowNode is given the form's
        // number rather than an item to hang the row on.
        auto* root = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("Formulare")});
        root->setData(0, statements::ui::kNodeKeyRole, QStringLiteral("F"));
        auto* form = new QTreeWidgetItem(root, QStringList{QStringLiteral("Proba")});
        form->setData(0, statements::ui::kNodeKeyRole, statements::ui::formKey(kForm));
        form->setData(0, statements::ui::kNodeTagRole, QString::number(kForm));
        d1 = row("D", 5);
        d2 = row("D", 7);
        t1 = row("T", 12);
        t2 = row("T", 105);
        row(nullptr, 0);
        panel.resize(373, 420);
    }

    // Writes one row to the table and the tree, and returns its id, by which tests name the row
    // from then on. A null type or a zero number is stored as NULL, so row(nullptr, 0) makes a
    // heading.
    qint64 row(const char* type, int nrow) {
        const platform::Variant trow =
            type ? platform::Variant(QString::fromLatin1(type)) : platform::Variant::null();
        const platform::Variant number = nrow ? platform::Variant(nrow) : platform::Variant::null();
        db.execute(QStringLiteral("INSERT INTO VU_FROW (CODE, TRow, NRow, DROW, NRow_INT) VALUES "
                                  "(?, ?, ?, 'rand', ?)"),
                   {kForm, trow, number, ++rows});
        // Read straight after the insert, because a later insert on this connection would replace
        // the value.
        const qint64 id = db.lastInsertId();
        statements::ui::addRowNode(&tree, kForm, id, trow,
                                   statements::ui::rowText(number, {}, QStringLiteral("rand")));
        return id;
    }

    // What PutPictureBox does for the row's node.
    void select(qint64 id) {
        // The tree's current item is moved before the panel loads, so that both point at the same
        // row. The last argument of loadRow tells a total from a detail row, and with it which
        // half of the panel appears. Calling this again for a row also rereads its lists from the
        // database.
        tree.setCurrentItem(statements::ui::findNode(&tree, statements::ui::rowKey(id)));
        panel.loadRow(id, kForm, id == t1 || id == t2);
    }

    // One string per item with the columns joined by a bar, in list order, so comparisons cover
    // the position of an item as well as its texts: row 5 linked with plus reads "05|D|+".
    static QStringList items(const QTreeWidget* list) {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* it = list->topLevelItem(i);
            QStringList columns;
            for (int c = 0; c < list->columnCount(); ++c) columns << it->text(c);
            out << columns.join(QLatin1Char('|'));
        }
        return out;
    }

    // Selects by the first column and replaces the former selection. A text that is not in the
    // list is passed over silently, so a test sees a missing item just through the results that
    // follow.
    static void choose(QTreeWidget* list, const QStringList& texts) {
        list->clearSelection();
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (texts.contains(list->topLevelItem(i)->text(0)))
                list->topLevelItem(i)->setSelected(true);
    }

    static void doubleClick(QTreeWidget* list, const QString& text) {
        choose(list, {text});
        // The signal is emitted directly, so no mouse event or visible window is needed. If the
        // text matched nothing, the handler receives a null item.
        emit list->itemDoubleClicked(list->selectedItems().value(0), 0);
    }

    // The row's account links as "account sign kind", ordered by account as text, so 1012 comes
    // before 371 and 411 before 4111. A NULL sign is spelled "null", because concatenating NULL
    // would make the whole record vanish from group_concat. An empty kind leaves a trailing blank,
    // as in "4111 -1 ". With no links the result is an empty string.
    std::string accountLinks(qint64 id) {
        return db
            .scalar(QStringLiteral("SELECT group_concat(Cont || ' ' || COALESCE(IsPlus, 'null') || "
                                   "' ' || Tip, ',') "
                                   "FROM (SELECT * FROM \"Randuri - Conturi\" WHERE ID_ParentROW "
                                   "= ? AND ID_Book = ? ORDER BY Cont)"),
                    {id, kForm})
            .textOrEmpty()
            .toStdString();
    }

    // The links of all the form's totals as "parent child sign derived", in order of insertion.
    // Reading every total and not just the selected one lets a test notice records that a change
    // in one total causes in another.
    std::string rowLinks() {
        return db
            .scalar(QStringLiteral("SELECT group_concat(ID_ParentROW || ' ' || ID_ChildROW || ' ' "
                                   "|| IsPlus || ' ' || IsDerivat, ',') FROM (SELECT * FROM "
                                   "\"Randuri - Randuri\" WHERE ID_ParentROW IN (SELECT ID_Row "
                                   "FROM VU_FROW WHERE CODE = ?) ORDER BY rowid)"),
                    {kForm})
            .textOrEmpty()
            .toStdString();
    }

    // Puts a direct link in the table without going through the panel, for states a test needs
    // beforehand. Lists already loaded do not show it until the row is selected again.
    void link(qint64 total, qint64 child, int plus) {
        db.execute(QStringLiteral("INSERT INTO \"Randuri - Randuri\" (ID_ParentROW, ID_ChildROW, "
                                  "IsPlus) VALUES (?, ?, ?)"),
                   {total, child, plus});
    }

    // The declaration order matters: the company must exist before the connection opens its file,
    // and the tree before the panel that takes its address. Destruction runs the other way, so the
    // panel goes before the tree.
    testsupport::LoggedInCompany login;
    platform::db::Connection db;
    platform::ScriptedResponder responder;
    QTreeWidget tree;
    AssociationPanel panel;
    int rows = 0;
    qint64 d1 = 0, d2 = 0, t1 = 0, t2 = 0;
};

}  // namespace

// A detail row shows its accounts; several chosen accounts make one link each with the kind's
// letter ("T - Toate" stored empty, shown "T"); unlinking sends the account to the end of the
// left list and takes all its links to the row.
TEST_F(LinksPanel, AccountsLinkAndUnlink) {
    // Two signs that both show as minus, 0 and NULL, and an empty kind that shows as "T", put in
    // before the row is loaded.
    db.execute(QStringLiteral("INSERT INTO \"Randuri - Conturi\" (ID_ParentROW, ID_Book, Cont, "
                              "IsPlus, Tip) VALUES (?, ?, '371', 0, ''), (?, ?, '401', NULL, 'C')"),
               {d1, kForm, d1, kForm});
    select(d1);
    // The panel is not shown in this test, so isVisible would be false for both halves;
    // isVisibleTo asks whether each would appear if the panel did.
    EXPECT_TRUE(panel.pctConturi->isVisibleTo(&panel));
    EXPECT_FALSE(panel.pctAsocRanduri->isVisibleTo(&panel));
    EXPECT_EQ(panel.cboContOperator->currentText(), "+");
    EXPECT_EQ(panel.cboContTip->currentText(), "C - Credit");
    EXPECT_EQ(items(panel.lstConturiAsoc), (QStringList{"371|-|T", "401|-|C"}));
    // Counted after loading, when 371 and 401 are already absent, as the base for the count after
    // four more links.
    const int offered = panel.lstConturiNeasoc->topLevelItemCount();
    EXPECT_FALSE(items(panel.lstConturiNeasoc).contains("371"));

    panel.cmdContDreapta->click();  // nothing chosen
    EXPECT_EQ(accountLinks(d1), "371 0 ,401 null C");
    const struct {
        QStringList accounts;
        const char *op, *kind;
        QStringList shown;
        const char* stored;
    } cases[] = {
        {{"4111", "5121"}, "+", "T - Toate", {"4111|+|T", "5121|+|T"}, "4111 -1 ,5121 -1 "},
        {{"411"}, "-", "C - Credit", {"411|-|C"}, "411 0 C"},
    };
    // Plus is stored as -1 and minus as 0. New links are appended to the right-hand list, so its
    // tail is compared: after the first case it holds four items and the last two are 4111 and
    // 5121.
    for (const auto& c : cases) {
        panel.cboContOperator->setCurrentText(QString::fromLatin1(c.op));
        panel.cboContTip->setCurrentText(QString::fromLatin1(c.kind));
        choose(panel.lstConturiNeasoc, c.accounts);
        panel.cmdContDreapta->click();
        EXPECT_EQ(
            items(panel.lstConturiAsoc).mid(items(panel.lstConturiAsoc).size() - c.shown.size()),
            c.shown);
        for (const QString& account : c.accounts)
            EXPECT_NE(accountLinks(d1).find(account.toStdString()), std::string::npos);
    }
    // The double click uses the operator and kind left by the last case, minus and "C - Credit",
    // hence "1012 0 C".
    doubleClick(panel.lstConturiNeasoc, QStringLiteral("1012"));
    EXPECT_EQ(items(panel.lstConturiAsoc).last(), "1012|-|C");
    EXPECT_EQ(accountLinks(d1), "1012 0 C,371 0 ,401 null C,411 0 C,4111 -1 ,5121 -1 ");
    EXPECT_EQ(panel.lstConturiNeasoc->topLevelItemCount(), offered - 4);

    doubleClick(panel.lstConturiAsoc, QStringLiteral("371"));
    EXPECT_EQ(items(panel.lstConturiNeasoc).last(), "371");
    EXPECT_EQ(accountLinks(d1), "1012 0 C,401 null C,411 0 C,4111 -1 ,5121 -1 ");
    EXPECT_TRUE(responder.requests().empty());

    // Linked to D1, still offered to D2.
    select(d2);
    EXPECT_TRUE(items(panel.lstConturiNeasoc).contains("5121"));
    EXPECT_TRUE(items(panel.lstConturiAsoc).isEmpty());
}

// An account another designer linked meanwhile is refused by the key: the handler's error form,
// nothing written, the lists as they were.
TEST_F(LinksPanel, ADuplicateAccountLinkIsRefused) {
    // The lists must be loaded before the second connection writes; otherwise 5121 would no longer
    // be offered and could not be chosen.
    select(d1);
    platform::db::Connection other(login.company.path());
    other.execute(QStringLiteral("INSERT INTO \"Randuri - Conturi\" (ID_ParentROW, ID_Book, Cont, "
                                 "IsPlus, Tip) VALUES (?, ?, '5121', -1, '')"),
                  {d1, kForm});
    const QStringList left = items(panel.lstConturiNeasoc);
    // 4111 is free and is chosen along with the taken 5121, to show that one refused account also
    // keeps the others in the same click from being stored.
    choose(panel.lstConturiNeasoc, {QStringLiteral("4111"), QStringLiteral("5121")});
    panel.cmdContDreapta->click();
    ASSERT_EQ(responder.requests().size(), 1U);
    EXPECT_EQ(responder.last().kind, platform::DialogRequest::Kind::ProgramMessage);
    EXPECT_TRUE(responder.last().text.startsWith(QStringLiteral("Error ")));
    EXPECT_TRUE(responder.last().text.endsWith(
        QStringLiteral(") in procedure cmdContDreapta_Click of Form frmConfBilant Linia: 100")))
        << responder.last().text.toStdString();
    EXPECT_EQ(accountLinks(d1), "5121 -1 ");
    EXPECT_EQ(items(panel.lstConturiNeasoc), left);
    EXPECT_TRUE(items(panel.lstConturiAsoc).isEmpty());
}

// A total row shows its row links: linking moves the item with the operator's text, which a
// refill shows as the stored sign; unlinking sends it back to the end; "Sterge Asocieri "
// empties the total and offers every row again. An empty operator stops the double click.
TEST_F(LinksPanel, RowsLinkUnlinkAndClear) {
    select(t2);
    EXPECT_TRUE(panel.pctAsocRanduri->isVisibleTo(&panel));
    EXPECT_FALSE(panel.pctConturi->isVisibleTo(&panel));
    // The total itself (105) and the heading without type and number are not offered.
    EXPECT_EQ(items(panel.lstRanduriNeasoc), (QStringList{"05|D", "07|D", "12|T"}));
    EXPECT_TRUE(items(panel.lstAsoc).isEmpty());

    panel.cboOperator->setCurrentText(QString());
    doubleClick(panel.lstRanduriNeasoc, QStringLiteral("05"));
    ASSERT_EQ(responder.requests().size(), 1U);
    EXPECT_EQ(responder.last().kind, platform::DialogRequest::Kind::StandardMessage);
    // Taking the messages also empties the responder, which the next line confirms, so the check
    // at the end of the test counts from zero.
    EXPECT_EQ(testsupport::takeMessages(responder),
              QStringList{"Trebuie sa precizati operatorul!|48|Atentie..."});
    EXPECT_EQ(responder.requests().size(), 0U);
    EXPECT_EQ(rowLinks(), "");

    // Any text other than plus serves to show the difference between display and storage: "x" is
    // stored as 0, stays "x" in the moved item and comes back as "-" once the row is reloaded.
    panel.cboOperator->setCurrentText(QStringLiteral("x"));
    doubleClick(panel.lstRanduriNeasoc, QStringLiteral("05"));
    panel.cboOperator->setCurrentText(QStringLiteral("+"));
    choose(panel.lstRanduriNeasoc, {QStringLiteral("12")});
    panel.cmdDreapta->click();
    EXPECT_EQ(items(panel.lstAsoc), (QStringList{"05|D|x", "12|T|+"}));
    EXPECT_EQ(items(panel.lstRanduriNeasoc), QStringList{"07|D"});
    EXPECT_EQ(rowLinks(),
              QStringLiteral("%1 %2 0 0,%1 %3 -1 0").arg(t2).arg(d1).arg(t1).toStdString());
    // Leaving the total and returning makes the panel rebuild its lists from the table.
    select(t1);
    select(t2);
    EXPECT_EQ(items(panel.lstAsoc), (QStringList{"05|D|-", "12|T|+"}));

    doubleClick(panel.lstAsoc, QStringLiteral("05"));
    EXPECT_EQ(items(panel.lstRanduriNeasoc), (QStringList{"07|D", "05|D"}));
    EXPECT_EQ(items(panel.lstAsoc), QStringList{"12|T|+"});
    EXPECT_EQ(rowLinks(), QStringLiteral("%1 %2 -1 0").arg(t2).arg(t1).toStdString());

    panel.cmdStergeAsoc->click();
    EXPECT_EQ(rowLinks(), "");
    EXPECT_TRUE(items(panel.lstAsoc).isEmpty());
    // Clearing restores the order of the first load, whereas the single unlink above had put 05
    // after 07.
    EXPECT_EQ(items(panel.lstRanduriNeasoc), (QStringList{"05|D", "07|D", "12|T"}));
    EXPECT_TRUE(responder.requests().empty());
}

// T1 sums D1 and D2; once T1 is linked into T2, T2 shows T1 alone and offers neither detail.
TEST_F(LinksPanel, ARowReachedThroughATotalShowsInNeitherList) {
    select(t1);
    panel.cmdDreapta->click();  // nothing chosen: nothing written
    EXPECT_EQ(rowLinks(), "");
    // The rows are linked one click at a time, giving T1 two direct records before T1 itself goes
    // into T2.
    for (const char* number : {"05", "07"}) {
        choose(panel.lstRanduriNeasoc, {QString::fromLatin1(number)});
        panel.cmdDreapta->click();
    }
    select(t2);
    choose(panel.lstRanduriNeasoc, {QStringLiteral("12")});
    panel.cmdDreapta->click();
    // The rows copied into T2 stay offered until the lists are read again.
    EXPECT_EQ(items(panel.lstRanduriNeasoc), (QStringList{"05|D", "07|D"}));
    select(t1);
    select(t2);
    EXPECT_EQ(items(panel.lstAsoc), QStringList{"12|T|+"});
    EXPECT_TRUE(items(panel.lstRanduriNeasoc).isEmpty());
    // Two direct records in T1, one in T2 and two derived through T1.
    const std::string all = rowLinks();
    // Five records joined by commas leave four separators.
    EXPECT_EQ(std::count(all.begin(), all.end(), ','), 4);
    testsupport::saveScreenshot(panel, QStringLiteral("designer_links_rows"));
    select(d1);
    testsupport::saveScreenshot(panel, QStringLiteral("designer_links_accounts"));
}

// A row holding the total is not offered to it; one linked meanwhile from a list read before is
// refused, naming the row that would sum itself, and both lists and the table stay.
TEST_F(LinksPanel, ALinkClosingACycleIsRefused) {
    select(t1);
    EXPECT_EQ(items(panel.lstRanduriNeasoc), (QStringList{"05|D", "07|D", "105|T"}));
    // Makes T2 (105) hold T1 (12) behind the panel's back. The list loaded above still offers 105,
    // and linking it now would make 12 contain 105, which contains 12.
    statements::linkRow(db, t2, t1, true);
    const std::string before = rowLinks();
    choose(panel.lstRanduriNeasoc, {QStringLiteral("105")});
    panel.cmdDreapta->click();
    EXPECT_EQ(testsupport::takeMessages(responder),
              QStringList{QStringLiteral("Randul 12 se insumeaza pe sine|16|") +
                          platform::productName()});
    EXPECT_EQ(rowLinks(), before);
    EXPECT_EQ(items(panel.lstRanduriNeasoc), (QStringList{"05|D", "07|D", "105|T"}));
    EXPECT_TRUE(items(panel.lstAsoc).isEmpty());
    // Once reloaded, the list leaves 105 out, so the refusal is needed just for lists read before
    // the other link was made.
    select(t2);
    select(t1);
    EXPECT_EQ(items(panel.lstRanduriNeasoc), (QStringList{"05|D", "07|D"}));
}

// A failure in any write of a handler leaves the tables and both lists as they were, reported
// in the handler's form.
TEST_F(LinksPanel, AFailedWriteChangesNothing) {
    // Gives T1 a child, so that linking T1 into T2 also has to write a derived record for D1; the
    // second case fails on that record, after the direct one.
    link(t1, d1, -1);
    // T2 holding T1, and D1 through it.
    const auto held = [&] {
        link(t2, t1, -1);
        db.execute(QStringLiteral("INSERT INTO \"Randuri - Randuri\" (ID_ParentROW, ID_ChildROW, "
                                  "IsPlus, IsDerivat, RowSource) VALUES (?, ?, -1, -1, ?)"),
                   {t2, d1, t1});
    };
    // The cases run in order on one database and build on each other. The second needs T1 still
    // free to be linked into T2, so it precedes the third, whose preparation links it. The fourth
    // prepares nothing: it clears the records the third put into T2, which are still there because
    // the unlinking failed.
    const struct {
        const char* name;
        std::function<void()> prepare;
        qint64 row;
        const char* trigger;
        std::function<void()> act;
        const char* shown;
        platform::DialogRequest::Kind kind;  // the program's box, the system's for the Clear
    } cases[] = {
        {"link accounts", [] {}, d1,
         "BEFORE INSERT ON \"Randuri - Conturi\" WHEN NEW.Cont = '5121'",
         [&] {
             choose(panel.lstConturiNeasoc, {QStringLiteral("4111"), QStringLiteral("5121")});
             panel.cmdContDreapta->click();
         },
         ") in procedure cmdContDreapta_Click of Form frmConfBilant Linia: 100",
         platform::DialogRequest::Kind::ProgramMessage},
        {"link a row", [] {}, t2, "BEFORE INSERT ON \"Randuri - Randuri\" WHEN NEW.IsDerivat <> 0",
         [&] {
             choose(panel.lstRanduriNeasoc, {QStringLiteral("12")});
             panel.cmdDreapta->click();
         },
         ") in procedure cmdDreapta_Click of Form frmConfBilant Linia: 260",
         platform::DialogRequest::Kind::ProgramMessage},
        {"unlink a row", held, t1, "BEFORE DELETE ON \"Randuri - Randuri\" WHEN OLD.IsDerivat <> 0",
         [&] { doubleClick(panel.lstAsoc, QStringLiteral("05")); },
         ") in procedure cmdStanga_Click of Form frmConfBilant Linia: 70",
         platform::DialogRequest::Kind::ProgramMessage},
        {"clear a total", [] {}, t2,
         "BEFORE DELETE ON \"Randuri - Randuri\" WHEN OLD.IsDerivat <> 0",
         [&] { panel.cmdStergeAsoc->click(); },
         " in procedura cmdStergeAsoc_Click din Form frmConfBilant Linia: 40",
         platform::DialogRequest::Kind::StandardMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        // Selected after the preparation, so that the lists saved below already reflect it.
        select(c.row);
        const std::string before = rowLinks() + '/' + accountLinks(d1);
        const QStringList lists[] = {items(panel.lstConturiNeasoc), items(panel.lstConturiAsoc),
                                     items(panel.lstRanduriNeasoc), items(panel.lstAsoc)};
        // The trigger is created after the snapshot and dropped right after the action, so it
        // blocks the handler alone; left in place, it could stop the next case's preparation.
        // ABORT undoes just the statement that failed, so unchanged tables mean the handler also
        // took back its earlier writes.
        db.execute(QStringLiteral("CREATE TRIGGER blocat ") + QString::fromLatin1(c.trigger) +
                   QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'tabela blocata'); END"));
        c.act();
        db.execute(QStringLiteral("DROP TRIGGER blocat"));
        ASSERT_EQ(responder.requests().size(), 1U);
        EXPECT_EQ(responder.last().kind, c.kind);
        EXPECT_TRUE(responder.last().text.contains(QStringLiteral("tabela blocata")));
        EXPECT_TRUE(responder.last().text.endsWith(QString::fromLatin1(c.shown)))
            << responder.last().text.toStdString();
        // Cleared for each case, since the check above expects exactly one request.
        responder.clear();
        EXPECT_EQ(rowLinks() + '/' + accountLinks(d1), before);
        const QStringList after[] = {items(panel.lstConturiNeasoc), items(panel.lstConturiAsoc),
                                     items(panel.lstRanduriNeasoc), items(panel.lstAsoc)};
        // All four lists are compared, including those of the half that is hidden for the selected
        // row.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i], lists[i]) << i;
    }
}
