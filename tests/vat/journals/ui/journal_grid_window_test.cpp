/*
 * Checks the VAT journal windows: what each kind of journal shows, how edits and deletions reach
 * its work table, and how windows are reused, closed and sized. The fixture refills two work
 * tables, one for purchases and one for sales, before each test; show() from the base fixture then
 * opens or reloads the window of a kind, and the tests compare its grid, footers and table rows
 * with worked totals. A plain run and a run on collection use separate windows that read the same
 * two tables, so the order of the show() calls decides which windows are still open.
 */
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <algorithm>

#include "JournalWindowFixture.h"
#include "support/ui/Screenshot.h"
#include "vat/journals/ui/GridWindows.h"

using journalwindowstest::JournalWindowTest;
using journalwindowstest::kPerioada;
using vat::ui::FereastraJurnal;

namespace {

// Two documents of the user in each work table, dated out of their order, and one of another
// user.
class GridWindow : public JournalWindowTest {
protected:
    // GoogleTest builds a new fixture object for each test, so each one starts from the rows of
    // fill().
    GridWindow() { fill(); }

    // Also called inside a test to restore the rows. It can run repeatedly because it empties both
    // tables before inserting.
    void fill() {
        db.execute(QStringLiteral("DELETE FROM vu_jct_UE; DELETE FROM vu_jvt_UE"));
        // Both tables get the same rows, so one set of expected values serves purchases and sales.
        // ALFA (5 March) is inserted before BETA (2 March), so insertion order and date order
        // differ, and the row of 'altul' shows up in a total if the filter by user is lost: 1234.5
        // + 119 = 1353.5 without it, 6353.5 with it.
        for (const char* table : {"vu_jct_UE", "vu_jvt_UE"})
            db.execute(QStringLiteral(
                           "INSERT INTO %1 (UTILIZATOR, DATA, NDP, NUME, CODF, TOTAL, COL6, COL7, "
                           "COL10, COL18, DOCPL, SOLDI) VALUES "
                           "('admin', '2026-03-05', 'F2', 'ALFA SRL', 'RO1', 1234.5, 1000, 234.5, "
                           "1234.5, 7, 'OP2', 3),"
                           "('admin', '2026-03-02', 'F1', 'BETA SRL', 'RO2', 119, 100, 19, 0, 1, "
                           "NULL, 0),"
                           "('altul', '2026-03-01', 'X9', 'GAMA SRL', 'RO3', 5000, 0, 0, 0, 0, "
                           "NULL, 0)")
                           .arg(QLatin1String(table)));
        // Marks one purchase, so that the TVAINC column has both a set and an unset value to
        // display.
        db.execute(QStringLiteral("UPDATE vu_jct_UE SET TVAINC = -1 WHERE NDP = 'F2'"));
    }

    // The fields of the shown columns in screen order, or of the hidden ones.
    static QStringList fields(const FereastraJurnal& w, bool hidden) {
        // The header maps screen position to model column, and the model's column list is in
        // logical order. Walking the visual positions therefore gives the order the user sees,
        // even where a layout has moved sections.
        const QTableView& table = *w.grila->table();
        const std::vector<controls::GridColumn>& columns = model(w).columns();
        QStringList found;
        for (int visual = 0; visual < static_cast<int>(columns.size()); ++visual) {
            const int c = table.horizontalHeader()->logicalIndex(visual);
            // One flag serves both lists: the column is taken when its hidden state equals the one
            // asked for.
            if (table.isColumnHidden(c) == hidden) found << columns[c].field;
        }
        return found;
    }

    // The fields whose footers show a text, sorted.
    static QStringList footed(const FereastraJurnal& w) {
        // Walks the model's columns, hidden ones included, so a hidden column with a total is
        // listed too. Sorted to compare with totals().
        QStringList found;
        for (const controls::GridColumn& c : model(w).columns())
            if (!footer(w, c.field).isEmpty()) found << c.field;
        found.sort();
        return found;
    }

