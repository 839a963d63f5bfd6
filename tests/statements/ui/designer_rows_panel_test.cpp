#include <gtest/gtest.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>

#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "statements/ui/DesignerTree.h"
#include "statements/ui/RowsPanel.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"
#include "support/QStringPrint.h"
#include "support/ui/Screenshot.h"

using statements::ui::RowsPanel;
using testsupport::takeMessages;

inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << texts.join(QStringLiteral("\n")).toStdString();
}

namespace {

// A message as takeMessages gives it, the default title being the product's name.
QString box(const QString& text, int buttons = 0, const QString& title = platform::productName()) {
    return text + QLatin1Char('|') + QString::number(buttons) + QLatin1Char('|') + title;
}

constexpr int kRowsForm = 90;

// A designer's tree, filled from the company as the designer fills it, beside the rows panel of
// form 90, on a company whose only links are the test's own.
class Designer {
public:
    explicit Designer(platform::db::Connection& db) : db_(db) {
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(tree);
        layout->addWidget(panel);
        window.resize(700, 620);
        window.show();
    }

    void load() {
        tree->clear();
        auto* root = new QTreeWidgetItem(tree, {QStringLiteral("Formulare")});
        root->setData(0, statements::ui::kNodeKeyRole, QStringLiteral("F"));
        for (auto f = db_.query(QStringLiteral("SELECT CODE, FORM FROM VU_FLST ORDER BY CODE"));
             !f.eof(); f.moveNext()) {
            auto* form = new QTreeWidgetItem(root, {f.value(1).toText()});
            form->setData(0, statements::ui::kNodeKeyRole,
                          statements::ui::formKey(f.value(0).toInt()));
            form->setData(0, statements::ui::kNodeTagRole, f.value(0).toText());
            for (auto r = db_.query(QStringLiteral("SELECT ID_Row, TRow, NRow, DROW_BOLD, DROW "
                                                   "FROM VU_FROW WHERE CODE = ? ORDER BY NRow_INT"),
                                    {f.value(0)});
                 !r.eof(); r.moveNext())
                statements::ui::addRowNode(
                    tree, f.value(0).toInt(), r.value(0).toInt64(), r.value(1),
                    statements::ui::rowText(r.value(2), r.value(3), r.value(4)));
        }
        tree->setCurrentItem(statements::ui::findNode(tree, statements::ui::formKey(kRowsForm)));
        panel->loadForm(kRowsForm);
    }

    QTreeWidgetItem* entry(int i) const { return panel->lstRows->topLevelItem(i); }

    void click(int i) {
        QTreeWidgetItem* item = entry(i);
        QTest::mouseClick(panel->lstRows->viewport(), Qt::LeftButton, {},
                          panel->lstRows->visualItemRect(item).center());
    }

    // Each entry "key|Index|Tip|Code|DROW_BOLD|DROW|Nr. Rand|ID_ROW|Nume|ID_Operator|Constanta".
    QStringList entries() const {
        QStringList out;
        for (int i = 0; i < panel->lstRows->topLevelItemCount(); ++i) {
            QStringList columns{entry(i)->data(0, Qt::UserRole).toString()};
            for (int c = 0; c < 10; ++c) columns << entry(i)->text(c);
            out << columns.join(QLatin1Char('|'));
        }
        return out;
    }

    // The rows of form 90 in the tree, "key|text|tag" each.
    QStringList nodes() const {
        QStringList out;
        if (QTreeWidgetItem* form =
                statements::ui::findNode(tree, statements::ui::formKey(kRowsForm)))
            for (int i = 0; i < form->childCount(); ++i)
                out << statements::ui::nodeKey(form->child(i)) + QLatin1Char('|') +
                           form->child(i)->text(0) + QLatin1Char('|') +
                           statements::ui::nodeTag(form->child(i));
        return out;
    }

    QWidget window;
    QTreeWidget* tree = new QTreeWidget;
    RowsPanel* panel = new RowsPanel(tree, &window);

private:
    platform::db::Connection& db_;
};

class RowsPanelTest : public ::testing::Test {
protected:
    RowsPanelTest() : db(login.company.path()) {
        db.execute(
            QStringLiteral("DELETE FROM \"Randuri - Conturi\"; DELETE FROM \"Randuri - "
                           "Randuri\"; DELETE FROM \"Randuri - Perechi\""));
        db.execute(QStringLiteral("INSERT INTO VU_FLST (CODE, FORM) VALUES (?, 'Proba')"),
                   {kRowsForm});
    }

