/*
 * Checks how the bank document's header is kept per user in vu_Banc2 and built up again:
 * SalvareTemporara writes the user's first row, citesteAntet reads it back, and the remaining
 * functions find the list entries that match the restored codes or propose a journal. The tests
 * write rows through the fixture's db and compare the outcome as text joined with bars. User names
 * match in spite of letter case and of the two forms of the Romanian s, and where a user has
 * several rows the first one counts.
 */
#include <gtest/gtest.h>

#include "BankFixture.h"
#include "documents/bank/HeaderRow.h"
#include "platform/Error.h"

using platform::Variant;
using namespace bank;

namespace {

using HeaderRow = banktest::BankTest;

// Passed in as today's date, so the results do not depend on the clock.
const QDate kAzi(2026, 5, 20);

// The header as restored: "lei|code|doc|journal|date|rate".
QString shown(const AntetBanca& a) {
    return QStringList{a.lei ? QStringLiteral("lei") : QStringLiteral("valuta"),
                       a.codValuta,
                       a.doc,
                       a.jurnal,
                       a.dataInr.toString(Qt::ISODate),
                       a.curs}
        .join(QLatin1Char('|'));
}

// The header restored from the user's first row, with and without lines; another user's row
// is never read.
TEST_F(HeaderRow, Restore) {
    const Variant null = Variant::null();
    struct Case {
        const char* name;
        bool row;
        Variant jurnal, doc, codVal, curs, dataDoc;
        bool lines;
        const char* expected;
    };
    const QDate stored(2026, 3, 10);
    // LEI comes back as the lei flag with an empty code. The stored date is used only when the
    // document has lines; without lines, or when it is null or unreadable, today's date stands in.
    // A journal of blanks comes back empty, and an empty currency text means lei but keeps its
    // rate of 5.
    const Case cases[] = {
        {"no header row", false, {}, {}, {}, {}, {}, true, "lei||||2026-05-20|0"},
        {"lei document with lines", true, "B1", "OP 5", "LEI", 0.0, stored, true,
         "lei||OP 5|B1|2026-03-10|0"},
        {"currency document with lines", true, "B2", "OP 6", "EUR", 4.9765, stored, true,
         "valuta|EUR|OP 6|B2|2026-03-10|4,9765"},
        {"stored date without lines", true, "B2", "OP 6", "EUR", 4.9765, stored, false,
         "valuta|EUR|OP 6|B2|2026-05-20|4,9765"},
        {"empty columns", true, "  ", null, null, null, null, true, "lei||||2026-05-20|0"},
        {"empty currency text", true, "", "", "", 5.0, "no date", true, "lei||||2026-05-20|5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so each must start from an empty table.
        db.execute(QStringLiteral("DELETE FROM vu_Banc2"));
        // Inserted first and filled in, so a read that ignored the user would show B9 and USD in
        // the case without a row.
        db.execute(
            QStringLiteral("INSERT INTO vu_Banc2 (JURNAL, DOC, CODVAL, CURS, DATADOC, "
                           "UserName) VALUES ('B9', 'ALT', 'USD', 3, '2026-01-01', "
                           "'bogdan')"));
        if (c.row) {
            // Stored in lower case and with the cedilla letter, while the header is asked for as
            // "Ștefan" with the comma letter; the row must be found all the same.
            db.execute(QStringLiteral("INSERT INTO vu_Banc2 (JURNAL, DOC, CODVAL, CURS, DATADOC, "
                                      "UserName) VALUES (?, ?, ?, ?, ?, 'ştefan')"),
                       {c.jurnal, c.doc, c.codVal, c.curs, c.dataDoc});
            // Spelled exactly as asked, but later in the table: the earlier row must win over the
            // exact spelling.
            db.execute(
                QStringLiteral("INSERT INTO vu_Banc2 (DOC, UserName) VALUES ('SECOND', "
                               "'Ștefan')"));
        }
        EXPECT_EQ(shown(citesteAntet(db, QStringLiteral("Ștefan"), c.lines, kAzi)), c.expected);
    }
}

// SalvareTemporara: a new row keeps the document number as typed, an existing first row takes
// it trimmed; the user's other rows and other users' rows stay; a rate that is no number writes
// nothing.
TEST_F(HeaderRow, SaveAtUnload) {
    const auto rows = [&] {
        QStringList out;
        // Nulls are shown as "-" so that they differ from empty texts, and the rowid order shows
        // whether a row was updated in place or added.
        for (auto r = db.query(QStringLiteral(
                 "SELECT UserName, ifnull(JURNAL, '-'), ifnull(DOC, '-'), ifnull(CODVAL, '-'), "
                 "ifnull(CURS, '-'), ifnull(DATADOC, '-'), TVAINC FROM vu_Banc2 ORDER BY rowid"));
             !r.eof(); r.moveNext()) {
            QStringList fields;
            for (int i = 0; i < 7; ++i) fields << r.value(i).toText();
            out << fields.join(QLatin1Char('|'));
        }
        return out;
    };
    db.execute(QStringLiteral("INSERT INTO vu_Banc2 (DOC, UserName) VALUES ('X', 'bogdan')"));
    // The lei flag is set together with the code EUR: the flag decides, and LEI is stored. The
    // rate 4,5 is written nevertheless.
    CampuriAntet antet{true,
                       QStringLiteral("EUR"),
                       QStringLiteral("4,5"),
                       QStringLiteral(" OP 1 "),
                       QStringLiteral("B1"),
                       QDate(2026, 3, 10)};
    SalvareTemporara(db, QStringLiteral("Ștefan"), antet);
    EXPECT_EQ(rows(), (QStringList{"bogdan|-|X|-|-|-|0", "Ștefan|B1| OP 1 |LEI|4,5|2026-03-10|0"}));

    // A second row for the same user, to show that the save touches just the first.
    db.execute(QStringLiteral("INSERT INTO vu_Banc2 (DOC, UserName) VALUES ('Y', 'Ștefan')"));
    antet.lei = false;
    antet.curs = QStringLiteral("0");
    // The other spelling still finds the row saved before, and the row takes over the spelling of
    // this call. With lei off the code EUR is written, and the document number loses its blanks.
    SalvareTemporara(db, QStringLiteral("ştefan"), antet);
    EXPECT_EQ(rows(), (QStringList{"bogdan|-|X|-|-|-|0", "ştefan|B1|OP 1|EUR|0|2026-03-10|0",
                                   "Ștefan|-|Y|-|-|-|0"}));

    // An empty rate is refused like letters, while the "0" saved above was accepted.
    for (const char* curs : {"abc", ""}) {
        SCOPED_TRACE(curs);
        antet.curs = QString::fromUtf8(curs);
        // Changed so that a write made before the rate is checked would show up as B7 in the row.
        antet.jurnal = QStringLiteral("B7");
        try {
            SalvareTemporara(db, QStringLiteral("Ștefan"), antet);
            FAIL() << "saved";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), platform::kErrTypeMismatch);
        }
        EXPECT_EQ(rows()[1], "ştefan|B1|OP 1|EUR|0|2026-03-10|0");
    }
}

