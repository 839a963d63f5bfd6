/*
 * Exercises the checks a bank document must pass, from a clicked cell or typed amount up to the
 * whole document before saving, and compares messages, icon, focus and refused row. The fixture
 * holds a header and context that pass as they stand, so each case breaks just what it is about,
 * adds work rows and calls verifica(). That call reads the fixture's current header and the rows
 * in vu_Banca, so both must be set before it. Because the checks also write to the rows, some
 * tests read the table back afterwards.
 */
#include "documents/bank/Validation.h"

#include <gtest/gtest.h>

#include <functional>

#include "BankFixture.h"
#include "documents/bank/GridEntry.h"
#include "documents/bank/HeaderChoices.h"

using platform::Variant;
using namespace bank;

namespace {

// Filled by position, so the order matters. The checks match these as beginnings of an account:
// 5421 needs a partner because it starts with 542, while 6022 and 5121 start with none of them and
// need no partner.
const data::RadaciniConturi kRadacini{"4111", "401", "404", "461", "462", "542"};

// A lei document of 10.03.2026 in the company year 2026 (entries from 02.01.2026 to 31.12.2026),
// with both conversion-difference accounts named.
class Validation : public banktest::BankTest {
protected:
    Validation() { implicit(); }

    // Gives back a header and context that pass every check, so a case has to change only what it
    // tests. It leaves the rows and nr alone; whoever wants an empty document must clear those
    // separately.
    void implicit() {
        antet = {};
        context = {};
        antet.dataInr = QDate(2026, 3, 10);
        antet.jurnal = QStringLiteral("B1");
        antet.doc = QStringLiteral("OP 1");
        antet.curs = QStringLiteral("0");
        // Filled by position. The last two dates bound the entry window, which the refusal message
        // prints as 02.01.2026 - 31.12.2026.
        context.date = {QDate(2027, 1, 1), QDate(2026, 1, 1), QDate(2026, 1, 2),
                        QDate(2026, 12, 31)};
        context.radacini = kRadacini;
    }

    // Builds nothing in advance: header, context and rows are read at the moment of the call, so a
    // test can change one of them and call again.
    RefuzBanca verifica() { return verificaDocument(db, QStringLiteral("Ștefan"), antet, context); }

    // Adds a row for the same user that verifica() checks. The number is raised before use, so the
    // first row after nr = 0 gets NRLINIE 1. Without numeTert the partner name is Null, which
    // counts as missing for accounts that need one.
    void own(const QString& cont, const Variant& plata, const Variant& incasare,
             const Variant& numeTert = Variant::null()) {
        line(QStringLiteral("Ștefan"), ++nr, cont, plata, incasare, numeTert);
    }

