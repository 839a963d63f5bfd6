#include <gtest/gtest.h>

#include "CashEntryFixture.h"
#include "documents/cash/AccountKinds.h"
#include "documents/cash/GridEntry.h"
#include "documents/cash/Pickers.h"
#include "vouchers/LineCounters.h"

using platform::Variant;
using namespace cash;

namespace {

using cashentry_test::radacini;

class CashEntryGrid : public cashentry_test::CashEntryTest {
protected:
    // One partner of each kind, named after it.
    void partners() {
        int cod = 0;
        for (const char* tip : {"M", "C", "F", "D", "R", "P"})
            db.execute(QStringLiteral("INSERT INTO Vu_TER (COD, NUME, TIP) VALUES (?, ?, ?)"),
                       {++cod, QStringLiteral("Tert ") + QString::fromLatin1(tip),
                        QString::fromLatin1(tip)});
    }

    // The kinds the partner list's statement lists, in name order: "CM".
    QString kinds(const QString& sql) {
        QString shown;
        for (auto r = db.query(sql); !r.eof(); r.moveNext()) shown += r.value(0).toText().mid(5, 1);
        return shown;
    }
};

// A click in the partner cell, by the account's roots (clients 411, suppliers 401, fixed-asset
// suppliers 404, debtors 461, creditors 462, personnel advances 542): the partners the list
// offers, a list that keeps its rows, or nothing at all.
TEST_F(CashEntryGrid, PartnerCellByAccountRoots) {
    partners();
    struct Case {
        const char* cont;
        bool opens;
        const char* kinds;  // nullptr: the list keeps its query
        bool faraContTert;
        const char* clienti = "411";
    };
    const Case cases[] = {
        {"4091", true, "FM", false},  // the first two characters of 401
        {"418", true, "CM", false},      {"4611", true, "CDM", false}, {"462", true, "FMR", false},
        {"5421", true, "MP", true},       // an advance: no references until the next account
        {"467", true, nullptr, false},    // "46" of 461 and 462, but begins with neither
        {"5311", false, nullptr, false},  // no root: nothing changes
        {"5311", true, "CM", false, ""},  // an empty clients root matches every account
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cont) + " clients " + c.clienti);
        data::RadaciniConturi r = radacini();
        r.clienti = QString::fromLatin1(c.clienti);
        const ClicCelula clic =
            clicCelula(QStringLiteral("NUMETERT"),
                       {QString::fromLatin1(c.cont), Variant::null(), Variant::null()}, true, r);
        EXPECT_TRUE(clic.mesaj.isEmpty());
        EXPECT_EQ(clic.deschide, c.opens ? ListaTerti : Niciuna);
        EXPECT_EQ(clic.golesteTextTerti, c.opens);
        EXPECT_EQ(clic.ascunde,
                  c.opens ? unsigned(ListaCont | ListaReferinte | ListaCentruCost | ListaTrezorerie)
                          : unsigned(Niciuna));
        ASSERT_EQ(clic.interogareTerti.has_value(), c.kinds != nullptr);
        if (c.kinds) {
            EXPECT_EQ(kinds(*clic.interogareTerti), QString::fromLatin1(c.kinds));
        }
        EXPECT_EQ(clic.faraContTert, c.faraContTert);
    }
}

