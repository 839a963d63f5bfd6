/*
 * GoogleTest cases drive the form designer through its own widgets and then compare three views of
 * the same data: the tree, the grid of forms and the database tables. The fixture opens the window
 * by its menu command and turns the tree and the grid into string lists that can be compared
 * whole. Dialogs go to a scripted responder, so an answer has to be set before the click that asks
 * for it, and the recorded requests have to be emptied before the next count. Extra rows are
 * inserted before the window opens, so that it loads them. SQLite triggers that raise an error
 * stand in for failed deletes.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTreeWidget>

#include "StatementsMainWindow.h"
#include "controls/WriteThroughModel.h"
#include "controls/ui/GridView.h"
#include "data/DataEnv.h"
#include "data/ParametriSocietate.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "statements/ui/AssociationPanel.h"
#include "statements/ui/DesignerLayout.h"
#include "statements/ui/DesignerTree.h"
#include "statements/ui/FormsPanel.h"
#include "statements/ui/PairsPanel.h"
#include "statements/ui/PrintPanel.h"
#include "statements/ui/RowsPanel.h"
#include "statements/ui/StatementCommands.h"
#include "statements/ui/frmConfBilant.h"
#include "statements/ui/frmModifFormular.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"
#include "support/QStringPrint.h"
#include "support/ReportTexts.h"
#include "support/ui/GridEditing.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"

using statements::ui::findNode;
using statements::ui::frmConfBilant;
using statements::ui::nodeKey;

namespace {

// The designer over the template company (forms 10 and 20).
class DesignerWindow : public testsupport::StatementsMainWindow {
protected:
    frmConfBilant* open() {
        return StatementsMainWindow::open<frmConfBilant>(QStringLiteral("RapConfigurare"));
    }

    // The form nodes under the root, "key:text" in tree order.
    static QStringList forms(const frmConfBilant& window) {
        // Only the direct children of the first top-level item are listed, so the row nodes deeper
        // down never appear. Form 10 comes out as "F10:Bilant".
        QStringList out;
        QTreeWidgetItem* root = window.treeFormulare->topLevelItem(0);
        for (int i = 0; i < root->childCount(); ++i)
            out << nodeKey(root->child(i)) + QLatin1Char(':') + root->child(i)->text(0);
        return out;
    }

    // The codes of the forms grid in its order.
    static QStringList grid(const frmConfBilant& window) {
        // The codes are read as text from column 0 of the model, so the list also holds forms that
        // the tree leaves out.
        QStringList out;
        const QAbstractItemModel* model = window.pctFormulare->grdFormulare->model();
        for (int r = 0; r < model->rowCount(); ++r) out << model->index(r, 0).data().toString();
        return out;
    }

    // Makes the node with this key current, as a user's selection would. Qt signals a change of
    // current item only when the item differs, so selecting the node that is already current
    // triggers nothing.
    void select(frmConfBilant& window, const QString& key) {
        window.treeFormulare->setCurrentItem(findNode(window.treeFormulare, key));
    }
};

}  // namespace

// The menu command opens a new maximised designer each time, on the forms panel with the root
// selected and expanded; forms are bold red nodes in code order, rows beneath them.
TEST_F(DesignerWindow, OpensANewMaximisedDesignerEachTime) {
    // Checked with ASSERT because the next line dereferences the command.
    ASSERT_NE(main->command(QStringLiteral("RapConfigurare")), nullptr);
    EXPECT_TRUE(main->command(QStringLiteral("RapConfigurare"))->isEnabled());
    frmConfBilant* first = open();
    ASSERT_NE(first, nullptr);
    frmConfBilant* second = open();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // Both windows are still open in the MDI area: the second call neither reuses nor closes the
    // first.
    EXPECT_EQ(main->mdiArea->subWindowList().size(), 2);
    // The maximised state is asked of the parent, the subwindow that wraps the designer in the MDI
    // area, not of the designer itself.
    EXPECT_TRUE(second->parentWidget()->isMaximized());
    EXPECT_EQ(second->windowTitle(), QStringLiteral("Configurare Formulare"));
    QTreeWidgetItem* root = second->treeFormulare->currentItem();
    EXPECT_EQ(nodeKey(root), QStringLiteral("F"));
    EXPECT_EQ(root->text(0), QStringLiteral("Formulare"));
    EXPECT_TRUE(root->isExpanded());
    EXPECT_TRUE(root->font(0).bold());
    EXPECT_EQ(forms(*second), QStringList({QStringLiteral("F10:Bilant"),
                                           QStringLiteral("F20:Cont de profit si pierdere")}));
    QTreeWidgetItem* form = root->child(0);
    EXPECT_EQ(statements::ui::nodeTag(form), QStringLiteral("10"));
    EXPECT_TRUE(form->font(0).bold());
    EXPECT_EQ(form->foreground(0).color(), QColor(Qt::red));
    EXPECT_EQ(form->childCount(), 119);
    EXPECT_EQ(root->child(1)->childCount(), 74);
    EXPECT_TRUE(second->pctFormulare->isVisible());
    EXPECT_FALSE(second->frmAntet->isVisible());
    EXPECT_TRUE(second->optADD->isChecked());
    EXPECT_EQ(grid(*second), QStringList({QStringLiteral("10"), QStringLiteral("20")}));
    // The print period starts out as the whole year 2024. The evaluation test further down relies
    // on this, as it posts an entry in February 2024 and never sets the dates.
    EXPECT_EQ(second->pctTiparire->dtDataDeLa->date(), QDate(2024, 1, 1));
    EXPECT_EQ(second->pctTiparire->dtDataPanaLa->date(), QDate(2024, 12, 31));
}

// A form without a name is in the grid only, with its rows out of the tree; a row without a
// number shows "() ", a line break as a blank, a row without type is tagged with a blank.
TEST_F(DesignerWindow, TreeLeavesUnnamedFormsToTheGrid) {
    // Only the code is given, so FORM stays NULL; this is the unnamed form. Its row inserted below
    // must not turn up in the tree either.
    db.execute(QStringLiteral("INSERT INTO VU_FLST (CODE) VALUES (5)"));
    db.execute(QStringLiteral("INSERT INTO VU_FLST (CODE, FORM) VALUES (7, 'Fluxuri')"));
    db.execute(QStringLiteral("INSERT INTO VU_FROW (CODE, DROW, NRow_INT) VALUES (5, 'x', 1)"));
    // NRow is NULL and TRow is not set, which gives the row without number and without type. The
    // line break is bound as a parameter so that it reaches the column unchanged.
    db.execute(QStringLiteral("INSERT INTO VU_FROW (CODE, NRow, DROW_BOLD, DROW, NRow_INT) "
                              "VALUES (7, NULL, ?, ' C', 1)"),
               {QStringLiteral("  A\r\nB")});
    // Has to be read straight after the insert of form 7's row, since a later insert would replace
    // the value.
    const qint64 id = db.lastInsertId();
    frmConfBilant* window = open();
    // The order is by number: 7 comes before 10 and 20, whereas sorting the codes as text would
    // put it last.
    EXPECT_EQ(forms(*window),
              QStringList({QStringLiteral("F7:Fluxuri"), QStringLiteral("F10:Bilant"),
                           QStringLiteral("F20:Cont de profit si pierdere")}));
    EXPECT_EQ(grid(*window), QStringList({QStringLiteral("5"), QStringLiteral("7"),
                                          QStringLiteral("10"), QStringLiteral("20")}));
    QTreeWidgetItem* row = findNode(window->treeFormulare, statements::ui::rowKey(id));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(nodeKey(row->parent()), QStringLiteral("F7"));
    // The bold part "  A\r\nB" and the plain part " C" are joined. The CR LF pair becomes a single
    // blank and the leading blanks go, which leaves "A B C" behind the empty number "() ".
    EXPECT_EQ(row->text(0), QStringLiteral("() A B C"));
    // The tag is the type's place followed by the row's ID, so with no type it is a blank and then
    // the number.
    EXPECT_EQ(statements::ui::nodeTag(row), QStringLiteral(" %1").arg(id));
}

// The add boxes are checked first; a code the table refuses is reported with the boxes kept; a
// new form is the last node and takes its code's place in the grid.
TEST_F(DesignerWindow, AddsAFormAfterTheOthers) {
    frmConfBilant* window = open();
    statements::ui::FormsPanel& panel = *window->pctFormulare;
    // Common ending of the messages for codes that the table refuses. The text between "Error "
    // and this ending comes from the failure itself, so only the two ends are compared.
    const QString refused = QStringLiteral(
        " in procedure cmdAdauga_Click of Form frmConfBilant "
        "Linia: 0");
    // A null message marks a case that passes the check for empty boxes and fails only on the
    // insert; code 10, for example, is already taken by a template form. With both boxes empty,
    // one message carries both complaints, the name first.
    const struct {
        const char *code, *name, *message;
    } cases[] = {
        {"", "", "Trebuie sa completati numele formularului!\r\nTrebuie sa completati codul!"},
        {"", "Flux", "Trebuie sa completati codul!"},
        {"30", "", "Trebuie sa completati numele formularului!"},
        {"10", "Flux", nullptr},
        {"abc", "Flux", nullptr},
        {"40000", "Flux", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        panel.txtCod->setText(QString::fromLatin1(c.code));
        panel.txtFormular->setText(QString::fromLatin1(c.name));
        panel.cmdAdauga->click();
        // Exactly one dialog per click. It is an ASSERT because the next line reads the last
        // request, which must exist.
        ASSERT_EQ(responder.requests().size(), 1U);
        const QString shown = responder.last().text;
        if (c.message)
            EXPECT_EQ(shown, QLatin1String(c.message));
        else
            EXPECT_TRUE(shown.startsWith(QStringLiteral("Error ")) && shown.endsWith(refused))
                << shown.toStdString();
        // Emptied in every round, otherwise the count of one would fail from the second case on.
        responder.clear();
        EXPECT_EQ(panel.txtCod->text(), QLatin1String(c.code));
        EXPECT_EQ(panel.txtFormular->text(), QLatin1String(c.name));
    }
    // Still the two template forms, so none of the refused cases left a record behind.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM VU_FLST")).toInt(), 2);
    panel.txtCod->setText(QStringLiteral("15"));
    // The apostrophe would end a quoted SQL literal if the name were pasted into the statement;
    // the node text below shows that it arrives whole.
    panel.txtFormular->setText(QStringLiteral("Flux d'numerar"));
    panel.cmdAdauga->click();
    EXPECT_TRUE(responder.requests().empty());
    EXPECT_EQ(forms(*window).last(), QStringLiteral("F15:Flux d'numerar"));
    EXPECT_EQ(statements::ui::nodeTag(findNode(window->treeFormulare, QStringLiteral("F15"))),
              QStringLiteral("15"));
    EXPECT_EQ(grid(*window),
              QStringList({QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20")}));
    // After a successful add the boxes are emptied, unlike after the refusals above, where the
    // input stays for correction.
    EXPECT_TRUE(panel.txtCod->text().isEmpty());
    EXPECT_TRUE(panel.txtFormular->text().isEmpty());
}

// "Stergere" asks first; a failure changes nothing; the form goes from the grid and the tree
// with its rows, and its code added again is an empty form.
TEST_F(DesignerWindow, DeletesTheGridsCurrentForm) {
    frmConfBilant* window = open();
    statements::ui::FormsPanel& panel = *window->pctFormulare;
    // Queries the table on every call, so each check sees the count at that moment and not a
    // remembered one.
    const auto rows = [&] {
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM VU_FROW WHERE CODE = 20")).toInt();
    };
    // Row 1 is the second line of the grid, form 20. The deletion follows the grid's current row;
    // nothing is selected in the tree here.
    panel.grdFormulare->setCurrentRow(1);
    responder.answer(platform::kAnswerNo);
    panel.cmdStergeFormular->click();
    EXPECT_EQ(testsupport::takeMessages(responder),
              QStringList({QStringLiteral("Sigur doriti sa stergeti formularul?|260|Dureska")}));
    EXPECT_EQ(rows(), 74);

    // The trigger makes SQLite abort the delete of the form record itself. The 74 rows live in
    // another table, so the later count also shows that no half-finished deletion remains.
    db.execute(
        QStringLiteral("CREATE TRIGGER blocat BEFORE DELETE ON VU_FLST "
                       "BEGIN SELECT RAISE(ABORT, 'tabela blocata'); END"));
    responder.answer(platform::kAnswerYes);
    panel.cmdStergeFormular->click();
    // Two requests: the question answered with yes, then the error. The question from the first
    // attempt was already taken out by takeMessages.
    ASSERT_EQ(responder.requests().size(), 2U);
    EXPECT_TRUE(responder.last().text.endsWith(
        QStringLiteral("tabela blocata in procedura cmdStergeFormular_Click din Form "
                       "frmConfBilant Linia: 0")))
        << responder.last().text.toStdString();
    responder.clear();
    EXPECT_EQ(rows(), 74);
    EXPECT_EQ(forms(*window).size(), 2);
    EXPECT_EQ(grid(*window).size(), 2);

    db.execute(QStringLiteral("DROP TRIGGER blocat"));
    responder.answer(platform::kAnswerYes);
    panel.cmdStergeFormular->click();
    // Only the question this time; a second request would mean that an error was reported.
    EXPECT_EQ(responder.requests().size(), 1U);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(forms(*window), QStringList({QStringLiteral("F10:Bilant")}));
    EXPECT_EQ(grid(*window), QStringList({QStringLiteral("10")}));

    // Reusing code 20 would bring old rows back under the new node if any had survived the
    // deletion, hence the check for no children.
    panel.txtCod->setText(QStringLiteral("20"));
    panel.txtFormular->setText(QStringLiteral("Nou"));
    panel.cmdAdauga->click();
    EXPECT_EQ(findNode(window->treeFormulare, QStringLiteral("F20"))->childCount(), 0);
}

// With no forms the grid has no current row to delete, so the click gives a notice instead of the
// confirmation question. The tree keeps its root, with nothing beneath it.
TEST_F(DesignerWindow, DeleteWithoutFormsAsksForOne) {
    db.execute(QStringLiteral("DELETE FROM VU_FLST"));
    frmConfBilant* window = open();
    window->pctFormulare->cmdStergeFormular->click();
    EXPECT_EQ(testsupport::takeMessages(responder),
              QStringList({QStringLiteral("Va rog selectati un formular|64|Dureska")}));
    EXPECT_EQ(window->treeFormulare->topLevelItem(0)->childCount(), 0);
}

// A name edited in the grid is written when the row is left and renames the node; the code
// cannot be edited.
TEST_F(DesignerWindow, ARenameInTheGridRenamesTheNode) {
    frmConfBilant* window = open();
    controls::GridView& grdFormulare = *window->pctFormulare->grdFormulare;
    EXPECT_TRUE(grdFormulare.isColumnLocked(0));
    testsupport::typeCell(grdFormulare.table(), 0, 1, QStringLiteral("Bilant 2024"));
    // The typed text is still pending in the grid row, so the node keeps the old name at this
    // point.
    EXPECT_EQ(findNode(window->treeFormulare, QStringLiteral("F10"))->text(0),
              QStringLiteral("Bilant"));
    // Moving to another row is what commits the edit; the new name must then be both in the tree
    // and in the table.
    grdFormulare.setCurrentRow(1);
    EXPECT_EQ(findNode(window->treeFormulare, QStringLiteral("F10"))->text(0),
              QStringLiteral("Bilant 2024"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT FORM FROM VU_FLST WHERE CODE = 10")).toText(),
              QStringLiteral("Bilant 2024"));
}

// Each kind of node shows its panel: the root the forms, a form the options over its rows (or
// pairs, or print), a total row its row links, any other row its account links. Coming back
// to a form chooses its rows again; the node shown last is not filled again.
TEST_F(DesignerWindow, ShowsThePanelOfTheSelectedNode) {
    // Picks the lowest row ID of the given type in form 10, so the test does not depend on fixed
    // IDs. "T" finds a total row, "D" one that shows account links.
    const auto firstRow = [&](const char* type) {
        return db
            .scalar(QStringLiteral("SELECT MIN(ID_Row) FROM VU_FROW WHERE CODE = 10 AND "
                                   "TRow = ?"),
                    {QString::fromLatin1(type)})
            .toInt64();
    };
    frmConfBilant* window = open();
    testsupport::saveScreenshot(*window, QStringLiteral("frmConfBilant_forms"));
    EXPECT_TRUE(testsupport::fitsInside(*window, window->rect())) << "forms";
    select(*window, QStringLiteral("F10"));
    EXPECT_FALSE(window->pctFormulare->isVisible());
    EXPECT_TRUE(window->frmAntet->isVisible());
    EXPECT_TRUE(window->pctRows->isVisible());
    // One entry more than the 119 row nodes under F10 in the tree; form 20 below likewise lists 75
    // entries for its 74 nodes.
    EXPECT_EQ(window->pctRows->lstRows->topLevelItemCount(), 120);
    testsupport::saveScreenshot(*window, QStringLiteral("frmConfBilant_rows"));
    EXPECT_TRUE(testsupport::fitsInside(*window, window->rect())) << "rows";
    // click() emits the clicked signal as a user's press does, whereas setChecked() would emit
    // only toggled.
    window->optTiparire->click();
    EXPECT_TRUE(window->pctTiparire->isVisible());
    EXPECT_FALSE(window->pctRows->isVisible());
    testsupport::saveScreenshot(*window, QStringLiteral("frmConfBilant_print"));
    EXPECT_TRUE(testsupport::fitsInside(*window, window->rect())) << "print";

    select(*window, statements::ui::rowKey(firstRow("T")));
    EXPECT_FALSE(window->frmAntet->isVisible());
    EXPECT_FALSE(window->pctTiparire->isVisible());
    // isVisible() is true only if the ancestors are visible too, so this also proves that the
    // enclosing pctASOC is shown.
    EXPECT_TRUE(window->pctASOC->pctAsocRanduri->isVisible());
    EXPECT_FALSE(window->pctASOC->pctConturi->isVisible());
    testsupport::saveScreenshot(*window, QStringLiteral("frmConfBilant_rowlinks"));
    EXPECT_TRUE(testsupport::fitsInside(*window, window->rect())) << "row links";
    select(*window, statements::ui::rowKey(firstRow("D")));
    EXPECT_TRUE(window->pctASOC->pctConturi->isVisible());
    EXPECT_FALSE(window->pctASOC->pctAsocRanduri->isVisible());
    testsupport::saveScreenshot(*window, QStringLiteral("frmConfBilant_accounts"));
    EXPECT_TRUE(testsupport::fitsInside(*window, window->rect())) << "accounts";
    select(*window, QStringLiteral("F"));
    EXPECT_TRUE(window->pctFormulare->isVisible());
    EXPECT_FALSE(window->pctASOC->isVisible());

    // The print option was the last one chosen, on form 10. Arriving at a form from another node
    // must put the choice back to the rows.
    select(*window, QStringLiteral("F20"));
    EXPECT_TRUE(window->optADD->isChecked());
    EXPECT_TRUE(window->pctRows->isVisible());
    EXPECT_EQ(window->pctRows->lstRows->topLevelItemCount(), 75);
    window->optPerechi->click();
    EXPECT_TRUE(window->pctRanduriPerechi->isVisible());
    EXPECT_EQ(window->pctRanduriPerechi->lstPerechi->topLevelItemCount(), 4);
    testsupport::saveScreenshot(*window, QStringLiteral("frmConfBilant_pairs"));
    EXPECT_TRUE(testsupport::fitsInside(*window, window->rect())) << "pairs";

    // The list is emptied by hand as a marker: had the call below filled the panel again, there
    // would be 75 entries. The pairs panel staying visible shows that the chosen option is not
    // reset either.
    window->pctRows->lstRows->clear();
    window->PutPictureBox(QStringLiteral("F20"));
    EXPECT_EQ(window->pctRows->lstRows->topLevelItemCount(), 0);
    EXPECT_TRUE(window->pctRanduriPerechi->isVisible());
}

// The tree takes the inner width less the panels' 5600 twips, from 6000 twips on.
TEST_F(DesignerWindow, TreeTakesTheWidthThePanelsLeave) {
    // 6000 - 5600 leaves 400 and 15000 - 5600 leaves 9400. At 5999 there is no width at all,
    // although 399 would still be positive.
    const struct {
        int inner;
        std::optional<int> tree;
    } cases[] = {{6000, 400}, {5999, std::nullopt}, {15000, 9400}};
    for (const auto& c : cases)
        EXPECT_EQ(statements::ui::treeWidthTwips(c.inner), c.tree) << c.inner;

    frmConfBilant* window = open();
    // At 15 twips per pixel the integer division gives 373 pixels. The tree and the panels must
    // then add up to the window's width, without gap or overlap.
    EXPECT_EQ(window->panels->width(), 5600 / 15);
    EXPECT_EQ(window->treeFormulare->width() + window->panels->width(), window->width());
    EXPECT_TRUE(testsupport::fitsInside(*window, window->rect()));
}

// "Calcul" evaluates the selected form with its rows' constants, "Modificare" corrects it and
// computes the totals again without printing, "Listare" prints it titled with the form's name.
TEST_F(DesignerWindow, PrintPanelEvaluatesCorrectsAndPrintsTheForm) {
    db.execute(QStringLiteral("INSERT INTO VU_FLST (CODE, FORM) VALUES (30, 'Fluxuri')"));
    db.execute(
        QStringLiteral("INSERT INTO VU_FROW (CODE, TRow, NRow, DROW, NRow_INT, "
                       "ID_Operator, Constanta) VALUES (30, 'D', 1, 'A', 1, 2, 3)"));
    // Each ID is fetched before the next insert, because the link records below refer to both
    // rows: the account link to this one, the row link to the total and this one.
    const qint64 a = db.lastInsertId();
    db.execute(
        QStringLiteral("INSERT INTO VU_FROW (CODE, TRow, NRow, DROW, NRow_INT) "
                       "VALUES (30, 'T', 2, 'Total', 2)"));
    const qint64 total = db.lastInsertId();
    // An IsPlus of -1 adds the linked amount, both here and in the row link: the debit of 100
    // shows up as a positive value in the results.
    db.execute(QStringLiteral("INSERT INTO \"Randuri - Conturi\" (ID_ParentROW, ID_Book, Cont, "
                              "IsPlus, Tip) VALUES (?, 30, '5121', -1, '')"),
               {a});
    db.execute(QStringLiteral("INSERT INTO \"Randuri - Randuri\" (ID_ParentROW, ID_ChildROW, "
                              "IsPlus) VALUES (?, ?, -1)"),
               {total, a});
    db.execute(
        QStringLiteral("INSERT INTO Vu_LINII (NDI, CONT, DATAINR, DEBIT, CREDIT) "
                       "VALUES (1, '5121', '2024-02-01', 100, 0)"));
    // Returns the results stored for user admin as "number:value" pairs in row order, for example
    // "1:300.0 2:100.0". SQLite writes a real number with its decimal part when joining it to
    // text.
    const auto stored = [&] {
        QStringList out;
        for (auto r =
                 db.query(QStringLiteral("SELECT NRow || ':' || SOLDSF FROM VU_FORML WHERE "
                                         "CODE = 30 AND UserName = 'admin' ORDER BY NRow_Int"));
             !r.eof(); r.moveNext())
            out << r.value(0).toText();
        return out.join(QLatin1Char(' '));
    };
    frmConfBilant* window = open();
    select(*window, QStringLiteral("F30"));
    window->optTiparire->click();
    statements::ui::PrintPanel& print = *window->pctTiparire;
    print.cmdRecalcul->click();
    EXPECT_TRUE(responder.requests().empty());
    // Row 1 is the balance of 100 multiplied by its constant 3. The total holds 100, the linked
    // row's amount without the constant.
    EXPECT_EQ(stored(), QStringLiteral("1:300.0 2:100.0"));

    // Starts at 0 so that the later comparison with 30 fails if the callback never ran.
    int code = 0;
    // The callback runs in place of the user while the dialog is open: it notes the form code,
    // types 500 into the first row and closes the dialog. It must be installed before the click on
    // cmdModificare.
    responder.answerWith([&](const platform::DialogRequest&, QWidget* dialog) {
        auto* modif = qobject_cast<statements::ui::frmModifFormular*>(dialog);
        code = modif->CodFormular;
        modif->show();
        testsupport::typeCell(modif->dgrModif->table(), 0, 3, QStringLiteral("500"));
        // Leaving through cmdCancel does not discard the correction, as the stored value of row 1
        // is 500 afterwards.
        modif->cmdCancel->click();
        return platform::DialogAnswer{};
    });
    print.cmdModificare->click();
    EXPECT_EQ(code, 30);
    // The total is rebuilt from the corrected 500. The constant is not applied again, which would
    // have made row 1 1500.
    EXPECT_EQ(stored(), QStringLiteral("1:500.0 2:500.0"));
    ASSERT_EQ(responder.requests().size(), 1U);
    EXPECT_EQ(responder.last().objectName, QStringLiteral("frmModifFormular"));
    responder.clear();

    print.cmdOK->click();
    const platform::report::Document* preview = testsupport::lastPreview(responder);
    ASSERT_NE(preview, nullptr);
    // The form is stored as "Fluxuri"; the title on the report is in capitals.
    EXPECT_EQ(testsupport::controlTexts(*preview, QStringLiteral("lblDenFormular")),
              QStringList({QStringLiteral("FLUXURI")}));
    responder.clear();

    // A SQLite trigger fires per deleted row, so this one needs the results stored by the steps
    // above in order to make the recalculation fail.
    db.execute(
        QStringLiteral("CREATE TRIGGER blocat BEFORE DELETE ON VU_FORML "
                       "BEGIN SELECT RAISE(ABORT, 'tabela blocata'); END"));
    print.cmdRecalcul->click();
    ASSERT_EQ(responder.requests().size(), 1U);
    EXPECT_EQ(responder.last().kind, platform::DialogRequest::Kind::StandardMessage);
    EXPECT_TRUE(responder.last().text.endsWith(QStringLiteral(
        "(tabela blocata) in procedure InsertBilantInTemp of Form frmConfBilant Linia: 60")))
        << responder.last().text.toStdString();
    // The results from before the failed calculation are still there, neither removed nor partly
    // replaced.
    EXPECT_EQ(stored(), QStringLiteral("1:500.0 2:500.0"));
}
