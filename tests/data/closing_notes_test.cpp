#include <gtest/gtest.h>

#include "data/ClosingNotes.h"
#include "platform/db/Connection.h"
#include "support/TempCompany.h"

// The day of the last closing, whoever wrote it and whatever its document: the latest note that
// closes an expense or revenue account to the result (121, or 117 typed by hand); the VAT
// closing, the result carried to 117, an expense booked beside it and the other notes are none.
TEST(ClosingNotes, LastClosingDate) {
    const struct {
        const char* name;
        const char* lines;  // (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, DOC)
        QDate expected;     // invalid: none
    } cases[] = {
        {"other notes, the VAT closing among them",
         "(1, 1, '2026-02-10', '601', 100, 0, 'BC 12'), (1, 2, '2026-02-10', '401', 0, 100, 'BC "
         "12'), (2, 1, '2026-04-30', '4427', 190, 0, 'INCHIDERE'), "
         "(2, 2, '2026-04-30', '4426', 0, 190, 'INCHIDERE')",
         {}},
        {"the result carried to 117",
         "(3, 1, '2026-05-31', '121', 500, 0, 'NC5'), (3, 2, '2026-05-31', '117', 0, 500, 'NC5')",
         {}},
        {"the latest of the program's closing and one typed by hand",
         "(4, 1, '2026-03-31', '601', 0, 100, 'INCHIDERE'), "
         "(4, 2, '2026-03-31', '121', 100, 0, 'INCHIDERE'), "
         "(5, 1, '2026-06-30', '707', 300, 0, 'NC6'), (5, 2, '2026-06-30', '121', 0, 300, 'NC6'), "
         "(6, 1, '2026-05-15', '601', 40, 0, 'BC 13'), (6, 2, '2026-05-15', '401', 0, 40, 'BC 13')",
         QDate(2026, 6, 30)},
        {"an expense booked and closed in one note",
         "(7, 1, '2026-09-30', '628', 100, 0, 'NC9'), (7, 2, '2026-09-30', '401', 0, 100, 'NC9'), "
         "(7, 3, '2026-09-30', '121', 100, 0, 'NC9'), (7, 4, '2026-09-30', '628', 0, 100, 'NC9')",
         QDate(2026, 9, 30)},
        {"a closing typed against 117",
         "(8, 1, '2026-10-31', '117', 100, 0, 'NC8'), (8, 2, '2026-10-31', '601', 0, 100, 'NC8')",
         QDate(2026, 10, 31)},
        {"the profit tax booked beside the result carried to 117",
         "(9, 1, '2026-11-30', '691', 500, 0, 'NC9'), (9, 2, '2026-11-30', '4411', 0, 500, 'NC9'), "
         "(9, 3, '2026-11-30', '121', 500, 0, 'NC9'), (9, 4, '2026-11-30', '117', 0, 500, 'NC9')",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::TempCompany company;
        platform::db::Connection db(company.path());
        db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, "
                                  "CREDIT, DOC) VALUES ") +
                   QLatin1String(c.lines));
        EXPECT_EQ(data::lastClosingDate(db).value_or(QDate()), c.expected);
    }
}

namespace {

// Note 1 of 31.12.2024, document NC12, with `lines` "(NRLINIE, CONT, DEBIT, CREDIT), ...", in a
// company whose VAT rates include 4427 at 19 %.
void closingNote(platform::db::Connection& db, const char* lines) {
    db.execute(QStringLiteral("INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES (9, '4427', 19)"));
    db.execute(QStringLiteral("INSERT INTO Vu_LINII (NRLINIE, CONT, DEBIT, CREDIT) VALUES ") +
               QLatin1String(lines));
    db.execute(QStringLiteral("UPDATE Vu_LINII SET NDI = 1, DATAINR = '2024-12-31', DOC = 'NC12'"));
}

// The NRLINIE of the closing lines, in order, joined by blanks.
std::string closingLines(platform::db::Connection& db) {
    platform::db::Params params;
    const QString ids =
        data::closingLineIds(data::readClosings(db, data::closingAccounts(db)), params);
    QStringList out;
    for (auto r = db.query(QStringLiteral("SELECT NRLINIE FROM Vu_LINII WHERE rowid IN (%1) "
                                          "ORDER BY NRLINIE")
                               .arg(ids),
                           params);
         !r.eof(); r.moveNext())
        out << r.value(0).toText();
    return out.join(QLatin1Char(' ')).toStdString();
}

}  // namespace

