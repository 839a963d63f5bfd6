#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <optional>

#include "platform/db/Connection.h"
#include "support/TempCompany.h"
#include "vat/journals/GridLayouts.h"
#include "vat/journals/VatFixture.h"

using vat::ColoanaGrila;
using vat::MachetaGrila;

namespace {

QStringList campuri(const MachetaGrila& m, bool ascunse) {
    QStringList c;
    for (const ColoanaGrila& coloana : m.coloane)
        if (coloana.ascunsa == ascunse) c << coloana.camp;
    return c;
}

QStringList totalPana(int ultima) {
    QStringList c{QStringLiteral("TOTAL")};
    for (int n = 6; n <= ultima; ++n) c << QStringLiteral("COL%1").arg(n);
    return c;
}

bool esteSuma(const QString& camp) {
    return camp == QLatin1String("TOTAL") || camp == QLatin1String("SOLDI") ||
           camp.startsWith(QLatin1String("COL"));
}

const ColoanaGrila& coloana(const MachetaGrila& m, const QString& camp) {
    for (const ColoanaGrila& c : m.coloane)
        if (c.camp == camp) return c;
    ADD_FAILURE() << "no column " << camp.toStdString();
    return m.coloane.front();
}

struct Grila {
    const char* tip;
    bool laIncasare;
    const char* nume;
    const char* titluFereastra;
    const char* titluGrila;  // nullptr: none
    int ultimaTotal;
    QStringList faraTotal;  // amount columns shown or hidden without a footer
    QStringList ascunse;
    const char* primele;  // the first shown fields
    const char* fisierHtml;
    const char* separator;
    const char* comanda;
    QStringList lipsa;                       // the grid's fields its table lacks
    QStringList totaluriTaxareInversa = {};  // the reverse-charge purchases' totals after the rest
};

const QStringList kCol2728{QStringLiteral("COL27"), QStringLiteral("COL28")};
const QStringList kCol3132{QStringLiteral("COL31"), QStringLiteral("COL32")};

const Grila kGrile[] = {
    {"C",
     false,
     "TDB",
     "Jurnal de Cumparari",
     nullptr,
     28,
     {},
     {"ID", "COL27", "COL28"},
     "NRC DATA NDP NUME CODF TOTAL",
     "Jurnal_Cumparari.htm",
     "  ",
     "mnumnuRapmnuJCT",
     {},
     kCol3132},
    {"C1",
     false,
     "TDB_Ordin_1372",
     "Jurnal de Cumparari",
     " JURNAL DE CUMPARARI",
     18,
     kCol2728,
     {"ID", "COL27", "COL28"},
     "NRC NDP DATA NUME CODF TOTAL",
     "Jurnal_Cumparari.htm",
     "  ",
     "mnumnuRapmnuJCT",
     {}},
    {"V",
     false,
     "TDBV",
     "Jurnal de Vanzari",
     " ",
     18,
     kCol2728,
     {"ID", "COL27", "COL28"},
     "NRC DATA NDP NUME CODF TOTAL",
     "Jurnal_Vanzari.htm",
     "  ",
     "mnumnuRapmnuRapJVT",
     kCol2728},
    {"V1",
     false,
     "TDBV_Ordin_1372",
     "Jurnal de Vanzari",
     " JURNAL PENTRU VANZARI",
     18,
     kCol2728,
     {"ID", "COL27", "COL28"},
     "NRC NDP DATA NUME CODF TOTAL",
     "Jurnal_Vanzari.htm",
     "  ",
     "mnumnuRapmnuRapJVT",
     kCol2728},
    {"C1",
     true,
     "TDBC_TVAINC",
     "",
     " JURNAL DE CUMPARARI PENTRU TVA LA INCASARE",
     24,
     {"COL25", "SOLDI"},
     {"ID", "COL19", "COL20"},
     "NRC NDP DATA DOCPL DATAPL NUME CODF COL10",
     "Jurnal_Cumparari_TVAINC.htm",
     "  ",
     "mnumnuRapmnuJCT",
     {},
     kCol3132},
    {"V1",
     true,
     "TDBV_TVAINC",
     "",
     " JURNAL DE VANZARI PENTRU TVA LA INCASARE",
     18,
     {"COL19", "COL20", "COL21", "SOLDI"},
     {"ID", "COL20", "COL21"},
     "NRC NDP DATA NUME CODF DOCPL DATAPL COL10",
     "Jurnal_Vanzari_TVA_INC.htm",
     " ",
     "mnumnuRapmnuRapJVT",
     {"COL21"}},
};

}  // namespace