    qint64 row(const char* type, int number, const char* name,
               platform::Variant op = platform::Variant::null(),
               platform::Variant constant = platform::Variant::null()) {
        db.execute(QStringLiteral("INSERT INTO VU_FROW (CODE, TRow, NRow, DROW_BOLD, DROW, "
                                  "NRow_INT, ID_Operator, Constanta) VALUES (?, ?, ?, ?, '', ?, "
                                  "?, ?)"),
                   {kRowsForm, QString::fromLatin1(type), number, QString::fromLatin1(name), ++rows,
                    op, constant});
        return db.lastInsertId();
    }

    // Five rows "r1".."r5", each with its own operator and constant.
    std::vector<qint64> five() {
        std::vector<qint64> ids;
        for (int i = 1; i <= 5; ++i)
            ids.push_back(
                row("D", i, QStringLiteral("r%1").arg(i).toLatin1().constData(), i % 4, i * 10.0));
        return ids;
    }

    // The form's rows by place, "ID_Row:NRow_INT:DROW_BOLD:ID_Operator:Constanta" each, then
    // the counts of the three link tables.
    QString stored() {
        QStringList out;
        for (auto r = db.query(QStringLiteral("SELECT ID_Row || ':' || NRow_INT || ':' || "
                                              "COALESCE(DROW_BOLD, '') || ':' || "
                                              "COALESCE(ID_Operator, '') || ':' || "
                                              "COALESCE(Constanta, '') FROM VU_FROW WHERE CODE = ? "
                                              "ORDER BY NRow_INT"),
                               {kRowsForm});
             !r.eof(); r.moveNext())
            out << r.value(0).toText();
        for (const char* table : {"Randuri - Conturi", "Randuri - Randuri", "Randuri - Perechi"})
            out << db.scalar(
                         QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QLatin1String(table)))
                       .toText();
        return out.join(QLatin1Char(' '));
    }

    testsupport::LoggedInCompany login;
    platform::db::Connection db;
    platform::ScriptedResponder responder;
    int rows = 0;
};

}  // namespace

// An empty form opens on the new row "0"; a second "Adaugare" asks to save first. The saved row
// is the form's first, with an empty type, no number and an apostrophe in its name, and gets
// its entry and its node under the form.
TEST_F(RowsPanelTest, ANewRowOnAnEmptyForm) {
    Designer d(db);
    d.load();
    EXPECT_EQ(d.entries(), QStringList{"KN|0|RAND NOU||||||||"});
    EXPECT_EQ(d.panel->lstRows->currentItem(), d.entry(0));
    EXPECT_EQ(d.panel->txtIndex->text(), QStringLiteral("0"));
    EXPECT_EQ(d.panel->cboOp->currentIndex(), -1);

    d.panel->cmdAdaugaRand->click();
    EXPECT_EQ(takeMessages(responder),
              QStringList{box(QStringLiteral("Trebuie sa salvati randul!"))});
    EXPECT_EQ(d.entries().size(), 1);

    d.panel->txtDROW_Bold->setPlainText(QStringLiteral("Creante\nde incasat  "));
    d.panel->txtDROW->setText(QStringLiteral("d'incasat"));
    d.panel->cboOp->setCurrentIndex(1);
    d.panel->txtConstanta->setText(QStringLiteral("2,5"));
    d.panel->cmdSave->click();
    EXPECT_TRUE(takeMessages(responder).isEmpty());
    const qint64 id = db.scalar(QStringLiteral("SELECT MAX(ID_Row) FROM VU_FROW")).toInt64();
    EXPECT_EQ(stored(), QStringLiteral("%1:1:Creante\r\nde incasat  :1:2.5 0 0 0").arg(id));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT TRow FROM VU_FROW WHERE ID_Row = ?"), {id}),
              platform::Variant(""));
    EXPECT_TRUE(
        db.scalar(QStringLiteral("SELECT NRow FROM VU_FROW WHERE ID_Row = ?"), {id}).isNull());
    EXPECT_EQ(
        d.entries(),
        QStringList{
            QStringLiteral("K%1|0||90|Creante\r\nde incasat  |d'incasat||%1|Creante\r\nde incasat "
                           "d'incasat|1|2,5")
                .arg(id)});
    EXPECT_EQ(d.nodes(),
              QStringList{QStringLiteral("K%1|() Creante de incasat   d'incasat| %1").arg(id)});
    d.click(0);
    EXPECT_EQ(d.panel->txtDROW_Bold->toPlainText(), QStringLiteral("Creante\nde incasat  "));

    d.panel->cmdAdaugaRand->click();
    EXPECT_EQ(d.entries().value(1), QStringLiteral("KN|1|RAND NOU||||||||"));
    EXPECT_EQ(d.panel->txtConstanta->text(), QStringLiteral("2,5"));  // kept for the new row
}

