/*
 * Checks the texts that texteD394Semestru builds in memory from the company row, the partners and
 * the user's journal rows, before a file is involved. The result carries the reporting text, the
 * application's text, the totals and the payers refused for their code; with a refused payer both
 * texts stay empty. The request's fisierRaportare decides which text gets the partners' records.
 * The tests fill a SemesterCompany, build the texts through texte and compare them line by line,
 * usually past the header.
 */
#include <gtest/gtest.h>

#include "D394SemesterFixture.h"
#include "platform/db/Recordset.h"
#include "vat/declarations/D394SemesterTexts.h"

using d394semester_test::SemesterCompany;
namespace d = vat::declarations;

namespace {

// Reads the company row and works out the semester anew at each call, so changes made to the
// fixture between two calls count. The check that the journals were built is not part of this
// path: a test may switch semestrul1 without calling construieste.
d::TexteD394Semestru texte(SemesterCompany& f) {
    const platform::db::Recordset info = f.db.query(QStringLiteral("SELECT * FROM Vu_Info"));
    return d::texteD394Semestru(f.db, f.cerere, d::semestruD394(f.cerere), d::societateD394(info),
                                f.anunta());
}

// A text's lines without their CR LF; every line, the last included, must end in one.
QStringList linii(const QString& text) {
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    QStringList l = text.split(QStringLiteral("\r\n"));
    // The split leaves an empty string after the last CR LF; it is not a line of the text.
    l.removeLast();
    return l;
}

// The fixture's company as both headers write it: name, address, telephone, fax and e-mail, each
// between # signs. The comma at the end lets the next field follow directly.
const QString kIdentitate =
    QStringLiteral("#ALFA SRL#,#CJ Cluj Lunga 3 B2 7#,#0264#,#0265#,#a@b.ro#,");

}  // namespace

TEST(D394SemesterTexts, BothHeadersWithTheCompanyAndTheSemester) {
    struct Caz {
        const char* nume;
        bool semestrul1;
        std::vector<std::pair<QString, platform::Variant>> info;
        QString identitate;
    };
    // Missing parts of the address are left out together with their blank, but a missing name or
    // e-mail is written as one blank between its # signs.
    const std::vector<Caz> cazuri{
        {"semester 1", true, {}, kIdentitate},
        {"semester 2", false, {}, kIdentitate},
        {"a missing number, block and flat leave no blanks",
         true,
         {{"NR1", platform::Variant::null()}, {"BLOC1", ""}, {"AP1", platform::Variant::null()}},
         QStringLiteral("#ALFA SRL#,#CJ Cluj Lunga#,#0264#,#0265#,#a@b.ro#,")},
        {"no name, no e-mail",
         true,
         {{"DENUMIRE", platform::Variant::null()}, {"EMAIL1", ""}},
         QStringLiteral("# #,#CJ Cluj Lunga 3 B2 7#,#0264#,#0265#,# #,")},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        SemesterCompany f;
        f.cerere.semestrul1 = c.semestrul1;
        for (const auto& [coloana, valoare] : c.info) f.info(coloana, valoare);
        const d::TexteD394Semestru t = texte(f);
        const QString s = c.semestrul1 ? QStringLiteral("#S1#,") : QStringLiteral("#S2#,");
        // With no journal rows the header is the only line, and the number of partners and the
        // four totals are 0.
        EXPECT_EQ(linii(t.raportare),
                  QStringList{QStringLiteral("394,12345678,") + s + QStringLiteral("2011,") +
                              c.identitate + QStringLiteral(",##,##,##,##,##, 0, 0, 0, 0, 0")});
        EXPECT_EQ(linii(t.aplicatieMF),
                  (QStringList{QStringLiteral(" 1"),
                               QStringLiteral("2011,") + s + QStringLiteral("##,##,12345678,") +
                                   c.identitate + QStringLiteral("##,##,##,,##,##,##,##,##"),
                               QStringLiteral("STOP1")}));
        // Counts the separators apart from the values. The reporting header has 4 fields, the 5 of
        // the identity, an empty one, 5 empty pairs of # and 5 numbers, 20 in all. No value here
        // holds a comma, which would upset the count.
        EXPECT_EQ(linii(t.raportare).first().split(QLatin1Char(',')).size(), 20);
        EXPECT_EQ(linii(t.aplicatieMF).at(1).split(QLatin1Char(',')).size(), 19);
        EXPECT_TRUE(t.respinsi.empty());
    }
}

