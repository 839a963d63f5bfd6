#include <gtest/gtest.h>

#include <cmath>

#include "PostingFixture.h"
#include "documents/bank/OpenReferences.h"

using namespace banktest;

namespace {

enum class Referinta { Fara, Lei, Eur };
enum class Achitare { Partiala, Exacta, InToleranta, PesteInToleranta, Peste };

// The invoice F1 of partner 7: the partner line on 401 (a purchase) or 4111 (a sale), its
// counterpart, and with VAT a VAT line; in lei or in EUR at 4.90.
void factura(platform::db::Connection& db, bool vanzare, Referinta ref, bool tva) {
    const bool eur = ref == Referinta::Eur;
    const double total = tva ? 119 : 100;
    const double curs = eur ? 4.9 : 1;
    auto linie = [&](const char* cont, double suma, bool debit, bool partener) {
        Linie l{.cont = cont, .marca = partener ? "F1" : nullptr};
        l.tert = partener ? 7 : 0;
        (debit ? l.debit : l.credit) = suma * curs;
        if (eur) {
            l.cod = "EUR";
            l.curs = 4.9;
            (debit ? l.devDebit : l.devCredit) = suma;
        }
        adauga(db, l);
    };
    linie(vanzare ? "4111" : "401", total, vanzare, true);
    linie(vanzare ? "707" : "371", 100, !vanzare, false);
    if (tva) linie(vanzare ? "4427" : "4426", 19, !vanzare, false);
}

// Every document posts one note, its lei amounts kept to the ban and balanced, and marks its
// reference exactly when the row settles it in full: lei or currency document, payment of a
// supplier or receipt from a client, no reference, one in lei or one in EUR, paid in part, exactly,
// short within the tolerance, over within it or in excess beyond it, the invoice with or without
// VAT.
TEST(BankPosting, EveryDocumentBalances) {
    for (const bool valutaDoc : {false, true})
        for (const bool incasare : {false, true})
            for (const Referinta ref : {Referinta::Fara, Referinta::Lei, Referinta::Eur})
                for (const Achitare achitare :
                     {Achitare::Partiala, Achitare::Exacta, Achitare::InToleranta,
                      Achitare::PesteInToleranta, Achitare::Peste})
                    for (const bool tva : {false, true}) {
                        SCOPED_TRACE(testing::Message()
                                     << "currency " << valutaDoc << " receipt " << incasare
                                     << " reference " << static_cast<int>(ref) << " settlement "
                                     << static_cast<int>(achitare) << " VAT " << tva);
                        testsupport::TempCompany company;
                        platform::db::Connection db(company.path());
                        companie(db);
                        factura(db, incasare, ref, tva);
                        const bank::AntetPostare antet = valutaDoc ? valuta(5.13) : lei();
                        bank::ParametriBanca p = parametri();
                        p.abatereAdmisa = 0.1;
                        const QString cont = incasare ? QStringLiteral("4111") : "401";
                        const auto facturi = bank::pGetFacturi(
                            db, 7, "F1", cont,
                            bank::monedaDocument(antet.lei, antet.codValuta, antet.curs),
                            antet.data, p.radacini);
                        const double S = facturi->front().soldAzi;
                        const double suma = achitare == Achitare::Partiala           ? S - 10
                                            : achitare == Achitare::Exacta           ? S
                                            : achitare == Achitare::InToleranta      ? S - 0.01
                                            : achitare == Achitare::PesteInToleranta ? S + 0.01
                                                                                     : S + 7;
                        Rand r{.cont = incasare ? "4111" : "401",
                               .marca = ref == Referinta::Fara ? nullptr : "F1"};
                        (incasare ? r.incasare : r.plata) = std::round(suma * 100) / 100;
                        adauga(db, r, 1);
                        const long ndi = bank::SalvareDateInInregistrari(db, kUser, antet, p);
                        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(DISTINCT NDI) FROM "
                                                           "Vu_LINII WHERE NDI > 1"))
                                      .toInt(),
                                  1);
                        EXPECT_TRUE(
                            db.scalar(QStringLiteral("SELECT round(total(DEBIT), 2) = "
                                                     "round(total(CREDIT), 2) AND NOT max(DEBIT "
                                                     "<> round_half_even(DEBIT, 2) OR CREDIT <> "
                                                     "round_half_even(CREDIT, 2)) FROM Vu_LINII "
                                                     "WHERE NDI = ?"),
                                      {static_cast<long long>(ndi)})
                                .toBool());
                        const bool integral = ref != Referinta::Fara &&
                                              achitare != Achitare::Partiala &&
                                              achitare != Achitare::Peste;
                        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE "
                                                           "NDI = 1 AND LITM = 'A'"))
                                      .toInt(),
                                  integral ? 1 : 0);
                        // An excess is neither an expense nor a revenue: the reference stays
                        // open with it, as an advance.
                        if (ref != Referinta::Fara && achitare == Achitare::Peste) {
                            EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII "
                                                               "WHERE NDI = ? AND CONT IN "
                                                               "('668', '768')"),
                                                {static_cast<long long>(ndi)})
                                          .toInt(),
                                      0);
                            const auto dupa = bank::pGetFacturi(
                                db, 7, "F1", cont,
                                bank::monedaDocument(antet.lei, antet.codValuta, antet.curs),
                                antet.data, p.radacini);
                            ASSERT_EQ(dupa->size(), 1u);
                            EXPECT_LT(dupa->front().soldAzi, 0);
                        }
                    }
}

}  // namespace