// Each grid: its captions, the order of its first columns, the hidden ones, the footers set and
// the amount columns left without one, its files and its builder.
TEST(GridLayouts, EachKindHasItsGrid) {
    for (const Grila& g : kGrile) {
        SCOPED_TRACE(g.nume);
        const MachetaGrila& m = vat::machetaGrila(QLatin1String(g.tip), g.laIncasare);
        EXPECT_EQ(m.numeGrila, QLatin1String(g.nume));
        EXPECT_EQ(m.titluFereastra, QLatin1String(g.titluFereastra));
        EXPECT_EQ(m.titluGrila,
                  g.titluGrila ? std::optional(QString::fromLatin1(g.titluGrila)) : std::nullopt);
        const QStringList primele = QString::fromLatin1(g.primele).split(QLatin1Char(' '));
        EXPECT_EQ(campuri(m, false).mid(0, primele.size()), primele);
        EXPECT_EQ(campuri(m, true), g.ascunse);
        EXPECT_EQ(m.totaluri, totalPana(g.ultimaTotal) + g.totaluriTaxareInversa);
        QStringList faraTotal;
        for (const ColoanaGrila& c : m.coloane)
            if (esteSuma(c.camp) && !m.totaluri.contains(c.camp)) faraTotal << c.camp;
        EXPECT_EQ(faraTotal, g.faraTotal);
        const QStringList toate = campuri(m, false) + campuri(m, true);
        for (const QString& camp : m.totaluri)
            EXPECT_TRUE(toate.contains(camp)) << camp.toStdString();
        EXPECT_EQ(m.fisierHtml, QLatin1String(g.fisierHtml));
        EXPECT_EQ(m.separatorPerioada, QLatin1String(g.separator));
        EXPECT_EQ(m.comandaConstructor, QLatin1String(g.comanda));
    }
}

// Every field a grid shows is a column of its table, save the hidden ones the table lacks; no
// field is shown twice.
TEST(GridLayouts, FieldsAreTheTablesColumns) {
    testsupport::TempCompany company;
    platform::db::Connection db(company.path());
    for (const Grila& g : kGrile) {
        SCOPED_TRACE(g.nume);
        const MachetaGrila& m = vat::machetaGrila(QLatin1String(g.tip), g.laIncasare);
        QSet<QString> coloaneTabel;
        for (const platform::db::ColumnInfo& c : db.columns(m.tabel))
            coloaneTabel << c.name.toUpper();
        QStringList lipsa;
        QSet<QString> vazute;
        for (const ColoanaGrila& c : m.coloane) {
            EXPECT_FALSE(vazute.contains(c.camp)) << c.camp.toStdString();
            vazute << c.camp;
            if (!coloaneTabel.contains(c.camp)) {
                lipsa << c.camp;
                EXPECT_TRUE(c.ascunsa) << c.camp.toStdString();
            }
        }
        EXPECT_EQ(lipsa, g.lipsa);
    }
}

// Amounts in "Standard", the flag of VAT on collection in "Yes/No", the rest as stored; the OMF
// sales grid shows COL11 as stored.
TEST(GridLayouts, NamedFormats) {
    for (const Grila& g : kGrile) {
        SCOPED_TRACE(g.nume);
        const MachetaGrila& m = vat::machetaGrila(QLatin1String(g.tip), g.laIncasare);
        for (const ColoanaGrila& c : m.coloane) {
            QString format;
            if (esteSuma(c.camp)) format = QStringLiteral("Standard");
            if (c.camp == QLatin1String("TVAINC")) format = QStringLiteral("Yes/No");
            if (m.numeGrila == QLatin1String("TDBV_Ordin_1372") && c.camp == QLatin1String("COL11"))
                format.clear();
            EXPECT_EQ(c.format, format) << c.camp.toStdString();
        }
    }
}