    // TOTAL and COL6 to COL`last`; on purchases of the 2007 and collection layouts also the
    // reverse-charge purchases' COL31 and COL32.
    static QStringList totals(int last, bool taxareInversa = false) {
        // The sort is by text, as in footed(): COL10 to COL18 come before COL6, and TOTAL comes
        // last.
        QStringList found{QStringLiteral("TOTAL")};
        for (int c = 6; c <= last; ++c) found << QStringLiteral("COL%1").arg(c);
        if (taxareInversa) found << QStringLiteral("COL31") << QStringLiteral("COL32");
        found.sort();
        return found;
    }

    // Counts the journal windows of both sorts, plain and on collection. The dialogs also live in
    // the MDI area, and the cast leaves them out; each match adds 1.
    int journalWindows() const {
        int count = 0;
        for (QMdiSubWindow* sub : main->mdiArea->subWindowList())
            count += qobject_cast<FereastraJurnal*>(sub->widget()) != nullptr;
        return count;
    }
};

}  // namespace

// Each kind in its own layout: captions, the grid, the columns in order, the hidden ones, a total
// under every amount column of the layout, the user's rows only, numbered in date order.
TEST_F(GridWindow, ShowsEachKindInItsLayout) {
    const QString period = QStringLiteral("Perioada: ") + kPerioada;
    struct Kind {
        // The first two fields are the arguments of show(); the others are what the window must
        // then display.
        const char* tip;
        bool laIncasare;
        QString title;
        const char* grid;
        const char* caption;  // none when null
        QStringList leading;  // the first shown columns
        // The complete list of hidden columns, in screen order, unlike `leading`, which covers
        // only the start of the shown ones.
        QStringList hidden;
        // Highest COL number with a total, hidden columns included: in the first layout 28 takes
        // in the hidden COL27 and COL28, while the second hides them without a total and stops at
        // 18.
        int lastTotal;
    } kinds[] = {
        {"C",
         false,
         "Jurnal de Cumparari",
         "TDB",
         nullptr,
         {"NRC", "DATA", "NDP", "NUME", "CODF", "TOTAL", "COL6"},
         {"ID", "COL27", "COL28"},
         28},
        {"C1",
         false,
         "Jurnal de Cumparari",
         "TDB_Ordin_1372",
         " JURNAL DE CUMPARARI",
         {"NRC", "NDP", "DATA", "NUME", "CODF", "TOTAL", "COL6"},
         {"ID", "COL27", "COL28"},
         18},
        {"V",
         false,
         "Jurnal de Vanzari",
         "TDBV",
         " ",
         {"NRC", "DATA", "NDP", "NUME", "CODF", "TOTAL", "COL6"},
         {"ID"},
         18},
        {"V1",
         false,
         "Jurnal de Vanzari",
         "TDBV_Ordin_1372",
         " JURNAL PENTRU VANZARI",
         {"NRC", "NDP", "DATA", "NUME", "CODF", "TOTAL", "COL6"},
         {"ID"},
         18},
        {"C1",
         true,
         period,
         "TDBC_TVAINC",
         " JURNAL DE CUMPARARI PENTRU TVA LA INCASARE",
         {"NRC", "NDP", "DATA", "DOCPL", "DATAPL", "NUME", "CODF", "COL10", "TOTAL", "COL6"},
         {"ID", "COL19", "COL20"},
         24},
        {"V1",
         true,
         period,
         "TDBV_TVAINC",
         " JURNAL DE VANZARI PENTRU TVA LA INCASARE",
         {"NRC", "NDP", "DATA", "NUME", "CODF", "DOCPL", "DATAPL", "COL10", "TOTAL", "COL6"},
         {"ID", "COL20"},
         18},
    };
    for (const Kind& kind : kinds) {
        // Names the kind in a failure message, as all six go through the same checks.
        SCOPED_TRACE(std::string(kind.tip) + (kind.laIncasare ? " la incasare" : ""));
        FereastraJurnal* w = show(QString::fromLatin1(kind.tip), kind.laIncasare);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->objectName(), kind.laIncasare ? "frmRapJCOMTVAINC" : "frmRapJCOMTVA");
        EXPECT_EQ(w->windowTitle(), kind.title);
        EXPECT_TRUE(main->mdiArea->activeSubWindow()->isMaximized());
        EXPECT_EQ(w->grila->objectName(), QLatin1String(kind.grid));
        // isVisibleTo() asks about visibility relative to the journal window, whatever the state
        // of the windows around it. A caption of one space still counts as shown; only a null
        // caption means a hidden label.
        EXPECT_EQ(w->lblTitluGrila->isVisibleTo(w), kind.caption != nullptr);
        if (kind.caption) {
            EXPECT_EQ(w->lblTitluGrila->text(), QLatin1String(kind.caption));
        }
        EXPECT_EQ(fields(*w, false).mid(0, kind.leading.size()), kind.leading);
        EXPECT_EQ(fields(*w, true), kind.hidden);
        // Comparing with a QLatin1String compares the characters; two plain char pointers would
        // compare addresses.
        const bool taxareInversa =
            kind.grid == QLatin1String("TDB") || kind.grid == QLatin1String("TDBC_TVAINC");
        // Exact in both directions: a missing total fails, and so does a total under a column that
        // should have none. Amounts that fill() leaves out, such as COL8, still need a footer
        // text.
        EXPECT_EQ(footed(*w), totals(kind.lastTotal, taxareInversa));
        // BETA comes first by date although it was inserted second, and GAMA is absent because it
        // belongs to the other user.
        EXPECT_EQ(column(*w, QStringLiteral("NUME")), (QStringList{"BETA SRL", "ALFA SRL"}));
        EXPECT_EQ(column(*w, QStringLiteral("NRC")), (QStringList{"1", "2"}));
        EXPECT_EQ(column(*w, QStringLiteral("DATA")), (QStringList{"02.03.2026", "05.03.2026"}));
        EXPECT_EQ(column(*w, QStringLiteral("TOTAL")), (QStringList{"119,00", "1.234,50"}));
        EXPECT_EQ(footer(*w, QStringLiteral("TOTAL")), QStringLiteral("1.353,50"));
        // The row numbers are numeric as well, but must not be added up.
        EXPECT_EQ(footer(*w, QStringLiteral("NRC")), QString());
    }
    // Reloads the collection window, left on sales by the last turn of the loop, with purchases,
    // where fill() marked F2.
    const FereastraJurnal* w = show(QStringLiteral("C1"), true);
    EXPECT_EQ(column(*w, QStringLiteral("TVAINC")), (QStringList{"Nu", "Da"}));
    EXPECT_EQ(footer(*w, QStringLiteral("COL25")), QString());
    // ALFA has SOLDI = 3, so a blank footer here means the column is not totalled, not that its
    // sum is zero.
    EXPECT_EQ(footer(*w, QStringLiteral("SOLDI")), QString());
    // One window of each kind at a time; the sales run on collection closed the journal window
    // that showed the sales rows it replaced.
    EXPECT_EQ(journalWindows(), 1);
    // None of the runs above may have raised a message.
    EXPECT_TRUE(testsupport::takeMessages(responder).isEmpty());
}

