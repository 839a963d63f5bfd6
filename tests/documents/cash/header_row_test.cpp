/*
 * Checks how the header row of a cash document is saved to vu_Casa2 and restored from it. The
 * tests write the row directly or through SalvareBanc2, then read it with citesteAntet and compare
 * all restored fields as one text.
 */
#include <gtest/gtest.h>

#include "CashPostingFixture.h"
#include "documents/cash/HeaderRow.h"
#include "platform/Error.h"
#include "support/LoggedInCompany.h"

using namespace cashpost_test;
using platform::Variant;

namespace {

// Passed in as today and different from kZi, so the restored date shows which of the two was used.
const QDate kAzi(2026, 5, 20);

class CashHeaderRow : public ::testing::Test {
protected:
    // The INSERT names no columns, so the values must follow the column order of the table.
    void antet(const Variant& jurnal, const Variant& doc, const Variant& codVal,
               const Variant& curs, const Variant& data, const QString& user = kUser) {
        db.execute(QStringLiteral("INSERT INTO vu_Casa2 VALUES (?, ?, ?, ?, ?, ?)"),
                   {jurnal, doc, codVal, curs, data, user});
    }

    // "lei|code|doc|journal|date|rate" as the window restores it.
    QString restaurat(bool areLinii) {
        const cash::AntetCasa a = cash::citesteAntet(db, kUser, areLinii, kAzi);
        return QStringList{a.lei ? "lei" : "valuta",        a.codValuta, a.doc, a.jurnal,
                           a.dataInr.toString(Qt::ISODate), a.curs}
            .join(QLatin1Char('|'));
    }

    // Must stay ahead of the connection, which is opened on this company's path and closed before
    // the company goes.
    testsupport::LoggedInCompany login{kUser};
    platform::db::Connection db{login.company.path()};
};

// What the loading makes of each column of the user's header row.
TEST_F(CashHeaderRow, Restore) {
    const Variant null = Variant::null();
    struct Caz {
        const char* nume;
        Variant jurnal, doc, codVal, curs, data;
        bool areLinii;
        const char* asteptat;
    };
    // Only the exact code "LEI" makes a lei document, and its currency code is then restored
    // empty.
    const Caz cazuri[] = {
        {"a currency document with lines", "JC", "C7", "EUR", 4.5, kZi, true,
         "valuta|EUR|C7|JC|2026-03-10|4,5"},
        {"no lines: today's date", "JC", "C7", "LEI", 0.0, kZi, false, "lei||C7|JC|2026-05-20|0"},
        {"lei in lower case is a currency", "JC", "C7", "lei", 4.5, kZi, true,
         "valuta|lei|C7|JC|2026-03-10|4,5"},
        {"Nulls and a blank journal", "  ", null, null, null, null, true, "lei||||2026-05-20|0"},
        {"a date that is no date", "JC", "C7", "LEI", 0.0, "abc", true, "lei||C7|JC|2026-05-20|0"},
    };
    // With no header row at all the same defaults come back as for a row of Nulls.
    EXPECT_EQ(restaurat(true), "lei||||2026-05-20|0");
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        db.execute(QStringLiteral("DELETE FROM vu_Casa2"));
        // Another user's header, with different values throughout, that must not be picked up.
        antet("JZ", "ALT", "USD", 9.0, kZi, QStringLiteral("bogdan"));
        antet(c.jurnal, c.doc, c.codVal, c.curs, c.data);
        EXPECT_EQ(restaurat(c.areLinii), QString::fromUtf8(c.asteptat));
    }
}

// The close button's save: the first writes the document number as typed, a later one trimmed;
// a rate that is not a number writes nothing.
TEST_F(CashHeaderRow, SaveOfTheCloseButton) {
    data::CampuriAntet campuri{false, "EUR", "4,95", " C8 ", "JC", kZi};
    cash::SalvareBanc2(db, kUser, campuri);
    EXPECT_EQ(restaurat(true), "valuta|EUR| C8 |JC|2026-03-10|4,95");
    cash::SalvareBanc2(db, kUser, campuri);
    EXPECT_EQ(restaurat(true), "valuta|EUR|C8|JC|2026-03-10|4,95");
    campuri.curs = QStringLiteral("x");
    EXPECT_THROW(cash::SalvareBanc2(db, kUser, campuri), platform::Error);
    // The count and the rate are joined without a separator: one row with rate 4.95 reads "14.95".
    // So the second save replaced the row and the refused one left it alone.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) || CURS FROM vu_Casa2")).toText(), "14.95");
}

}  // namespace
