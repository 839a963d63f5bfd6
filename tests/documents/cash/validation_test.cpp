/*
 * Runs verificaDocument on a document header and validation context held in memory and on work
 * rows stored in vu_Casa. Every test starts from a header that passes, then spoils a field or
 * inserts rows, calls the check and compares the refusal it returns. The check also writes to the
 * table, replacing empty amounts with 0, so two tests dump the rows afterwards to see what it
 * changed and what it left alone. Rows stay in the table between calls, so a test that loops over
 * cases has to empty it before each one.
 */
#include "documents/cash/Validation.h"

#include <gtest/gtest.h>

#include <functional>

#include "CashPostingFixture.h"
#include "support/LoggedInCompany.h"

using platform::Variant;
using namespace cash;

namespace {

// A lei document of 10.03.2026 in the company year 2026 (entries from 02.01.2026 to 31.12.2026),
// the roots 4111/401/404/461/462/542.
class CashValidation : public ::testing::Test {
protected:
    CashValidation() { implicit(); }

    void implicit() {
        // Both structs are replaced whole, so a closed month, a currency flag or a currency code
        // set by an earlier case cannot leak into the next.
        antet = {};
        context = {};
        antet.dataInr = QDate(2026, 3, 10);
        antet.jurnal = QStringLiteral("JC");
        antet.doc = QStringLiteral("C 1");
        // A lei document passes with rate 0, and the case "currency document at rate 0" relies on
        // this value: it switches to currency and leaves the rate as it is here.
        antet.curs = QStringLiteral("0");
        // The last two dates are the bounds that the period message prints, 02.01.2026 -
        // 31.12.2026.
        context.date = {QDate(2027, 1, 1), QDate(2026, 1, 1), QDate(2026, 1, 2),
                        QDate(2026, 12, 31)};
        context.radacini = {"4111", "401", "404", "461", "462", "542"};
    }

    // Takes antet and context as they stand at the moment of the call. It can change vu_Casa, so a
    // second call may see other amounts than the first.
    RefuzCasa verifica() { return verificaDocument(db, cashpost_test::kUser, antet, context); }