// Large amounts: every total of the sales journal shows whole in its footer cell, the rows'
// amounts too, at 1280 x 800.
TEST_F(GridWindow, LargeTotalsShowWhole) {
    QStringList amounts;
    // Three decimals show that the sum is taken before rounding: 2 x 7653270.415 = 15306540.83,
    // while amounts rounded first to two decimals would give .82 or .84.
    for (int c = 6; c <= 18; ++c) amounts << QStringLiteral("COL%1 = 7653270.415").arg(c);
    db.execute(QStringLiteral("UPDATE vu_jvt_UE SET TOTAL = 7653270.415, %1")
                   .arg(amounts.join(QStringLiteral(", "))));
    FereastraJurnal* w = show(QStringLiteral("V"));
    ASSERT_TRUE(w);
    EXPECT_FALSE(
        testsupport::saveScreenshot(*main, QStringLiteral("frmRapJCOMTVA-totals")).isEmpty());
    // Stops the test on a wrong total, since the widths below would then be measured against the
    // wrong text.
    ASSERT_EQ(footer(*w, QStringLiteral("TOTAL")), QStringLiteral("15.306.540,83"));
    const QTableView& table = *w->grila->table();
    const QFontMetrics metrics = w->grila->footer()->fontMetrics();
    // Works for this layout because its only hidden column is ID: a hidden column has width 0 and
    // would fail the check.
    for (const QString& field : footed(*w)) {
        const int c = model(*w).columnOfField(field);
        const QString total = footer(*w, field);
        // Footer and cells are measured each in their own font; the 6 is spare room in pixels
        // beyond the text.
        EXPECT_GE(w->grila->footerSectionRect(c).width(), metrics.horizontalAdvance(total) + 6)
            << field.toStdString() << ' ' << total.toStdString();
        // Row 0 is enough, as the UPDATE gave the same amounts to every row.
        const QString amount = model(*w).index(0, c).data().toString();
        EXPECT_GE(table.columnWidth(c), table.fontMetrics().horizontalAdvance(amount) + 6)
            << field.toStdString() << ' ' << amount.toStdString();
    }
}