// The journal entry to select again, whatever the journal's kind, and the currency entry by the
// first three characters of the list text.
TEST_F(HeaderRow, RestoredChoices) {
    // B2 has a null title, which must give "B2-" and not lose the whole entry; CU is not a bank
    // journal.
    db.execute(QStringLiteral(
        "INSERT INTO Vu_JUR (COD, TITLU, TIP, CONT) VALUES ('B1', 'BANCA LEI', 'B', '5121'), "
        "('CU', 'CUMPARARI', 'C', '401'), ('B2', Null, 'B', Null)"));
    EXPECT_EQ(intrareJurnal(db, QStringLiteral("B1")), QStringLiteral("B1-BANCA LEI"));
    EXPECT_EQ(intrareJurnal(db, QStringLiteral("CU")), QStringLiteral("CU-CUMPARARI"));
    EXPECT_EQ(intrareJurnal(db, QStringLiteral("B2")), QStringLiteral("B2-"));
    EXPECT_EQ(intrareJurnal(db, QStringLiteral("ZZ")), std::nullopt);
    EXPECT_EQ(intrareJurnal(db, QString()), std::nullopt);

    const QStringList valute{"EUR-EURO", "GB-LIRA", "USD-DOLAR", "USD-DOLAR 2"};
    struct Case {
        const char* cod;
        int position;
    };
    // The first three characters of "GB-LIRA" are "GB-", so "GB" finds nothing and "GB-" finds
    // position 1. Letter case counts, the first of two USD entries wins, and -1 means not found.
    const Case cases[] = {{"EUR", 0},  {"USD", 2}, {"GB", -1}, {"GB-", 1},
                          {"eur", -1}, {"", -1},   {"CHF", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cod);
        EXPECT_EQ(pozitieValuta(valute, QString::fromUtf8(c.cod)), c.position);
    }
}

// The journal proposed when none is shown: for lei the journal of the bank account itself, else
// the lowest account under it, never the currency journal that codes first; for a currency the
// journal outside the bank account, else the highest under it.
TEST_F(HeaderRow, InitialJournal) {
    // AC carries the account 512 itself but is of another kind, so it must not be proposed. BE
    // comes before BL both by code and by insertion, so neither order can give the lei answer by
    // chance.
    db.execute(QStringLiteral(
        "INSERT INTO Vu_JUR (COD, TITLU, TIP, CONT) VALUES ('BE', 'BANCA EUR', 'B', '5124'), "
        "('BL', 'BANCA LEI', 'B', '5121'), ('AC', 'ACHIZITII', 'C', '512')"));
    struct Case {
        const char* contBanca;
        bool lei;
        const char* entry;
    };
    // For 512 both bank journals lie under the account: lei takes the lowest, 5121, and currency
    // the highest, 5124. For 5121 lei takes that very journal, and currency takes 5124, which lies
    // outside it.
    const Case cases[] = {
        {"512", true, "BL-BANCA LEI"},  {"512", false, "BE-BANCA EUR"},
        {"5121", true, "BL-BANCA LEI"}, {"5121", false, "BE-BANCA EUR"},
        {"5124", true, "BE-BANCA EUR"}, {"5124", false, "BL-BANCA LEI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.contBanca) + (c.lei ? " lei" : " valuta"));
        EXPECT_EQ(intrareJurnalInitial(db, c.lei, QString::fromLatin1(c.contBanca)),
                  QString::fromLatin1(c.entry));
    }
    // Now a bank journal has the account 512 itself and wins for lei over 5121, although its code
    // sorts last. The currency answer stays 5124.
    db.execute(
        QStringLiteral("INSERT INTO Vu_JUR (COD, TITLU, TIP, CONT) VALUES "
                       "('BZ', 'BANCA', 'B', '512')"));
    EXPECT_EQ(intrareJurnalInitial(db, true, QStringLiteral("512")), QStringLiteral("BZ-BANCA"));
    EXPECT_EQ(intrareJurnalInitial(db, false, QStringLiteral("512")),
              QStringLiteral("BE-BANCA EUR"));
    // Only AC is left, on 512 but not a bank journal, so nothing is proposed.
    db.execute(QStringLiteral("DELETE FROM Vu_JUR WHERE upper(TIP) = 'B'"));
    EXPECT_EQ(intrareJurnalInitial(db, true, QStringLiteral("512")), std::nullopt);
}

}  // namespace
