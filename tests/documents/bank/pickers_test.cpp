#include "documents/bank/Pickers.h"

#include <gtest/gtest.h>

#include "BankFixture.h"
#include "data/ListFilling.h"
#include "documents/bank/WorkRows.h"

using platform::Variant;
using namespace bank;

namespace {

const QString kMinim =
    QStringLiteral("Va rugam selectati un cont corespunzator (minim 3 caractere) !");

class BankPickers : public banktest::BankTest {
protected:
    // The counter after the user's line numbered 4: the next account takes 5.
    NrLinieUrmator contor() {
        line(QStringLiteral("Ștefan"), 4, QStringLiteral("5121"), 1.0, 0.0);
        return NrLinieUrmator::load(LiniiBanca(db, QStringLiteral("Ștefan")));
    }
};

// An account taken from the list by a click or Enter: what is refused, and what the line
// receives; each accepted account renumbers its line from the counter.
TEST_F(BankPickers, AccountAcceptance) {
    const Variant null = Variant::null();
    struct Case {
        bool matches;
        const char* typed;
        const char* bound;
        Variant numeTert;
        QString refusal;
        bool systemBox;
        const char* cont;
        std::optional<QString> expl;
        bool contCuTert;
    };
    const Case cases[] = {
        {false, "9999", "", null,
         QStringLiteral("Contul9999 nu exista in lista ! Contul nu se poate adauga !"), true, "",
         std::nullopt, false},
        {true, "51", "51-Conturi la banci", null, kMinim, false, "", std::nullopt, false},
        {true, "5", "5-Conturi de trezorerie", null, kMinim, false, "", std::nullopt, false},
        {true,
         "512",
         "512-Conturi curente la banci",
         null,
         {},
         false,
         "512",
         QStringLiteral("Conturi curente la banci"),
         false},
        {true,
         "5121",
         "5121-Conturi la banci in lei - sucursala",
         null,
         {},
         false,
         "5121",
         QStringLiteral("Conturi la banci in lei -"),
         false},
        {true,
         "5121",
         "5121-Conturi la banci in lei",
         Variant(QStringLiteral("Alfa SRL 12")),
         {},
         false,
         "5121",
         std::nullopt,
         false},
        {true,
         "401",
         "401-Furnizori",
         Variant(QString()),
         {},
         false,
         "401",
         QStringLiteral("Furnizori"),
         true},
        {true,
         "542",
         "542-Avansuri de trezorerie",
         null,
         {},
         false,
         "542",
         QStringLiteral("Avansuri de trezorerie"),
         true},
    };
    NrLinieUrmator nr = contor();
    int next = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bound);
        const data::AlegereCont ales =
            alegeCont(c.matches, QString::fromUtf8(c.typed), QString::fromUtf8(c.bound));
        EXPECT_EQ(ales.refuz, c.refusal);
        EXPECT_EQ(ales.casetaSistem, c.systemBox);
        if (!ales.refuz.isEmpty()) continue;
        const ContPeLinie linie = AdaugaCont(ales, c.numeTert, nr, banktest::radacini());
        EXPECT_EQ(linie.cont, QString::fromUtf8(c.cont));
        EXPECT_EQ(linie.expl, c.expl);
        EXPECT_EQ(linie.nrLinie, next++);
        EXPECT_EQ(linie.contCuTert, c.contCuTert);
    }
    EXPECT_EQ(nr.urmator(), next);
}

