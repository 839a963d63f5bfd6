/*
 * Runs SalvareDateInInregistrari on work rows in vu_Div and checks the note lines that arrive in
 * Vu_LINII. The fixture inserts rows for one user, posts them with the header kept in antet, and
 * reads the note back as one text per line. A successful posting deletes the user's work rows, so
 * a test can insert and post again in the same database. Failed postings are checked by comparing
 * the work tables before and after. The cases cover rounding, exchange at the rate, partners and
 * groups, numbering, line order and the step a failure reports.
 */
#include "vouchers/Posting.h"

#include <functional>

#include "VoucherFixture.h"

using journal::EroarePostare;
using platform::Variant;
using vouchers::AntetSalvare;
using vouchers::OrdineLinii;

namespace {

const Variant kNull = Variant::null();
const QString kUser = QStringLiteral("Ștefan");

// A work row; the columns the posting reads.
struct Rand {
    const char* cont;
    Variant plata;
    // A nonzero value here makes the line a credit: with plata 7 and incasare -50 the note gets
    // credit -50 and debit 0, and the 7 is dropped. With 0 here, plata becomes the debit.
    Variant incasare;
    // A row with a partner posts Null in both COTATVA and TVA_LINREF, whatever cotaTva and linRef
    // hold.
    Variant tert = kNull;
    // Becomes TVA_LINREF on rows without a partner. Null takes the last group met in posting
    // order, even one met on a partner row: 4111 with group 3 makes the next 4427 post as 3.
    // Before any group is met the value is 0.
    Variant linRef = kNull;
    Variant cotaTva = kNull;
    // Null and empty text both post as Null here, while for docExplicatie both post as empty text.
    Variant expl = QStringLiteral("expl");
    Variant docExplicatie = QStringLiteral("DX");
    // Posted without the blanks around it, so " R1 " arrives as "R1".
    Variant marca = kNull;
};

// A lei voucher of 10.03.2026, due 10.04.2026, in journal JD, document " D1 ".
class Posting : public vouchertest::VoucherTest {
protected:
    Posting() {
        antet.dataInr = QDate(2026, 3, 10);
        antet.dataScadenta = QDate(2026, 4, 10);
        antet.jurnal = QStringLiteral("JD");
        // The blanks are deliberate test input: the journal must hold "D1", which the header test
        // compares.
        antet.doc = QStringLiteral(" D1 ");
        antet.curs = QStringLiteral("0");
    }

    // Every row gets the same NRLINIE, 7, so the numbers 1, 2, 3 expected in the notes can only
    // come from the posting itself. CODBUG is fixed too, and is expected unchanged on the lines.
    void rows(const std::vector<Rand>& randuri) {
        for (const Rand& r : randuri)
            db.execute(
                QStringLiteral("INSERT INTO vu_Div (NRLINIE, CONT, PLATA, INCASARE, TERT, LINREF, "
                               "COTATVA, EXPL, DocExplicatie, MARCA, CODBUG, UserName) "
                               "VALUES (7, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'CC1', ?)"),
                {r.cont, r.plata, r.incasare, r.tert, r.linRef, r.cotaTva, r.expl, r.docExplicatie,
                 r.marca, kUser});
    }

    // Returns the number of the new note, which can be passed straight to note().
    long post(OrdineLinii ordine = OrdineLinii::LinRefNrLinie,
              const vouchers::OptiuniPostare& optiuni = {}) {
        return vouchers::SalvareDateInInregistrari(db, kUser, antet, ordine, optiuni);
    }

    // The note's lines by NRLINIE: "NRLINIE|CONT|DEBIT|CREDIT|DEVDEBIT|DEVCREDIT|COD|CURS|TERT|
    // COTATVA|TVA_LINREF|EXPL|DocExplicatie|MARCA", Null as "-".
    QStringList note(long ndi) {
        QStringList shown;
        for (auto r = db.query(
                 QStringLiteral(
                     "SELECT NRLINIE, CONT, DEBIT, CREDIT, DEVDEBIT, DEVCREDIT, COD, CURS, TERT, "
                     "COTATVA, TVA_LINREF, EXPL, DocExplicatie, MARCA FROM Vu_LINII "
                     "WHERE NDI = ? ORDER BY NRLINIE"),
                 {ndi});
             !r.eof(); r.moveNext()) {
            QStringList fields;
            // Numbers come out of toText with a decimal comma, hence 12,34 in the expected lines.
            // The dash keeps Null apart from an empty text, which shows as nothing between two
            // bars.
            for (int f = 0; f < r.fieldCount(); ++f)
                fields << (r.value(f).isNull() ? QStringLiteral("-") : r.value(f).toText());
            shown << fields.join(QLatin1Char('|'));
        }
        return shown;
    }

