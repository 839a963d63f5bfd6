/*
 * Posts a cash document for each combination of currency, direction, reference, sign and VAT
 * computation, and checks each resulting note with one query. All documents go into the same
 * company one after the other, so each posting meets the journal lines left by those before it and
 * has to clear its own work rows for the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CashPostingFixture.h"
#include "support/LoggedInCompany.h"

using namespace cashpost_test;

namespace {

// The reference on the row: none, one of an invoice in the journal, one that neither invoice
// bears, or blanks only.
enum class Referinta { Niciuna, Inregistrata, Neinregistrata, DoarSpatii };
enum class Tva { Fara, Direct, Invers };

// Every document of lei or currency, receipt or payment, each kind of reference, a positive or
// negative amount and each VAT computation posts as one note balanced, its lei amounts kept to
// the ban.
TEST(CashPostingBalance, EveryKindOfDocument) {
    testsupport::LoggedInCompany login(kUser);
    platform::db::Connection db(login.company.path());
    jurnale(db);
    // One invoice in euro at a rate unlike the document's, and below one in lei, so that a
    // registered reference exists for both kinds of document.
    adauga(db,
           Factura{.cont = "4111", .marca = "FI", .debit = 612.37, .cod = "EUR", .curs = 4.8731});
    adauga(db, Factura{.cont = "4111", .marca = "FL", .debit = 612.37});
    int documente = 0;
    for (const bool valutaDoc : {false, true})
        for (const bool incasare : {false, true})
            for (const Referinta ref : {Referinta::Niciuna, Referinta::Inregistrata,
                                        Referinta::Neinregistrata, Referinta::DoarSpatii})
                for (const double semn : {1.0, -1.0})
                    for (const Tva tva : {Tva::Fara, Tva::Direct, Tva::Invers}) {
                        SCOPED_TRACE(testing::Message()
                                     << "currency " << valutaDoc << " receipt " << incasare
                                     << " reference " << static_cast<int>(ref) << " sign " << semn
                                     << " vat " << static_cast<int>(tva));
                        // The registered reference follows the document's currency: FI for a
                        // currency document, FL for one in lei.
                        const char* marca = ref == Referinta::Niciuna          ? nullptr
                                            : ref == Referinta::DoarSpatii     ? "   "
                                            : ref == Referinta::Neinregistrata ? "FN"
                                            : valutaDoc                        ? "FI"
                                                                               : "FL";
                        const double brut = semn * 123.47;
                        // Invers splits the amount: 123.47 / 1.19 gives a base of 103.76 and
                        // leaves 19.71 as VAT. Otherwise the base is 123.47, and Direct adds 23.46
                        // to it.
                        const double baza =
                            tva == Tva::Invers ? std::round(brut / 1.19 * 100) / 100 : brut;
                        const double cota =
                            tva == Tva::Invers ? brut - baza : std::round(baza * 19) / 100;
                        Rand r{.marca = marca, .linRef = 3};
                        (incasare ? r.incasare : r.plata) = baza;
                        if (tva != Tva::Fara) r.cotaTva = 19;
                        adauga(db, r, 1);
                        // A second row, a receipt even in a payment document. Its amount is tiny
                        // on purpose: 0.07 at 4.9917 is 0.349419 lei, which must be stored as
                        // 0.35.
                        adauga(db,
                               Rand{.cont = "4111",
                                    .tert = 9,
                                    .marca = "X",
                                    .incasare = semn * 0.07,
                                    .linRef = 1},
                               2);
                        if (tva != Tva::Fara) {
                            // The VAT row has the reference and LINREF of its base row and sits on
                            // the same side.
                            Rand v{
                                .cont = "4426", .tert = std::nullopt, .marca = marca, .linRef = 3};
                            (incasare ? v.incasare : v.plata) = cota;
                            adauga(db, v, 3);
                        }
                        const long ndi = cash::SalvareDateInInregistrari(
                            db, kUser, valutaDoc ? valuta(4.9917) : lei(), parametri());
                        ++documente;
                        // Both invoices are lines of note 1, so the first document posted is note
                        // 2.
                        EXPECT_EQ(ndi, documente + 1);
                        // The query gives 1 only if debit equals credit, there are at least four
                        // lines and no amount has more than two decimals. The line count matters:
                        // an empty note would balance at zero.
                        EXPECT_EQ(db.scalar(QStringLiteral(
                                                "SELECT round(total(DEBIT), 2) = "
                                                "round(total(CREDIT), 2) AND count(*) >= 4 AND "
                                                "NOT max(DEBIT <> round_half_even(DEBIT, 2) OR "
                                                "CREDIT <> round_half_even(CREDIT, 2)) FROM "
                                                "Vu_LINII WHERE NDI = ?"),
                                            {static_cast<long long>(ndi)})
                                      .toInt(),
                                  1);
                    }
    // Each posting has removed its work rows; one left behind would have been posted again with
    // the next document.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM vu_Casa")).toInt(), 0);
}

}  // namespace
