#include <gtest/gtest.h>

#include <QRegularExpression>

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
    int ndi = 1;
};

// The template's balance sheet (10) and profit and loss account (20) evaluated for 2024.
class StatutoryForms : public testsupport::StatementForm {
protected:
    void post(const std::vector<PostedLine>& lines) {
        db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
        for (const PostedLine& l : lines) line(l.cont, l.date, l.debit, l.credit, l.doc, l.ndi);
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
              {"704", "2024-12-31", sale, 0, "INCHIDERE", 2},
              {"601", "2024-12-31", 0, purchase, "INCHIDERE", 2},
              {"121", "2024-12-31", 0, sale - purchase, "INCHIDERE", 2}});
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
        lines.push_back({"704", day, 1000.40, 0, "INCHIDERE", 2});
        lines.push_back({"121", day, 0, 1000.40, "INCHIDERE", 2});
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

// A closing is known by what it does: the expense and revenue lines of a note that moves the
// profit account are left out of the turnovers, whatever the note's document (typed by hand in
// "Diverse", the program's, a reversal of either); in a note that also books an expense or a
// revenue, only the lines that move their account against the profit account. A sale of 5,000
// and a cost of 1,500 (with what a case books besides): revenues (62), expenses (63), profit
// (69) and the profit account in the balance sheet (97) agree, and there is nothing to tell.
TEST_F(StatutoryForms, ClosingsTypedOrReversedByHand) {
    const std::vector<PostedLine> year = {{"4111", "2024-03-01", 5000, 0, "F1", 1},
                                          {"707", "2024-03-01", 0, 5000, "F1", 1},
                                          {"607", "2024-04-01", 1500, 0, "F2", 2},
                                          {"401", "2024-04-01", 0, 1500, "F2", 2}};
    // The program's closing as note `ndi`, its amounts times `sign`, black when `swapped`.
    const auto closing = [](const char* doc, int ndi, double sign = 1, bool swapped = false) {
        const auto side = [&](const char* cont, double debit, double credit) {
            return swapped ? PostedLine{cont, "2024-12-31", sign * credit, sign * debit, doc, ndi}
                           : PostedLine{cont, "2024-12-31", sign * debit, sign * credit, doc, ndi};
        };
        return std::vector<PostedLine>{side("607", 0, 1500), side("707", 5000, 0),
                                       side("121", 0, 3500)};
    };
    const auto with = [&year](std::initializer_list<std::vector<PostedLine>> notes) {
        std::vector<PostedLine> lines = year;
        for (const auto& note : notes) lines.insert(lines.end(), note.begin(), note.end());
        return lines;
    };
    // 628 booked against 401 and closed, `sign` 1 black, -1 red; the closing in the booking's
    // note when `ndi` is `closingNdi`.
    const auto expense628 = [](int ndi, int closingNdi, double sign = 1) {
        return std::vector<PostedLine>{{"628", "2024-12-31", sign * 100, 0, "NC12", ndi},
                                       {"401", "2024-12-31", 0, sign * 100, "NC12", ndi},
                                       {"121", "2024-12-31", sign * 100, 0, "NC12", closingNdi},
                                       {"628", "2024-12-31", 0, sign * 100, "NC12", closingNdi}};
    };
    const struct {
        const char* name;
        std::vector<PostedLine> lines;
        int revenues = 5000;
        int expenses = 1500;
    } cases[] = {
        {"an expense booked and closed in one note",
         with({expense628(3, 3), closing("INCHIDERE", 4)}), 5000, 1600},
        {"an expense booked and closed in two notes",
         with({expense628(3, 4), closing("INCHIDERE", 5)}), 5000, 1600},
        {"an expense booked and closed in one note, reversed red",
         with({expense628(3, 3), expense628(4, 4, -1), closing("INCHIDERE", 5)})},
        {"an expense booked beside another closed, in one note",
         with({{{"627", "2024-06-01", 100, 0, "F3", 3}, {"401", "2024-06-01", 0, 100, "F3", 3}},
               {{"628", "2024-12-31", 100, 0, "NC12", 4},
                {"401", "2024-12-31", 0, 100, "NC12", 4},
                {"121", "2024-12-31", 100, 0, "NC12", 4},
                {"627", "2024-12-31", 0, 100, "NC12", 4}},
               {{"121", "2024-12-31", 100, 0, "NC13", 6}, {"628", "2024-12-31", 0, 100, "NC13", 6}},
               closing("INCHIDERE", 5)}),
         5000, 1700},
        {"a revenue booked and closed in one note",
         with({{{"4111", "2024-12-31", 200, 0, "NC12", 3},
                {"707", "2024-12-31", 0, 200, "NC12", 3},
                {"707", "2024-12-31", 200, 0, "NC12", 3},
                {"121", "2024-12-31", 0, 200, "NC12", 3}},
               closing("INCHIDERE", 4)}),
         5200},
        {"typed by hand as NC12", with({{{"121", "2024-12-31", 1500, 0, "NC12", 3},
                                         {"607", "2024-12-31", 0, 1500, "NC12", 3},
                                         {"707", "2024-12-31", 5000, 0, "NC12", 3},
                                         {"121", "2024-12-31", 0, 5000, "NC12", 3}}})},
        {"607 closed by hand, the rest by the program",
         with({{{"121", "2024-12-31", 1500, 0, "NC12", 3},
                {"607", "2024-12-31", 0, 1500, "NC12", 3}},
               {{"707", "2024-12-31", 5000, 0, "INCHIDERE", 4},
                {"121", "2024-12-31", 0, 5000, "INCHIDERE", 4}}})},
        {"the program's closing reversed black and closed again",
         with({closing("INCHIDERE", 3), closing("ST1", 4, 1, true), closing("INCHIDERE", 5)})},
        {"the program's closing reversed red and closed again",
         with({closing("INCHIDERE", 3), closing("ST1", 4, -1), closing("INCHIDERE", 5)})},
        {"the profit carried to 117 is no closing",
         with({closing("INCHIDERE", 3),
               {{"121", "2024-12-31", 3500, 0, "NC13", 4},
                {"117", "2024-12-31", 0, 3500, "NC13", 4},
                {"117", "2024-12-31", 3500, 0, "NC13", 4},
                {"121", "2024-12-31", 0, 3500, "NC13", 4}}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        post(c.lines);
        EXPECT_EQ(statements::notesMessage(evaluate(20)).toStdString(), "");
        EXPECT_EQ(end(20, 62), c.revenues);
        EXPECT_EQ(end(20, 63), c.expenses);
        EXPECT_EQ(end(20, 69), c.revenues - c.expenses);
        EXPECT_EQ(statements::notesMessage(evaluate(10)).toStdString(), "");
        EXPECT_EQ(end(10, 97), c.revenues - c.expenses);
    }
}

// "Calcul" on either form tells when the profit and loss result is not what the profit account
// holds with what the expense and revenue accounts still hold, naming the amounts: part of the
// result closed against another account, the profit account moved by another note.
TEST_F(StatutoryForms, CalculTellsAResultApartFromTheProfitAccount) {
    const std::vector<PostedLine> year = {{"4111", "2024-03-01", 5000, 0, "F1", 1},
                                          {"707", "2024-03-01", 0, 5000, "F1", 1},
                                          {"607", "2024-04-01", 1500, 0, "F2", 2},
                                          {"401", "2024-04-01", 0, 1500, "F2", 2}};
    const auto with = [&year](const std::vector<PostedLine>& note) {
        std::vector<PostedLine> lines = year;
        lines.insert(lines.end(), note.begin(), note.end());
        return lines;
    };
    const QString check =
        QStringLiteral(": verificati notele care inchid conturile de cheltuieli si venituri.");
    const struct {
        const char* name;
        std::vector<PostedLine> lines;
        QString message;
        QString balanceSheetFirst;  // the balance sheet's note of a result not closed
        int result = 3500;
    } cases[] = {
        {"revenues closed against 117",
         with({{"121", "2024-12-31", 1500, 0, "NC12", 3},
               {"607", "2024-12-31", 0, 1500, "NC12", 3},
               {"707", "2024-12-31", 5000, 0, "NC12", 3},
               {"117", "2024-12-31", 0, 5000, "NC12", 3}}),
         QStringLiteral("Rezultatul din contul de profit si pierdere (profit 3.500,00 lei) difera "
                        "de soldul contului 121 (pierdere 1.500,00 lei): rezultatul nu a fost "
                        "inchis in contul 121, notele de inchidere au dus profit 5.000,00 lei in "
                        "contul 117;") +
             check.mid(1),
         QString()},
        {"closed against 117 alone",
         with({{"117", "2024-12-31", 1500, 0, "NC12", 3},
               {"607", "2024-12-31", 0, 1500, "NC12", 3},
               {"707", "2024-12-31", 5000, 0, "NC12", 3},
               {"117", "2024-12-31", 0, 5000, "NC12", 3}}),
         QStringLiteral("Rezultatul din contul de profit si pierdere (profit 3.500,00 lei) difera "
                        "de soldul contului 121 (profit 0,00 lei): rezultatul nu a fost inchis in "
                        "contul 121, notele de inchidere au dus profit 3.500,00 lei in contul "
                        "117;") +
             check.mid(1),
         QString()},
        {"last year's result still in 121, the year closed",
         with({{"121", "2024-01-01", 0, 900, "REDESCHIDERE", 5},
               {"5121", "2024-01-01", 900, 0, "REDESCHIDERE", 5},
               {"121", "2024-12-31", 1500, 0, "NC12", 3},
               {"607", "2024-12-31", 0, 1500, "NC12", 3},
               {"707", "2024-12-31", 5000, 0, "NC12", 3},
               {"121", "2024-12-31", 0, 5000, "NC12", 3}}),
         QString(), QString()},
        {"last year's result carried to 117 in April, the year closed",
         with({{"121", "2024-01-01", 0, 900, "REDESCHIDERE", 5},
               {"5121", "2024-01-01", 900, 0, "REDESCHIDERE", 5},
               {"121", "2024-04-15", 900, 0, "NC4", 6},
               {"117", "2024-04-15", 0, 900, "NC4", 6},
               {"121", "2024-12-31", 1500, 0, "NC12", 3},
               {"607", "2024-12-31", 0, 1500, "NC12", 3},
               {"707", "2024-12-31", 5000, 0, "NC12", 3},
               {"121", "2024-12-31", 0, 5000, "NC12", 3}}),
         QString(), QString()},
        {"last year's loss carried to 117 in the closing note",
         with({{"121", "2024-01-01", 2200, 0, "REDESCHIDERE", 5},
               {"5121", "2024-01-01", 0, 2200, "REDESCHIDERE", 5},
               {"121", "2024-12-31", 1500, 0, "NC12", 3},
               {"607", "2024-12-31", 0, 1500, "NC12", 3},
               {"707", "2024-12-31", 5000, 0, "NC12", 3},
               {"121", "2024-12-31", 0, 5000, "NC12", 3},
               {"117", "2024-12-31", 2200, 0, "NC12", 3},
               {"121", "2024-12-31", 0, 2200, "NC12", 3}}),
         QString(), QString()},
        {"last year's loss carried to 117 in a note that also books, the year open",
         with({{"121", "2024-01-01", 2200, 0, "REDESCHIDERE", 5},
               {"5121", "2024-01-01", 0, 2200, "REDESCHIDERE", 5},
               {"117", "2024-04-15", 2200, 0, "NC4", 6},
               {"121", "2024-04-15", 0, 2200, "NC4", 6},
               {"628", "2024-04-15", 100, 0, "NC4", 6},
               {"401", "2024-04-15", 0, 100, "NC4", 6}}),
         QString(),
         QStringLiteral("Conturile de cheltuieli si venituri contin inca rezultatul perioadei "
                        "(profit 3.400,00 lei): bilantul se echilibreaza dupa inchiderea lor."),
         3400},
        {"last year's result still in 121, the year open",
         with({{"121", "2024-01-01", 0, 900, "REDESCHIDERE", 5},
               {"5121", "2024-01-01", 900, 0, "REDESCHIDERE", 5}}),
         QString(),
         QStringLiteral("Conturile de cheltuieli si venituri contin inca rezultatul perioadei "
                        "(profit 3.500,00 lei): bilantul se echilibreaza dupa inchiderea lor.")},
        {"the profit account moved before the closing",
         with({{"121", "2024-06-30", 500, 0, "NC6", 3}, {"129", "2024-06-30", 0, 500, "NC6", 3}}),
         QStringLiteral("Rezultatul din contul de profit si pierdere (profit 3.500,00 lei) difera "
                        "de soldul contului 121 (pierdere 500,00 lei) impreuna cu rezultatul "
                        "neinchis al conturilor de cheltuieli si venituri (profit 3.500,00 lei)") +
             check,
         QStringLiteral("Conturile de cheltuieli si venituri contin inca rezultatul perioadei "
                        "(profit 3.500,00 lei): bilantul se echilibreaza dupa inchiderea lor.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        post(c.lines);
        EXPECT_EQ(statements::notesMessage(evaluate(20)).toStdString(), c.message.toStdString());
        EXPECT_EQ(end(20, 69), c.result);
        EXPECT_EQ(statements::notesMessage(evaluate(10)).toStdString(),
                  QStringList({c.balanceSheetFirst, c.message})
                      .filter(QRegularExpression(QStringLiteral(".")))
                      .join(QStringLiteral("\r\n"))
                      .toStdString());
    }
}

// A class 6 or 7 line in the closing note against an account other than the result books the
// year's turnover (the profit tax, a sales return, a discount, with or without its VAT): with
// 121 on both sides of the note, the P&L keeps it and agrees with 121.
TEST_F(StatutoryForms, ClosingNoteThatAlsoBooks) {
    const std::vector<PostedLine> year = {
        {"4111", "2024-03-01", 5000, 0, "F1", 1}, {"707", "2024-03-01", 0, 5000, "F1", 1},
        {"607", "2024-04-01", 1500, 0, "F2", 2},  {"401", "2024-04-01", 0, 1500, "F2", 2},
        {"628", "2024-05-01", 300, 0, "F3", 4},   {"401", "2024-05-01", 0, 300, "F3", 4}};
    const auto note = [&year](std::initializer_list<PostedLine> lines) {
        std::vector<PostedLine> all = year;
        for (PostedLine line : lines) {
            line.date = "2024-12-31";
            line.doc = "NC12";
            line.ndi = 3;
            all.push_back(line);
        }
        return all;
    };
    const struct {
        const char* name;
        std::vector<PostedLine> lines;
        int revenues;
        int expenses;
        int tax;
    } cases[] = {
        {"the profit tax",
         note({{"691", "", 500, 0},
               {"4411", "", 0, 500},
               {"121", "", 2300, 0},
               {"607", "", 0, 1500},
               {"628", "", 0, 300},
               {"691", "", 0, 500},
               {"707", "", 5000, 0},
               {"121", "", 0, 5000}}),
         5000, 1800, 500},
        {"a sales return",
         note({{"121", "", 1800, 0},
               {"607", "", 0, 1500},
               {"628", "", 0, 300},
               {"707", "", 4800, 0},
               {"121", "", 0, 4800},
               {"707", "", 200, 0},
               {"4111", "", 0, 200}}),
         4800, 1800, 0},
        {"a discount",
         note({{"401", "", 100, 0},
               {"628", "", 0, 100},
               {"121", "", 1700, 0},
               {"607", "", 0, 1500},
               {"628", "", 0, 200},
               {"707", "", 5000, 0},
               {"121", "", 0, 5000}}),
         5000, 1700, 0},
        {"a discount with its VAT",
         note({{"401", "", 119, 0},
               {"628", "", 0, 100},
               {"4428", "", 0, 19},
               {"121", "", 1700, 0},
               {"607", "", 0, 1500},
               {"628", "", 0, 200},
               {"707", "", 5000, 0},
               {"121", "", 0, 5000}}),
         5000, 1700, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        post(c.lines);
        EXPECT_EQ(statements::notesMessage(evaluate(20)).toStdString(), "");
        EXPECT_EQ(end(20, 62), c.revenues);
        EXPECT_EQ(end(20, 63), c.expenses);
        EXPECT_EQ(end(20, 66), c.tax);
        EXPECT_EQ(end(20, 69), c.revenues - c.expenses - c.tax);
        EXPECT_EQ(statements::notesMessage(evaluate(10)).toStdString(), "");
        EXPECT_EQ(end(10, 97), c.revenues - c.expenses - c.tax);
    }
}

// A closing note that also books a sale return with its VAT, of the amount with which it closes
// 758: the return is the 707 line beside its own VAT and partner lines, so the turnover (1) is
// 4,800 and 758 (13) keeps its 200, wherever the closing of 758 stands. With 758 closed right
// after the return, either line could be the return: "Calcul" names the note and asks to split
// it.
TEST_F(StatutoryForms, ASaleReturnBesideAClosingOfTheSameAmount) {
    db.execute(QStringLiteral("INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES (9, '4427', 19)"));
    const std::vector<PostedLine> year = {
        {"4111", "2024-03-01", 5000, 0, "F1", 1}, {"707", "2024-03-01", 0, 5000, "F1", 1},
        {"607", "2024-04-01", 1500, 0, "F2", 2},  {"401", "2024-04-01", 0, 1500, "F2", 2},
        {"628", "2024-05-01", 300, 0, "F3", 4},   {"401", "2024-05-01", 0, 300, "F3", 4},
        {"4111", "2024-06-01", 200, 0, "F4", 5},  {"758", "2024-06-01", 0, 200, "F4", 5}};
    const PostedLine closing758{"758", "", 200, 0};
    const std::vector<PostedLine> closingTo707 = {
        {"121", "", 1800, 0}, {"607", "", 0, 1500}, {"628", "", 0, 300}};
    const std::vector<PostedLine> revenues = {{"707", "", 4800, 0}, {"121", "", 0, 5000}};
    const std::vector<PostedLine> saleReturn = {
        {"707", "", 200, 0}, {"4427", "", 38, 0}, {"4111", "", 0, 238}};
    const auto note = [&year](std::initializer_list<std::vector<PostedLine>> parts) {
        std::vector<PostedLine> all = year;
        for (const auto& part : parts)
            for (PostedLine line : part) {
                line.date = "2024-12-31";
                line.doc = "NC12";
                line.ndi = 3;
                all.push_back(line);
            }
        return all;
    };
    const QString unclear = QStringLiteral(
        "Note care inchid conturi de cheltuieli si venituri si inregistreaza alte operatii cu "
        "aceleasi sume, fara sa se poata deosebi liniile de inchidere: NC12 din 31.12.2024. "
        "Impartiti fiecare nota in nota de inchidere si nota operatiilor, apoi refaceti "
        "calculul.");
    const struct {
        const char* name;
        std::vector<PostedLine> lines;
        QString message;
        int turnover, other;
    } cases[] = {
        {"758 closed before the return", note({closingTo707, {closing758}, revenues, saleReturn}),
         QString(), 4800, 200},
        {"758 closed first", note({{closing758}, closingTo707, revenues, saleReturn}), QString(),
         4800, 200},
        {"758 closed right after the return",
         note({closingTo707, revenues, saleReturn, {closing758}}), unclear, 4800, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        post(c.lines);
        EXPECT_EQ(statements::notesMessage(evaluate(20)).toStdString(), c.message.toStdString());
        EXPECT_EQ(end(20, 1), c.turnover);
        EXPECT_EQ(end(20, 13), c.other);
        EXPECT_EQ(end(20, 69), c.turnover + c.other - 1800);
        // The VAT of the return is not closed to 4423 yet.
        EXPECT_EQ(statements::notesMessage(evaluate(10)).toStdString(),
                  QStringList({QStringLiteral("Conturi cu sold care nu intra in formular: 4427"),
                               c.message})
                      .filter(QRegularExpression(QStringLiteral(".")))
                      .join(QStringLiteral("\r\n"))
                      .toStdString());
        EXPECT_EQ(end(10, 97), c.turnover + c.other - 1800);
    }
}