    // Every work row and header row of every user, to compare before and after.
    QString workState() {
        // quote() keeps Null distinct from an empty text, and ifnull is needed because joining a
        // Null with || would make the whole state Null once one table is empty. ID is included so
        // that a row deleted and inserted anew under another ID would show as a change.
        return db
            .scalar(QStringLiteral(
                "SELECT ifnull((SELECT group_concat(quote(ID) || quote(NRLINIE) || quote(CONT) || "
                "quote(PLATA) || quote(INCASARE) || quote(LINREF) || quote(UserName), ';') "
                "FROM vu_Div), '') || ' / ' || ifnull((SELECT group_concat(quote(JURNAL) || "
                "quote(DOC) || quote(UserName), ';') FROM vu_Div2), '')"))
            .toText();
    }

    AntetSalvare antet;
};

TEST_F(Posting, LinesOfTheNote) {
    struct Case {
        const char* what;
        std::vector<Rand> randuri;
        // Applied to a copy of the fixture's header, so a currency or Invers setting does not
        // carry over into the next case.
        std::function<void(AntetSalvare&)> change;
        QStringList lines;
    };
    const auto none = [](AntetSalvare&) {};
    const auto euro = [](const char* curs) {
        // Captures the pointer by value because the returned function runs after euro has ended; a
        // reference to the parameter would dangle. The pointer itself stays valid, since the
        // callers pass string literals.
        return [=](AntetSalvare& a) {
            a.valuta = true;
            a.codValuta = QStringLiteral("EUR");
            a.curs = QString::fromUtf8(curs);
        };
    };
    // Halves go to the even digit: 12.345 posts as 12,34, and 10.125 becomes 10.12 before the
    // rate, giving 10.12 x 4 = 40,48 instead of 40,50. DEVDEBIT and DEVCREDIT keep the amount as
    // typed, 10,125. In the gap cases 3.33 x 4,9751 = 16,567 gives 16,57 and 3.34 x 4,9751 =
    // 16,617 gives 16,62, so the line of 10 moves from 49,75 to 49,76. Largest is by size without
    // sign, as the -10 credit shows.
    const Case cases[] = {
        {"two rows of 100",
         {{"5121", 100.0, 0.0, kNull, 1}, {"7588", 0.0, 100.0, kNull, 2}},
         none,
         {"1|5121|100|0|0|0|LEI|0|-|0|1|expl|DX|-", "2|7588|0|100|0|0|LEI|0|-|0|2|expl|DX|-"}},
        {"lei amounts to the ban",
         {{"5121", 12.345, 0.0, kNull, 1}, {"7588", 0.0, 12.345, kNull, 2}},
         none,
         {"1|5121|12,34|0|0|0|LEI|0|-|0|1|expl|DX|-", "2|7588|0|12,34|0|0|LEI|0|-|0|2|expl|DX|-"}},
        {"currency: the rounded amount times the rate",
         {{"5124", 10.125, 0.0, kNull, 1}, {"7588", 0.0, 10.125, kNull, 2}},
         euro("4"),
         {"1|5124|40,48|0|10,125|0|EUR|4|-|0|1|expl|DX|-",
          "2|7588|0|40,48|0|10,125|EUR|4|-|0|2|expl|DX|-"}},
        // 10 x 4,9751 gives 49,75 against 16,57 + 16,57 + 16,62 = 49,76.
        {"currency: each line to the ban, the largest line takes the gap",
         {{"5124", 10.0, 0.0, kNull, 1},
          {"7581", 0.0, 3.33, kNull, 2},
          {"7582", 0.0, 3.33, kNull, 3},
          {"7583", 0.0, 3.34, kNull, 4}},
         euro("4,9751"),
         {"1|5124|49,76|0|10|0|EUR|4,9751|-|0|1|expl|DX|-",
          "2|7581|0|16,57|0|3,33|EUR|4,9751|-|0|2|expl|DX|-",
          "3|7582|0|16,57|0|3,33|EUR|4,9751|-|0|3|expl|DX|-",
          "4|7583|0|16,62|0|3,34|EUR|4,9751|-|0|4|expl|DX|-"}},
        {"currency, negative amounts: the largest line a credit",
         {{"5121", -3.33, 0.0, kNull, 1},
          {"5125", -3.33, 0.0, kNull, 2},
          {"5126", -3.34, 0.0, kNull, 3},
          {"7588", 0.0, -10.0, kNull, 4}},
         euro("4,9751"),
         {"1|5121|-16,57|0|-3,33|0|EUR|4,9751|-|0|1|expl|DX|-",
          "2|5125|-16,57|0|-3,33|0|EUR|4,9751|-|0|2|expl|DX|-",
          "3|5126|-16,62|0|-3,34|0|EUR|4,9751|-|0|3|expl|DX|-",
          "4|7588|0|-49,76|0|-10|EUR|4,9751|-|0|4|expl|DX|-"}},
        {"currency at rate 0 (an opening balance)",
         {{"5124", 10.0, 0.0, kNull, 1}, {"7588", 0.0, 10.0, kNull, 2}},
         euro("0"),
         {"1|5124|0|0|10|0|EUR|0|-|0|1|expl|DX|-", "2|7588|0|0|0|10|EUR|0|-|0|2|expl|DX|-"}},
        {"negative amounts; the credit side first",
         {{"5121", -50.0, 0.0, kNull, 1}, {"7588", 7.0, -50.0, kNull, 2}},
         none,
         {"1|5121|-50|0|0|0|LEI|0|-|0|1|expl|DX|-", "2|7588|0|-50|0|0|LEI|0|-|0|2|expl|DX|-"}},
        {"partner rows: no rate, no group; a Null group takes the last one met",
         {{"4111", 119.0, 0.0, 1, 3, 19.0, "expl", "DX", " R1 "},
          {"4427", 0.0, 19.0, kNull, kNull, 19.0},
          {"707", 0.0, 100.0, kNull, 4}},
         none,
         {"1|4111|119|0|0|0|LEI|0|1|-|-|expl|DX|R1", "2|4427|0|19|0|0|LEI|0|-|19|3|expl|DX|-",
          "3|707|0|100|0|0|LEI|0|-|0|4|expl|DX|-"}},
        {"no group before the first row that has one",
         {{"5121", 100.0, 0.0}, {"7588", 0.0, 100.0, kNull, 5}},
         none,
         {"1|5121|100|0|0|0|LEI|0|-|0|0|expl|DX|-", "2|7588|0|100|0|0|LEI|0|-|0|5|expl|DX|-"}},
        {"Invers: rows without partner in group 1",
         {{"4111", 119.0, 0.0, 1, 3}, {"4427", 0.0, 19.0, kNull, 4}, {"707", 0.0, 100.0, kNull, 3}},
         [](AntetSalvare& a) { a.invers = true; },
         {"1|4111|119|0|0|0|LEI|0|1|-|-|expl|DX|-", "2|4427|0|19|0|0|LEI|0|-|0|1|expl|DX|-",
          "3|707|0|100|0|0|LEI|0|-|0|1|expl|DX|-"}},
        {"empty explanation and document texts",
         {{"5121", 100.0, 0.0, kNull, 1, kNull, "", ""},
          {"7588", 0.0, 100.0, kNull, 2, kNull, kNull, kNull}},
         none,
         {"1|5121|100|0|0|0|LEI|0|-|0|1|-||-", "2|7588|0|100|0|0|LEI|0|-|0|2|-||-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rows(c.randuri);
        AntetSalvare a = antet;
        c.change(a);
        // Posts in ContTert order, so the expected lines run by account as text: 4111, 4427, 707.
        // Notes pile up in Vu_LINII over the cases, which is why the returned number is used to
        // read the right one.
        const long ndi = vouchers::SalvareDateInInregistrari(db, kUser, a, OrdineLinii::ContTert);
        const QStringList lines = note(ndi);
        EXPECT_EQ(lines, c.lines);
        // Also a condition for the next case: rows left behind would be posted along with its own.
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM vu_Div")).toInt(), 0);
    }
}

// One note number, the largest plus one; the header's values on every line; the user's work rows
// and header row gone, another user's left; "Invers" leaves an earlier note of the same document
// as it was.
TEST_F(Posting, NumberHeaderAndWorkRows) {
    rows({{"5121", 100.0, 0.0, kNull, 1}, {"7588", 0.0, 100.0, kNull, 2}});
    db.execute(QStringLiteral("INSERT INTO vu_Div2 (JURNAL, DOC, UserName) VALUES "
                              "('JD', 'D1', ?), ('JX', 'D9', 'ana')"),
               {kUser});
    line(QStringLiteral("ana"), 3, 1);
    EXPECT_EQ(post(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(NDI || NRLINIE || JURNAL || DATAINR || "
                                       "DATASCAD || DOC || UTILIZATOR || PROV || TVAINC || "
                                       "typeof(TIMP) || ifnull(LITM, '-') || ifnull(CODOPER, '-') "
                                       "|| CODBUG, ' ') FROM Vu_LINII"))
                  .toText(),
              QStringLiteral("11JD2026-03-102026-04-10D1ȘtefanD0text--CC1 "
                             "12JD2026-03-102026-04-10D1ȘtefanD0text--CC1"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT (SELECT group_concat(UserName) FROM vu_Div) || "
                                       "'/' || (SELECT group_concat(UserName) FROM vu_Div2)"))
                  .toText(),
              QStringLiteral("ana/ana"));

    // Marks note 1 with a group the posting did not give it, so that a rewrite of earlier lines
    // with document D1 would be noticed. Note 40 below has the same document with another partner,
    // and makes the next number 41, not 2.
    db.execute(QStringLiteral("UPDATE Vu_LINII SET TVA_LINREF = 5 WHERE NDI = 1"));
    db.execute(
        QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DOC, TERT, TVA_LINREF) "
                       "VALUES (40, 1, 'D1', 2, 6)"));
    rows({{"4111", 100.0, 0.0, 1, 1}, {"7588", 0.0, 100.0, kNull, 2}});
    // Under Invers the row without partner posts group 1 although its LINREF is 2; the partner row
    // still has none. tvaInc is stored as -1, the 0 of the first posting being false.
    antet.invers = true;
    antet.tvaInc = true;
    EXPECT_EQ(post(), 41);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(NDI || ':' || ifnull(TVA_LINREF, '-') "
                                       "|| ':' || TVAINC, ' ') FROM (SELECT * FROM Vu_LINII "
                                       "ORDER BY NDI, NRLINIE)"))
                  .toText(),
              QStringLiteral("1:5:0 1:5:0 40:6:0 41:-:-1 41:1:-1"));
}