// Rows list by place with their columns, Null as empty; clicking an entry shows it in the
// editor, a row without type or operator leaving both boxes empty.
TEST_F(RowsPanelTest, ListsAndShowsTheRows) {
    const qint64 full = row("D", 7, "Active", 2, 12.5);
    db.execute(QStringLiteral("INSERT INTO VU_FROW (CODE, NRow_INT) VALUES (?, 2)"), {kRowsForm});
    const qint64 bare = db.lastInsertId();
    Designer d(db);
    d.load();
    EXPECT_EQ(
        d.entries(),
        (QStringList{QStringLiteral("K%1|0|D|90|Active||7|%1|Active |2|12,5").arg(full),
                     QStringLiteral("K%1|1||90||||%1| |-1|").arg(bare), "KN|2|RAND NOU||||||||"}));
    d.click(0);
    EXPECT_EQ(d.panel->cboTip->currentText(), QStringLiteral("D - Detaliu"));
    EXPECT_EQ(d.panel->txtIndex->text(), QStringLiteral("0"));
    EXPECT_EQ(d.panel->txtDROW_Bold->toPlainText(), QStringLiteral("Active"));
    EXPECT_EQ(d.panel->txtNrRand->text(), QStringLiteral("7"));
    EXPECT_EQ(d.panel->cboOp->currentText(), QStringLiteral("*"));
    EXPECT_EQ(d.panel->txtConstanta->text(), QStringLiteral("12,5"));
    testsupport::saveScreenshot(d.window, QStringLiteral("pctRows"));
    EXPECT_LE(d.panel->minimumSizeHint().width(), 373);  // the designer's right column
    d.click(1);
    EXPECT_EQ(d.panel->cboTip->currentText(), QString());
    EXPECT_EQ(d.panel->cboOp->currentIndex(), -1);
    EXPECT_EQ(d.panel->txtConstanta->text(), QString());
    EXPECT_EQ(d.panel->txtIndex->text(), QStringLiteral("1"));
    d.click(0);
    d.click(2);  // the new row: no type, no operator
    EXPECT_EQ(d.panel->cboTip->currentText(), QString());
    EXPECT_EQ(d.panel->cboOp->currentIndex(), -1);
}

// An update writes the editor's type and number and renames the node; a number that is no
// number is refused in the save's error form before anything is written, new row or not.
TEST_F(RowsPanelTest, SavingAStoredRow) {
    const qint64 id = row("D", 3, "Stocuri");
    Designer d(db);
    d.load();
    d.click(0);
    d.panel->cboTip->setCurrentIndex(1);
    d.panel->txtNrRand->setText(QStringLiteral("4"));
    d.panel->cmdSave->click();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT TRow || NRow FROM VU_FROW WHERE ID_Row = ?"), {id}),
              platform::Variant("T4"));
    EXPECT_EQ(d.nodes(), QStringList{QStringLiteral("K%1|(4) Stocuri |T%1").arg(id)});

    const QString before = stored();
    const QStringList entries = d.entries(), nodes = d.nodes();
    for (const int entry : {0, 1}) {
        d.click(entry);
        d.panel->txtNrRand->setText(QStringLiteral("abc"));
        d.panel->cmdSave->click();
        EXPECT_EQ(
            takeMessages(responder),
            QStringList{box(QStringLiteral("Error 13 (Type mismatch) in procedure cmdSave_Click "
                                           "of Form frmConfBilant Linia: %1")
                                .arg(entry == 0 ? 290 : 60))});
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(d.entries(), entries);
        EXPECT_EQ(d.nodes(), nodes);
    }
}