// A journal without rows of the user leaves the footers blank.
TEST_F(GridWindow, AnEmptyJournalLeavesTheFootersBlank) {
    // The row of 'altul' stays in the table, so the journal is empty only if the window filters by
    // user.
    db.execute(QStringLiteral("DELETE FROM vu_jvt_UE WHERE UTILIZATOR = 'admin'"));
    const FereastraJurnal* w = show(QStringLiteral("V"));
    ASSERT_TRUE(w);
    EXPECT_TRUE(column(*w, QStringLiteral("NUME")).isEmpty());
    // A sum over no rows must be blank, not "0,00".
    EXPECT_TRUE(footed(*w).isEmpty());
    EXPECT_TRUE(testsupport::takeMessages(responder).isEmpty());
}

// A journal that cannot be read is reported, and the window stays open without rows.
TEST_F(GridWindow, AFailedLoadingIsReported) {
    // With the table gone, reading the rows fails while the window itself can still be built.
    db.execute(QStringLiteral("DROP TABLE vu_jvt_UE"));
    const FereastraJurnal* w = show(QStringLiteral("V1"));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Jurnal de Vanzari"));
    // Zero also excludes the new-row line, which rowCount() counts when it is there.
    EXPECT_EQ(w->grila->model()->rowCount(), 0);
    const QStringList shown = testsupport::takeMessages(responder);
    // Must stop the test on a mismatch, because shown[0] is read next.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("in procedura Form_Load din Form frmRapJCOMTVA")))
        << shown[0].toStdString();
}

