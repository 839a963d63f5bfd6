/*
 * Checks what the D394 declaration is made of before it is written to files: the period's values,
 * the refusals, the cleaning of codes, and the grouping of journal rows into records. Tests on
 * D394Company put rows with chosen columns straight into the journals, while those on VatCompany
 * post accounting notes and let construieste make the rows, so they cover the way from note to
 * record. Both then ask inregistrariD394 for one user and period. Records are compared as text in
 * a fixed order: "c" or "v" for purchase or sale, then type, code, name, documents, base and VAT.
 * Payers whose code can't be declared come back apart, in respinsi.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/Error.h"
#include "vat/declarations/D394Fixture.h"
#include "vat/declarations/D394Partners.h"
#include "vat/declarations/D394Period.h"
#include "vat/declarations/D394Refusals.h"
#include "vat/declarations/D394Xml.h"
#include "vat/journals/VatFixture.h"

using d394_test::D394Company;
using d394_test::RandJurnal;
using d394_test::text;
using platform::Variant;
namespace d = vat::declarations;

namespace {

// A request that has every declarant field filled in, so a test changes just what it is about. The
// fiscal year is the calendar year of the start date, even where the period ends in the next one.
d::CerereD394 cerere(const QDate& dela, const QDate& panaLa) {
    d::CerereD394 c;
    c.dela = dela;
    c.panaLa = panaLa;
    c.nume = QStringLiteral("Popescu");
    c.prenume = QStringLiteral("Ion");
    c.functie = QStringLiteral("Administrator");
    c.inceputExercitiu = QDate(dela.year(), 1, 1);
    c.sfarsitExercitiu = QDate(dela.year(), 12, 31);
    return c;
}

// A plain row with 10 of base and 1.9 of VAT, for cases where the amounts don't matter; one such
// row reads "1|10|1.9" in the expected records.
const std::vector<std::pair<QString, double>> kObisnuit{{QStringLiteral("COL6"), 10},
                                                        {QStringLiteral("COL7"), 1.9}};

}  // namespace

TEST(D394Period, ValuesFromTheEndDateAndTheMonthCount) {
    struct Caz {
        const char* nume;
        QDate dela, panaLa;
        const char *luna, *an, *tip;
        // End month less start month plus one, the years left out: November to January gives 1 -
        // 11 + 1 = -9, and January to the next January 1 - 1 + 1 = 1, which is why the latter is
        // typed "L" like a single month.
        int luni;
    };
    // Type follows from the month count: 1 is "L", 3 "T", 6 "S", 12 "A"; the other counts here, 2
    // and -9, leave it empty. Month and year are those of the end date, so November 2024 to
    // January 2025 is "01" of "2025".
    const Caz cazuri[] = {
        {"quarter", {2024, 4, 1}, {2024, 6, 30}, "06", "2024", "T", 3},
        {"half year", {2024, 1, 1}, {2024, 6, 30}, "06", "2024", "S", 6},
        {"month", {2024, 6, 1}, {2024, 6, 30}, "06", "2024", "L", 1},
        {"calendar year", {2024, 1, 1}, {2024, 12, 31}, "12", "2024", "A", 12},
        {"two months", {2024, 6, 1}, {2024, 7, 31}, "07", "2024", "", 2},
        {"November to January", {2024, 11, 1}, {2025, 1, 31}, "01", "2025", "", -9},
        {"January to next January", {2024, 1, 1}, {2025, 1, 31}, "01", "2025", "L", 1},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        const d::PerioadaD394 p = d::perioadaD394(cerere(c.dela, c.panaLa));
        EXPECT_EQ(p.luna, QLatin1String(c.luna));
        EXPECT_EQ(p.an, QLatin1String(c.an));
        EXPECT_EQ(p.tip, QLatin1String(c.tip));
        EXPECT_EQ(p.luni, c.luni);
    }

    // A fiscal year ending in June 2025 declares September 2024 in 2024.
    d::CerereD394 septembrie = cerere({2024, 9, 1}, {2024, 9, 30});
    // The fiscal year is set to end in another year than the period, so the check would fail if
    // the year came from sfarsitExercitiu.
    septembrie.inceputExercitiu = QDate(2024, 7, 1);
    septembrie.sfarsitExercitiu = QDate(2025, 6, 30);
    EXPECT_EQ(d::perioadaD394(septembrie).an, QStringLiteral("2024"));
}

TEST(D394Period, RefusalsDatesFirstThenTheDeclarantInOrder) {
    struct Caz {
        QDate dela, panaLa;
        const char *nume, *prenume, *functie, *refuz;
    };
    const QDate dec2011(2011, 12, 31);
    // Several cases break more than one rule, to fix which is reported: the order of the dates,
    // then the 2012 limit, then Nume, Prenume and Functie. The first case breaks all of them and
    // gets the message about the order. A period of one day passes, as does a start on 1 January
    // 2012, and a single blank counts as a completed field.
    const Caz cazuri[] = {
        {dec2011,
         {2011, 11, 30},
         "",
         "",
         "",
         "Data de inceput trebuie sa fie mai mica ca cea de sfarsit"},
        {dec2011, {2012, 1, 31}, "", "", "", "Data de inceput trebuie sa fie mai mare de 2012"},
        {{2012, 1, 1}, {2012, 1, 1}, "", "", "", "Va rog completati Nume declarant"},
        {{2012, 1, 1},
         {2011, 1, 1},
         "N",
         "P",
         "F",
         "Data de inceput trebuie sa fie mai mica ca cea de sfarsit"},
        {{2024, 1, 1}, {2024, 3, 31}, "N", "", "", "Va rog completati Prenume declarant"},
        {{2024, 1, 1}, {2024, 3, 31}, "N", "P", "", "Va rog completati Functie declarant"},
        {{2024, 1, 1}, {2024, 3, 31}, " ", " ", " ", ""},
        {{2024, 2, 1},
         {2024, 1, 31},
         " ",
         " ",
         " ",
         "Data de inceput trebuie sa fie mai mica ca cea de sfarsit"},
    };
    for (const Caz& c : cazuri) {
        // The helper's declarant is overwritten whole, because its filled-in names would hide the
        // refusals for empty ones.
        d::CerereD394 r = cerere(c.dela, c.panaLa);
        r.nume = QString::fromUtf8(c.nume);
        r.prenume = QString::fromUtf8(c.prenume);
        r.functie = QString::fromUtf8(c.functie);
        EXPECT_EQ(d::refuzD394(r), QString::fromUtf8(c.refuz))
            << c.dela.toString(Qt::ISODate).toStdString() << " " << c.nume << c.prenume
            << c.functie;
    }
}

TEST(D394Partners, CompanyCodeLosesRoOnlyWhenPresent) {
    // Blanks and letter case don't matter, but both letters of the prefix must be there: "R1234"
    // stays whole, whereas codPartenerD394 below makes "1234" of the same code.
    const std::pair<Variant, const char*> cazuri[] = {
        {QStringLiteral("RO12345678"), "12345678"}, {QStringLiteral("12345678"), "12345678"},
        {QStringLiteral("ro 1234"), "1234"},        {QStringLiteral(" Ro  99 "), "99"},
        {QStringLiteral("R1234"), "R1234"},
    };
    for (const auto& [cod, cui] : cazuri)
        EXPECT_EQ(d::cuiSocietate(cod), QLatin1String(cui)) << cod.toText().toStdString();

    // A bare prefix is the same as no code: what is left after it is empty, and the call throws
    // the error for Null instead of returning an empty string.
    for (const Variant& gol : {Variant::null(), Variant(QString()), Variant(QStringLiteral("RO")),
                               Variant(QStringLiteral(" ro  "))}) {
        try {
            d::cuiSocietate(gol);
            ADD_FAILURE() << "no error for " << gol.textOrEmpty().toStdString();
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), platform::kErrInvalidUseOfNull);
        }
    }
}

TEST(D394Partners, PartnerCodeLosesOneROrAnRThenAnO) {
    // The O goes only after a removed R, and one R at most is removed: "RRO1" loses its first R,
    // meets another R instead of an O and stops at "RO1". The prefix is looked for before
    // trimming, so " RO123" keeps its letters and loses just the blank. A code of "R" alone ends
    // up empty, which callers must expect.
    const std::pair<const char*, const char*> cazuri[] = {
        {"RO12345678", "12345678"}, {"ro 1234", "1234"}, {"R1234", "1234"},
        {"O1234", "O1234"},         {"RRO1", "RO1"},     {"rO  5", "5"},
        {" RO123", "RO123"},        {"R", ""},
    };
    for (const auto& [cod, partener] : cazuri)
        EXPECT_EQ(d::codPartenerD394(QLatin1String(cod)), QLatin1String(partener)) << cod;
}

TEST(D394Partners, VatPayerByTrimmedCodeWithoutRegardToCase) {
    D394Company f;
    f.partener(1, QStringLiteral("P1"), QStringLiteral("1"));
    // The last argument is the partner's CT. It is trimmed and its first two characters decide, so
    // "  RO" and "ROxx" make a payer; lower-case "ro", blanks, Null and "DE" do not.
    f.partener(2, QStringLiteral("P2"), QStringLiteral("2"), QStringLiteral("  RO"));
    f.partener(3, QStringLiteral("P3"), QStringLiteral("3"), QStringLiteral("ROxx"));
    f.partener(4, QStringLiteral("P4"), QStringLiteral("4"), QStringLiteral("ro"));
    f.partener(5, QStringLiteral("P5"), QStringLiteral("5"), QStringLiteral("  "));
    f.partener(6, QStringLiteral("P6"), QStringLiteral("6"), Variant::null());
    f.partener(7, QStringLiteral("P7"), QStringLiteral("RO123"));
    // Trimming is done on the stored side alone: "456" finds this partner, but a search for " 456"
    // does not. Letter case is ignored on both, as "ro123" shows for P7.
    f.partener(8, QStringLiteral("P8"), QStringLiteral(" 456 "));
    // The apostrophe checks that a code is handled as data and doesn't break the lookup.
    f.partener(9, QStringLiteral("P9"), QStringLiteral("12'3"));
    // Stored before COD 10 on purpose: were the order of insertion to decide, "777" would come out
    // as no payer. For "888" the lower COD is the payer, so that answer is true as well.
    f.partener(11, QStringLiteral("P11"), QStringLiteral("777"), QStringLiteral("DE"));
    f.partener(10, QStringLiteral("P10"), QStringLiteral("777"));  // the lowest COD decides
    f.partener(12, QStringLiteral("P12"), QStringLiteral("888"));
    f.partener(13, QStringLiteral("P13"), QStringLiteral("888"), QStringLiteral("DE"));
    // A partner with a Null code must not turn the empty code into a payer's; "" is expected to be
    // false below.
    f.partener(14, QStringLiteral("P14"), Variant::null());
    const d::PlatitoriTVA p(f.db);

    const std::pair<const char*, bool> cazuri[] = {
        {"1", true},    {"2", true},     {"3", true},     {"4", false},   {"5", false},
        {"6", false},   {"ro123", true}, {"RO123", true}, {"456", true},  {" 456", false},
        {"12'3", true}, {"777", true},   {"888", true},   {"999", false}, {"", false},
    };
    for (const auto& [cod, platitor] : cazuri)
        EXPECT_EQ(p.platitor(QLatin1String(cod)), platitor) << cod;
}

TEST(D394Records, UserRowsOfThePeriodByPartnerPurchasesFirst) {
    D394Company f;
    int cod = 0;
    // Partners get COD 1 to 16 in this order. The codes are written in different ways because a
    // journal row has to find its partner by code before it can be declared.
    for (const char* cf :
         {"RO12345678", "RO 1234", "R1234", "O1234", "12345678901", "RO1234567", "R5", "RO222",
          "RO333", "RO444", "RO555", "RO 777", "RO777", "RO666", "RO999", "R"}) {
        ++cod;
        f.partener(cod, QStringLiteral("Partener %1").arg(cod), QString::fromLatin1(cf));
    }
    f.partener(++cod, QStringLiteral("Strain"), QStringLiteral("RO4321"), QStringLiteral("DE"));

    const auto cumparare = [&f](const char* nume, const char* codf,
                                std::vector<std::pair<QString, double>> sume = kObisnuit) {
        f.cumparare({QString::fromUtf8(nume), QString::fromUtf8(codf), std::move(sume)});
    };
    // Alfa's three rows add up to one record: 100 + 50 + 40 = 190 of base and 19 + 9.5 + 7.6 =
    // 36.1 of VAT. Each uses another pair of columns, and two of them lie on the first and the
    // last day of June, so both ends of the period are included. "ANA" shows that the user is
    // compared without regard to case.
    cumparare("Alfa", "RO12345678", {{"COL6", 100}, {"COL7", 19}});
    f.cumparare({"Alfa", "RO12345678", {{"COL8", 50}, {"COL9", 9.5}}, {2024, 6, 30}, "ANA"});
    f.cumparare({"Alfa", "RO12345678", {{"COL12", 40}, {"COL13", 7.6}}, {2024, 6, 1}});
    // One day before the period, one day after it, and another user's row: none may add to Alfa's
    // three documents.
    f.cumparare({"Alfa", "RO12345678", kObisnuit, {2024, 5, 31}});
    f.cumparare({"Alfa", "RO12345678", kObisnuit, {2024, 7, 1}});
    f.cumparare({"Alfa", "RO12345678", kObisnuit, {2024, 6, 15}, "dan"});
    cumparare("Alfa", "RO12345678", {{"COL6", 500}, {"COL16", 3}});  // carries no VAT
    // Beta and Gama both come down to code 1234 but stay two records, since the name is part of
    // the grouping.
    cumparare("Beta", "ro 1234");
    cumparare("Gama", "R1234");
    cumparare("Delta", "O1234");
    cumparare("Epsilon", "12345678901");
    cumparare("Zeta", "RO1234567    ");  // 13 characters as stored
    // A purchase from a one-digit code is refused, while the sale to the same Eta further down is
    // declared: purchases need 2 to 10 digits, sales take 1 to 10.
    cumparare("Eta", "R5");
    // Theta and Strain are in neither list: a partner that is no VAT payer is passed over
    // silently, not refused.
    cumparare("Theta", "RO99999");  // no partner has it
    cumparare("Strain", "RO4321");  // not a VAT payer
    // Amounts in COL31 and COL32 make the row a "C" record, and the whole row goes there: 100 + 50
    // = 150 and 19 + 9.5 = 28.5.
    cumparare("Iota", "RO222", {{"COL6", 100}, {"COL7", 19}, {"COL31", 50}, {"COL32", 9.5}});
    // Amounts are rounded after adding: 0.004 twice is 0.008, giving 0.01, and 0.006 twice is
    // 0.012, giving 0.01. Rounded row by row they would be 0 and 0.02. The third row's VAT rounds
    // to zero, so its base of 5 and its document are left out.
    cumparare("Kappa", "RO333", {{"COL6", 0.004}, {"COL7", 0.006}});
    cumparare("Kappa", "RO333", {{"COL6", 0.004}, {"COL7", 0.006}});
    cumparare("Kappa", "RO333", {{"COL6", 5}, {"COL7", 0.004}});  // no VAT in bani
    // Both sums are exactly 0.125, which a double holds without error, and the expected 0.12 shows
    // that a half is rounded to the even digit; rounding up would give 0.13.
    cumparare("Lambda", "RO444", {{"COL6", 0.0625}, {"COL11", 0.0625}});
    cumparare("Lambda", "RO444", {{"COL10", 0.0625}, {"COL15", 0.0625}});
    // Names and codes that differ only in letter case are one partner, here with 2 documents and
    // 20 of base.
    cumparare("Mu", "RO555");
    cumparare("MU", "ro555");
    // Same name and same final code 777, yet two records are expected: the grouping uses the code
    // as stored, where the inner blank makes a difference.
    cumparare("Nu", "RO777");
    cumparare("Nu", "RO 777");
    // An empty name is declared as "0", and this record sorts before the named ones.
    cumparare("", "RO666");
    // A row with a Null name or a Null code appears in neither list here, although Alfa's code is
    // a payer's. No partner is stored with a Null code in this test; where one is, as in
    // APayerWithoutAUsableCodeIsRefusedWhateverItsCode, the row is refused.
    f.cumparare({Variant::null(), "RO12345678", kObisnuit});
    f.cumparare({"Omicron", Variant::null(), kObisnuit});

    const auto vanzare = [&f](const char* nume, const char* codf,
                              std::vector<std::pair<QString, double>> sume = kObisnuit) {
        f.vanzare({QString::fromUtf8(nume), QString::fromUtf8(codf), std::move(sume)});
    };
    // The 1,000 in COL11 does not enter a sale's amounts: the record has 200 and 38.
    vanzare("Alfa", "RO12345678", {{"COL6", 200}, {"COL7", 38}, {"COL11", 1000}});
    vanzare("Eta", "R5");
    // With an amount in COL10 the sale is of type "V", and its VAT is what TOTAL holds above the
    // base: 119 - 100 = 19.
    vanzare("Pi", "RO999", {{"TOTAL", 119}, {"COL10", 100}});
    // Nothing is left of "R" once its prefix is taken off, so this payer is refused, and named
    // with the code as stored.
    vanzare("Rho", "R");
    vanzare("Sigma", "RO222", {{"COL6", 100}, {"COL11", 19}});  // carries no VAT
    f.vanzare({"Alfa", "RO12345678", kObisnuit, {2024, 6, 15}, "dan"});

    const d::InregistrariD394 r =
        d::inregistrariD394(f.db, QStringLiteral("ana"), {2024, 6, 1}, {2024, 6, 30});
    // Purchases come before sales, and each group goes by name, not by code. The comparison is of
    // whole lists, so a change of sorting fails here too.
    EXPECT_EQ(text(r.inregistrari),
              QStringList(
                  {"c A|666|0|1|10|1.9", "c A|12345678|Alfa|3|190|36.1", "c A|1234|Beta|1|10|1.9",
                   "c A|1234|Gama|1|10|1.9", "c C|222|Iota|1|150|28.5", "c A|333|Kappa|2|0.01|0.01",
                   "c A|444|Lambda|2|0.12|0.12", "c A|555|MU|2|20|3.8", "c A|777|Nu|1|10|1.9",
                   "c A|777|Nu|1|10|1.9", "c A|1234567|Zeta|1|10|1.9", "v L|12345678|Alfa|1|200|38",
                   "v L|5|Eta|1|10|1.9", "v V|999|Pi|1|100|19"}));
    // Payers whose code is not 1 to 10 digits (purchases 2 to 10) are named, not left out.
    QStringList respinsi;
    for (const d::PartenerRespinsD394& p : r.respinsi)
        respinsi << QStringLiteral("%1 %2|%3|%4")
                        .arg(p.cumparare ? QLatin1Char('c') : QLatin1Char('v'))
                        .arg(p.nume, p.cod.toText())
                        .arg(p.documente);
    EXPECT_EQ(respinsi, QStringList({"c Delta|O1234|1", "c Epsilon|12345678901|1", "c Eta|R5|1",
                                     "v Rho|R|1"}));
    // "dan" has rows in June but none in these days; a period without rows gives two empty lists
    // and no error.
    const d::InregistrariD394 goale =
        d::inregistrariD394(f.db, QStringLiteral("dan"), {2024, 7, 2}, {2024, 7, 31});
    EXPECT_TRUE(goale.inregistrari.empty() && goale.respinsi.empty());
}

// May: client 10 buys goods at the standard rate and, through the journal of reverse-charge
// sales, goods under reverse charge; supplier 20 sells both ways too; client 30 buys under
// reverse charge only. Each kind of a partner's rows is a record of its own, ordinary first (a
// reverse-charge amount below the ban leaves a row ordinary), and the XML summary adds each
// type's records.
TEST(D394Records, APartnersOrdinaryAndReverseChargeRowsAreRecordsOfTheirOwn) {
    D394Company f;
    f.partener(10, QStringLiteral("Zece"), QStringLiteral("RO10"));
    f.partener(20, QStringLiteral("Douazeci"), QStringLiteral("RO20"));
    f.partener(30, QStringLiteral("Treizeci"), QStringLiteral("RO30"));
    const QDate mai(2024, 5, 20);
    // Zece's ordinary record takes this row and the third: 10000 + 5000 + 4245.99 = 19245.99 of
    // base, 1900 + 950 = 2850 of VAT. COL8 adds to the base though it brings no VAT.
    f.vanzare({"Zece", "RO10", {{"COL6", 10000}, {"COL7", 1900}}, mai});
    // TOTAL equals COL10, so the VAT is 0; a sale under reverse charge is declared all the same,
    // unlike an ordinary row without VAT.
    f.vanzare({"Zece", "RO10", {{"TOTAL", 4000}, {"COL10", 4000}}, mai});
    f.vanzare({"Zece", "RO10", {{"COL6", 5000}, {"COL7", 950}, {"COL8", 4245.99}}, mai});
    f.vanzare({"Treizeci", "RO30", {{"TOTAL", 700}, {"COL10", 700}}, mai});
    f.cumparare({"Douazeci", "RO20", {{"COL31", 2000}, {"COL32", 380}}, mai});
    f.cumparare({"Douazeci", "RO20", {{"COL6", 1000}, {"COL7", 190}}, mai});
    // The 0.004 in COL31 rounds to zero, so the row joins the ordinary purchase: 1000 + 100 = 1100
    // and 190 + 9 = 199.
    f.cumparare({"Douazeci", "RO20", {{"COL8", 100}, {"COL9", 9}, {"COL31", 0.004}}, mai});

    d::DeclaratieD394 dec;
    dec.inregistrari =
        d::inregistrariD394(f.db, QStringLiteral("ana"), {2024, 5, 1}, {2024, 5, 31}).inregistrari;
    EXPECT_EQ(text(dec.inregistrari),
              QStringList({"c A|20|Douazeci|2|1100|199", "c C|20|Douazeci|1|2000|380",
                           "v V|30|Treizeci|1|700|0", "v L|10|Zece|2|19245.99|2850",
                           "v V|10|Zece|1|4000|0"}));

    // nrCui counts partners, not records: the five records belong to codes 10, 20 and 30. bazaV
    // adds the two reverse-charge sales, 4000 + 700 = 4700.
    EXPECT_TRUE(d::xmlD394(dec).contains(
        "<rezumat nrCui=\"3\" bazaL=\"19245.99\" tvaL=\"2850\" bazaA=\"1100\" tvaA=\"199\" "
        "bazaV=\"4700\" tvaV=\"0\" bazaVc=\"0\" tvaVc=\"0\" bazaC=\"2000\" tvaC=\"380\""));
    // Without the 2013 layout the text twin writes every sale "L", each kind still a line.
    dec.macheta2013 = false;
    EXPECT_TRUE(d::textD394(dec).endsWith(
        QStringLiteral("#L#,10,#Zece#,19245.99,2850\r\n#L#,10,#Zece#,4000,0\r\n")));
}

TEST(D394Records, APayerWithoutAUsableCodeIsRefusedWhateverItsCode) {
    struct Caz {
        const char* nume;
        Variant codPartener;  // Vu_TER
        Variant codJurnal;    // vu_jct_UE
        bool respins;
    };
    const Variant nul = Variant::null();
    // Each code is stored alike for the partner and in the journal, so the row finds its payer and
    // the form of the code alone decides. One digit is refused because the rows are purchases, and
    // ten digits is the longest accepted. Blanks around the code do no harm here, though
    // codPartenerD394 by itself would keep the "RO" after a leading blank.
    const std::vector<Caz> cazuri{
        {"a Null code", nul, nul, true},
        {"an empty code", QString(), QString(), true},
        {"blanks", QStringLiteral("  "), QStringLiteral("  "), true},
        {"letters", QStringLiteral("RO12A"), QStringLiteral("RO12A"), true},
        {"a blank inside", QStringLiteral("RO12 34"), QStringLiteral("RO12 34"), true},
        {"eleven digits", QStringLiteral("RO12345678901"), QStringLiteral("RO12345678901"), true},
        {"one digit", QStringLiteral("7"), QStringLiteral("7"), true},
        {"ten digits", QStringLiteral("RO1234567890"), QStringLiteral("RO1234567890"), false},
        {"blanks around", QStringLiteral("  ro 12 "), QStringLiteral("  ro 12 "), false},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        D394Company f;
        f.partener(1, QStringLiteral("Alfa"), c.codPartener);
        // An ordinary purchase and one under reverse charge: two records, or one refusal.
        f.cumparare({QStringLiteral("Alfa"), c.codJurnal, kObisnuit});
        f.cumparare({QStringLiteral("Alfa"),
                     c.codJurnal,
                     {{QStringLiteral("COL31"), 50}, {QStringLiteral("COL32"), 9.5}},
                     {2024, 6, 20}});
        const d::InregistrariD394 r =
            d::inregistrariD394(f.db, QStringLiteral("ana"), {2024, 6, 1}, {2024, 6, 30});
        // ASSERT and not EXPECT, because respinsi[0] is read below.
        ASSERT_EQ(r.respinsi.size(), c.respins ? 1u : 0u);
        EXPECT_EQ(r.inregistrari.size(), c.respins ? 0u : 2u);
        if (!c.respins) continue;
        EXPECT_EQ(r.respinsi[0].nume, QStringLiteral("Alfa"));
        // The ordinary and the reverse-charge row count together in a single refusal, so the user
        // is told of the partner once.
        EXPECT_EQ(r.respinsi[0].documente, 2);
    }
}

// The declaration takes journals built for its period in an ordinary layout; one built with VAT
// on collection, whose columns hold payments and exigible amounts, or whose run recorded no
// layout, is refused, naming it and how to build it.
TEST(D394Records, OnlyJournalsOfTheOrdinaryLayoutsAreDeclared) {
    using data::MachetaJurnal;
    // The first place takes the journal or journals at fault and the second the advice, which
    // begins with its own blank: "Construiti jurnalul de vanzari pentru perioada 01.05.2026 -
    // 31.05.2026. Nu bifati TVA la incasare."
    const QString refuz =
        QStringLiteral("Construiti %1 pentru perioada 01.05.2026 - 31.05.2026.%2");
    const QString faraIncasare = QStringLiteral(" Nu bifati TVA la incasare.");
    const struct {
        const char* name;
        MachetaJurnal cumparari, vanzari;
        const char* faraMacheta;  // the journal whose run recorded none
        QString expected;
    } cases[] = {
        {"2007", MachetaJurnal::Model2007, MachetaJurnal::Model2007, nullptr, QString()},
        {"OMF 1372/2008", MachetaJurnal::Omf1372, MachetaJurnal::Model2007, nullptr, QString()},
        {"purchases on collection", MachetaJurnal::Incasare, MachetaJurnal::Omf1372, nullptr,
         refuz.arg(QStringLiteral("jurnalul de cumparari"), faraIncasare)},
        {"both on collection", MachetaJurnal::Incasare, MachetaJurnal::Incasare, nullptr,
         refuz.arg(QStringLiteral("jurnalele de cumparari si vanzari"), faraIncasare)},
        {"sales of an unknown layout", MachetaJurnal::Omf1372, MachetaJurnal::Omf1372, "V",
         refuz.arg(QStringLiteral("jurnalul de vanzari"), faraIncasare)},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        D394Company f;
        const QDate de(2026, 5, 1), la(2026, 5, 31);
        // Just the runs are recorded and no rows exist, so the refusal has to come from the
        // recorded layout and not from what the journals contain.
        data::inregistreazaRulareJurnal(f.db, QStringLiteral("ana"), data::JurnalTva::Cumparari, de,
                                        la, t.cumparari);
        data::inregistreazaRulareJurnal(f.db, QStringLiteral("ana"), data::JurnalTva::Vanzari, de,
                                        la, t.vanzari);
        // The layout is a required argument of the recording call, so a run without one can be had
        // only by clearing the column afterwards.
        if (t.faraMacheta)
            f.db.execute(
                QStringLiteral("UPDATE vu_RulariJurnaleTVA SET MACHETA = NULL WHERE JURNAL = ?"),
                {QString::fromLatin1(t.faraMacheta)});
        EXPECT_EQ(d::refuzJurnaleD394(f.db, QStringLiteral("ana"), de, la), t.expected);
    }
}

// The supplier's invoice is declared whole, whatever part of its VAT the buyer takes to expenses
// (635 / 4426 in the invoice's note), in both layouts.
TEST(D394Records, APurchaseIsDeclaredWithTheVatItDoesNotDeduct) {
    // All of the VAT, then half of it, moved to expenses; the record must be 1000 and 190 both
    // times.
    for (const double nedeductibila : {190.0, 95.0}) {
        for (const vat::Macheta macheta : {vat::Macheta::Model2007, vat::Macheta::Omf1372}) {
            SCOPED_TRACE(nedeductibila);
            SCOPED_TRACE(static_cast<int>(macheta));
            vat_test::VatCompany f;
            // Being a VAT payer depends on CT, and a supplier who is none would leave the list of
            // records empty.
            f.db.execute(QStringLiteral("UPDATE Vu_TER SET CT = 'RO'"));
            f.jurnal(QStringLiteral("C01"), QStringLiteral("C"), 1);
            // The deductible VAT on 4426.19 ends at 190 - 190 = 0 or 190 - 95 = 95. A record made
            // from that balance would be left out in the first case and short in the second, so
            // the full 190 must reach the journal.
            f.nota({.doc = QStringLiteral("P1"),
                    .linii = {{QStringLiteral("6022"), 1000, 0, 1},
                              {QStringLiteral("4426.19"), 190, 0, 1, 19},
                              {QStringLiteral("401"), 0, 1190},
                              {QStringLiteral("635"), nedeductibila},
                              {QStringLiteral("4426.19"), 0, nedeductibila}}});
            f.construieste(vat_test::VatCompany::cerere(vat::Parte::Cumparari, macheta));
            EXPECT_EQ(text(d::inregistrariD394(f.db, QStringLiteral("ana"), QDate(2026, 3, 1),
                                               QDate(2026, 3, 31))
                               .inregistrari),
                      QStringList{QStringLiteral("c A|11|FURNIZOR SRL|1|1000|190")});
        }
    }
}

// What a purchase note does with its VAT, however typed in an ordinary purchase journal, decides
// its record: an import, its VAT paid at customs with or without its supplier, is listed in the
// journal but declared by no one; a reverse charge (the VAT self-assessed beside the supplier)
// is declared as such, "C".
TEST(D394Records, ImportsAreNotDeclaredAndAReverseChargeIsTypeC) {
    using vat_test::Linie;
    // The partner sits on the 401 line instead of the note, so a note can be posted with or
    // without a supplier.
    const Linie furnizor{.cont = QStringLiteral("401"), .tert = 1};
    const auto cuFurnizor = [&furnizor](double credit) {
        Linie l = furnizor;
        l.credit = credit;
        return l;
    };
    const struct {
        const char* name;
        std::vector<Linie> linii;
        // The journal row expected first, so that a failure shows whether the note was read
        // wrongly or the declaration chose wrongly.
        const char* rand;
        QStringList inregistrari;
    } cases[] = {
        {"an import without partner",
         {{QStringLiteral("4426.19"), 190}, {QStringLiteral("446"), 0, 190}},
         "I1 : TOTAL 1190, COL6 1000, COL7 190",
         {}},
        {"an import typed with its supplier",
         {{QStringLiteral("371"), 2000},
          cuFurnizor(2000),
          {QStringLiteral("4426.19"), 380},
          {QStringLiteral("446"), 0, 380}},
         "I1 FURNIZOR SRL: TOTAL 2380, COL6 2000, COL7 380",
         {}},
        {"a reverse charge",
         {{QStringLiteral("6022"), 1000},
          cuFurnizor(1000),
          {QStringLiteral("4426.19"), 190},
          {QStringLiteral("4427.19"), 0, 190}},
         "I1 FURNIZOR SRL: TOTAL 1000, COL17 1000, COL18 190",
         {QStringLiteral("c C|11|FURNIZOR SRL|1|1000|190")}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        vat_test::VatCompany f;
        f.db.execute(QStringLiteral("UPDATE Vu_TER SET CT = 'RO'"));
        // The same ordinary kind of journal for all the cases, so that only the note's lines can
        // tell them apart.
        f.jurnal(QStringLiteral("C01"), QStringLiteral("C"), 3);
        // No partner on the note itself; a default one would give the import without partner a
        // supplier.
        f.nota({.doc = QStringLiteral("I1"), .tert = std::nullopt, .linii = t.linii});
        EXPECT_EQ(vat_test::text(f.construieste(
                      vat_test::VatCompany::cerere(vat::Parte::Cumparari, vat::Macheta::Omf1372))),
                  t.rand);
        EXPECT_EQ(vat_test::text(text(d::inregistrariD394(f.db, QStringLiteral("ana"),
                                                          QDate(2026, 3, 1), QDate(2026, 3, 31))
                                          .inregistrari)),
                  vat_test::text(t.inregistrari));
    }
}

// A sale and a purchase of one partner typed in one note, in a purchase, a sales or a cash
// journal, are both declared: an "A" record of its purchase and an "L" record of its sale.
TEST(D394Records, ASaleAndAPurchaseInOneNoteAreBothDeclared) {
    // One note, typed in turn in each of the three journals; the expected records are the same, so
    // the journal it is typed in must not decide which half is declared.
    for (const char* jurnal : {"JC", "JV", "CL"}) {
        SCOPED_TRACE(jurnal);
        vat_test::VatCompany f;
        f.db.execute(QStringLiteral("UPDATE Vu_TER SET CT = 'RO'"));
        f.jurnal(QStringLiteral("JC"), QStringLiteral("C"), 3);
        f.jurnal(QStringLiteral("JV"), QStringLiteral("V"), 12);
        f.jurnal(QStringLiteral("CL"), QStringLiteral("R"), 21);
        f.nota(vat_test::vanzareSiCumparare(QLatin1String(jurnal)));
        // Both parts have to be built, since the purchase is read from one and the sale from the
        // other.
        for (const vat::Parte parte : {vat::Parte::Cumparari, vat::Parte::Vanzari})
            f.construieste(vat_test::VatCompany::cerere(parte, vat::Macheta::Omf1372));
        // The one note counts as a document in each record, and the amounts stay apart: 500 with
        // 95 bought, 1000 with 190 sold, not the difference between them.
        EXPECT_EQ(text(d::inregistrariD394(f.db, QStringLiteral("ana"), QDate(2026, 3, 1),
                                           QDate(2026, 3, 31))
                           .inregistrari),
                  QStringList({QStringLiteral("c A|11|FURNIZOR SRL|1|500|95"),
                               QStringLiteral("v L|11|FURNIZOR SRL|1|1000|190")}));
    }
}
