#include <gtest/gtest.h>

#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "statements/DesignerRows.h"
#include "statements/StatementForm.h"

namespace {

struct PostedLine {
    const char* cont;
    const char* date;
    double debit;
    double credit;
    const char* doc = nullptr;
};

// The template's balance sheet (10) and profit and loss account (20) evaluated for 2024.
class StatutoryForms : public testsupport::StatementForm {
protected:
    void post(const std::vector<PostedLine>& lines) {
        db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
        for (const PostedLine& l : lines) line(l.cont, l.date, l.debit, l.credit, l.doc);
    }

    statements::EvaluationNotes evaluate(int code, const QDate& last = QDate(2024, 12, 31)) {
        return statements::evaluateForm(
            db, {code, 2024, QDate(2024, 1, 1), last, false, QStringLiteral("ana")});
    }

    // The end value of the row numbered `nrow`, 0 for none.
    int end(int code, int nrow) {
        return db
            .scalar(QStringLiteral("SELECT coalesce(SOLDSF, 0) FROM VU_FORML WHERE CODE = ? AND "
                                   "ID_Row = ? AND UserName = 'ana'"),
                    {code, numbered(code, nrow)})
            .toInt();
    }

    // A sale and a purchase of those amounts, the year closed into the profit account.
    void closedYear(double sale, double purchase) {
        post({{"4111", "2024-03-01", sale, 0},
              {"704", "2024-03-01", 0, sale},
              {"601", "2024-04-01", purchase, 0},
              {"401", "2024-04-01", 0, purchase},
              {"704", "2024-12-31", sale, 0, "INCHIDERE"},
              {"601", "2024-12-31", 0, purchase, "INCHIDERE"},
              {"121", "2024-12-31", 0, sale - purchase, "INCHIDERE"}});
    }