    // A work row as the grid leaves it, LINREF `linRef`.
    void rand(const QString& cont, const Variant& plata, const Variant& incasare,
              const Variant& numeTert = Variant::null(), long linRef = 1,
              const QString& user = cashpost_test::kUser) {
        // NRLINIE comes from one counter shared by all users: a row for another user inserted
        // first takes 1, and the tested user's rows then start at 2.
        db.execute(QStringLiteral("INSERT INTO vu_Casa (NRLINIE, CONT, NUMETERT, PLATA, INCASARE, "
                                  "LINREF, UserName) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                   {++nr, cont, numeTert, plata, incasare, static_cast<long long>(linRef), user});
    }

    // Every work row, "user:NRLINIE:PLATA:INCASARE" by ID, Null as "-".
    QString randuri() {
        // Without ifnull a Null amount would turn the whole concatenated text into Null, and
        // group_concat would silently skip that row. The dash also keeps an untouched Null apart
        // from a written 0.0.
        return db
            .scalar(QStringLiteral("SELECT group_concat(t, ' ') FROM (SELECT UserName || ':' || "
                                   "NRLINIE || ':' || ifnull(PLATA, '-') || ':' || "
                                   "ifnull(INCASARE, '-') AS t FROM vu_Casa ORDER BY ID)"))
            .toText();
    }

    // Must be declared before db, which opens the file at this company's path; in reverse order at
    // the end, the connection closes first.
    testsupport::LoggedInCompany login{cashpost_test::kUser};
    platform::db::Connection db{login.company.path()};
    AntetDocument antet;
    ContextValidare context;
    int nr = 0;
};

// Every message of the save checks, exactly as shown with its icon and focus, and only the
// first fault of a document that has several.
TEST_F(CashValidation, Messages) {
    const Variant null = Variant::null();
    const int info = platform::kMsgInformation;
    const int critic = platform::kMsgCritical;
    struct Caz {
        const char* nume;
        std::function<void()> pregateste;
        const char* mesaj;
        int butoane = platform::kMsgCritical;
        Focus focus = Focus::Niciunul;
    };
    // A case that leaves out the last two fields expects the critical icon and no focus. The
    // lambdas capture by reference and act only when the loop calls them, after the reset.
    const Caz cazuri[] = {
        {"closed month before everything",
         [&] {
             // The journal is cleared too, so the month's message proves that the month is checked
             // before the journal.
             context.lunaInchisa = true;
             antet.jurnal.clear();
         },
         "Inregistrarea este efectuata intr-o perioada care este inchisa", info},
        {"date outside the entry period",
         [&] {
             antet.dataInr = QDate(2027, 2, 1);
             antet.jurnal.clear();
         },
         "Data inregistrarii trebuie sa fie in perioada de culegere 02.01.2026 - 31.12.2026 !",
         critic, Focus::DataInr},
        {"no journal and no document: the journal only",
         [&] {
             antet.jurnal = QStringLiteral("  ");
             antet.doc.clear();
         },
         "Va rugam introduceti codul jurnal !"},
        {"document number of blanks", [&] { antet.doc = QStringLiteral("  "); },
         "Va rugam introduceti numarul documentului !", critic, Focus::Document},
        {"currency document without currency",
         [&] {
             // Currency and rate are both missing here; the message about the currency shows that
             // it is checked first.
             antet.valuta = true;
             antet.curs.clear();
         },
         "Va rugam selectati valuta !"},
        {"currency document at rate 0",
         [&] {
             antet.valuta = true;
             antet.codValuta = QStringLiteral("EUR");
         },
         "Va rugam introduceti cursul !", critic, Focus::Curs},
        {"currency document with an empty rate",
         [&] {
             antet.valuta = true;
             antet.codValuta = QStringLiteral("EUR");
             antet.curs = QStringLiteral(" ");
         },
         "Va rugam introduceti cursul !", critic, Focus::Curs},
        {"lei document with empty hidden boxes, another user's rows only",
         [&] {
             // The empty rate is accepted because the document is in lei, and the only row belongs
             // to another user, so the document counts as having no rows.
             antet.curs.clear();
             rand(QStringLiteral("5311"), 10.0, 0.0, null, 1, QStringLiteral("bogdan"));
         },
         "Nu exista inregistrari !"},
        {"no amount, the first row in the grid's order named",
         [&] {
             // The row for 6022 is inserted first but has LINREF 2, while 628 has LINREF 1 and is
             // read first. In insertion order the refusal would be about the two amounts of 6022.
             rand(QStringLiteral("6022"), 5.0, 5.0, null, 2);
             rand(QStringLiteral("628"), 0.0, 0.0, null, 1);
         },
         "Va rugam adaugati o suma de platit sau incasat pentru contul 628 !", critic,
         Focus::Linie},
        {"two amounts after a good row",
         [&] {
             rand(QStringLiteral("6022"), 10.0, null);
             rand(QStringLiteral("628"), 5.0, 5.0);
         },
         "Va rugam adaugati o singura suma pentru contul 628 !", critic, Focus::Linie},
        {"client account without partner",
         [&] { rand(QStringLiteral("4111"), 0.0, 100.0, QString()); },
         "Pentru contul 4111 trebuie sa alegeti tert !", critic, Focus::Linie},
        {"a document that passes",
         [&] {
             // 5421 passes without a partner although 542 is among the roots, and the rate is
             // typed with a decimal comma.
             rand(QStringLiteral("5421"), 10.0, 0.0);
             rand(QStringLiteral("401"), 20.0, 0.0, QStringLiteral("ALFA SRL"));
             antet.valuta = true;
             antet.codValuta = QStringLiteral("EUR");
             antet.curs = QStringLiteral("4,9765");
         },
         ""},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        // The reset, the emptied table and the restarted counter must all come before pregateste,
        // which builds its fault on top of them.
        implicit();
        db.execute(QStringLiteral("DELETE FROM vu_Casa"));
        nr = 0;
        c.pregateste();
        const RefuzCasa r = verifica();
        EXPECT_EQ(r.mesaj, QString::fromUtf8(c.mesaj));
        EXPECT_EQ(r.focus, c.focus);
        EXPECT_TRUE(r.titlu.isEmpty());
        // The passing case still carries the default critical icon in its table entry, so icons
        // are compared for refusals only.
        if (!r.valid()) {
            EXPECT_EQ(r.butoane, c.butoane);
        }
    }
}

// The accounts that need a partner: the first two characters of the clients', suppliers' and
// fixed-asset suppliers' roots, the whole sundry debtors' and creditors' roots; not the advances
// to personnel; an empty root makes every account a partner account.
TEST_F(CashValidation, PartnerAccounts) {
    struct Caz {
        const char* cont;
        bool cuTert;
    };
    // Root 4111 counts as "41", so 418 needs a partner; 401 counts as "40", so 4091 does too. Root
    // 461 is matched whole: 4611 begins with it, while 46 and 467 do not.
    const Caz cazuri[] = {{"418", true},   {"4091", true}, {"401", true},  {"404", true},
                          {"4611", true},  {"46", false},  {"462", true},  {"4621", true},
                          {"5421", false}, {"467", false}, {"5311", false}};
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.cont);
        db.execute(QStringLiteral("DELETE FROM vu_Casa"));
        rand(QString::fromUtf8(c.cont), 1.0, 0.0);
        // The row has one amount and no partner, so a refusal can come only from the partner rule.
        EXPECT_EQ(verifica().valid(), !c.cuTert);
    }
    // Each account number begins with an empty text, so 5311, accepted in the loop above, is now
    // refused.
    context.radacini.debitori.clear();
    db.execute(QStringLiteral("DELETE FROM vu_Casa"));
    rand(QStringLiteral("5311"), 1.0, 0.0);
    EXPECT_EQ(verifica().mesaj, "Pentru contul 5311 trebuie sa alegeti tert !");
}

// An empty amount is written as 0 and the checks go on with it; rows after the one refused and
// other users' rows stay as they were.
TEST_F(CashValidation, EmptyAmountsCountAsZero) {
    const Variant null = Variant::null();
    rand(QStringLiteral("6022"), null, 10.0, null, 1, QStringLiteral("bogdan"));
    rand(QStringLiteral("6022"), QString(), 10.0);
    rand(QStringLiteral("401"), 30.0, null, QStringLiteral("ALFA SRL"));
    rand(QStringLiteral("628"), null, null);
    rand(QStringLiteral("628"), null, null);
    RefuzCasa r = verifica();
    EXPECT_EQ(r.mesaj, "Va rugam adaugati o suma de platit sau incasat pentru contul 628 !");
    EXPECT_EQ(r.linie, 2);
    EXPECT_TRUE(r.randuriCitite);
    EXPECT_EQ(randuri(),
              "bogdan:1:-:10.0 Ștefan:2:0.0:10.0 Ștefan:3:30.0:0.0 Ștefan:4:0.0:0.0 "
              "Ștefan:5:-:-");

    db.execute(QStringLiteral("UPDATE vu_Casa SET INCASARE = 5 WHERE CONT = '628'"));
    r = verifica();
    EXPECT_TRUE(r.valid()) << r.mesaj.toStdString();
    EXPECT_TRUE(r.randuriCitite);
    EXPECT_EQ(randuri(),
              "bogdan:1:-:10.0 Ștefan:2:0.0:10.0 Ștefan:3:30.0:0.0 Ștefan:4:0.0:5.0 "
              "Ștefan:5:0.0:5.0");
    // With no empty amount left to replace, the flag stays false, unlike after the two calls that
    // wrote zeros.
    EXPECT_FALSE(verifica().randuriCitite);
}

// A failure writing a row's amount is returned in the checks' error form; nothing is written.
TEST_F(CashValidation, FailureIsReturned) {
    rand(QStringLiteral("6022"), 10.0, 0.0);
    rand(QStringLiteral("6022"), Variant::null(), 5.0);
    // The trigger stops updates only. The second row's Null PLATA forces the check to write a 0,
    // which raises the error.
    db.execute(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE UPDATE ON vu_Casa BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END"));
    const RefuzCasa r = verifica();
    EXPECT_TRUE(r.titlu.isEmpty());
    EXPECT_EQ(r.butoane, platform::kMsgCritical);
    EXPECT_TRUE(r.mesaj.contains(QStringLiteral("refused"))) << r.mesaj.toStdString();
    EXPECT_TRUE(r.mesaj.endsWith(QStringLiteral("\nProcedura: EsteInregistrareaValida Linia: 70")))
        << r.mesaj.toStdString();
    // The aborted update leaves the Null in place, shown as a dash.
    EXPECT_EQ(randuri(), "Ștefan:1:10.0:0.0 Ștefan:2:-:5.0");
}

}  // namespace