// A posting that fails at any step leaves no line, and the work rows and header as they were.
TEST_F(Posting, FailuresLeaveEverythingAsItWas) {
    struct Case {
        const char* what;
        std::vector<Rand> randuri;
        std::function<void(AntetSalvare&)> change;
        QString trigger;
        // The step at which the posting must report its failure: 40 without rows, 50 while the
        // lines are written, 60 when the work rows are deleted, 70 for the balance and the chart
        // of accounts.
        int pas;
        QString description;
    };
    const auto none = [](AntetSalvare&) {};
    // Debits and credits are both 150 and all accounts are valid, since the last posting of this
    // test succeeds with them; only the triggers can stop these rows.
    const std::vector<Rand> four = {{"5121", 100.0, 0.0, kNull, 1},
                                    {"5124", 50.0, 0.0, kNull, 2},
                                    {"7588", 0.0, 100.0, kNull, 3},
                                    {"7583", 0.0, 50.0, kNull, 4}};
    const Case cases[] = {
        {"the third line refused", four, none,
         QStringLiteral("CREATE TRIGGER refuz BEFORE INSERT ON Vu_LINII WHEN NEW.NRLINIE = 3 "
                        "BEGIN SELECT RAISE(ABORT, 'linia 3 refuzata'); END"),
         50, QStringLiteral("linia 3 refuzata")},
        {"the work rows cannot be deleted", four, none,
         QStringLiteral("CREATE TRIGGER refuz BEFORE DELETE ON vu_Div "
                        "BEGIN SELECT RAISE(ABORT, 'randuri blocate'); END"),
         60, QStringLiteral("randuri blocate")},
        {"balanced in the currency, not in lei",
         {{"5124", 0.005, 0.0, kNull, 1},
          {"5125", 0.005, 0.0, kNull, 2},
          {"7588", 0.0, 0.01, kNull, 3}},
         [](AntetSalvare& a) {
             a.valuta = true;
             a.codValuta = QStringLiteral("EUR");
             a.curs = QStringLiteral("4");
         },
         {},
         70,
         QStringLiteral("Total DEBIT nu este egal cu Total CREDIT !")},
        {"unbalanced lei",
         {{"5121", 100.0, 0.0}, {"7588", 0.0, 90.0}},
         none,
         {},
         70,
         QStringLiteral("Total DEBIT nu este egal cu Total CREDIT !")},
        {"no rows", {}, none, {}, 40, QStringLiteral("Grila este vida !")},
        {"a row without account",
         {{"", 100.0, 0.0}, {"7588", 0.0, 100.0}},
         none,
         {},
         50,
         QStringLiteral("Invalid use of Null")},
        {"an account not in the chart",
         {{"5121", 100.0, 0.0}, {"7019", 0.0, 100.0}},
         none,
         {},
         70,
         QStringLiteral("Contul 7019 de pe linia 2 nu exista in planul de conturi !")},
    };
    // With a note 9 already there, one line must remain after each failure, and the final posting
    // must get 10, so the failed attempts use up no number.
    db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DEBIT) VALUES (9, 1, 0)"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The trigger has to go first: the one that refuses deletions on vu_Div would otherwise
        // block the cleaning that follows it.
        db.execute(
            QStringLiteral("DROP TRIGGER IF EXISTS refuz; DELETE FROM vu_Div; "
                           "DELETE FROM vu_Div2"));
        if (!c.trigger.isEmpty()) db.execute(c.trigger);
        rows(c.randuri);
        db.execute(QStringLiteral("INSERT INTO vu_Div2 (JURNAL, DOC, UserName) VALUES "
                                  "('JD', 'D1', ?)"),
                   {kUser});
        const QString before = workState();
        AntetSalvare a = antet;
        c.change(a);
        try {
            vouchers::SalvareDateInInregistrari(db, kUser, a, OrdineLinii::ContTert);
            ADD_FAILURE() << "posted";
        } catch (const EroarePostare& e) {
            EXPECT_EQ(e.pas(), c.pas);
            EXPECT_EQ(e.description(), c.description);
        }
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII")).toInt(), 1);
        EXPECT_EQ(workState(), before);
        // A transaction left open by a failed posting would enclose the statements of the next
        // case.
        EXPECT_EQ(db.transactionDepth(), 0);
    }
    // The last failed case leaves its work rows in place, as it must, so they are removed before
    // the valid ones go in.
    db.execute(QStringLiteral("DELETE FROM vu_Div"));
    rows(four);
    EXPECT_EQ(post(), 10);
}