// "/" by a constant of 0 is refused on "Salvare" with its reason, the focus on the constant, a
// new row or a stored one, and nothing is written; another constant saves.
TEST_F(RowsPanelTest, DivisionByZeroIsRefused) {
    const qint64 id = row("D", 1, "Stocuri");
    Designer d(db);
    d.load();
    d.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d.window));
    const QString before = stored();
    const QStringList entries = d.entries();
    for (const int entry : {0, 1}) {
        d.click(entry);
        d.panel->cboOp->setCurrentIndex(3);
        d.panel->txtConstanta->setText(QStringLiteral("0,00"));
        d.panel->cmdSave->click();
        EXPECT_EQ(takeMessages(responder),
                  QStringList{box(QStringLiteral("Constanta nu poate fi 0 pentru operatorul "
                                                 "\"/\": impartirea la 0 nu are rezultat. "
                                                 "Introduceti o constanta diferita de 0 sau "
                                                 "alegeti alt operator."),
                                  platform::kMsgExclamation)});
        EXPECT_TRUE(d.panel->txtConstanta->hasFocus());
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(d.entries(), entries);
    }
    d.click(0);
    d.panel->cboOp->setCurrentIndex(3);
    d.panel->txtConstanta->setText(QStringLiteral("1000"));
    d.panel->cmdSave->click();
    EXPECT_TRUE(takeMessages(responder).isEmpty());
    EXPECT_EQ(stored(), QStringLiteral("%1:1:Stocuri:3:1000.0 0 0 0").arg(id));
}

// The constant box lets go of an empty text or a number with a decimal comma, and keeps the
// focus with a message for a word.
TEST_F(RowsPanelTest, TheConstantMustBeANumber) {
    Designer d(db);
    d.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d.window));
    for (const char* accepted : {"", "12,5"}) {
        d.panel->txtConstanta->setFocus(Qt::TabFocusReason);
        d.panel->txtConstanta->setText(QString::fromLatin1(accepted));
        d.panel->txtNrRand->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        EXPECT_TRUE(d.panel->txtNrRand->hasFocus()) << accepted;
    }
    EXPECT_TRUE(takeMessages(responder).isEmpty());
    d.panel->txtConstanta->setFocus(Qt::TabFocusReason);
    d.panel->txtConstanta->setText(QStringLiteral("abc"));
    d.panel->txtNrRand->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(d.panel->txtConstanta->hasFocus());
    EXPECT_EQ(takeMessages(responder),
              QStringList{box(QStringLiteral("Trebuie sa introduceti o valoare numerica"), 64)});
}

// The third of five moved up takes the second place in the table and the list, entries keeping
// their texts; saving either row afterwards keeps its own operator and constant. Up on the first
// row, and any move involving the new row, do nothing.
TEST_F(RowsPanelTest, MovingRows) {
    const std::vector<qint64> ids = five();
    Designer d(db);
    d.load();
    const QStringList before = d.entries();
    d.click(2);
    d.panel->cmdUP->click();
    EXPECT_EQ(
        stored().section(QLatin1Char(' '), 0, 4),
        QStringLiteral("%1:1:r1:1:10.0 %3:2:r3:3:30.0 %2:3:r2:2:20.0 %4:4:r4:0:40.0 %5:5:r5:1:50.0")
            .arg(ids[0])
            .arg(ids[1])
            .arg(ids[2])
            .arg(ids[3])
            .arg(ids[4]));
    const QStringList after = d.entries();
    EXPECT_EQ(after[1].section(QLatin1Char('|'), 2), before[2].section(QLatin1Char('|'), 2));
    EXPECT_EQ(after[2].section(QLatin1Char('|'), 2), before[1].section(QLatin1Char('|'), 2));
    EXPECT_EQ(after[1].section(QLatin1Char('|'), 1, 1), QStringLiteral("1"));
    EXPECT_EQ(d.panel->lstRows->currentItem(), d.entry(1));

    const QString moved = stored();
    for (const int entry : {1, 2}) {
        d.click(entry);
        d.panel->cmdSave->click();
    }
    EXPECT_EQ(stored(), moved);

    const QStringList kept = d.entries();
    d.click(0);
    d.panel->cmdUP->click();
    d.click(4);
    d.panel->cmdDown->click();
    d.click(5);
    d.panel->cmdUP->click();
    EXPECT_EQ(stored(), moved);
    EXPECT_EQ(d.entries(), kept);
    EXPECT_TRUE(takeMessages(responder).isEmpty());
}

