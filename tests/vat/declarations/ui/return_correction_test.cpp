#include <QCheckBox>
#include <QDateEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>

#include "ReturnWindowFixture.h"
#include "controls/WriteThroughModel.h"
#include "controls/ui/GridView.h"
#include "platform/AppInfo.h"
#include "support/Messages.h"
#include "support/ui/GridEditing.h"
#include "support/ui/Screenshot.h"
#include "vat/declarations/ui/frmRapDeclarTVAModif.h"

using returnwindowtest::ReturnWindowTest;
using vat::declarations::ui::frmRapDeclarTVAModif;

namespace {

enum Column { kNrow, kDrow, kVal, kTva };

// Three rows of the user and one of another: a cell that does not apply, a -1 that applies.
class CorrectionWindow : public ReturnWindowTest {
protected:
    CorrectionWindow() {
        db.execute(QStringLiteral(
            "DELETE FROM VU_LTVA; "
            "INSERT INTO VU_LTVA (NRow, DRow, VAL, Val_Acc, TVA, TVA_Acc, COD, USERNAME) VALUES "
            "(3, 'Achizitii', 1000, 1, 190, 1, 1, 'admin'), "
            "(1, 'Livrari', 2500.5, 1, -1, 0, 1, 'admin'), "
            "(34, 'Sold', -1, 1, -1, 1, 4, 'admin'), "
            "(2, 'Altul', 7, 1, 7, 1, 1, 'dan')"));
    }

    frmRapDeclarTVAModif* open() {
        window->cmdActualizare->click();
        return qobject_cast<frmRapDeclarTVAModif*>(active());
    }

    static controls::WriteThroughModel& model(const frmRapDeclarTVAModif& w) {
        return *qobject_cast<controls::WriteThroughModel*>(w.dbgDecTVA->model());
    }