// A changed cell is written once the row is left, and the footers and numbers follow; a deleted
// row leaves the table and the footers and numbers follow it too; a row added takes the user.
TEST_F(GridWindow, EditsAndDeletionsReachTheTableAndTheFooters) {
    // The first element is a spelled-out pair that fixes the list's type; the braces after it
    // convert to that type.
    for (const auto& [tip, laIncasare] : {std::pair{"C", false}, {"V1", true}, {"C1", true}}) {
        SCOPED_TRACE(tip);
        // Each turn ends with the user's rows deleted, and "C" and "C1" share a table, so the rows
        // are put back before the window loads.
        fill();
        FereastraJurnal* w = show(QString::fromLatin1(tip), laIncasare);
        ASSERT_TRUE(w);
        // The first letter of the kind picks the table, on collection or not.
        const QString table =
            tip[0] == 'C' ? QStringLiteral("vu_jct_UE") : QStringLiteral("vu_jvt_UE");
        controls::WriteThroughModel& rows = model(*w);
        const int total = rows.columnOfField(QStringLiteral("TOTAL"));

        // A credit note on ALFA: stored when the row is left.
        w->grila->setCurrentRow(1);
        // Row 1 is ALFA, the later date. The edit is only pending here, so the footer checked next
        // still has the old sum.
        EXPECT_TRUE(rows.setData(rows.index(1, total), QStringLiteral("-100")));
        EXPECT_EQ(footer(*w, QStringLiteral("TOTAL")), QStringLiteral("1.353,50"));
        // Moving to another row is what triggers the write.
        w->grila->setCurrentRow(0);
        settle();
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT TOTAL FROM %1 WHERE NDP = 'F2'").arg(table))
                      .toDouble(),
                  -100);
        // 119 - 100 = 19; COL6 was not edited and keeps 1000 + 100.
        EXPECT_EQ(footer(*w, QStringLiteral("TOTAL")), QStringLiteral("19,00"));
        EXPECT_EQ(footer(*w, QStringLiteral("COL6")), QStringLiteral("1.100,00"));
        EXPECT_EQ(column(*w, QStringLiteral("TOTAL")), (QStringList{"119,00", "-100,00"}));
        // The write must not bring the hidden ID column back, nor move the current row.
        EXPECT_EQ(fields(*w, true).value(0), QStringLiteral("ID"));
        EXPECT_EQ(w->grila->currentRow(), 0);

        // BETA deleted with DEL: ALFA becomes number 1.
        w->grila->table()->setCurrentIndex(rows.index(0, total));
        QTest::keyClick(w->grila->table(), Qt::Key_Delete);
        settle();
        EXPECT_EQ(column(*w, QStringLiteral("NUME")), QStringList{"ALFA SRL"});
        EXPECT_EQ(column(*w, QStringLiteral("NRC")), QStringList{"1"});
        EXPECT_EQ(footer(*w, QStringLiteral("TOTAL")), QStringLiteral("-100,00"));
        EXPECT_EQ(footer(*w, QStringLiteral("COL6")), QStringLiteral("1.000,00"));

        // A row typed on the new-row line, dated before ALFA.
        const int line = rows.rowCount() - 1;
        ASSERT_TRUE(rows.isNewRowLine(line));
        EXPECT_TRUE(rows.setData(rows.index(line, rows.columnOfField(QStringLiteral("NDP"))),
                                 QStringLiteral("F0")));
        // Typed in the display format, day first. 1 March precedes ALFA's 5 March, so the new row
        // must become number 1 and move ALFA to 2.
        EXPECT_TRUE(rows.setData(rows.index(line, rows.columnOfField(QStringLiteral("DATA"))),
                                 QStringLiteral("01.03.2026")));
        EXPECT_TRUE(rows.setData(rows.index(line, total), QStringLiteral("50")));
        EXPECT_TRUE(w->grila->commitRow());
        settle();
        // Neither the user nor the number was typed; both must be in the table, which also shows
        // that the numbering is stored and not only displayed.
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT UTILIZATOR || '/' || NRC FROM %1 WHERE NDP = "
                                           "'F0'")
                                .arg(table))
                      .toText(),
                  QStringLiteral("admin/1"));
        EXPECT_EQ(column(*w, QStringLiteral("NDP")), (QStringList{"F0", "F2"}));
        EXPECT_EQ(column(*w, QStringLiteral("NRC")), (QStringList{"1", "2"}));
        // 50 - 100 = -50.
        EXPECT_EQ(footer(*w, QStringLiteral("TOTAL")), QStringLiteral("-50,00"));
        // Loads the window again, so the order now comes from the stored rows and not from the
        // edited model.
        EXPECT_EQ(column(*show(QString::fromLatin1(tip), laIncasare), QStringLiteral("NDP")),
                  (QStringList{"F0", "F2"}));

        // The last rows deleted: no total is left under the columns.
        for (int n = 0; n < 2; ++n) {
            // The model is fetched again because `rows` was taken before the reload above. After
            // the first deletion the remaining row moves up, so index 0 serves both turns.
            w->grila->table()->setCurrentIndex(model(*w).index(0, total));
            QTest::keyClick(w->grila->table(), Qt::Key_Delete);
            settle();
        }
        EXPECT_EQ(column(*w, QStringLiteral("NDP")), QStringList{});
        EXPECT_EQ(footer(*w, QStringLiteral("TOTAL")), QString());
        EXPECT_EQ(footer(*w, QStringLiteral("COL6")), QString());
        // The other user's row must come through the edits, deletions and renumbering unchanged:
        // still unnumbered, total still 5000.
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE UTILIZATOR = 'altul' "
                                           "AND NRC IS NULL AND TOTAL = 5000")
                                .arg(table))
                      .toInt(),
                  1);
    }
    EXPECT_TRUE(testsupport::takeMessages(responder).isEmpty());
}

