/*
 * Drives a pairs panel through its real widgets against a company database and checks three things
 * after each step: the list, the two combos and the stored rows. The fixture seeds one form, its
 * rows and one pair, then shows the tree and panel in an active window. Each test calls loadForm,
 * acts by clicks, key presses or typed text, and compares the strings built by items() and
 * tables(). Dialogs go to a scripted responder, so an answer has to be set before the action that
 * asks, and takeMessages empties what was recorded before the next check.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <map>

#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "statements/ui/DesignerTree.h"
#include "statements/ui/PairsPanel.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"
#include "support/QStringPrint.h"
#include "support/TableRows.h"
#include "support/ui/Screenshot.h"

using statements::ui::PairsPanel;

namespace {

constexpr int kForm = 90;

// Form 90 with the total rows numbered 1, 5 and 10 and a detail row 7 among them, one pair
// (1, 5) stored; the designer's tree with the form's node selected beside the panel.
class PairsPanelTest : public ::testing::Test {
protected:
    // The tables and tree are filled before the panel is built, but loading is left to each test's
    // own loadForm call. That lets a test change the tables first, as those that turn a total row
    // into a detail row do.
    PairsPanelTest() : db(login.company.path()) {
        db.execute(QStringLiteral("INSERT INTO VU_FLST (CODE, FORM) VALUES (?, 'Proba')"), {kForm});
        tree = new QTreeWidget(&window);
        tree->setGeometry(0, 0, 200, 420);
        auto* root = new QTreeWidgetItem(tree, {QStringLiteral("Formulare")});
        root->setData(0, statements::ui::kNodeKeyRole, QStringLiteral("F"));
        auto* form = new QTreeWidgetItem(root, {QStringLiteral("Proba")});
        form->setData(0, statements::ui::kNodeKeyRole, statements::ui::formKey(kForm));
        form->setData(0, statements::ui::kNodeTagRole, QString::number(kForm));
        // The counter gives NRow_INT 1 to 4 in this order, so tables() lists the rows as 1, 5, 7,
        // 10. The type is what separates row 7 from the others: the combos offer only "T" rows.
        for (const auto& [type, number] : {std::pair{"T", 1}, {"T", 5}, {"D", 7}, {"T", 10}}) {
            db.execute(QStringLiteral("INSERT INTO VU_FROW (CODE, TRow, NRow, DROW, NRow_INT) "
                                      "VALUES (?, ?, ?, 'rand', ?)"),
                       {kForm, QString::fromLatin1(type), number, ++rows});
            // Has to be read before the next insert replaces it; the tree node below and the pair
            // further down both need this id.
            id[number] = db.lastInsertId();
            statements::ui::addRowNode(tree, kForm, id[number], QString::fromLatin1(type),
                                       QStringLiteral("(%1) rand").arg(number));
        }
        db.execute(QStringLiteral("INSERT INTO \"Randuri - Perechi\" (ID_RowUnu, ID_RowDoi) "
                                  "VALUES (?, ?)"),
                   {id[1], id[5]});
        stored = db.lastInsertId();
        // The pair above was inserted directly, not through the panel, so its two rows are flagged
        // by hand to match what a save would have left.
        db.execute(
            QStringLiteral("UPDATE VU_FROW SET GetValoarePozitiva = -1 WHERE NRow IN (1, 5)"));
        tree->setCurrentItem(form);
        panel = new PairsPanel(tree, &window);
        panel->setGeometry(200, 0, 373, 420);
        window.resize(573, 420);
        window.show();
        // Qt gives keyboard focus only to widgets in the active window. Without this, setFocus in
        // pick() would not make a combo lose focus and its leave handling would not run.
        QApplication::setActiveWindow(&window);
    }

    // The list's items, "key|Rand 1|Rand 2|ID_Rand1|ID_Rand2", and the selected one's key.
    QStringList items() const {
        // The hidden id columns are read too, so a wrong row id shows up even where the visible
        // numbers are right. An unsaved pair has the key "KN" and three empty columns, which gives
        // "KN|Pereche NOUA|||".
        QStringList out;
        for (int i = 0; i < panel->lstPerechi->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = panel->lstPerechi->topLevelItem(i);
            out << QStringList{item->data(0, Qt::UserRole).toString(), item->text(0), item->text(1),
                               item->text(2), item->text(3)}
                       .join(QLatin1Char('|'));
        }
        return out;
    }
    QString selected() const {
        const auto list = panel->lstPerechi->selectedItems();
        return list.isEmpty() ? QString() : list.first()->data(0, Qt::UserRole).toString();
    }
    // Builds the line items() should give for a saved pair: pair 3 on rows 1 and 5 with ids 11 and
    // 12 becomes "K3|1|5|11|12". Only the seeded numbers 1, 5, 7 and 10 may be passed, since
    // operator[] on the map would add an id of 0 for another.
    QString item(std::int64_t pair, int first, int second) {
        return QStringLiteral("K%1|%2|%3|%4|%5")
            .arg(pair)
            .arg(first)
            .arg(second)
            .arg(id[first])
            .arg(id[second]);
    }
    // "NRow:flag" of the rows, and the form's pairs "NRow/NRow".
    QStringList tables() {
        // Flags come first, by row place, then pairs by their id, so a newly inserted pair is
        // last. Comparing two of these lists shows a half-done write in either table.
        return testsupport::tableRows(
                   db,
                   QStringLiteral("SELECT NRow || ':' || GetValoarePozitiva FROM VU_FROW "
                                  "WHERE CODE = ? ORDER BY NRow_INT"),
                   {kForm}) +
               testsupport::tableRows(
                   db,
                   QStringLiteral("SELECT u.NRow || '/' || d.NRow FROM \"Randuri - Perechi\" "
                                  "p JOIN VU_FROW u ON u.ID_Row = p.ID_RowUnu JOIN VU_FROW d "
                                  "ON d.ID_Row = p.ID_RowDoi WHERE u.CODE = ? "
                                  "ORDER BY p.ID_Asociere"),
                   {kForm});
    }
    // The texts typed into the combos.
    void type(const QString& first, const QString& second) {
        // The focus does not move, so no leave handling runs and no "nu este in lista!" message
        // appears. A test of the save's own checks therefore sees only the save's message.
        panel->cboRandUnu->setEditText(first);
        panel->cboRandDoi->setEditText(second);
    }
    // The texts typed, each combo then left.
    void pick(const QString& first, const QString& second) {
        // Focusing the second combo makes the first one look up its text, and focusing the list
        // does the same for the second. With "10" and "5" the combos end at indexes 2 and 1, as
        // the form offers 1, 5 and 10.
        panel->cboRandUnu->setFocus();
        panel->cboRandUnu->setEditText(first);
        panel->cboRandDoi->setFocus();
        panel->cboRandDoi->setEditText(second);
        panel->lstPerechi->setFocus();
    }
    void pressDelete() { QTest::keyClick(panel->lstPerechi, Qt::Key_Delete); }

    // Members are built in this order and destroyed in reverse: the company exists before the
    // connection opens its path, and the window, which owns the tree and the panel, goes while the
    // connection and the responder still live.
    testsupport::LoggedInCompany login;
    platform::db::Connection db;
    platform::ScriptedResponder responder;
    QWidget window;
    QTreeWidget* tree = nullptr;
    PairsPanel* panel = nullptr;
    // Row number (NRow) to database id (ID_Row) for the seeded rows.
    std::map<int, qint64> id;
    // Id of the stored pair (1, 5); it changes when a test deletes that pair and inserts it again.
    qint64 stored = 0;
    int rows = 0;
};

TEST_F(PairsPanelTest, ShowsTheFormsPairsAndTotalRows) {
    panel->loadForm(kForm);
    EXPECT_EQ(items(), QStringList{item(stored, 1, 5)});
    EXPECT_TRUE(panel->lstPerechi->isColumnHidden(2));
    EXPECT_TRUE(panel->lstPerechi->isColumnHidden(3));
    for (QComboBox* combo : {panel->cboRandUnu, panel->cboRandDoi}) {
        // Three entries for four rows shows that detail row 7 is left out. ASSERT stops here on
        // another count, before index 2 is read.
        ASSERT_EQ(combo->count(), 3);
        EXPECT_EQ(combo->itemText(2), QStringLiteral("10"));
        EXPECT_EQ(combo->itemData(2).toLongLong(), id[10]);
    }
    // The first pair is selected and the combos show its rows.
    EXPECT_EQ(selected(), QStringLiteral("K%1").arg(stored));
    EXPECT_EQ(panel->cboRandUnu->currentText(), QStringLiteral("1"));
    EXPECT_EQ(panel->cboRandDoi->currentText(), QStringLiteral("5"));
    EXPECT_TRUE(responder.requests().empty());
    testsupport::saveScreenshot(window, QStringLiteral("designer_pairs_panel"));
}

// Leaving a combo selects the item of exactly the typed text or reports it; the combo keeps
// what it held.
TEST_F(PairsPanelTest, LeavingAComboSelectsTheTypedRow) {
    panel->loadForm(kForm);
    // "7" exists in the form but is not a total, and "010" equals 10 only as a number, so both are
    // refused: the match is on text. An empty text is reported too, which is why its message
    // starts with a space.
    const struct {
        const char* typed;
        int index;
        const char* message;
    } cases[] = {
        {"10", 2, nullptr},
        {"7", 0, "7 nu este in lista!"},
        {"010", 0, "010 nu este in lista!"},
        {"", 0, " nu este in lista!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Starting each case from index 0 makes the expected 0 mean "index kept" for the refused
        // texts.
        panel->cboRandUnu->setCurrentIndex(0);
        // From the second case on, this also leaves the second combo. It still holds "5" from the
        // loaded pair, which is in the list, so it adds no message of its own.
        panel->cboRandUnu->setFocus();
        panel->cboRandUnu->setEditText(QString::fromLatin1(c.typed));
        panel->cboRandDoi->setFocus();
        EXPECT_EQ(panel->cboRandUnu->currentIndex(), c.index);
        EXPECT_EQ(panel->cboRandUnu->currentText(), QString::fromLatin1(c.typed));
        EXPECT_EQ(testsupport::takeMessages(responder),
                  c.message
                      ? QStringList{QString::fromLatin1(c.message) + QStringLiteral("|0|Dureska")}
                      : QStringList{});
    }
}

TEST_F(PairsPanelTest, RefusalsWriteNothing) {
    // With no pair in the table the list loads empty, so nothing is selected for the first two
    // clicks. The flags of rows 1 and 5 stay set, and the snapshot below includes them.
    db.execute(QStringLiteral("DELETE FROM \"Randuri - Perechi\""));
    panel->loadForm(kForm);
    const QStringList before = tables();
    panel->cmdSavePereche->click();  // no pair selected
    panel->cmdStergePereche->click();
    // The two clicks together bring exactly one message.
    EXPECT_EQ(testsupport::takeMessages(responder),
              QStringList{QStringLiteral("Va rog selectati o pereche de randuri!|%1|Dureska")
                              .arg(platform::kMsgExclamation)});

    panel->cmdAddPereche->click();
    // One case per check of the save: an empty text, the same row twice, and a text that matches
    // no entry (7 is a detail row). Each has its own wording, title and kind of dialog.
    const struct {
        const char* first;
        const char* second;
        platform::DialogRequest::Kind kind;
        QString message;
    } cases[] = {
        {"", "5", platform::DialogRequest::Kind::ProgramMessage,
         QStringLiteral("Trebuie sa alegeti 2 randuri!|48|Atentie")},
        {"5", "5", platform::DialogRequest::Kind::StandardMessage,
         QStringLiteral("Randurile trebuie sa fie diferite!|0|") +
             QCoreApplication::applicationName()},
        {"7", "5", platform::DialogRequest::Kind::ProgramMessage,
         QStringLiteral("Trebuie sa selectati randurile!|0|Dureska")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        type(QString::fromLatin1(c.first), QString::fromLatin1(c.second));
        panel->cmdSavePereche->click();
        // The kind is checked through last() before takeMessages, which empties the record. The
        // count of 1 also shows that the save stops at its first failed check.
        ASSERT_EQ(responder.requests().size(), 1U);
        EXPECT_EQ(responder.last().kind, c.kind);
        EXPECT_EQ(testsupport::takeMessages(responder), QStringList{c.message});
    }
    EXPECT_EQ(tables(), before);
    // A refused save keeps the unsaved pair in the list, so the user can correct it and save
    // again.
    EXPECT_EQ(items(), QStringList{"KN|Pereche NOUA|||"});
}

TEST_F(PairsPanelTest, ASecondNewPairIsAnError) {
    panel->loadForm(kForm);
    panel->cmdAddPereche->click();
    EXPECT_EQ(selected(), QStringLiteral("KN"));
    EXPECT_EQ(panel->cboRandUnu->currentText(), QString());
    EXPECT_EQ(panel->cboRandDoi->currentText(), QString());
    // The first new pair already uses the key "KN", so the second add fails on the duplicate key
    // and the list keeps one unsaved entry.
    panel->cmdAddPereche->click();
    EXPECT_EQ(testsupport::takeMessages(responder),
              QStringList{"Error 35602 (Key is not unique in collection) in procedure "
                          "cmdAddPereche_Click of Form frmConfBilant Linia: 20|0|Dureska"});
    EXPECT_EQ(items(), (QStringList{item(stored, 1, 5), "KN|Pereche NOUA|||"}));
}

// A new pair takes its id from the insert; changing the pair 1, 5 to 1, 10 leaves 1 and 10
// flagged and 5 not.
TEST_F(PairsPanelTest, SavingSetsTheFlags) {
    panel->loadForm(kForm);
    panel->cmdAddPereche->click();
    pick(QStringLiteral("10"), QStringLiteral("5"));
    panel->cmdSavePereche->click();
    const qint64 added = db.scalar(QStringLiteral("SELECT MAX(ID_Asociere) FROM "
                                                  "\"Randuri - Perechi\""))
                             .toInt64();
    EXPECT_EQ(items(), (QStringList{item(stored, 1, 5), item(added, 10, 5)}));
    EXPECT_EQ(tables(), (QStringList{"1:-1", "5:-1", "7:0", "10:-1", "1/5", "10/5"}));

    // The save writes the selected pair, so the stored one has to be selected before new rows are
    // picked. Selecting it also resets the combos to 1 and 5.
    panel->lstPerechi->setCurrentItem(panel->lstPerechi->topLevelItem(0));
    EXPECT_EQ(panel->cboRandDoi->currentText(), QStringLiteral("5"));
    pick(QStringLiteral("1"), QStringLiteral("10"));
    panel->cmdSavePereche->click();
    EXPECT_TRUE(responder.requests().empty());
    EXPECT_EQ(items(), (QStringList{item(stored, 1, 10), item(added, 10, 5)}));
    // The row that was replaced loses its flag even while the pair 10/5 still names it; the row
    // that took its place, 10, stays flagged.
    EXPECT_EQ(tables(), (QStringList{"1:-1", "5:0", "7:0", "10:-1", "1/10", "10/5"}));
}

// The button and the Delete key (with or without Shift) each ask, then delete the pair and
// clear both its rows' flags; the unsaved pair leaves the tables alone, "Nu" changes nothing.
TEST_F(PairsPanelTest, DeletingClearsTheFlags) {
    const struct {
        const char* name;
        std::function<void()> press;
        const char* question;
    } ways[] = {
        {"button", [this] { panel->cmdStergePereche->click(); },
         "Sigur doriti sa stergeti perechea?"},
        {"key", [this] { pressDelete(); }, "Sigur doriti sa stergeti?"},
        {"shift key",
         [this] { QTest::keyClick(panel->lstPerechi, Qt::Key_Delete, Qt::ShiftModifier); },
         "Sigur doriti sa stergeti?"},
    };
    const QString asked =
        QStringLiteral("|%1|Dureska").arg(platform::kMsgYesNo | platform::kMsgDefaultButton2);
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // Row 10 belongs to no pair and is flagged as a control: it has to stay -1 when the flags
        // of 1 and 5 are cleared.
        db.execute(QStringLiteral("UPDATE VU_FROW SET GetValoarePozitiva = -1 WHERE NRow = 10"));
        panel->loadForm(kForm);
        // Read again for each way, because the starting flags differ: rows 1 and 5 begin at -1 in
        // the first round and at 0 in the later ones, as the pair is put back without its flags.
        const QStringList before = tables();
        const QStringList listed = items();

        responder.answer(platform::kAnswerNo);
        way.press();
        EXPECT_EQ(tables(), before);
        EXPECT_EQ(items(), listed);

        // The new pair becomes the selected one, so this press removes only its list entry. The
        // question is still asked, which is why three messages are expected below.
        panel->cmdAddPereche->click();
        responder.answer(platform::kAnswerYes);
        way.press();
        EXPECT_EQ(tables(), before);
        EXPECT_EQ(items(), listed);

        panel->lstPerechi->setCurrentItem(panel->lstPerechi->topLevelItem(0));
        responder.answer(platform::kAnswerYes);
        way.press();
        EXPECT_EQ(testsupport::takeMessages(responder),
                  QStringList(3, QString::fromLatin1(way.question) + asked));
        EXPECT_TRUE(items().isEmpty());
        EXPECT_EQ(tables(), (QStringList{"1:0", "5:0", "7:0", "10:-1"}));

        // Gives the next way a pair to delete; the loadForm at the top of the loop brings it into
        // the list.
        db.execute(QStringLiteral("INSERT INTO \"Randuri - Perechi\" (ID_RowUnu, ID_RowDoi) "
                                  "VALUES (?, ?)"),
                   {id[1], id[5]});
        stored = db.lastInsertId();
    }
}

TEST_F(PairsPanelTest, AFailedWriteChangesNothing) {
    panel->loadForm(kForm);
    panel->cmdAddPereche->click();
    pick(QStringLiteral("10"), QStringLiteral("5"));
    // Blocks only updates of the row table, so a new pair's insert succeeds and the flag update
    // after it fails. ABORT undoes just the failing statement, so the pair "10/5" would remain in
    // the tables unless the save rolls everything back.
    db.execute(
        QStringLiteral("CREATE TRIGGER blocat BEFORE UPDATE ON VU_FROW "
                       "BEGIN SELECT RAISE(ABORT, 'tabela blocata'); END"));
    const QStringList before = tables();
    const QStringList listed = items();
    // 1811 is SQLite's extended code for a constraint raised by a trigger.
    const QString blocked = QStringLiteral("Error 1811 (tabela blocata) in procedure ");
    // The order matters. The first case saves the "KN" pair picked above, the second selects the
    // stored pair, and the two deletes act on that selection. On the unsaved pair a delete would
    // not touch the tables and so could not fail.
    const struct {
        const char* name;
        std::function<void()> run;
        QString message;
    } handlers[] = {
        {"new pair", [this] { panel->cmdSavePereche->click(); },
         blocked + "cmdSavePereche_Click of Form frmConfBilant Linia: 410|0|Dureska"},
        {"changed pair",
         [this] {
             panel->lstPerechi->setCurrentItem(panel->lstPerechi->topLevelItem(0));
             pick(QStringLiteral("1"), QStringLiteral("10"));
             panel->cmdSavePereche->click();
         },
         blocked + "cmdSavePereche_Click of Form frmConfBilant Linia: 330|0|Dureska"},
        {"delete button",
         [this] {
             responder.answer(platform::kAnswerYes);
             panel->cmdStergePereche->click();
         },
         "Eroare 1811 - tabela blocata in procedura cmdStergePereche_Click din Form "
         "frmConfBilant Linia: 120|0|Dureska"},
        {"delete key",
         [this] {
             responder.answer(platform::kAnswerYes);
             pressDelete();
         },
         blocked + "lstPerechi_KeyDown of Form frmConfBilant Linia: 0|0|Dureska"},
    };
    for (const auto& h : handlers) {
        SCOPED_TRACE(h.name);
        // Clearing comes before run(), since the delete cases set their answer inside it.
        responder.clear();
        h.run();
        const QStringList shown = testsupport::takeMessages(responder);
        ASSERT_FALSE(shown.isEmpty());
        // Only the last message is compared, because a delete shows its question before the error.
        EXPECT_EQ(shown.last(), h.message);
        EXPECT_EQ(tables(), before);
        EXPECT_EQ(items(), listed);
    }
}

// A pair whose row number is no longer offered leaves that combo as it was, silently.
TEST_F(PairsPanelTest, ClickingAPairAlignsTheCombos) {
    // The combos now offer 1 and 10, while the stored pair still names row 5.
    db.execute(QStringLiteral("UPDATE VU_FROW SET TRow = 'D' WHERE NRow = 5"));
    panel->loadForm(kForm);
    panel->cmdAddPereche->click();
    // Puts known texts in both combos. Selecting the pair 1, 5 then moves the first from 10 to 1,
    // while the second finds no 5 and keeps the 1 picked here.
    pick(QStringLiteral("10"), QStringLiteral("1"));
    panel->lstPerechi->setCurrentItem(panel->lstPerechi->topLevelItem(0));
    EXPECT_EQ(panel->cboRandUnu->currentText(), QStringLiteral("1"));
    EXPECT_EQ(panel->cboRandDoi->currentText(), QStringLiteral("1"));
    panel->lstPerechi->setCurrentItem(panel->lstPerechi->topLevelItem(1));
    EXPECT_EQ(panel->cboRandUnu->currentText(), QString());
    EXPECT_EQ(panel->cboRandDoi->currentText(), QString());
    EXPECT_TRUE(responder.requests().empty());
}

// A filled combo chooses nothing by itself: a pair whose first row is no longer offered is not
// saved with the form's first total in its place, and a form without pairs shows no rows.
TEST_F(PairsPanelTest, AFillChoosesNoRow) {
    db.execute(QStringLiteral("UPDATE VU_FROW SET TRow = 'D' WHERE NRow = 1"));
    panel->loadForm(kForm);
    // Qt makes the first item added to an empty combo current, so without a reset the first combo
    // would show 5, the first total still offered, for a pair that names row 1.
    EXPECT_EQ(panel->cboRandUnu->currentIndex(), -1);
    EXPECT_EQ(panel->cboRandUnu->currentText(), QString());
    EXPECT_EQ(panel->cboRandDoi->currentText(), QStringLiteral("5"));
    const QStringList before = tables();
    panel->cmdSavePereche->click();
    EXPECT_EQ(testsupport::takeMessages(responder),
              QStringList{"Trebuie sa alegeti 2 randuri!|48|Atentie"});
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(items(), QStringList{item(stored, 1, 5)});

    db.execute(QStringLiteral("DELETE FROM \"Randuri - Perechi\""));
    // The second combo held "5" until now, so this reload also shows that a refill drops the
    // previous choice.
    panel->loadForm(kForm);
    for (QComboBox* combo : {panel->cboRandUnu, panel->cboRandDoi}) {
        EXPECT_EQ(combo->count(), 2);
        EXPECT_EQ(combo->currentIndex(), -1);
        EXPECT_EQ(combo->currentText(), QString());
    }
}

}  // namespace