    static QStringList shown(const frmRapDeclarTVAModif& w) {
        QStringList rows;
        const controls::WriteThroughModel& m = model(w);
        for (int r = 0; r < m.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m.columnCount(); ++c) cells << m.index(r, c).data().toString();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    QString stored(int nrow) {
        return db
            .scalar(QStringLiteral("SELECT VAL || '/' || TVA FROM VU_LTVA WHERE NRow = ? "
                                   "AND USERNAME = 'admin'"),
                    {nrow})
            .toText();
    }
};

}  // namespace

// The user's rows by number: "x" only where the cell does not apply, neither it nor the number
// and text editable, no line for a new row; each click on "Modificare" opens a window of its own.
TEST_F(CorrectionWindow, ShowsTheUsersRows) {
    frmRapDeclarTVAModif* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Modificare Decont TVA"));
    EXPECT_EQ(shown(*w), (QStringList{"1|Livrari|2.500,50|x", "3|Achizitii|1.000,00|190,00",
                                      "34|Sold|-1,00|-1,00"}));
    const controls::WriteThroughModel& m = model(*w);
    EXPECT_FALSE(m.flags(m.index(0, kNrow)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m.flags(m.index(0, kDrow)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m.flags(m.index(0, kTva)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m.flags(m.index(0, kVal)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m.flags(m.index(2, kTva)) & Qt::ItemIsEditable);
    EXPECT_TRUE(testsupport::fitsInside(*w->parentWidget(), main->mdiArea->rect()));
    EXPECT_TRUE(testsupport::hasTitleAndCloseOnly(*w->parentWidget()));
    testsupport::saveScreenshot(*w, QStringLiteral("frmRapDeclarTVAModif"));

    EXPECT_NE(open(), w);
    EXPECT_EQ(main->mdiArea->subWindowList().size(), 3);
}

// An amount typed is written when the row is left; "Iesire" goes back to the VAT return window.
TEST_F(CorrectionWindow, WritesACorrectionWhenTheRowIsLeft) {
    frmRapDeclarTVAModif* w = open();
    QTableView* table = w->dbgDecTVA->table();
    testsupport::typeCell(table, 1, kVal, QStringLiteral("1234,5"));
    EXPECT_EQ(stored(3), QStringLiteral("1000.0/190.0"));
    table->setCurrentIndex(model(*w).index(2, kVal));
    EXPECT_EQ(stored(3), QStringLiteral("1234.5/190.0"));
    EXPECT_EQ(shown(*w)[1], QStringLiteral("3|Achizitii|1.234,50|190,00"));
    EXPECT_TRUE(responder.requests().empty());

    w->cmdAnulare->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(active(), window);
    EXPECT_EQ(main->mdiArea->subWindowList().size(), 1);
}

// A row changed elsewhere since the window read it is not written: the refusal is shown and the
// other change stays.
TEST_F(CorrectionWindow, RefusesARowChangedSinceItWasRead) {
    frmRapDeclarTVAModif* w = open();
    db.execute(QStringLiteral("UPDATE VU_LTVA SET TVA = 200 WHERE NRow = 3"));
    QTableView* table = w->dbgDecTVA->table();
    testsupport::typeCell(table, 1, kVal, QStringLiteral("5"));
    table->setCurrentIndex(model(*w).index(0, kVal));
    const QStringList messages = testsupport::takeMessages(responder);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("-2147217864 - ")))
        << messages[0].toStdString();
    EXPECT_EQ(stored(3), QStringLiteral("1000.0/200.0"));
}

// What is no amount is refused with a message, one beyond the largest naming the limit, the cell
// keeping its amount; an emptied amount is 0 and an amount is kept to the ban.
TEST_F(CorrectionWindow, KeepsOnlyAmounts) {
    frmRapDeclarTVAModif* w = open();
    QTableView* table = w->dbgDecTVA->table();
    const QString number = QStringLiteral("Va rugam introduceti o valoare numerica !|16|");
    const QString limit = QStringLiteral(
        "Suma trebuie sa fie cuprinsa intre -999.999.999.999,99 si 999.999.999.999,99 !|16|");
    for (const auto& [typed, refusal] :
         {std::pair("12abc", number), std::pair("1.000.000.000.000", limit)}) {
        testsupport::typeCell(table, 1, kVal, QString::fromLatin1(typed));
        table->setCurrentIndex(model(*w).index(2, kVal));
        EXPECT_EQ(testsupport::takeMessages(responder),
                  QStringList{refusal + platform::productName()})
            << typed;
        EXPECT_EQ(stored(3), QStringLiteral("1000.0/190.0")) << typed;
        EXPECT_EQ(shown(*w)[1], QStringLiteral("3|Achizitii|1.000,00|190,00")) << typed;
    }

    testsupport::typeCell(table, 1, kVal, QString());
    testsupport::typeCell(table, 1, kTva, QStringLiteral("190,456"));
    table->setCurrentIndex(model(*w).index(2, kVal));
    EXPECT_EQ(stored(3), QStringLiteral("0.0/190.46"));
    EXPECT_TRUE(responder.requests().empty());
}

// A correction window open while "Calcul" replaces the rows shows the rows computed, as one
// opened afterwards does; an edit not yet written goes with the rows it was made on.
TEST_F(CorrectionWindow, ReadsTheRowsAgainAfterCalcul) {
    frmRapDeclarTVAModif* w = open();
    const QStringList before = shown(*w);
    testsupport::typeCell(w->dbgDecTVA->table(), 1, kVal, QStringLiteral("5"));
    main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
    calcul();
    const QStringList after = shown(*w);
    EXPECT_NE(after, before);
    EXPECT_EQ(model(*w).pendingRow(), -1);
    EXPECT_EQ(after, shown(*open()));
    EXPECT_FALSE(after.isEmpty());
}

// The window names the months its rows were computed for: those of the last "Calcul", which a
// window already open follows, not a month chosen since; none before the return window computes.
TEST_F(CorrectionWindow, NamesTheMonthsOfItsRows) {
    frmRapDeclarTVAModif* w = open();
    window->LunaAn->setDate(QDate(2026, 3, 1));
    calcul();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Modificare Decont TVA - luna 03/2026"));
    window->LunaAn->setDate(QDate(2026, 5, 1));
    EXPECT_EQ(open()->windowTitle(), QStringLiteral("Modificare Decont TVA - luna 03/2026"));

    window->CheckTrim->setChecked(true);
    window->LunaAn->setDate(QDate(2026, 6, 1));
    calcul();
    for (const frmRapDeclarTVAModif* shown : {w, open()})
        EXPECT_EQ(shown->windowTitle(),
                  QStringLiteral("Modificare Decont TVA - trimestrul 04/2026 - 06/2026"));
    EXPECT_EQ(qobject_cast<QMdiSubWindow*>(w->parentWidget())->windowTitle(), w->windowTitle());
}