// A partner taken from the list: a text that is no item's is refused (by a click through
// AfiseazaMesaj, by Enter in the system's box); an item's goes into a line of a partner account
// only, and a click then takes the name's first 25 characters as the explanation.
TEST(BankPartnerPicker, Acceptance) {
    const QString refused = QStringLiteral("Tertul Beta nu exista in lista ! ");
    EXPECT_EQ(refuzTert(false, QStringLiteral("Beta"), true).refuz, refused);
    EXPECT_FALSE(refuzTert(false, QStringLiteral("Beta"), true).casetaSistem);
    EXPECT_EQ(refuzTert(false, QStringLiteral("Beta"), false).refuz, refused);
    EXPECT_TRUE(refuzTert(false, QStringLiteral("Beta"), false).casetaSistem);
    EXPECT_TRUE(refuzTert(true, QStringLiteral("Beta"), false).refuz.isEmpty());

    const QString nume = QStringLiteral("Societatea Comerciala Alfa Impex SRL A12");
    struct Case {
        Variant cont;
        bool written;
    };
    const Case cases[] = {
        {Variant(QStringLiteral("401")), true},
        {Variant(QStringLiteral("4111")), true},
        {Variant(QStringLiteral("542")), true},
        {Variant(QStringLiteral("5121")), false},
        {Variant(QStringLiteral("463")), false},
        {Variant(QString()), false},
        {Variant::null(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cont.isNull() ? QStringLiteral("Null").toStdString()
                                     : c.cont.toText().toStdString());
        const auto tert = AdaugaTert(c.cont, QStringLiteral("12"), nume, banktest::radacini());
        ASSERT_EQ(tert.has_value(), c.written);
        if (!tert) continue;
        EXPECT_TRUE(tert->cod.isNumber());
        EXPECT_EQ(tert->cod.toText(), QStringLiteral("12"));
        EXPECT_EQ(tert->nume, nume);
    }
    EXPECT_EQ(data::explicatieDinTert(Variant(nume)),
              std::optional<QString>(QStringLiteral("Societatea Comerciala Alf")));
    EXPECT_EQ(data::explicatieDinTert(Variant::null()), std::nullopt);
}

// An empty root makes every account a partner account; a line without account still takes no
// partner.
TEST(BankPartnerPicker, EmptyRoot) {
    data::RadaciniConturi r = banktest::radacini();
    r.debitori.clear();
    EXPECT_TRUE(AdaugaTert(Variant(QStringLiteral("5121")), QStringLiteral("3"),
                           QStringLiteral("Beta "), r));
    EXPECT_FALSE(AdaugaTert(Variant(QString()), QStringLiteral("3"), QStringLiteral("Beta "), r));
}

}  // namespace

namespace {

// What the grid's lists offer: usable accounts only; every partner, the old code after the name;
// cost centres and treasury codes apart, usable ones only.
TEST_F(BankPickers, ListsOfTheGrid) {
    db.execute(QStringLiteral(
        "DELETE FROM vu_PC; INSERT INTO vu_PC (CONT, TITLU, NeUtilizabil) VALUES "
        "('5121', 'Banca', 0), ('512', 'Grupa', -1), ('627', Null, Null);"
        "INSERT INTO Vu_TER (COD, NUME, CodVechi, TIP) VALUES (1, 'BETA', 'B7', 'F'), "
        "(2, 'ALFA', Null, 'C');"
        "INSERT INTO vu_cc (COD, TITLU, UTILIZABIL, TIP) VALUES ('CC1', 'Sectie', 'd', Null), "
        "('CC2', 'Atelier', 'D', 'X'), ('CC9', 'Grupa', 'N', Null), ('T1', 'Trezorerie', 'D', "
        "'T'), ('T9', 'Grupa', Null, 'T')"));
    const auto rows = [this](const QString& sql) {
        QStringList shown;
        for (auto r = db.query(sql); !r.eof(); r.moveNext())
            shown << r.value(0).toText() + QLatin1Char('|') + r.value(1).toText();
        return shown;
    };
    EXPECT_EQ(rows(listaConturi()), (QStringList{"5121|5121-Banca", "627|627-"}));
    EXPECT_EQ(rows(listaTerti()), (QStringList{"ALFA |2", "BETA B7|1"}));
    EXPECT_EQ(rows(data::listaCentreCost(false)), (QStringList{"CC1|Sectie", "CC2|Atelier"}));
    EXPECT_EQ(rows(data::listaCentreCost(true)), QStringList{"T1|Trezorerie"});
}

}  // namespace