// Headings keep their double and trailing blanks; the rates are named standard or reduced, as
// the columns hold any rate of their set; the reverse-charge purchases of the 2007 and the
// collection layouts are captioned as in the OMF one.
TEST(GridLayouts, HeadingsKeepTheirBlanks) {
    const struct {
        const char* tip;
        bool laIncasare;
        const char* camp;
        const char* titlu;
    } cases[] = {
        {"C", false, "COL9",
         "Bunuri destinate revanzarii Valoare TVA   (Cota standard, inclusiv TVA neexigibila)"},
        {"C1", false, "COL9",
         "Achizitii de bunuri si servicii din tara si importuri de bunuri taxabile   Valoare TVA  "
         "(Cote reduse, inclusiv TVA neexigibila)"},
        {"C", false, "COL14", "Bunuri pt. nevoile firmei baza de impozitare  (Cote reduse)"},
        {"V", false, "COL6", "Livrari de bunuri si servicii  Baza de impozitare  (Cota standard)"},
        {"V", false, "COL9", "Livrari de bunuri si servicii  Valoare TVA (Cote reduse)"},
        {"V1", false, "COL6", "Livrari de bunuri si servicii  Baza de impozitare  (Cota standard)"},
        {"C1", true, "COL7", "Achizitii de bunuri si servicii din tara taxabile  TVA  "},
        {"V1", true, "COL19",
         "Exporturi si alte  livrari si prestari scutite cu drept de deducere"},
        {"V1", true, "COL15", "Prestari in UE Cu drept de deducere "},
        {"C", false, "COL31", "Bunuri si servicii cnf. art 160/1 Baza de impozitare"},
        {"C1", true, "COL32", "Bunuri si servicii cnf. art 160/1 Valoarea TVA"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.titlu);
        const MachetaGrila& m = vat::machetaGrila(QLatin1String(t.tip), t.laIncasare);
        EXPECT_EQ(coloana(m, QLatin1String(t.camp)).titlu, QLatin1String(t.titlu));
    }
}

// No heading names one rate: the standard columns hold 19, 20, 21 or 24 %, the reduced ones
// 11, 9 or 5 %, by the period.
TEST(GridLayouts, NoHeadingNamesOneRate) {
    const QRegularExpression cota(QStringLiteral("Cota [0-9]"));
    for (const Grila& g : kGrile) {
        SCOPED_TRACE(g.nume);
        for (const ColoanaGrila& c : vat::machetaGrila(QLatin1String(g.tip), g.laIncasare).coloane)
            EXPECT_FALSE(c.titlu.contains(cota)) << c.titlu.toStdString();
    }
}

// Wherever the purchase journal puts the VAT of a supplier under VAT on collection (the
// non-exigible account), in either layout and each domestic regime, the column says that it
// holds VAT not yet due, which the return does not deduct; no column of the sales journal or of
// the collection layout, which shows that VAT apart, says so.
TEST(GridLayouts, PurchaseVatColumnsNameTheVatNotYetDue) {
    const QString spune = QStringLiteral(", inclusiv TVA neexigibila)");
    for (const vat::Macheta macheta : {vat::Macheta::Model2007, vat::Macheta::Omf1372}) {
        for (const int fel : {1, 2, 3}) {
            SCOPED_TRACE(fel);
            vat_test::VatCompany f;
            f.db.execute(
                QStringLiteral("INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES "
                               "(5, '4428.19', 19), (6, '4428.09', 9)"));
            f.jurnal(QStringLiteral("C01"), QStringLiteral("C"), fel);
            f.nota({.linii = {{QStringLiteral("371"), 1000, 0, 1, {}, {}, -1},
                              {QStringLiteral("4428.19"), 190.17, 0, 1, 19, {}, -1},
                              {QStringLiteral("628"), 100, 0, 2, {}, {}, -1},
                              {QStringLiteral("4428.09"), 9.03, 0, 2, 9, {}, -1},
                              {QStringLiteral("401"), 0, 1299.2, {}, {}, {}, -1}}});
            const QStringList randuri =
                f.construieste(vat_test::VatCompany::cerere(vat::Parte::Cumparari, macheta));
            ASSERT_EQ(randuri.size(), 1);
            const MachetaGrila& m = vat::machetaGrila(
                macheta == vat::Macheta::Model2007 ? QStringLiteral("C") : QStringLiteral("C1"),
                false);
            int tva = 0;
            for (const QString& suma : randuri[0].section(QStringLiteral(": "), 1).split(", "))
                if (suma.endsWith(QStringLiteral(" 190.17")) ||
                    suma.endsWith(QStringLiteral(" 9.03"))) {
                    ++tva;
                    EXPECT_TRUE(
                        coloana(m, suma.section(QLatin1Char(' '), 0, 0)).titlu.endsWith(spune))
                        << m.numeGrila.toStdString() << " " << suma.toStdString();
                }
            EXPECT_EQ(tva, fel == 1 ? 1 : 2) << randuri[0].toStdString();
        }
    }
    for (const Grila& g : kGrile) {
        if (!g.laIncasare && QLatin1String(g.tip).startsWith(QLatin1Char('C'))) continue;
        for (const ColoanaGrila& c : vat::machetaGrila(QLatin1String(g.tip), g.laIncasare).coloane)
            EXPECT_FALSE(c.titlu.contains(QStringLiteral("neexigibila)")))
                << g.nume << " " << c.titlu.toStdString();
    }
}