// One partner in one journal: its reporting record, or its refusal, or nothing.
TEST(D394SemesterTexts, ReportingRecordsByCodeAndAmount) {
    struct Caz {
        const char* nume;
        bool cumparare;
        platform::Variant codf;  // in the journal
        platform::Variant cod;   // of the partner, null: no partner
        platform::Variant ct;
        double baza, tva;
        QString inregistrare;  // empty: none
        bool respins;          // a payer whose code the form can't take
    };
    // Sales are rounded to whole lei, halves to even (1234.5 gives 1234, 3.5 gives 4), while
    // purchases keep the ban. A positive amount has a blank where a negative one has its minus.
    // VAT of 0.004 rounds to zero, and then the whole record is dropped. A code of one character
    // is accepted from a client and refused from a supplier. The partner's CT must be exactly
    // "RO": with "ro" the row is passed over, not refused.
    const std::vector<Caz> cazuri{
        {"a sale in whole lei, halves to even", false, "RO1111", "RO1111", "RO", 1234.5, 296.28,
         "#L#,1111,#P#, 1234, 296", false},
        {"2.5 and 3.5", false, "RO1111", "RO1111", "RO", 2.5, 3.5, "#L#,1111,#P#, 2, 4", false},
        {"a purchase to the ban", true, "RO1111", "RO1111", "RO", 1234.5, -12.3,
         "#A#,1111,#P#, 1234.5,-12.3", false},
        {"VAT below the ban is none", true, "RO1111", "RO1111", "RO", 1000, 0.004, "", false},
        {"ro and a blank", false, "ro 1234", "ro 1234", "RO", 1, 1, "#L#,1234,#P#, 1, 1", false},
        {"a lone R", false, "R1234", "R1234", "RO", 1, 1, "#L#,1234,#P#, 1, 1", false},
        {"blanks around the code", false, " RO1234 ", "RO1234", "RO", 1, 1, "#L#,1234,#P#, 1, 1",
         false},
        {"a client of one character", false, "7", "7", "RO", 1, 1, "#L#,7,#P#, 1, 1", false},
        {"a supplier of one character", true, "7", "7", "RO", 1, 1, "", true},
        {"not digits", false, "O1234", "O1234", "RO", 1, 1, "", true},
        {"a payer of 11 digits", false, "12345678901", "12345678901", "RO", 1, 1, "", true},
        {"a supplier of 11 digits", true, "12345678901", "12345678901", "RO", 1, 1, "", true},
        {"13 characters", false, "RO12345678901", "RO12345678901", "RO", 1, 1, "", true},
        {"not a payer", false, "RO1111", "RO1111", "ro", 1, 1, "", false},
        {"no partner row", false, "RO1111", platform::Variant::null(), "RO", 1, 1, "", false},
        {"no code, no partner of its name", false, platform::Variant::null(), "", "RO", 1, 1, "",
         false},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        SemesterCompany f;
        // A null code means that no partner is added; an empty string still adds one, with an
        // empty code.
        if (!c.cod.isNull()) f.partener(c.cod, c.ct);
        if (c.cumparare)
            f.cumparare("P", c.codf, c.baza, c.tva);
        else
            f.vanzare("P", c.codf, c.baza, c.tva);
        const d::TexteD394Semestru t = texte(f);
        // Fatal on purpose: the first refused payer is read below, which needs the list to hold
        // one.
        ASSERT_EQ(t.respinsi.size(), c.respins ? 1u : 0u);
        if (c.respins) {  // nothing else built
            EXPECT_EQ(t.respinsi[0].cumparare, c.cumparare);
            EXPECT_TRUE(t.raportare.isEmpty() && t.aplicatieMF.isEmpty());
            continue;
        }
        // The first line is the header, tested on its own above.
        const QStringList raportare = linii(t.raportare).mid(1);
        EXPECT_EQ(raportare,
                  c.inregistrare.isEmpty() ? QStringList() : QStringList{c.inregistrare});
    }
}

