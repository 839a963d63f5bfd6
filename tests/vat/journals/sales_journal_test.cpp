/*
 * Runs the whole journal build on small companies and compares the resulting sales rows as text.
 * The first two tests are tables of cases: each creates its journals with their regimes, posts the
 * notes, builds one layout and checks which columns are filled. The third builds once with
 * success, then asks for a run with an emptied key account and checks both the error and that the
 * earlier rows are still there. Every case has a `VatCompany` of its own, so cases share no data
 * and their order does not matter.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "vat/journals/JournalRun.h"
#include "vat/journals/VatFixture.h"

using vat::Macheta;
using vat::Parte;
using vat_test::Linie;
using vat_test::Nota;
using vat_test::text;
using vat_test::VatCompany;

namespace {

// The layout decides the columns as much as the regime does: the same reverse-charge sale of
// 1000.45 lands in COL10 under `V` and `V1` but in COL8 under `INC`, which also fills DATAEX.
constexpr Macheta V = Macheta::Model2007;
constexpr Macheta V1 = Macheta::Omf1372;
constexpr Macheta INC = Macheta::Incasare;

// 1799 = 1000 + 190 (19 %) + 100 + 9 (9 %) + 500 export, in journal `jurnal`.
Nota vanzare(const QString& jurnal = QStringLiteral("V01"), int ndi = 1,
             const QString& doc = QStringLiteral("F1"),
             const QString& data = QStringLiteral("2026-03-15")) {
    // Partner 2 is the one the expected rows show as CLIENT SRL. The journal, note number,
    // document and date can be varied, while the amounts stay fixed so that the totals in the
    // cases hold. Designated initializers have to follow the order of the fields in `Nota`.
    return {.ndi = ndi,
            .jurnal = jurnal,
            .doc = doc,
            .tert = 2,
            .linii = {{QStringLiteral("4111"), 1799, 0},
                      {QStringLiteral("707"), 0, 1000, {}, 19},
                      {QStringLiteral("4427.19"), 0, 190, {}, 19},
                      {QStringLiteral("707"), 0, 100, {}, 9},
                      {QStringLiteral("4427.09"), 0, 9, {}, 9},
                      {QStringLiteral("7074"), 0, 500}},
            .data = data};
}

// Sales journals by code and regime, and their notes.
struct Jurnale {
    // The regime is a Variant so that a journal can also be given a Null one, as the VN case does.
    std::vector<std::pair<QString, platform::Variant>> feluri;
    std::vector<Nota> note;
};

// Journal V01 of regime `fel` with one note.
Jurnale unul(int fel, const Nota& n = vanzare()) { return {{{QStringLiteral("V01"), fel}}, {n}}; }

// One journal of each regime, each with the sale numbered by its code.
Jurnale feluri(std::initializer_list<std::pair<const char*, platform::Variant>> lista) {
    Jurnale j;
    for (const auto& [cod, fel] : lista) {
        const QString c = QLatin1String(cod);
        j.feluri.emplace_back(c, fel);
        // The note number is taken from the list's size before the push, so the notes are numbered
        // 1, 2, 3 and so on. The journal code doubles as the document number, so an unexpected row
        // would name the regime it came from.
        j.note.push_back(vanzare(c, static_cast<int>(j.note.size()) + 1, c));
    }
    return j;
}

QStringList construieste(VatCompany& f, Macheta m) {
    return f.construieste(VatCompany::cerere(Parte::Vanzari, m));
}

// The collection row of the sale, nothing received: every rate in the standard columns, its
// base and VAT pending, the export revenue no part of them.
QString neincasata(const char* dataex) {
    // COL6 is 1000 + 100 and COL7 is 190 + 9; COL13 and COL14 repeat them because nothing has been
    // collected. The 500 of export appears only in the total: 1100 + 199 + 500 = 1799. DATAEX is
    // the document's date plus 90 days: 15 March gives 13.06.2026 and 15 January gives 15.04.2026.
    return QStringLiteral(
               "F1 CLIENT SRL: TOTAL 1799, COL6 1100, COL7 199, COL13 1100, COL14 199, DATAEX %1")
        .arg(QLatin1String(dataex));
}

}  // namespace

// Each regime's sale in each layout: the columns it fills; regimes of no sales row add none.
TEST(SalesJournal, RegimeAndLayoutChooseTheColumns) {
    const platform::Variant nul = platform::Variant::null();
    // Another journal's sale under the same number and date.
    Jurnale doua{
        {{QStringLiteral("V01"), 12}, {QStringLiteral("V02"), 12}},
        {{.jurnal = QStringLiteral("V01"),
          .tert = 2,
          .linii = {{QStringLiteral("4111"), 1190, 0},
                    {QStringLiteral("707"), 0, 1000, {}, 19},
                    {QStringLiteral("4427.19"), 0, 190, {}, 19}},
          .data = QStringLiteral("2026-03-15")},
         {.ndi = 2,
          .jurnal = QStringLiteral("V02"),
          .tert = 2,
          .linii = {{QStringLiteral("4111"), 500, 0}, {QStringLiteral("707"), 0, 500, {}, 19}},
          .data = QStringLiteral("2026-03-15")}}};
    // A reverse-charge sale: no VAT.
    const Nota fti1{
        .jurnal = QStringLiteral("V01"),
        .doc = QStringLiteral("FTI1"),
        .tert = 2,
        .linii = {{QStringLiteral("4111"), 1000.45, 0}, {QStringLiteral("707"), 0, 1000.45}},
        .data = QStringLiteral("2026-03-15")};
    // A sale and its reversal that exchanges debit and credit.
    const Nota fv{.jurnal = QStringLiteral("V01"),
                  .doc = QStringLiteral("FV0005172"),
                  .tert = 2,
                  .linii = {{QStringLiteral("4111"), 52.04, 0},
                            {QStringLiteral("707"), 0, 43.73, {}, 19},
                            {QStringLiteral("4427.19"), 0, 8.31, {}, 19}},
                  .data = QStringLiteral("2026-03-15")};
    // Copying keeps the number and the partner, so the reversal differs from its sale only by
    // note, date and the side of the amounts. They must still come out as two rows and not cancel
    // into one.
    Nota storno = fv;
    storno.ndi = 2;
    storno.data = QStringLiteral("2026-03-20");
    // The amounts stay positive and only change sides: the client's 52.04 moves from debit to
    // credit. The minus signs in the expected row therefore come from the side, not from the
    // stored values.
    for (Linie& l : storno.linii) std::swap(l.debit, l.credit);
    Nota cuBanca = vanzare();
    // The two added lines settle the sale inside its own entry, 1799 on each side, so the note
    // stays balanced. The bank line alone is enough to keep the whole entry out of the journal.
    cuBanca.linii.push_back({QStringLiteral("5121"), 1799, 0});
    cuBanca.linii.push_back({QStringLiteral("4111"), 0, 1799});

    const struct {
        const char* name;
        // In `doua` both journals use one document number, date and partner, so only the note and
        // the journal keep the totals 1190 and 500 apart. The V02 note has no VAT line, and its
        // 500 fills no base column although the revenue carries rate 19.
        Jurnale jurnale;
        Macheta macheta;
        // Lists only the columns that are filled. For kind 13 in layout `V` these are 1000, 190
        // and 500, which make 1690 of the 1799; the 100 and 9 at the reduced rate are only in the
        // total. An empty list means the regime or the entry gives no sales row.
        QStringList expected;
    } cases[] = {
        {"kind 12 V1",
         unul(12),
         V1,
         {"F1 CLIENT SRL: TOTAL 1799, COL6 1000, COL7 190, COL8 100, COL9 9, COL12 500"}},
        {"kind 13 V", unul(13), V, {"F1 CLIENT SRL: TOTAL 1799, COL10 1000, COL11 190, COL12 500"}},
        {"kind 13 without VAT V",
         unul(13, fti1),
         V,
         {"FTI1 CLIENT SRL: TOTAL 1000.45, COL10 1000.45"}},
        {"kind 13 without VAT V1",
         unul(13, fti1),
         V1,
         {"FTI1 CLIENT SRL: TOTAL 1000.45, COL10 1000.45"}},
        {"kind 13 without VAT collection",
         unul(13, fti1),
         INC,
         {"FTI1 CLIENT SRL: TOTAL 1000.45, COL8 1000.45, DATAEX 13.06.2026"}},
        {"a reversal exchanging debit and credit",
         {{{QStringLiteral("V01"), 12}}, {fv, storno}},
         V1,
         {"FV0005172 CLIENT SRL: TOTAL 52.04, COL6 43.73, COL7 8.31",
          "FV0005172 CLIENT SRL: TOTAL -52.04, COL6 -43.73, COL7 -8.31"}},
        {"kind 12 collection", unul(12), INC, {neincasata("13.06.2026")}},
        {"kind 12 collection, open since January",
         unul(12, vanzare(QStringLiteral("V01"), 1, QStringLiteral("F1"),
                          QStringLiteral("2026-01-15"))),
         INC,
         {neincasata("15.04.2026")}},
        {"kinds 0 to 11 and Null",
         feluri({{"V00", 0},
                 {"V1", 1},
                 {"V2", 2},
                 {"V3", 3},
                 {"V4", 4},
                 {"V5", 5},
                 {"V6", 6},
                 {"V7", 7},
                 {"V8", 8},
                 {"V9", 9},
                 {"V10", 10},
                 {"V11", 11},
                 {"VN", nul}}),
         V1,
         {}},
        {"kinds 18 and 19 with collection", feluri({{"V18", 18}, {"V19", 19}}), INC, {}},
        {"each journal's own client debits",
         doua,
         V1,
         {"F1 CLIENT SRL: TOTAL 1190, COL6 1000, COL7 190", "F1 CLIENT SRL: TOTAL 500"}},
        {"a bank line in the entry", unul(12, cuBanca), V1, {}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        VatCompany f;
        for (const auto& [cod, fel] : t.jurnale.feluri) f.jurnal(cod, QStringLiteral("V"), fel);
        for (const Nota& n : t.jurnale.note) f.nota(n);
        // Both sides go through `text`, so they are compared in one format and a mismatch prints
        // as readable rows.
        EXPECT_EQ(text(construieste(f, t.macheta)), text(t.expected));
    }
}

// A sale typed line by line, its revenue without a rate: with one rate of VAT the revenue and an
// advance invoiced (419) are that rate's base; with several, or with no such line, each VAT
// line's base is its VAT at its rate; a final invoice less its advance reversed in red keeps the
// difference.
TEST(SalesJournal, RevenueTypedWithoutARateGoesToItsVatsRate) {
    // Builds a balanced note from its credit lines alone. A line in red lowers the client's debit:
    // 2500 + 475 - 1000 - 190 = 1785. A debit line passed in would not enter the total, so the
    // cases give credits only.
    const auto nota = [](std::vector<Linie> linii) {
        double total = 0;
        for (const Linie& l : linii) total += l.credit;
        // The client line goes in after the sum is complete and takes the first place, ahead of
        // the revenue and VAT.
        linii.insert(linii.begin(), {QStringLiteral("4111"), total, 0});
        return Nota{.jurnal = QStringLiteral("V01"), .tert = 2, .linii = std::move(linii)};
    };
    // With one rate the base is the revenue itself: 1000 beside a VAT of 90. With two rates the
    // 2000 cannot be divided by account, so each base comes from its VAT: 190 / 0.19 = 1000 and 90
    // / 0.09 = 1000. If the revenue is 2500, the bases stay at 1000 each and the other 500 is only
    // in the total of 2780. VAT alone still gives a base of 1000, though the total is 190. For the
    // final invoice the differences remain: 2500 - 1000 = 1500 and 475 - 190 = 285.
    const struct {
        const char* name;
        Nota nota;
        const char* expected;
    } cases[] = {
        {"the reduced rate",
         nota({{QStringLiteral("707"), 0, 1000}, {QStringLiteral("4427.09"), 0, 90}}),
         "TOTAL 1090, COL8 1000, COL9 90"},
        {"two rates",
         nota({{QStringLiteral("707"), 0, 2000},
               {QStringLiteral("4427.19"), 0, 190},
               {QStringLiteral("4427.09"), 0, 90}}),
         "TOTAL 2280, COL6 1000, COL7 190, COL8 1000, COL9 90"},
        {"two rates and revenue left outside",
         nota({{QStringLiteral("707"), 0, 2500, 7, 0},
               {QStringLiteral("4427.19"), 0, 190, 8, 0},
               {QStringLiteral("4427.09"), 0, 90, 9, 0}}),
         "TOTAL 2780, COL6 1000, COL7 190, COL8 1000, COL9 90"},
        {"an advance invoiced",
         nota({{QStringLiteral("419"), 0, 1000}, {QStringLiteral("4427.19"), 0, 190}}),
         "TOTAL 1190, COL6 1000, COL7 190"},
        {"an advance invoiced on the VAT alone", nota({{QStringLiteral("4427.19"), 0, 190}}),
         "TOTAL 190, COL6 1000, COL7 190"},
        {"the final invoice less the advance reversed in red",
         nota({{QStringLiteral("707"), 0, 2500},
               {QStringLiteral("4427.19"), 0, 475},
               {QStringLiteral("419"), 0, -1000},
               {QStringLiteral("4427.19"), 0, -190}}),
         "TOTAL 1785, COL6 1500, COL7 285"},
        {"the same, its revenue given its rate by the button",
         nota({{QStringLiteral("707"), 0, 2500, 1, 19},
               {QStringLiteral("4427.19"), 0, 475, 1},
               {QStringLiteral("419"), 0, -1000},
               {QStringLiteral("4427.19"), 0, -190}}),
         "TOTAL 1785, COL6 1500, COL7 285"},
        {"the reduced rate typed beside a standard one the button rated",
         nota({{QStringLiteral("707"), 0, 1000, 1, 19},
               {QStringLiteral("4427.19"), 0, 190, 1},
               {QStringLiteral("704"), 0, 500},
               {QStringLiteral("4427.09"), 0, 45}}),
         "TOTAL 1735, COL6 1000, COL7 190, COL8 500, COL9 45"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        VatCompany f;
        // Regime 12 in layout `V1` keeps the rates apart, the standard one in COL6 and COL7 and
        // the reduced one in COL8 and COL9, so a base given to the wrong rate changes the text.
        f.jurnal(QStringLiteral("V01"), QStringLiteral("V"), 12);
        f.nota(t.nota);
        // Each case posts one note and expects exactly one row, so the document and client are
        // written once here.
        EXPECT_EQ(text(construieste(f, V1)), "F1 CLIENT SRL: " + std::string(t.expected));
    }
}

// An empty client or collected VAT account refuses the run, naming it; the user's rows stay.
TEST(SalesJournal, EmptyKeyAccountRefused) {
    const struct {
        const char* name;
        // A pointer to member lets each case say which key account to empty, so the steps below
        // are the same for both.
        QString vat::ConturiCheie::*cont;
        const char* mesaj;
    } cases[] = {
        {"empty ContClienti", &vat::ConturiCheie::clienti, "Clienti"},
        {"empty ContTVAVanzare", &vat::ConturiCheie::tvaVanzare, "TVA Vanzare"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        VatCompany f;
        f.jurnal(QStringLiteral("V01"), QStringLiteral("V"), 12);
        f.nota(vanzare());
        const QStringList inainte = construieste(f, V1);
        // Without a row from the first run, the last comparison could match two empty lists and
        // prove nothing, so the test stops here.
        ASSERT_EQ(inainte.size(), 1);
        // The second sale makes the last check meaningful: had the refused run rebuilt the table,
        // F2 would have been added and the rows would differ from `inainte`.
        f.nota(vanzare(QStringLiteral("V01"), 2, QStringLiteral("F2")));
        vat::CerereJurnal c = VatCompany::cerere(Parte::Vanzari, V1);
        c.conturi.*t.cont = QString();
        // Called directly and not through `construieste`, because the test needs the error and the
        // layout code in the result and not the rows.
        const vat::RezultatJurnal r = vat::construiesteJurnal(f.db, c);
        // Has to be an ASSERT, since the next lines dereference the error.
        ASSERT_TRUE(r.eroare);
        EXPECT_EQ(r.eroare->source(), QStringLiteral("JVTVA_UE"));
        EXPECT_TRUE(r.eroare->description().contains(QLatin1String(t.mesaj)))
            << r.eroare->description().toStdString();
        // The layout code is filled in even when the run is refused.
        EXPECT_EQ(r.tip, QStringLiteral("V1"));
        EXPECT_EQ(f.randuri(QStringLiteral("vu_jvt_UE")), inainte);
    }
}