// A run while the window is open, minimised too, loads it again with the run's kind and rows,
// in place.
TEST_F(GridWindow, ARunReloadsTheOpenWindow) {
    const FereastraJurnal* purchases = show(QStringLiteral("C"));
    ASSERT_TRUE(purchases);
    // A minimised window must be reused as well, not left behind beside a second one.
    main->mdiArea->activeSubWindow()->showMinimized();
    // Added to the sales table after the window opened, so it can appear only if the second run
    // reads the table again.
    db.execute(
        QStringLiteral("INSERT INTO vu_jvt_UE (UTILIZATOR, DATA, NDP, NUME, TOTAL) VALUES "
                       "('admin', '2026-03-31', 'F9', 'DELTA SRL', 10)"));
    const FereastraJurnal* sales = show(QStringLiteral("V"));
    // The same window object serves both kinds; title and grid change inside it.
    EXPECT_EQ(sales, purchases);
    EXPECT_EQ(journalWindows(), 1);
    EXPECT_EQ(sales->windowTitle(), QStringLiteral("Jurnal de Vanzari"));
    EXPECT_EQ(sales->grila->objectName(), QStringLiteral("TDBV"));
    EXPECT_EQ(column(*sales, QStringLiteral("NUME")),
              (QStringList{"BETA SRL", "ALFA SRL", "DELTA SRL"}));
    EXPECT_EQ(column(*sales, QStringLiteral("NRC")), (QStringList{"1", "2", "3"}));
    // 1353.5 + 10 = 1363.5.
    EXPECT_EQ(footer(*sales, QStringLiteral("TOTAL")), QStringLiteral("1.363,50"));
    // Purchases had a total under COL19 and this sales layout stops at COL18, so a blank shows
    // that the earlier footer was cleared.
    EXPECT_EQ(footer(*sales, QStringLiteral("COL19")), QString());
}

// A run closes the other window when it shows the same work table, whose rows the run replaced;
// the other side's stays.
TEST_F(GridWindow, ARunClosesTheOtherWindowOfItsTable) {
    // Collection window on purchases, then plain window on sales: different tables, so both are
    // open at this point.
    ASSERT_TRUE(show(QStringLiteral("C1"), true));
    ASSERT_TRUE(show(QStringLiteral("V")));
    // Looks the window up by name on each call, so no pointer to a window that a run has closed is
    // used.
    const auto collection = [this] {
        QStringList names;
        for (const QMdiSubWindow* sub : main->mdiArea->subWindowList())
            names << sub->widget()->objectName();
        return names.count(QStringLiteral("frmRapJCOMTVAINC"));
    };
    // Purchases now load in the plain window, replacing the rows that the collection window
    // showed.
    show(QStringLiteral("C"));
    EXPECT_EQ(collection(), 0);
    // The reverse case: the collection window shows sales and the next run is on purchases, so it
    // must stay.
    ASSERT_TRUE(show(QStringLiteral("V1"), true));
    show(QStringLiteral("C"));
    EXPECT_EQ(collection(), 1);
}

// "Iesire" closes the window and brings its dialog forward: the open one, above another window,
// or, when it was closed, a new one.
TEST_F(GridWindow, IesireBringsTheDialogForward) {
    FereastraJurnal* sales = show(QStringLiteral("V"));
    ASSERT_TRUE(sales);
    EXPECT_EQ(sales->cmdAnulare->toolTip(), QStringLiteral("Inchide fereastra"));
    // subWindowList() is in creation order by default, so the first entry is the dialog that was
    // opened before its journal window.
    QWidget* salesDialog = main->mdiArea->subWindowList().at(0)->widget();
    // Puts the purchases dialog on top, so that bringing forward the most recent dialog instead of
    // the sales one would be noticed.
    main->openCommandWindow(QStringLiteral("mnumnuRapmnuJCT"));
    ASSERT_EQ(active()->objectName(), QStringLiteral("frmRapJCTVA"));
    // The parent of a widget held by the MDI area is its subwindow, which is what has to be
    // activated.
    main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(sales->parentWidget()));
    sales->cmdAnulare->click();
    // No event loop runs here, so deferred deletions must be sent by hand; until then a closed
    // window could still be listed and counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(active(), salesDialog);
    EXPECT_EQ(journalWindows(), 0);

    FereastraJurnal* purchases = show(QStringLiteral("C1"), true);
    ASSERT_TRUE(purchases);
    // The loop walks a copy of the list, so closing a subwindow inside it is harmless to the
    // iteration.
    for (QMdiSubWindow* sub : main->mdiArea->subWindowList())
        if (sub->widget()->objectName() == QLatin1String("frmRapJCTVA")) sub->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    purchases->cmdAnulare->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(active());
    // The dialog was closed above, so this one must have been opened by the button.
    EXPECT_EQ(active()->objectName(), QStringLiteral("frmRapJCTVA"));
    EXPECT_EQ(journalWindows(), 0);
    // What remains is the sales dialog from the first half and the new purchases dialog.
    EXPECT_EQ(main->mdiArea->subWindowList().size(), 2);
}