TEST(D394SemesterTexts, OnlyTheUsersRowsOfTheSemesterCount) {
    SemesterCompany f;
    f.partener("RO1111");
    // The last day of the semester belongs to it. The other rows each miss on one point: a day
    // after it, a day before it, or another user's row with a date inside it.
    f.vanzare("IN", "RO1111", 10, 1, QDate(2011, 6, 30));
    f.vanzare("JULY", "RO1111", 20, 2, QDate(2011, 7, 1));
    f.vanzare("DEC", "RO1111", 30, 3, QDate(2010, 12, 31));
    f.vanzare("BOB", "RO1111", 40, 4, QDate(2011, 3, 1), QStringLiteral("bob"));
    EXPECT_EQ(linii(texte(f).raportare).mid(1), QStringList{"#L#,1111,#IN#, 10, 1"});

    // The same rows seen from the second semester: the one of 1 July now counts and the one of 30
    // June no longer does.
    f.cerere.semestrul1 = false;
    EXPECT_EQ(linii(texte(f).raportare).mid(1), QStringList{"#L#,1111,#JULY#, 20, 2"});
}

// An hour on the last day is later than the bare date, so comparing with that date as the upper
// limit would lose the row.
TEST(D394SemesterTexts, ARowTimedOnTheSemestersLastDayCounts) {
    struct Caz {
        bool semestrul1;
        const char* data;
    };
    for (const Caz& c : {Caz{true, "2011-06-30 18:30:00"}, Caz{false, "2011-12-31 23:59:59"}}) {
        SemesterCompany f;
        f.partener("RO1111");
        f.vanzare("TIMED", "RO1111", 10, 1);
        // There is no WHERE, so every sale gets this date; the fixture holds one.
        f.db.execute(QStringLiteral("UPDATE vu_jvt_UE SET DATA = ?"),
                     {QString::fromLatin1(c.data)});
        f.cerere.semestrul1 = c.semestrul1;
        EXPECT_EQ(linii(texte(f).raportare).mid(1), QStringList{"#L#,1111,#TIMED#, 10, 1"})
            << c.data;
    }
}

TEST(D394SemesterTexts, CountAndTotalsGoIntoTheHeaderAlone) {
    SemesterCompany f;
    f.partener("RO1111");
    f.partener("RO2222");
    // The client's name contains words that look like marks for the header's values. It must come
    // through unchanged, which would fail if the totals were put in by replacing such words in the
    // whole text.
    f.vanzare("nBazaLivrari NRTERTI", "RO1111", 1234.5, 296.28);
    // each partner rounded to whole lei before it is added: 1 + 1, not 1.2
    f.cumparare("A", "RO1111", 0.6, 0.6);
    f.cumparare("B", "RO2222", 0.6, 0.6);
    const QStringList r = linii(texte(f).raportare);
    // Two partners, though three rows: RO1111 is both a client and a supplier and counts once.
    // Then come the sales, 1234 and 296, and the purchases, 2 and 2.
    EXPECT_TRUE(r.at(0).endsWith(QStringLiteral(",##, 2, 1234, 296, 2, 2")))
        << r.at(0).toStdString();
    // The rounding to whole lei for the purchase totals does not touch their records, which keep
    // 0.6.
    EXPECT_EQ(r.mid(1), (QStringList{"#L#,1111,#nBazaLivrari NRTERTI#, 1234, 296",
                                     "#A#,1111,#A#, 0.6, 0.6", "#A#,2222,#B#, 0.6, 0.6"}));
}