// Delete on the second of five asks, and on "Da" closes the gap in the table and the list and
// removes the node, the row's account link with it. "Nu" changes nothing; the new row goes unasked;
// Shift+Delete deletes too. The editor follows the entry left current.
TEST_F(RowsPanelTest, DeletingRows) {
    const std::vector<qint64> ids = five();
    db.execute(QStringLiteral("INSERT INTO \"Randuri - Conturi\" (ID_ParentROW, ID_Book, Cont, "
                              "IsPlus, Tip) VALUES (?, ?, '5121', -1, '')"),
               {ids[1], kRowsForm});
    Designer d(db);
    d.load();
    const QString before = stored();
    const QStringList entries = d.entries(), nodes = d.nodes();
    d.click(1);
    responder.answer(platform::kAnswerNo);
    QTest::keyClick(d.panel->lstRows, Qt::Key_Delete);
    EXPECT_EQ(
        takeMessages(responder),
        QStringList{box(QStringLiteral("Sigur doriti sa stergeti randul din formular?"), 260)});
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(d.entries(), entries);

    responder.answer(platform::kAnswerYes);
    QTest::keyClick(d.panel->lstRows, Qt::Key_Delete);
    EXPECT_EQ(stored(),
              QStringLiteral("%1:1:r1:1:10.0 %2:2:r3:3:30.0 %3:3:r4:0:40.0 %4:4:r5:1:50.0 0 0 0")
                  .arg(ids[0])
                  .arg(ids[2])
                  .arg(ids[3])
                  .arg(ids[4]));
    QStringList texts;
    for (const QString& e : d.entries()) texts << e.section(QLatin1Char('|'), 1, 1);
    EXPECT_EQ(texts, (QStringList{"0", "1", "2", "3", "4"}));
    EXPECT_EQ(d.entries()[1],
              QString(entries[2]).replace(QStringLiteral("|2|D|"), QStringLiteral("|1|D|")));
    EXPECT_EQ(d.nodes(), (QStringList{nodes[0], nodes[2], nodes[3], nodes[4]}));
    // The editor no longer holds the deleted row: a save writes no other row over.
    const QString afterDelete = stored();
    d.panel->cmdSave->click();
    EXPECT_EQ(stored(), afterDelete);

    takeMessages(responder);
    d.click(4);
    QTest::keyClick(d.panel->lstRows, Qt::Key_Delete);
    EXPECT_TRUE(takeMessages(responder).isEmpty());
    EXPECT_EQ(d.entries().size(), 4);

    d.click(3);
    responder.answer(platform::kAnswerYes);
    QTest::keyClick(d.panel->lstRows, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(d.entries().size(), 3);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM VU_FROW WHERE CODE = ?"), {kRowsForm}),
              platform::Variant(3));
}

// "Sterge Asocieri Randuri" asks first; on "Da" it empties the row links of the form's rows, and
// keeps other forms' links, account links and pairs.
TEST_F(RowsPanelTest, ClearingTheFormsRowLinks) {
    const std::vector<qint64> ids = five();
    db.execute(QStringLiteral("INSERT INTO VU_FROW (CODE, NRow_INT) VALUES (91, 1)"));
    const qint64 elsewhere = db.lastInsertId();
    const QString link = QStringLiteral(
        "INSERT INTO \"Randuri - Randuri\" (ID_ParentROW, ID_ChildROW, IsPlus) VALUES (?, ?, -1)");
    db.execute(link, {ids[4], ids[0]});
    db.execute(link, {ids[3], ids[1]});
    db.execute(link, {elsewhere, ids[0]});
    db.execute(QStringLiteral("INSERT INTO \"Randuri - Perechi\" (ID_RowUnu, ID_RowDoi) "
                              "VALUES (?, ?)"),
               {ids[3], ids[4]});
    Designer d(db);
    d.load();
    responder.answer(platform::kAnswerNo);
    d.panel->cmdStergeAsocieri->click();
    EXPECT_TRUE(stored().endsWith(QStringLiteral(" 0 3 1")));
    responder.answer(platform::kAnswerYes);
    d.panel->cmdStergeAsocieri->click();
    EXPECT_TRUE(stored().endsWith(QStringLiteral(" 0 1 1")));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT ID_ParentROW FROM \"Randuri - Randuri\"")),
              platform::Variant(elsewhere));
    EXPECT_EQ(takeMessages(responder),
              (QStringList{"Sigur doriti sa stergeti asocierile de randuri!|260|Atentie...",
                           "Sigur doriti sa stergeti asocierile de randuri!|260|Atentie...",
                           "Stergere efectuata|64|Atentie..."}));
}