// Each a half ban over on the debit as typed, four lei vouchers leave the journal balanced.
TEST_F(Posting, LeiVouchersKeepTheJournalBalanced) {
    // 10.005 is rounded to 10.00 before it is stored, so each note balances at 10. Stored as
    // typed, the debits would add up to 40.02 against 40.
    for (int i = 0; i < 4; ++i) {
        rows({{"5121", 10.005, 0.0, kNull, 1}, {"7588", 0.0, 10.0, kNull, 2}});
        post();
    }
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT total(DEBIT) || '/' || total(CREDIT) FROM "
                                       "Vu_LINII"))
                  .toText(),
              QStringLiteral("40.0/40.0"));
}

// The report of a failed posting.
TEST_F(Posting, ErrorReport) {
    try {
        // No work rows exist, so the posting stops at step 40, and that step is what the report
        // prints after "Linia:".
        post();
        ADD_FAILURE() << "posted";
    } catch (const EroarePostare& e) {
        EXPECT_EQ(
            platform::postingErrorReport(e, QStringLiteral("SalvareDateInInregistrari"), e.pas()),
            QStringLiteral("Eroare  -2147220500 - Grila este vida !\nProcedura: "
                           "SalvareDateInInregistrari Linia: 40"));
    }
}

// The lines follow the order the grid shows.
TEST_F(Posting, LinesInTheGridsOrder) {
    // LINREF and account order disagree on purpose: by LINREF 7588 comes first, by account 5121.
    // The rows are inserted again for the second posting because the first deleted them. Each line
    // keeps its own group in either order.
    rows({{"7588", 0.0, 100.0, kNull, 1}, {"5121", 100.0, 0.0, kNull, 2}});
    EXPECT_EQ(note(post(OrdineLinii::LinRefNrLinie)),
              (QStringList{"1|7588|0|100|0|0|LEI|0|-|0|1|expl|DX|-",
                           "2|5121|100|0|0|0|LEI|0|-|0|2|expl|DX|-"}));
    rows({{"7588", 0.0, 100.0, kNull, 1}, {"5121", 100.0, 0.0, kNull, 2}});
    EXPECT_EQ(note(post(OrdineLinii::ContTert)),
              (QStringList{"1|5121|100|0|0|0|LEI|0|-|0|2|expl|DX|-",
                           "2|7588|0|100|0|0|LEI|0|-|0|1|expl|DX|-"}));
}

}  // namespace