    int sum(int code, std::initializer_list<int> rows) {
        int total = 0;
        for (const int nrow : rows) total += end(code, nrow);
        return total;
    }
};

// A sale and a purchase whose amounts round apart and the year closed into the profit account:
// the net result of the profit and loss account is the profit account's value in the balance
// sheet, both its exact value rounded, and the balance sheet's sides are equal; the leu that
// rounding the rows one by one leaves goes to "Alte creante" (34) or "Alte datorii" (52), and to
// "Alte venituri din exploatare" (13) or "Alte cheltuieli" (37).
TEST_F(StatutoryForms, TheFiledPairAgreesToTheLeu) {
    const struct {
        double sale, purchase;
        int otherReceivables, otherDebts, otherRevenue, otherExpenses;
    } cases[] = {
        {100.40, 49.60, 1, 0, 1, 0},
        {100.60, 49.40, 0, 1, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sale);
        closedYear(c.sale, c.purchase);
        EXPECT_EQ(statements::notesMessage(evaluate(10)), QString());
        EXPECT_EQ(statements::notesMessage(evaluate(20)), QString());
        EXPECT_EQ(end(10, 97), 51);
        EXPECT_EQ(end(20, 69), 51);
        EXPECT_EQ(end(20, 70), 0);
        EXPECT_EQ(sum(10, {25, 41, 42}), sum(10, {53, 64, 68, 79, 103}));
        EXPECT_EQ(end(10, 34), c.otherReceivables);
        EXPECT_EQ(end(10, 52), c.otherDebts);
        EXPECT_EQ(end(20, 13), c.otherRevenue);
        EXPECT_EQ(end(20, 37), c.otherExpenses);
    }
}

// A form whose row that takes the rounding difference lost its number in the designer, or was
// deleted, leaves the profit and loss result apart from the profit account (or the balance
// sheet's sides apart) by what rounding left; "Calcul" tells by how much and why. A form that
// lacks only the row the other direction needs tells nothing.
TEST_F(StatutoryForms, AFormWithoutItsRoundingRowTellsTheDifference) {
    const QString rezultat = QStringLiteral(
        "Rezultatul din contul de profit si pierdere difera de contul 121 cu 1,00 lei (coloana "
        "Sold final): formularul nu are randul %1 (%2), in care se trece diferenta din rotunjirea "
        "la lei.");
    const QString bilant = QStringLiteral(
        "Activul si pasivul bilantului difera cu 1,00 lei (coloana Sold final): formularul nu are "
        "randul %1 (%2), in care se trece diferenta din rotunjirea la lei.");
    const struct {
        const char* name;
        double sale, purchase;
        int code, nrow;
        bool deleted;  // else its number cleared
        QString message;
        int resultRow, resultValue;  // the profit and loss result or the difference of the sides
    } cases[] = {
        {"profit and loss, a shortfall without 13", 100.40, 49.60, 20, 13, false,
         rezultat.arg(QStringLiteral("13"), QStringLiteral("Alte venituri din exploatare")), 69,
         50},
        {"profit and loss, an excess without 37", 100.60, 49.40, 20, 37, true,
         rezultat.arg(QStringLiteral("37"), QStringLiteral("Alte cheltuieli")), 69, 52},
        {"balance sheet, a shortfall without 34", 100.40, 49.60, 10, 34, false,
         bilant.arg(QStringLiteral("34"), QStringLiteral("Alte creante")), 0, -1},
        {"balance sheet, an excess without 52", 100.60, 49.40, 10, 52, false,
         bilant.arg(QStringLiteral("52"), QStringLiteral("Alte datorii")), 0, 1},
        {"profit and loss, an excess without 13", 100.60, 49.40, 20, 13, false, QString(), 69, 51},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rolled back: the next case has the forms whole.
        const platform::db::Transaction unCaz(db);
        closedYear(c.sale, c.purchase);
        const qint64 id = numbered(c.code, c.nrow);
        if (c.deleted) {
            ASSERT_TRUE(statements::deleteRow(db, id));
        } else {
            for (const statements::DesignerRow& r : statements::designerRows(db, c.code)) {
                if (r.idRow != id) continue;
                ASSERT_TRUE(statements::updateRow(db, id,
                                                  {r.trow, platform::Variant::null(), r.drowBold,
                                                   r.drow, r.idOperator, r.constanta}));
            }
        }
        EXPECT_EQ(statements::notesMessage(evaluate(c.code)).toStdString(),
                  c.message.toStdString());
        if (c.code == 20) {
            EXPECT_EQ(end(20, c.resultRow), c.resultValue);
        } else {
            EXPECT_EQ(sum(10, {25, 41, 42}) - sum(10, {53, 64, 68, 79, 103}), c.resultValue);
        }
        // The other form, whole, settles its rounding and has nothing to tell.
        EXPECT_EQ(statements::notesMessage(evaluate(30 - c.code)), QString());
    }
}

// "Calcul" on the balance sheet tells the result that the expense and revenue accounts still hold
// at the period's end, until the closing note takes it to the profit account; the profit and
// loss account does not.
TEST_F(StatutoryForms, BalanceSheetTellsAResultNotClosed) {
    const std::vector<PostedLine> sale = {{"5121", "2024-03-10", 1000.40, 0},
                                          {"704", "2024-03-10", 0, 1000.40}};
    const auto closedOn = [&sale](const char* day) {
        std::vector<PostedLine> lines = sale;
        lines.push_back({"704", day, 1000.40, 0, "INCHIDERE"});
        lines.push_back({"121", day, 0, 1000.40, "INCHIDERE"});
        return lines;
    };
    const QString profit = QStringLiteral(
        "Conturile de cheltuieli si venituri contin inca rezultatul perioadei (profit 1.000,40 "
        "lei): bilantul se echilibreaza dupa inchiderea lor.");
    const struct {
        const char* name;
        std::vector<PostedLine> lines;
        QDate last;
        QString message;
    } cases[] = {
        {"profit not closed", sale, QDate(2024, 12, 31), profit},
        {"loss not closed",
         {{"601", "2024-05-10", 300, 0}, {"5121", "2024-05-10", 0, 300}},
         QDate(2024, 12, 31),
         QStringLiteral("Conturile de cheltuieli si venituri contin inca rezultatul perioadei "
                        "(pierdere 300,00 lei): bilantul se echilibreaza dupa inchiderea lor.")},
        {"closed in a whole month", closedOn("2024-11-30"), QDate(2024, 12, 31), QString()},
        {"closed inside the last month", closedOn("2024-12-15"), QDate(2024, 12, 20), QString()},
        {"closed after the period", closedOn("2024-12-31"), QDate(2024, 12, 20), profit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        post(c.lines);
        EXPECT_EQ(statements::notesMessage(evaluate(10, c.last)).toStdString(),
                  c.message.toStdString());
        EXPECT_EQ(statements::notesMessage(evaluate(20, c.last)), QString());
    }
}

}  // namespace