TEST(D394SemesterTexts, EachCodeIsListedOnce) {
    SemesterCompany f;
    f.partener("RO1111");
    // The header already contains 0264 as the telephone, so looking for the code in the text built
    // so far would wrongly take this partner as listed.
    f.partener("RO0264");  // the company's telephone number
    f.partener("RO3333", "DE");
    f.vanzare("CLIENT SI FURNIZOR", "RO1111", 10, 1);
    f.cumparare("CLIENT SI FURNIZOR", "RO1111", 5, 1);
    // The same code in small letters and under another name adds no second entry; the list keeps
    // the first name.
    f.cumparare("ALT NUME", "ro1111", 5, 1);
    f.vanzare("TELEFON", "RO0264", 10, 1);
    f.cumparare("STRAIN", "RO3333", 10, 1);
    f.cerere.fisierRaportare = false;
    const d::TexteD394Semestru t = texte(f);
    // RO1111 and RO0264; the partner whose CT is "DE" is neither counted nor listed.
    EXPECT_EQ(t.nrTerti, 2);
    // Listing a code once does not merge its amounts: the two purchases of 1111, under different
    // names, keep a line each between STOP1 and STOP2, and the sales follow.
    EXPECT_EQ(linii(t.aplicatieMF).mid(2),
              (QStringList{"1111,#CLIENT SI FURNIZOR#", "0264,#TELEFON#", "STOP1",
                           // purchases to the ban, base and VAT added before rounding
                           "1111, 6, 5, 1", "1111, 6, 5, 1", "STOP2", "1111, 11, 10, 1",
                           "0264, 11, 10, 1"}));
    EXPECT_TRUE(t.respinsi.empty());
    EXPECT_TRUE(linii(t.aplicatieMF).at(1).endsWith(QStringLiteral("##,##,##,##,##")));
}

TEST(D394SemesterTexts, MfAmountLinesToTheBan) {
    SemesterCompany f;
    f.cerere.fisierRaportare = false;
    f.partener("RO1111");
    f.vanzare("V", "RO1111", 1234.5, 296.28);
    const d::TexteD394Semestru t = texte(f);
    const QStringList l = linii(t.aplicatieMF);
    // The line keeps the ban and starts with the sum, 1234.5 + 296.28 = 1530.78, while the totals
    // below are in whole lei.
    EXPECT_EQ(l.mid(l.indexOf(QStringLiteral("STOP1")) + 1),
              (QStringList{"STOP2", "1111, 1530.78, 1234.5, 296.28"}));
    EXPECT_EQ(t.bazaLivrari, 1234);
    EXPECT_EQ(t.tvaLivrari, 296);
    EXPECT_EQ(t.bazaAchizitii, 0);
    EXPECT_EQ(linii(t.raportare).size(), 1);  // the header the file does not get
}

TEST(D394SemesterTexts, TheNoticeOfNoPurchasesOnceAndTheTextsStillBuilt) {
    SemesterCompany f;
    f.partener("RO1111");
    f.vanzare("V", "RO1111", 10, 1);
    const d::TexteD394Semestru t = texte(f);
    // The notice does not stop the work: the sale's record is still built after it.
    EXPECT_EQ(
        f.mesaje,
        QStringList{QStringLiteral("Va rog listati Jurnalul de cumparari cu TVA pe un semestru")});
    EXPECT_EQ(linii(t.raportare).mid(1), QStringList{"#L#,1111,#V#, 10, 1"});

    // One purchase in the semester is enough to silence the notice. The list is cleared first, as
    // it still holds the one from the call above.
    f.cumparare("C", "RO1111", 10, 1);
    f.mesaje.clear();
    texte(f);
    EXPECT_TRUE(f.mesaje.isEmpty());
}

TEST(D394SemesterTexts, ALineBreakOrTabInANameIsABlank) {
    SemesterCompany f;
    // CR and LF are replaced one by one, so the pair gives two blanks, as expected below.
    f.info(QStringLiteral("DENUMIRE"), QStringLiteral("ALFA\r\nSRL"));
    f.partener("RO1111");
    f.vanzare("V\tA\nB", "RO1111", 10, 1);
    for (const bool raportare : {true, false}) {
        f.cerere.fisierRaportare = raportare;
        const d::TexteD394Semestru t = texte(f);
        const QStringList text = linii(raportare ? t.raportare : t.aplicatieMF);
        EXPECT_TRUE(text.contains(raportare ? QStringLiteral("#L#,1111,#V A B#, 10, 1")
                                            : QStringLiteral("1111,#V A B#")));
        // The application's text starts with the line " 1", which puts its header at index 1.
        EXPECT_TRUE(text.at(raportare ? 0 : 1).contains(QStringLiteral(",#ALFA  SRL#,")));
        // [" 1",] the header, the record [, "STOP1", "STOP2", the amounts]
        EXPECT_EQ(text.size(), raportare ? 2 : 6);
    }
}