// Two designers adding a row to the same form at once each get their own row's id.
TEST_F(RowsPanelTest, TwoDesignersEachGetTheirOwnId) {
    row("D", 1, "r1");
    Designer first(db), second(db);
    first.load();
    second.load();
    for (Designer* d : {&first, &second}) {
        d->panel->txtDROW_Bold->setPlainText(d == &first ? QStringLiteral("unu")
                                                         : QStringLiteral("doi"));
        d->panel->cmdSave->click();
    }
    for (Designer* d : {&first, &second}) {
        const QString id = d->entry(1)->text(6);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT DROW_BOLD FROM VU_FROW WHERE ID_Row = ?"),
                            {id.toLongLong()})
                      .toText(),
                  d->entry(1)->text(3));
        EXPECT_EQ(d->nodes().value(1).section(QLatin1Char('|'), 0, 0), QLatin1Char('K') + id);
    }
    EXPECT_NE(first.entry(1)->text(6), second.entry(1)->text(6));
}

// A failure injected into each write leaves the tables, the list and the tree as they were and
// is reported naming its handler.
TEST_F(RowsPanelTest, AFailedWriteChangesNothing) {
    five();
    db.execute(QStringLiteral("INSERT INTO \"Randuri - Randuri\" (ID_ParentROW, ID_ChildROW, "
                              "IsPlus) SELECT ID_Row, ID_Row, -1 FROM VU_FROW WHERE CODE = ?"),
               {kRowsForm});
    Designer d(db);
    d.load();
    const struct {
        const char* what;
        const char* trigger;
        std::function<void()> act;
        const char* report;
    } cases[] = {
        {"insert", "BEFORE INSERT ON VU_FROW",
         [&] {
             d.click(5);
             d.panel->cmdSave->click();
         },
         "in procedure cmdSave_Click of Form frmConfBilant Linia: 60"},
        {"update", "BEFORE UPDATE ON VU_FROW",
         [&] {
             d.click(2);
             d.panel->cmdSave->click();
         },
         "in procedure cmdSave_Click of Form frmConfBilant Linia: 290"},
        {"move", "BEFORE UPDATE ON VU_FROW WHEN OLD.NRow_INT = 3",
         [&] {
             d.click(2);
             d.panel->cmdUP->click();
         },
         "in procedure MoveItem of Form frmConfBilant Linia: 0"},
        {"delete", "BEFORE UPDATE ON VU_FROW",
         [&] {
             d.click(1);
             responder.answer(platform::kAnswerYes);
             QTest::keyClick(d.panel->lstRows, Qt::Key_Delete);
         },
         "in procedure lstRows_KeyDown of Form frmConfBilant Linia: 0"},
        {"clearing links",
         "BEFORE DELETE ON \"Randuri - Randuri\" WHEN OLD.ID_ParentROW = "
         "(SELECT MAX(ID_Row) FROM VU_FROW)",
         [&] {
             responder.answer(platform::kAnswerYes);
             d.panel->cmdStergeAsocieri->click();
         },
         "in procedura cmdStergeAsocieri_Click din Form frmConfBilant Linia: 100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString before = stored();
        const QStringList entries = d.entries(), nodes = d.nodes();
        db.execute(QStringLiteral("CREATE TRIGGER blocat %1 BEGIN SELECT RAISE(ABORT, "
                                  "'tabela blocata'); END")
                       .arg(QLatin1String(c.trigger)));
        c.act();
        db.execute(QStringLiteral("DROP TRIGGER blocat"));
        const QStringList shown = takeMessages(responder);
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_TRUE(shown.last().contains(QStringLiteral("tabela blocata")));
        EXPECT_TRUE(shown.last().contains(QLatin1String(c.report))) << shown.last().toStdString();
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(d.entries(), entries);
        EXPECT_EQ(d.nodes(), nodes);
    }
}