// Each window fills the client area of a 1280 x 800 main window, nothing cut off; the dates,
// document numbers and fiscal codes show whole, and so does every heading, wrapped in the ten
// lines of the header.
TEST_F(GridWindow, WindowsFitTheClientArea) {
    // Gives long, realistic texts to measure: ID 1 becomes RO12345671 and FV-2026-001.
    for (const char* table : {"vu_jct_UE", "vu_jvt_UE"})
        db.execute(QStringLiteral("UPDATE %1 SET CODF = 'RO' || (12345670 + ID), "
                                  "NDP = 'FV-2026-00' || ID")
                       .arg(QLatin1String(table)));
    const QRect client = main->mdiArea->viewport()->rect();
    for (const auto& [tip, laIncasare] : {std::pair{"C", false},
                                          {"C1", false},
                                          {"V", false},
                                          {"V1", false},
                                          {"C1", true},
                                          {"V1", true}}) {
        ASSERT_TRUE(show(QString::fromLatin1(tip), laIncasare));
        QMdiSubWindow* child = main->mdiArea->activeSubWindow();
        // The kind is part of the name because several layouts share one object name and their
        // screenshots would overwrite each other.
        const QString name = child->widget()->objectName() + QLatin1Char('-') + tip;
        EXPECT_TRUE(testsupport::fitsInside(*child, client)) << name.toStdString();
        EXPECT_TRUE(testsupport::carriesProgramIcon(*child)) << name.toStdString();
        EXPECT_FALSE(testsupport::saveScreenshot(*main, name).isEmpty());
        const auto& w = *qobject_cast<FereastraJurnal*>(child->widget());
        const QTableView& table = *w.grila->table();
        for (const char* field : {"DATA", "NDP", "CODF"}) {
            const int column = model(w).columnOfField(QLatin1String(field));
            // Stops if the layout lacks the field, before a negative index reaches the model.
            ASSERT_GE(column, 0) << field;
            for (int row = 0; row < model(w).rowCount(); ++row) {
                const QString text = model(w).index(row, column).data().toString();
                EXPECT_GE(table.columnWidth(column),
                          table.fontMetrics().horizontalAdvance(text) + 6)
                    << name.toStdString() << ' ' << field << ' ' << text.toStdString();
            }
        }
        const QHeaderView& header = *table.horizontalHeader();
        // Headings are measured in a bold copy of the font; the header keeps its own.
        QFont bold = header.font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        for (int column = 0; column < header.count(); ++column) {
            // A hidden section has size 0, which would make the room below negative.
            if (header.isSectionHidden(column)) continue;
            const QString heading = model(w).headerData(column, Qt::Horizontal).toString();
            // The style keeps a margin on both sides: a section of 80 with a margin of 4 leaves 72
            // for the text.
            const int room = header.sectionSize(column) - 2 * margin;
            // The height of 1 << 20 is practically unlimited, so only the width shapes the
            // wrapping. Lines break between words, so a single word wider than the room makes the
            // result wider than `room` and fails the next check.
            const QRect wrapped =
                metrics.boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, heading);
            EXPECT_LE(wrapped.width(), room) << name.toStdString() << ' ' << heading.toStdString();
            EXPECT_LE(wrapped.height(), 10 * metrics.lineSpacing())
                << name.toStdString() << ' ' << heading.toStdString();
        }
    }
}