    AntetDocument antet;
    ContextValidare context;
    int nr = 0;
};

// The part of a refusal that the message table compares. Cases built from a bare text keep the
// critical icon by default; those that test another icon pass it explicitly.
struct Mesaj {
    QString text;
    int butoane = platform::kMsgCritical;
};

// Drops the focus and the row number, which the later tests check on their own.
Mesaj din(const RefuzBanca& r) { return {r.mesaj, r.butoane}; }

// Every message of typing a line, of the header and of the save checks, exactly as shown, and
// only the first fault of a document that has several.
TEST_F(Validation, Messages) {
    const Variant null = Variant::null();
    const int info = platform::kMsgInformation;
    const RandGrila faraCont{null, null, null};
    const RandGrila cont401{QStringLiteral("401"), null, QStringLiteral("ALFA SRL")};
    struct Case {
        const char* name;
        // Run only after the header and rows are reset. The lambdas capture by reference and
        // change the fixture itself, so running one while the table is being built would disturb
        // the others.
        std::function<Mesaj()> run;
        const char* expected;
        int butoane = platform::kMsgCritical;
    };
    const Case cases[] = {
        {"partner name clicked without account",
         [&] {
             return Mesaj{clicCelula(QStringLiteral("NUMETERT"), faraCont, true, kRadacini).mesaj};
         },
         "Va rugam selectati contul !"},
        {"reference clicked on 401 without partner code",
         [&] { return Mesaj{clicCelula(QStringLiteral("MARCA"), cont401, true, kRadacini).mesaj}; },
         "Va rugam selectati tert !"},
        {"amount typed as letters", [&] { return Mesaj{refuzSuma(QStringLiteral("abc"))}; },
         "Va rugam introduceti o valoare numerica !"},
        {"amount typed as blanks", [&] { return Mesaj{refuzSuma(QStringLiteral("  "))}; },
         "Va rugam introduceti o valoare numerica !"},
        {"rate box left with letters", [&] { return Mesaj{refuzCurs(QStringLiteral("4,5a"))}; },
         "Va rugam introduceti o valoare numerica pentru curs !"},
        {"rate box left empty", [&] { return Mesaj{refuzCurs(QString())}; },
         "Va rugam introduceti o valoare numerica pentru curs !"},
        {"balance without journal",
         [&] {
             const SoldBanca s = soldBanca(QString(), antet.dataInr, false, QString());
             return Mesaj{s.refuz, s.butoane};
         },
         "Va rog selectati un jurnal", info},
        {"closed month before everything",
         [&] {
             // Two faults at once: the missing journal must stay unreported, which proves that the
             // closed month is tested first. It also shows the information icon instead of the
             // critical one.
             context.lunaInchisa = true;
             antet.jurnal.clear();
             return din(verifica());
         },
         "Inregistrarea este efectuata intr-o perioada care este inchisa", info},
        {"date outside the entry window",
         [&] {
             // The journal is cleared too, so the expected text shows that the date is tested
             // before the journal.
             antet.dataInr = QDate(2027, 2, 1);
             antet.jurnal.clear();
             return din(verifica());
         },
         "Data inregistrarii trebuie sa fie in perioada de culegere 02.01.2026 - 31.12.2026 !"},
        {"no journal and no document: the journal only",
         [&] {
             // Blanks alone count as no journal, and the missing document number behind it is not
             // reported.
             antet.jurnal = QStringLiteral("  ");
             antet.doc.clear();
             return din(verifica());
         },
         "Va rugam introduceti codul jurnal !"},
        {"no document number",
         [&] {
             antet.doc = QStringLiteral(" ");
             return din(verifica());
         },
         "Va rugam introduceti numarul documentului !"},
        {"currency document without currency",
         [&] {
             antet.valuta = true;
             // The rate is missing as well, yet the currency is asked for first.
             antet.curs.clear();
             return din(verifica());
         },
         "Va rugam selectati valuta !"},
        {"currency document without rate",
         [&] {
             antet.valuta = true;
             antet.codValuta = QStringLiteral("EUR");
             antet.curs = QStringLiteral(" ");
             return din(verifica());
         },
         "Va rugam introduceti cursul !"},
        {"currency document at rate 0",
         [&] {
             antet.valuta = true;
             antet.codValuta = QStringLiteral("EUR");
             // Zero written with decimals is a number, but counts as a missing rate, so it gets
             // the same text as a blank one. The next case, 4,9x, is not a number and gets a
             // different text.
             antet.curs = QStringLiteral("0,00");
             return din(verifica());
         },
         "Va rugam introduceti cursul !"},
        {"currency document at a rate that is no number",
         [&] {
             antet.valuta = true;
             antet.codValuta = QStringLiteral("EUR");
             antet.curs = QStringLiteral("4,9x");
             return din(verifica());
         },
         "Va rugam introduceti o valoare numerica pentru curs !"},
        {"lei document at an empty rate, no line",
         [&] {
             // A lei document is not refused for its empty rate, so the check goes on to the rows.
             // The only row belongs to bogdan, so the document has no operation of its own.
             antet.curs.clear();
             line(QStringLiteral("bogdan"), 1, QStringLiteral("5121"), 10.0, 0.0);
             return din(verifica());
         },
         "Va rugam adaugati o operatiune !"},
        {"both amounts 0",
         [&] {
             // Both rows are faulty in different ways, 0 and 0 against 5 and 5. The text about the
             // missing amount shows that the earlier row wins.
             own(QStringLiteral("5121"), 0.0, 0.0);
             own(QStringLiteral("5121"), 5.0, 5.0);
             return din(verifica());
         },
         "Va rugam adaugati o suma de platit sau incasat pentru contul 5121 !"},
        {"both amounts empty",
         [&] {
             // Null and an empty string are both taken as 0, so this row is refused just like one
             // with two zeros.
             own(QStringLiteral("5121"), null, QString());
             return din(verifica());
         },
         "Va rugam adaugati o suma de platit sau incasat pentru contul 5121 !"},
        {"two amounts after a good line",
         [&] {
             // One amount with the other empty is a good line, so the check passes it and stops at
             // the second row.
             own(QStringLiteral("6022"), 10.0, null);
             own(QStringLiteral("5121"), 5.0, 5.0);
             return din(verifica());
         },
         "Va rugam adaugati o singura suma pentru contul 5121 !"},
        {"client account without partner name",
         [&] {
             own(QStringLiteral("4111"), 0.0, 100.0, QString());
             return din(verifica());
         },
         "Pentru contul 4111 trebuie sa alegeti tert !"},
        {"treasury advance without partner name",
         [&] {
             own(QStringLiteral("5421"), 50.0, 0.0);
             return din(verifica());
         },
         "Pentru contul 5421 trebuie sa alegeti tert !"},
        {"no key account asked for up front",
         [&] {
             // Account 6022 has no partner name and still passes, since it begins with none of the
             // roots; 4111 passes because it has one.
             own(QStringLiteral("6022"), 10.0, 0.0);
             own(QStringLiteral("4111"), 0.0, 10.0, QStringLiteral("ALFA SRL"));
             return din(verifica());
         },
         ""},
        {"a document that passes",
         [&] {
             own(QStringLiteral("6022"), 10.0, 0.0);
             own(QStringLiteral("401"), 20.0, 0.0, QStringLiteral("ALFA SRL"));
             antet.valuta = true;
             antet.codValuta = QStringLiteral("EUR");
             antet.curs = QStringLiteral("4,9765");
             return din(verifica());
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what the previous case did to the header and context. Rows and numbering are
        // reset next, before the case runs.
        implicit();
        db.execute(QStringLiteral("DELETE FROM vu_Banca"));
        nr = 0;
        const Mesaj m = c.run();
        EXPECT_EQ(m.text, QString::fromUtf8(c.expected));
        // The icon means nothing when the document passes, so it is compared only for a refusal.
        if (!m.text.isEmpty()) {
            EXPECT_EQ(m.butoane, c.butoane);
        }
    }
}

// A refused row is named by its place in the grid's order and takes the focus; empty amounts met
// up to it are written as 0, the amounts of later rows and of other users stay as they were.
TEST_F(Validation, RowAtFaultAndEmptyAmounts) {
    const Variant null = Variant::null();
    // Has the same line number as the first own row and both amounts empty; if the checks ignored
    // the user, it would be refused or rewritten.
    line(QStringLiteral("bogdan"), 1, QStringLiteral("5121"), null, null);
    own(QStringLiteral("6022"), 10.0, null);
    own(QStringLiteral("4111"), QString(), 20.0, QStringLiteral("BETA SA"));
    own(QStringLiteral("401"), 30.0, null);
    own(QStringLiteral("6022"), null, null);
    RefuzBanca r = verifica();
    EXPECT_EQ(r.mesaj, "Pentru contul 401 trebuie sa alegeti tert !");
    EXPECT_EQ(r.focus, Focus::Linie);
    // Counted from 0 among the user's own rows: 6022 is 0, 4111 is 1, 401 is 2. The row's NRLINIE
    // is 3, so the two must not be mixed up.
    EXPECT_EQ(r.linie, 2);
    EXPECT_TRUE(r.randuriCitite);
    // The refused row itself already has its empty amount written as 0, while row 4, never
    // reached, keeps both empty.
    EXPECT_EQ(lines(), (QStringList{"bogdan:1:-:-", "Ștefan:1:10:0", "Ștefan:2:0:20",
                                    "Ștefan:3:30:0", "Ștefan:4:-:-"}));

    db.execute(QStringLiteral("UPDATE vu_Banca SET NUMETERT = 'ALFA SRL' WHERE NRLINIE = 3"));
    r = verifica();
    EXPECT_EQ(r.mesaj, "Va rugam adaugati o suma de platit sau incasat pentru contul 6022 !");
    EXPECT_EQ(r.linie, 3);
    EXPECT_EQ(lines().last(), "Ștefan:4:0:0");
    EXPECT_EQ(lines().first(), "bogdan:1:-:-");

    // The previous call left 0 in the row's other amount, so a single amount of 5 makes it valid.
    db.execute(QStringLiteral("UPDATE vu_Banca SET INCASARE = 5 WHERE NRLINIE = 4"));
    r = verifica();
    EXPECT_TRUE(r.valid()) << r.mesaj.toStdString();
    EXPECT_FALSE(r.randuriCitite);
}

// The focus of the header's refusals.
TEST_F(Validation, FocusAndFollowUp) {
    // Inside the company year but one day before the entry window opens on 02.01.2026.
    antet.dataInr = QDate(2026, 1, 1);
    EXPECT_EQ(verifica().focus, Focus::DataInr);
    implicit();
    antet.doc.clear();
    EXPECT_EQ(verifica().focus, Focus::Document);
    implicit();
    antet.valuta = true;
    antet.codValuta = QStringLiteral("EUR");
    antet.curs = QStringLiteral("abc");
    EXPECT_EQ(verifica().focus, Focus::Curs);
}

// A failure writing a row's amount is returned in the checks' error form; nothing is written.
TEST_F(Validation, FailureIsReturned) {
    own(QStringLiteral("6022"), 10.0, 0.0);
    // The first row has no empty amount; this one does, so checking it needs an UPDATE, which the
    // trigger below refuses.
    own(QStringLiteral("6022"), Variant::null(), 5.0);
    db.execute(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE UPDATE ON vu_Banca BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END"));
    const RefuzBanca r = verifica();
    EXPECT_EQ(r.titlu, "EsteInregistrareaValida");
    EXPECT_TRUE(r.mesaj.contains(QStringLiteral("refused"))) << r.mesaj.toStdString();
    EXPECT_TRUE(r.mesaj.endsWith(QStringLiteral("\nProcedura: EsteInregistrareaValida Linia: 70")))
        << r.mesaj.toStdString();
    EXPECT_EQ(lines(), (QStringList{"Ștefan:1:10:0", "Ștefan:2:-:5"}));
}

}  // namespace
