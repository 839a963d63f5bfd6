/*
 * Checks how a user's header row in vu_Div2 is read by citesteAntet and written by SalvareDiv2, on
 * the fixture's company file. The load test inserts raw rows itself and compares each loaded
 * field; the save tests call SalvareDiv2 and read the table back as text through stored(). Within
 * a save test, later saves work on the row the earlier ones left, so the order of the calls is
 * part of what is tested.
 */
#include <gtest/gtest.h>

#include "VoucherFixture.h"
#include "platform/Error.h"
#include "vouchers/HeaderRow.h"

using platform::Variant;
using namespace vouchers;

namespace {

using HeaderRow = vouchertest::VoucherTest;

// Passed to the load as today's date, so the expected dates do not depend on the clock.
const QDate kAzi(2026, 3, 15);

// What the window's load makes of the user's row.
TEST_F(HeaderRow, LoadsWithItsDefaults) {
    struct Case {
        const char* name;
        std::vector<Variant> row;  // JURNAL, DOC, CODVAL, CURS, DATADOC, DATASCAD, TVAINC
        bool areLinii;
        AntetDiverse expected;
    };
    const Variant null = Variant::null();
    // A Null due date becomes the stored document date plus one month, cut to the month's last
    // day: 31 January 2026 gives 28 February, 31 January 2024 gives 29 February. Without a stored
    // date kAzi takes its place, 15 March giving 15 April. LEI or a Null currency sets lei and
    // leaves the code empty; a rate comes back as text with a decimal comma, 4.975 as "4,975".
    const Case cases[] = {
        {"lei, due date from 31 January",
         {"B01", "OP1", "LEI", 0.0, QDate(2026, 1, 31), null, -1},
         true,
         {true, "", "0", "OP1", QStringLiteral("B01"), QDate(2026, 1, 31), QDate(2026, 2, 28),
          true}},
        {"currency, VAT on collection Null",
         {"B02", null, "EUR", 4.975, QDate(2026, 2, 10), QDate(2026, 4, 1), null},
         true,
         {false, "EUR", "4,975", "", QStringLiteral("B02"), QDate(2026, 2, 10), QDate(2026, 4, 1),
          false}},
        {"Null rate, currency and journal",
         {null, null, null, null, null, null, 0},
         true,
         {true, "", "0", "", std::nullopt, kAzi, QDate(2026, 4, 15), false}},
        {"no lines left: today's entry date, the due date from the stored one",
         {"B01", "X", "LEI", 0.0, QDate(2024, 1, 31), null, 0},
         false,
         {true, "", "0", "X", QStringLiteral("B01"), kAzi, QDate(2024, 2, 29), false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.execute(QStringLiteral("DELETE FROM vu_Div2"));
        platform::db::Params params = c.row;
        // Stored with a cedilla ş but looked up below with a comma-below Ș, so the match must
        // treat the two letter forms as one, besides ignoring case.
        params.emplace_back(QStringLiteral("ştefan"));
        db.execute(QStringLiteral("INSERT INTO vu_Div2 (JURNAL, DOC, CODVAL, CURS, DATADOC, "
                                  "DATASCAD, TVAINC, UserName) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   params);
        const std::optional<AntetDiverse> antet =
            citesteAntet(db, QStringLiteral("ȘTEFAN"), c.areLinii, kAzi);
        ASSERT_TRUE(antet);
        EXPECT_EQ(antet->lei, c.expected.lei);
        EXPECT_EQ(antet->codValuta, c.expected.codValuta);
        EXPECT_EQ(antet->curs, c.expected.curs);
        EXPECT_EQ(antet->doc, c.expected.doc);
        EXPECT_EQ(antet->jurnal, c.expected.jurnal);
        EXPECT_EQ(antet->dataInr, c.expected.dataInr);
        EXPECT_EQ(antet->dataScadenta, c.expected.dataScadenta);
        EXPECT_EQ(antet->tvaInc, c.expected.tvaInc);
    }
    // The only row now belongs to another user, so the load must give no header at all.
    db.execute(QStringLiteral("UPDATE vu_Div2 SET UserName = 'bogdan'"));
    EXPECT_FALSE(citesteAntet(db, QStringLiteral("Ștefan"), true, kAzi));
}

// "SELECT ... " of the user's row, fields joined by "|", Null as "-".
QString stored(platform::db::Connection& db) {
    // One Null operand makes a whole || chain Null, and group_concat skips Nulls, hence the ifnull
    // around the fields. The outer one turns an empty table into "", and a second row would show
    // up after "; ".
    return db
        .scalar(QStringLiteral(
            "SELECT ifnull(group_concat(ifnull(JURNAL, '-') || '|' || ifnull(DOC, '-') || '|' || "
            "ifnull(CODVAL, '-') || '|' || ifnull(CURS, '-') || '|' || ifnull(DATADOC, '-') || "
            "'|' || ifnull(DATASCAD, '-') || '|' || ifnull(TVAINC, '-') || '|' || UserName, "
            "'; '), '') FROM vu_Div2"))
        .toText();
}

// A new row takes the document number as typed, an edited one trimmed; the due date and the
// VAT-on-collection flag are stored as given and kept when not given; the name matches in any
// letter case.
TEST_F(HeaderRow, SavesTheUsersRow) {
    CampuriAntet antet{false,
                       QStringLiteral("EUR"),
                       QStringLiteral("4,975"),
                       QStringLiteral(" 12 "),
                       QStringLiteral("B01"),
                       QDate(2026, 3, 2),
                       QDate(2026, 4, 2),
                       true};
    SalvareDiv2(db, QStringLiteral("ştefan"), antet);
    EXPECT_EQ(stored(db), "B01| 12 |EUR|4.975|2026-03-02|2026-04-02|-1|ştefan");

    // codValuta still holds EUR, yet LEI is stored: the flag decides, not the code.
    antet.lei = true;
    antet.curs = QStringLiteral("4.970");  // a point in a rate is a decimal sign
    antet.dataScadenta = QDate(2026, 5, 1);
    antet.tvaInc = false;
    SalvareDiv2(db, QStringLiteral("ȘTEFAN"), antet);
    EXPECT_EQ(stored(db), "B01|12|LEI|4.97|2026-03-02|2026-05-01|0|ȘTEFAN");

    antet.dataScadenta.reset();
    antet.tvaInc.reset();
    SalvareDiv2(db, QStringLiteral("ștefan"), antet);
    EXPECT_EQ(stored(db), "B01|12|LEI|4.97|2026-03-02|2026-05-01|0|ștefan");
}

// A rate that is not a number raises and writes nothing: the old row stays, no row is added.
TEST_F(HeaderRow, RateThatIsNotANumberRaises) {
    CampuriAntet antet{true,
                       QString(),
                       QStringLiteral("abc"),
                       QStringLiteral("7"),
                       QStringLiteral("B01"),
                       QDate(2026, 3, 2)};
    // "1.234,5" is refused too: a point is read as a decimal sign, so it cannot also separate
    // thousands.
    for (const char* curs : {"abc", "", "4,9x", "1.234,5"}) {
        antet.curs = QString::fromLatin1(curs);
        try {
            SalvareDiv2(db, QStringLiteral("Ștefan"), antet);
            FAIL() << "saved rate " << curs;
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), platform::kErrTypeMismatch);
        }
        EXPECT_EQ(stored(db), "");
    }
    antet.curs = QStringLiteral("0");
    SalvareDiv2(db, QStringLiteral("Ștefan"), antet);
    const QString left = stored(db);
    // The document number changes together with the bad rate, so a save that wrote some fields
    // before failing would leave a visibly different row.
    antet.curs = QStringLiteral("abc");
    antet.doc = QStringLiteral("8");
    EXPECT_THROW(SalvareDiv2(db, QStringLiteral("Ștefan"), antet), platform::Error);
    EXPECT_EQ(stored(db), left);
}

}  // namespace