// A closing note that also books a sale return of the amount with which it closes 758: the line
// that books is the one beside its own partner line, and its VAT line at a rate of vu_COTE,
// wherever the closing of 758 stands. Where both lines of the amount stand with them, or the
// booking has no VAT line at a company rate, the note is named unclear, not read silently.
TEST(ClosingNotes, ABookingBesideAClosingOfTheSameAmount) {
    const char* closedYear =
        "(1, '121', 1800, 0), (2, '607', 0, 1500), (3, '628', 0, 300), (5, '707', 4800, 0), "
        "(6, '121', 0, 5000), ";
    const struct {
        const char* name;
        const char* lines;  // besides closedYear
        const char* closing;
        bool unclear;
    } cases[] = {
        {"758 closed before the sale return with its VAT",
         "(4, '758', 200, 0), (7, '707', 200, 0), (8, '4427', 38, 0), (9, '4111', 0, 238)",
         "2 3 4 5", false},
        {"758 closed first of all",
         "(0, '758', 200, 0), (7, '707', 200, 0), (8, '4427', 38, 0), (9, '4111', 0, 238)",
         "0 2 3 5", false},
        {"the sale return without VAT",
         "(4, '758', 200, 0), (7, '707', 200, 0), (8, '4111', 0, 200)", "2 3 4 5", false},
        {"758 closed right after the sale return",
         "(7, '707', 200, 0), (8, '4427', 38, 0), (9, '4111', 0, 238), (10, '758', 200, 0)",
         "2 3 5 10", true},
        {"VAT at no rate of the company",
         "(4, '758', 200, 0), (7, '707', 200, 0), (8, '4427', 30, 0), (9, '4111', 0, 230)",
         "2 3 5 7", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::TempCompany company;
        platform::db::Connection db(company.path());
        closingNote(db, (std::string(closedYear) + c.lines).c_str());
        EXPECT_EQ(closingLines(db), c.closing);
        const data::Closings closings = data::readClosings(db, data::closingAccounts(db));
        const std::vector<data::UnclearClosing> unclear =
            data::unclearClosings(closings, QDate(2024, 1, 1), QDate(2024, 12, 31));
        ASSERT_EQ(unclear.size(), c.unclear ? 1U : 0U);
        if (c.unclear) {
            EXPECT_EQ(unclear[0].ndi, 1);
            EXPECT_EQ(unclear[0].doc, QStringLiteral("NC12"));
            EXPECT_EQ(unclear[0].day, QDate(2024, 12, 31));
        }
        EXPECT_TRUE(
            data::unclearClosings(closings, QDate(2024, 1, 1), QDate(2024, 12, 30)).empty());
    }
}

// The profit account's lines that no closing line pairs with are the result moved apart,
// whatever else their note holds; what a closing took to 117 is the carried result.
TEST(ClosingNotes, ResultMovedApartAndCarried) {
    const struct {
        const char* name;
        const char* lines;
        std::int64_t movedApart;  // debit less credit, bani
        std::int64_t carried;     // profit positive, bani
    } cases[] = {
        {"last year's loss carried to 117 beside an expense booked",
         "(1, '117', 2200, 0), (2, '121', 0, 2200), (3, '628', 100, 0), (4, '401', 0, 100)",
         -220000, 0},
        {"last year's loss carried to 117 in the closing note",
         "(1, '117', 2200, 0), (2, '121', 0, 2200), (3, '121', 1500, 0), (4, '607', 0, 1500)",
         -220000, 0},
        {"the closing alone", "(1, '121', 1500, 0), (2, '607', 0, 1500)", 0, 0},
        {"a closing against 117", "(1, '117', 100, 0), (2, '601', 0, 100)", 0, -10000},
        {"the result carried to 117 alone", "(1, '121', 500, 0), (2, '117', 0, 500)", 50000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testsupport::TempCompany company;
        platform::db::Connection db(company.path());
        closingNote(db, c.lines);
        const data::Closings closings = data::readClosings(db, data::closingAccounts(db));
        const QDate first(2024, 1, 2), last(2024, 12, 31);
        EXPECT_EQ(data::resultMovedApart(closings, first, last), c.movedApart);
        EXPECT_EQ(data::carriedResult(closings, first, last), c.carried);
        EXPECT_EQ(data::resultMovedApart(closings, first, last.addDays(-1)), 0);
    }
}