// What a click on each cell does to the lists and the column locks.
TEST_F(CashEntryGrid, ClickDispatch) {
    constexpr unsigned kRand = ListaCont | ListaTerti | ListaCentruCost | ListaTrezorerie;
    const Variant null = Variant::null();
    struct Case {
        const char* camp;
        Variant cont;
        Variant tert;
        Variant numeTert;
        bool contCuTert;
        unsigned ascunde;
        Lista deschide;
        std::optional<bool> explLocked;
        std::optional<bool> amountsLocked;
        std::optional<QString> contCurent;
    };
    const Case cases[] = {
        {"CONT",
         null,
         null,
         null,
         false,
         kToateListele & ~(ListaCont | ListaCotaTva),
         ListaCont,
         {},
         {},
         {}},
        {"CONT",
         "4111",
         null,
         null,
         false,
         kToateListele & ~(ListaCont | ListaCotaTva),
         ListaCont,
         {},
         {},
         QStringLiteral("4111")},
        {"EXPL", null, null, null, false, kToateListele, Niciuna, true, {}, {}},
        {"Expl", "5311", null, null, false, kToateListele, Niciuna, false, {}, {}},
        {"MARCA", "4111", 7, "Client", true, kRand, ListaReferinte, {}, {}, {}},
        {"MARCA", "4111", 7, "Client", false, kRand, Niciuna, {}, {}, {}},
        {"MARCA", "5421", null, null, true, kRand, Niciuna, {}, {}, {}},  // advance: no message
        {"PLATA", null, null, null, false, kRand, Niciuna, {}, true, {}},
        {"INCASARE", "5311", null, null, false, kRand, Niciuna, {}, false, {}},
        {"CODBUG", null, null, null, false, Niciuna, Niciuna, {}, {}, {}},
        {"CODBUG",
         "6022",
         null,
         null,
         false,
         ListaCont | ListaTerti | ListaReferinte,
         ListaCentruCost,
         {},
         {},
         {}},
        {"CODTREZO",
         "6022",
         null,
         null,
         false,
         ListaCont | ListaTerti | ListaReferinte,
         ListaTrezorerie,
         {},
         {},
         {}},
        {"COTATVA", null, null, null, false, kToateListele & ~ListaCotaTva, Niciuna, {}, {}, {}},
        {"COTATVA",
         "371",
         null,
         null,
         false,
         kToateListele & ~ListaCotaTva,
         ListaCotaTva,
         {},
         {},
         {}},
        {"DocExplicatie", "371", null, null, false, kToateListele, Niciuna, {}, {}, {}},
        {"NRLINIE", "371", null, null, false, kToateListele, Niciuna, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((QString::fromLatin1(c.camp) +
                      (c.cont.isNull() ? QString() : QLatin1Char(' ') + c.cont.toText()))
                         .toStdString());
        const ClicCelula clic = clicCelula(QString::fromLatin1(c.camp),
                                           {c.cont, c.tert, c.numeTert}, c.contCuTert, radacini());
        EXPECT_TRUE(clic.mesaj.isEmpty());
        EXPECT_EQ(clic.ascunde, c.ascunde);
        EXPECT_EQ(clic.deschide, c.deschide);
        EXPECT_EQ(clic.explDoarCitire, c.explLocked);
        EXPECT_EQ(clic.sumeDoarCitire, c.amountsLocked);
        EXPECT_EQ(clic.contCurent, c.contCurent);
    }
}

// Every refusal of the grid and its pickers, word for word, and where it is shown.
TEST_F(CashEntryGrid, MessagesQuotedExactly) {
    const Variant null = Variant::null();
    const auto clic = [&](const char* camp, const Variant& cont) {
        const ClicCelula c =
            clicCelula(QString::fromLatin1(camp), {cont, null, null}, true, radacini());
        EXPECT_EQ(c.deschide, Niciuna);
        return c.mesaj;
    };
    const auto cont = [](bool potrivit, const char* afisat, const char* legat) {
        const data::AlegereCont a =
            alegeCont(potrivit, QString::fromUtf8(afisat), QString::fromUtf8(legat));
        return std::pair{a.refuz, a.casetaSistem};
    };
    const auto tert = [](const char* afisat, bool click) {
        const RefuzTert r = refuzTert(false, QString::fromUtf8(afisat), click);
        return std::pair{r.refuz, r.casetaSistem};
    };
    struct Case {
        const char* when;
        std::pair<QString, bool> got;  // the message and whether the system's box shows it
        const char* message;
        bool systemBox;
    };
    const Case cases[] = {
        {"partner cell without account",
         {clic("NUMETERT", null), false},
         "Va rugam selectati contul !",
         false},
        {"reference cell of a client line without partner",
         {clic("MARCA", "4111"), false},
         "Va rugam selectati tert !",
         false},
        {"reference cell of a creditor line without partner",
         {clic("MARCA", "4621"), false},
         "Va rugam selectati tert !",
         false},
        {"letters typed as an amount",
         {refuzSuma(QStringLiteral("abc")), false},
         "Va rugam introduceti o valoare numerica !",
         false},
        {"blanks typed as an amount",
         {refuzSuma(QStringLiteral("   ")), false},
         "Va rugam introduceti o valoare numerica !",
         false},
        {"an amount", {refuzSuma(QStringLiteral("1.234,50")), false}, "", false},
        {"account typed that is no item", cont(false, "53x", ""),
         "Contul53x nu exista in lista ! Contul nu se poate adauga !", true},
        {"a subclass", cont(true, "53-Casa", "53-Casa"),
         "Va rugam selectati un cont corespunzator (minim 3 caractere) !", false},
        {"a class", cont(true, "5-Trezorerie", "5-Trezorerie"),
         "Va rugam selectati un cont corespunzator (minim 3 caractere) !", false},
        {"a three-character account", cont(true, "531-Casa", "531-Casa"), "", false},
        {"partner clicked that is no item", tert("Ionescu", true),
         "Tertul Ionescu nu exista in lista ! ", false},
        {"partner entered that is no item", tert("Ionescu", false),
         "Tertul Ionescu nu exista in lista !", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        EXPECT_EQ(c.got.first, QString::fromUtf8(c.message));
        if (!c.got.first.isEmpty()) {
            EXPECT_EQ(c.got.second, c.systemBox);
        }
    }
}

// Which accounts are partner accounts when chosen (EsteContTert) and which take a partner
// chosen for them, with the expense class 6.
TEST_F(CashEntryGrid, PartnerAccountsWhenChosen) {
    struct Case {
        const char* cont;
        bool contCuTert;
        bool primesteTert;
    };
    const Case cases[] = {
        {"4111", true, true},  {"4118", true, true},  {"409", true, true},   {"4621", true, true},
        {"5421", true, true},  {"4611", true, true},  {"467", false, false}, {"5311", false, false},
        {"6022", false, true}, {"707", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cont);
        vouchers::LineCounters contoare;
        const QString cont = QString::fromLatin1(c.cont);
        const ContPeLinie linie =
            AdaugaCont({QString(), false, cont, QStringLiteral("Titlu")}, Variant::null(),
                       Variant::null(), Variant::null(), contoare, radacini());
        EXPECT_EQ(linie.contCuTert, c.contCuTert);
        const std::optional<data::TertPeLinie> tert =
            AdaugaTert(cont, QStringLiteral("7"), QStringLiteral("Tert"), radacini(), 6);
        EXPECT_EQ(tert.has_value(), c.primesteTert);
    }
}

// The account chosen for a line: its explanation, and its numbers. A new line takes the
// counters' next numbers; a line that has a group keeps it and its line number, so that its
// VAT line stays its own.
TEST_F(CashEntryGrid, AccountChosenForALine) {
    const Variant null = Variant::null();
    struct Case {
        const char* name;
        const char* bound;
        Variant numeTert, nrLinie, linRef;
        std::optional<QString> expl;
        int nrLinieRand, linRefRand;
        std::int64_t nextNrLinie, nextLinRef;
    };
    const Case cases[] = {
        {"new line", "6022-Combustibili pentru autoturisme", null, null, null,
         QStringLiteral("Combustibili pentru autot"), 10, 20, 11, 21},
        {"a line with a partner", "4111-Clienti", "Ionescu", null, null, std::nullopt, 10, 20, 11,
         21},
        {"an empty title", "6022-", null, null, null, QString(), 10, 20, 11, 21},
        {"a line with its group", "628-Alte servicii", null, 3, 5, QStringLiteral("Alte servicii"),
         3, 5, 10, 20},
        {"a group without line number", "628-Alte", null, null, 5, QStringLiteral("Alte"), 10, 5,
         11, 20},
        {"a line number without group", "628-Alte", null, 3, null, QStringLiteral("Alte"), 10, 20,
         11, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vouchers::LineCounters contoare;
        contoare.ajungeLa(10, 20);
        const data::AlegereCont ales =
            alegeCont(true, QString::fromUtf8(c.bound), QString::fromUtf8(c.bound));
        const ContPeLinie linie =
            AdaugaCont(ales, c.numeTert, c.nrLinie, c.linRef, contoare, radacini());
        EXPECT_EQ(linie.cont, ales.cont);
        EXPECT_EQ(linie.expl, c.expl);
        EXPECT_EQ(linie.nrLinie, c.nrLinieRand);
        EXPECT_EQ(linie.linRef, c.linRefRand);
        EXPECT_EQ(contoare.urmatorulNrLinie(), c.nextNrLinie);
        EXPECT_EQ(contoare.urmatorulLinRef(), c.nextLinRef);
    }
}

// A partner chosen: its code as a number and the name cut at 25 characters, which the
// explanation takes after a click.
TEST_F(CashEntryGrid, PartnerChosenForALine) {
    const QString nume = QStringLiteral("Societatea Comerciala Ionescu 1204 ");
    const std::optional<data::TertPeLinie> tert =
        AdaugaTert(QStringLiteral("401"), QStringLiteral("12"), nume, radacini(), 6);
    ASSERT_TRUE(tert);
    EXPECT_EQ(tert->cod.toInt64(), 12);
    EXPECT_EQ(tert->nume, QStringLiteral("Societatea Comerciala Ion"));
    EXPECT_EQ(data::explicatieDinTert(tert->nume), tert->nume);
    EXPECT_FALSE(AdaugaTert(Variant::null(), QStringLiteral("12"), nume, radacini(), 6));
}

// The hooks of the amount cells and of a row about to be written.
TEST_F(CashEntryGrid, AmountAndRowHooks) {
    const Variant null = Variant::null();
    struct Edit {
        Variant nrLinie, other;
        bool refused, zeroOther;
    };
    const Edit edits[] = {
        {null, 150.0, true, false},  // no line number: the account was not taken from the list
        {4, 150.0, false, true},     // the receipt goes to 0 when the payment is typed
        {4, 0.0, false, false},
        {4, null, false, true},
    };
    for (const Edit& e : edits) {
        const EditareSuma edit = inceputEditareSuma(e.nrLinie, e.other);
        EXPECT_EQ(edit.refuzat, e.refused);
        EXPECT_EQ(edit.zeroAltaSuma, e.zeroOther);
    }
    const ScriereRand gol = laScriereaRandului(null, QStringLiteral("C12"), user);
    EXPECT_EQ(gol.docExplicatie, QStringLiteral("C12"));
    EXPECT_EQ(gol.userName, user);
    EXPECT_FALSE(laScriereaRandului(QStringLiteral("F7"), QStringLiteral("C12"), user)
                     .docExplicatie.has_value());
}

// Deleting a row clears its group's rate on the user's rows, the VAT line keeping its amount,
// and hides every list but the VAT list; a row without group clears nothing.
TEST_F(CashEntryGrid, DeletingARowClearsItsGroupsRate) {
    row(user, 1, "371", 100, 0, 5, 19.0);
    row(user, 2, "4426", 19, 0, 5);
    row(user, 3, "628", 50, 0, 6, 9.0);
    row(QStringLiteral("bogdan"), 1, "371", 100, 0, 5, 19.0);
    EXPECT_EQ(laStergereaRandului(db, user, 5), kToateListele & ~ListaCotaTva);
    EXPECT_EQ(rows(user),
              (QStringList{"1|371|100.00|0.00|-|5|Marfa|C12", "2|4426|19.00|0.00|-|5|Marfa|C12",
                           "3|628|50.00|0.00|9|6|Marfa|C12"}));
    EXPECT_EQ(rows(QStringLiteral("bogdan")), QStringList{"1|371|100.00|0.00|19|5|Marfa|C12"});
    laStergereaRandului(db, user, Variant::null());
    EXPECT_EQ(rows(user).last(), QStringLiteral("3|628|50.00|0.00|9|6|Marfa|C12"));
}

}  // namespace
