#include <gtest/gtest.h>

#include "BankFixture.h"
#include "documents/bank/AccountKinds.h"

namespace {

using bank::Parte;
using banktest::radacini;

struct Caz {
    const char* cont;
    bool partener;    // takes a partner
    Parte parte;      // side of the pickers and references
    Parte postare;    // side of the posting
    bool avans;       // treasury advance
    bool listaTerti;  // the partner-name cell offers partners
    bool cerePartener;
    const char* tipuri;  // partner kinds listed
};

// With the roots 4111/401/404/461/462/542: suppliers 401, 404, 408, 462; clients 411, 4118,
// 461; 542 a partner account of neither side (supplier side for the posting, like a bank fee);
// 5121 and the fee 627 no partner account; 463 shares only the first two characters with the
// debtors' and creditors' roots.
TEST(BankAccountKinds, ExamplesWithTheCompanyRoots) {
    const Caz cazuri[] = {
        {"401", true, Parte::Furnizor, Parte::Furnizor, false, true, true, "MF"},
        {"404", true, Parte::Furnizor, Parte::Furnizor, false, true, true, "MF"},
        {"408", true, Parte::Furnizor, Parte::Furnizor, false, true, true, "MF"},
        {"462", true, Parte::Furnizor, Parte::Furnizor, false, true, true, "MFRP"},
        {"411", true, Parte::Client, Parte::Client, false, true, true, "MC"},
        {"4111", true, Parte::Client, Parte::Client, false, true, true, "MC"},
        {"4118", true, Parte::Client, Parte::Client, false, true, true, "MC"},
        {"418", true, Parte::Client, Parte::Client, false, true, true, "MC"},
        {"461", true, Parte::Client, Parte::Client, false, true, true, "MCDP"},
        {"4611", true, Parte::Client, Parte::Client, false, true, true, "MCDP"},
        {"542", true, Parte::Niciuna, Parte::Furnizor, true, true, false, "MCDP"},
        {"5421", true, Parte::Niciuna, Parte::Furnizor, true, true, false, "MCDP"},
        {"463", false, Parte::Niciuna, Parte::Furnizor, false, true, false, ""},
        {"5121", false, Parte::Niciuna, Parte::Furnizor, false, false, false, ""},
        {"627", false, Parte::Niciuna, Parte::Furnizor, false, false, false, ""},
    };
    const data::RadaciniConturi r = radacini();
    for (const Caz& c : cazuri) {
        const QString cont = QString::fromLatin1(c.cont);
        SCOPED_TRACE(c.cont);
        EXPECT_EQ(bank::ContPartener(cont, r), c.partener);
        EXPECT_EQ(bank::parteCont(cont, r), c.parte);
        EXPECT_EQ(bank::partePostare(cont, r), c.postare);
        EXPECT_EQ(bank::ContAvansTrezorerie(cont, r), c.avans);
        EXPECT_EQ(bank::ContCuListaTerti(cont, r), c.listaTerti);
        EXPECT_EQ(bank::ContCerePartener(cont, r), c.cerePartener);
        EXPECT_EQ(bank::TipuriTerti(cont, r), QString::fromLatin1(c.tipuri));
    }
}

// An empty root matches every account: every account takes a partner, and an empty supplier
// or creditor root makes every account supplier side, also one of the clients' root.
TEST(BankAccountKinds, EmptyRootsMatchEveryAccount) {
    for (QString data::RadaciniConturi::*radacina :
         {&data::RadaciniConturi::clienti, &data::RadaciniConturi::furnizori,
          &data::RadaciniConturi::furnizoriImobilizari, &data::RadaciniConturi::debitori,
          &data::RadaciniConturi::creditori, &data::RadaciniConturi::avansTrezorerie}) {
        data::RadaciniConturi r = radacini();
        r.*radacina = QString();
        EXPECT_TRUE(bank::ContPartener(QStringLiteral("5121"), r));
    }
    for (QString data::RadaciniConturi::*radacina :
         {&data::RadaciniConturi::furnizori, &data::RadaciniConturi::creditori}) {
        data::RadaciniConturi r = radacini();
        r.*radacina = QString();
        EXPECT_EQ(bank::parteCont(QStringLiteral("4111"), r), Parte::Furnizor);
        EXPECT_EQ(bank::parteCont(QStringLiteral("5121"), r), Parte::Furnizor);
    }
}

}  // namespace
