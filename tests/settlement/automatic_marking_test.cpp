/*
 * Runs the automatic marking on small temporary company databases and compares the marks left
 * behind, read back as text such as "1/1=A 2/1=~" (note/line=mark, with ~ for Null). Each test
 * inserts its lines, calls MarcareToate with a last date and a flag for marking or unmarking, then
 * checks both the returned count and the marks. One test sends the same groups through the marking
 * done at a note's posting as well, so that the two cannot drift apart. The message test needs no
 * database.
 */
#include <gtest/gtest.h>

#include "MarkingFixture.h"
#include "data/PartnerDocuments.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "settlement/AutomaticMarking.h"
#include "support/TempCompany.h"

using namespace marking_test;
using platform::db::Connection;

namespace {

// Separates the March lines from the one of 2 April, so a single date shows both what a run may
// mark and what it has to leave.
const QDate kPanaLa(2026, 3, 31);

// Line number and account keep the defaults of Linie. The reference has no default, so each caller
// says whether the line has one; std::nullopt as partner gives a line of nobody.
Linie partener(int ndi, const char* data, double debit, double credit, std::optional<QString> marca,
               std::optional<int> tert = 1) {
    Linie l{.ndi = ndi, .data = QString::fromLatin1(data), .debit = debit, .credit = credit};
    l.tert = tert;
    l.marca = std::move(marca);
    return l;
}

TEST(AutomaticMarking, Messages) {
    struct Case {
        bool demarcare;
        std::int64_t n;
        const char* text;
        int butoane;
    };
    // The count alone chooses between the success text and "nothing found", which also changes the
    // buttons. 1234 checks the grouping of thousands with a dot, and 7 a number too short to be
    // grouped.
    const Case cases[] = {
        {true, 1234, "DeMarcarea automata s-a realizat cu succes. S-au demarcat 1.234 inregistrari",
         platform::kMsgInformation},
        {false, 7, "Marcarea automata s-a realizat cu succes. S-au marcat 7 inregistrari",
         platform::kMsgInformation},
        {true, 0, "Nu au fost gasite inregistrari valide pentru demarcare", platform::kMsgOkOnly},
        {false, 0, "Nu au fost gasite inregistrari valide pentru marcare", platform::kMsgOkOnly},
    };
    for (const Case& c : cases) {
        const settlement::MesajMarcare m = settlement::mesajMarcareAutomata(c.demarcare, c.n);
        EXPECT_EQ(m.text, QString::fromLatin1(c.text));
        EXPECT_EQ(m.butoane, c.butoane);
    }
}

// Which lines a run marks: of a balanced group only the lines up to the date (the later unpaid
// invoice stays open); lines without partner or reference never, even when they balance; an
// unbalanced group keeps its marks; other accounts and partners are groups of their own.
TEST(AutomaticMarking, MarksOnlyTheBalancedLinesUpToTheDate) {
    testsupport::TempCompany company;
    Connection db(company.path());
    parteneri(db);
    // Up to 31 March the group F1 nets to 1190 - 1190 = 0. Note 3 would leave 500 if it were
    // summed, so the date has to limit the sum as well as the lines written.
    adauga(db, partener(1, "2026-03-01", 1190, 0, QStringLiteral("F1")));
    // The time of day checks that a date stored with a time is still read as falling within the
    // period.
    adauga(db, partener(2, "2026-03-20 09:15:00", 0, 1190, QStringLiteral("F1")));
    adauga(db, partener(3, "2026-04-02", 500, 0, QStringLiteral("F1")));
    adauga(db, partener(4, "2026-03-01", 100, 0, std::nullopt));
    adauga(db, partener(5, "2026-03-02", 0, 100, std::nullopt));
    adauga(db, partener(6, "2026-03-01", 100, 0, QStringLiteral("F2"), std::nullopt));
    adauga(db, partener(7, "2026-03-02", 0, 100, QStringLiteral("F2"), std::nullopt));
    // 300 - 200 leaves 100, so F3 is not balanced: the mark already on note 8 must survive and
    // note 9 must not gain one.
    Linie marcata = partener(8, "2026-03-01", 300, 0, QStringLiteral("F3"));
    marcata.litm = QStringLiteral("A");
    adauga(db, marcata);
    adauga(db, partener(9, "2026-03-02", 0, 200, QStringLiteral("F3")));
    adauga(db, partener(10, "2026-03-01", 50, 0, QStringLiteral("F4")));
    // 411 is the beginning of 4111, the account of note 10, so comparing accounts by prefix would
    // wrongly net 50 against 50.
    Linie altCont = partener(11, "2026-03-02", 0, 50, QStringLiteral("F4"));
    altCont.cont = QStringLiteral("411");
    adauga(db, altCont);
    adauga(db, partener(12, "2026-03-01", 75, 0, QStringLiteral("F5"), 1));
    adauga(db, partener(13, "2026-03-02", 0, 75, QStringLiteral("F5"), 2));

    EXPECT_EQ(settlement::MarcareToate(db, kPanaLa, false), 2);
    EXPECT_EQ(marcaje(db),
              "1/1=A 2/1=A 3/1=~ 4/1=~ 5/1=~ 6/1=~ 7/1=~ 8/1=A 9/1=~ "
              "10/1=~ 11/1=~ 12/1=~ 13/1=~");
    // Marked lines of a balanced group are marked again and counted.
    EXPECT_EQ(settlement::MarcareToate(db, kPanaLa, false), 2);
}

// Both markings, the run and the one at a note's posting, group alike: a partner's lines on one
// account exactly, under one reference without surrounding white space and letter case; a group is
// settled when it nets to 0 in lei and in each currency.
TEST(AutomaticMarking, BothMarkingsGroupAlike) {
    // The reference goes through fromUtf8 because one case has letters of two bytes each;
    // fromLatin1 would make two characters of each and the letter case could not be matched.
    const auto linie = [](int ndi, const char* cont, double debit, double credit, int tert,
                          const char* marca) {
        Linie l{.ndi = ndi, .cont = QString::fromLatin1(cont), .debit = debit, .credit = credit};
        l.tert = tert;
        l.marca = QString::fromUtf8(marca);
        return l;
    };
    // The amount in EUR goes on the side that holds the lei amount, so the lei have to be set
    // first. The line is taken by value and the changed copy returned.
    const auto inEuro = [](Linie l, double curs, double suma) {
        l.cod = QStringLiteral("EUR");
        l.curs = curs;
        (l.debit != 0 ? l.devDebit : l.devCredit) = suma;
        return l;
    };
    struct Case {
        const char* what;
        std::vector<Linie> lines;  // the posted note is the last
        const char* marks;
    };
    // In the first case the lei net to 0 (490 - 490) but the currency leaves 100 - 98 = 2, so lei
    // alone do not settle a group. The literals with \x escapes are cut in two because a hex
    // escape runs on through following hex digits, and "C1" would become part of it.
    const Case cases[] = {
        {"EUR 100 at 490 lei, a receipt of 490 lei as 98 EUR: 2 EUR still owed",
         {inEuro(linie(1, "4111", 490, 0, 1, "F1"), 4.9, 100),
          inEuro(linie(2, "4111", 0, 490, 1, "F1"), 5, 98)},
         "1/1=~ 2/1=~"},
        {"EUR 100 at 490 lei, received in full",
         {inEuro(linie(1, "4111", 490, 0, 1, "F1"), 4.9, 100),
          inEuro(linie(2, "4111", 0, 490, 1, "F1"), 4.9, 100)},
         "1/1=A 2/1=A"},
        {"references without surrounding blanks and letter case",
         {linie(1, "4111", 100, 0, 1, "BLK1"), linie(2, "4111", 0, 100, 1, " blk1 ")},
         "1/1=A 2/1=A"},
        {"a tab after the reference",
         {linie(1, "4111", 100, 0, 1, "T1"), linie(2, "4111", 0, 100, 1, "T1\t")},
         "1/1=A 2/1=A"},
        {"letter case beyond ASCII",
         {linie(1, "4111", 100, 0, 1,
                "\xC8\x98"
                "C1"),
          linie(2, "4111", 0, 100, 1,
                "\xC8\x99"
                "c1")},
         "1/1=A 2/1=A"},
        {"a payment on 401 and a document on its analytic",
         {linie(1, "401.00003", 0, 100, 2, "F1"), linie(2, "401", 100, 0, 2, "F1")},
         "1/1=~ 2/1=~"},
    };
    for (const Case& c : cases) {
        // Note numbers and references repeat from case to case, so each case gets a company of its
        // own.
        testsupport::TempCompany company;
        Connection db(company.path());
        parteneri(db);
        for (const Linie& l : c.lines) adauga(db, l);
        settlement::MarcareToate(db, kPanaLa, false);
        EXPECT_EQ(marcaje(db), c.marks) << c.what << ", the run";
        // Without clearing, the marks left by the run would pass for marks set by the posting.
        db.execute(QStringLiteral("UPDATE Vu_LINII SET LITM = NULL"));
        // Only the last note is judged, yet the expected marks include the earlier note: the
        // posting settles the whole group its lines belong to.
        data::RejudecaGrupuriNota(db, c.lines.back().ndi, data::NotaJudecata::Scrisa);
        EXPECT_EQ(marcaje(db), c.marks) << c.what << ", the posting";
    }
}

// A date before every line: neither mode finds a line; unmarking clears every mark up to the
// date, whatever the partner, and counts every line.
TEST(AutomaticMarking, DateBeforeEveryLineAndUnmarking) {
    testsupport::TempCompany company;
    Connection db(company.path());
    parteneri(db);
    Linie a = partener(1, "2026-03-01", 10, 0, QStringLiteral("F1"));
    a.litm = QStringLiteral("A");
    adauga(db, a);
    adauga(db, partener(2, "2026-03-02", 0, 10, QStringLiteral("F1")));
    // Without partner and marked 'X', this line could not come from a marking run, yet unmarking
    // has to clear it too.
    Linie b = partener(3, "2026-04-01", 10, 0, QStringLiteral("F2"), std::nullopt);
    b.litm = QStringLiteral("X");
    adauga(db, b);
    EXPECT_EQ(settlement::MarcareToate(db, QDate(2026, 2, 28), false), 0);
    EXPECT_EQ(settlement::MarcareToate(db, QDate(2026, 2, 28), true), 0);
    EXPECT_EQ(marcaje(db), "1/1=A 2/1=~ 3/1=X");
    // Note 2, dated on the limit itself, is included, and it counts although it had no mark to
    // clear: the result is lines reached, not marks removed.
    EXPECT_EQ(settlement::MarcareToate(db, QDate(2026, 3, 2), true), 2);
    EXPECT_EQ(marcaje(db), "1/1=~ 2/1=~ 3/1=X");
    EXPECT_EQ(settlement::MarcareToate(db, QDate(2026, 4, 1), true), 3);
    EXPECT_EQ(marcaje(db), "1/1=~ 2/1=~ 3/1=~");
}

// A run that fails writes nothing.
TEST(AutomaticMarking, AFailedRunWritesNothing) {
    testsupport::TempCompany company;
    Connection db(company.path());
    parteneri(db);
    // 'X' is what neither mode would write, so a partial write to note 1 shows in both rounds.
    Linie marcata = partener(1, "2026-03-01", 10, 0, QStringLiteral("F1"));
    marcata.litm = QStringLiteral("X");
    adauga(db, marcata);
    adauga(db, partener(2, "2026-03-02", 0, 10, QStringLiteral("F1")));
    // Only note 2 fails. ABORT undoes just the failing statement, so anything written by an
    // earlier statement has to be rolled back by the run itself.
    db.execute(
        QStringLiteral("CREATE TRIGGER oprire BEFORE UPDATE OF LITM ON Vu_LINII "
                       "WHEN NEW.NDI = 2 BEGIN SELECT RAISE(ABORT, 'oprit'); END"));
    for (const bool demarcare : {false, true}) {
        EXPECT_THROW(settlement::MarcareToate(db, kPanaLa, demarcare), platform::Error);
        EXPECT_EQ(marcaje(db), "1/1=X 2/1=~");
        // A transaction left open would also enclose the next round, which uses the same
        // connection.
        EXPECT_EQ(db.transactionDepth(), 0);
    }
}

}  // namespace
