/*
 * Checks the two renderings of one VAT declaration, xmlD394 and textD394, against fixed output,
 * with schemaD394 as a second judge of the XML. trimestru() supplies a fresh declaration with four
 * records, which the tests change before rendering. The XML is compared byte for byte with kGolden
 * or read back through atribute(). An empty string from schemaD394 means the schema accepts the
 * document. A change to trimestru() must be carried into kGolden and into the expected text lines.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <map>

#include "vat/declarations/D394Schema.h"
#include "vat/declarations/D394Xml.h"

namespace d = vat::declarations;
using declarations_test::schemaD394;

namespace {

// A quarter of ALFA SRL with a reverse-charge purchase, a purchase and a sale of the same
// partner, and a reverse-charge sale.
d::DeclaratieD394 trimestru() {
    d::DeclaratieD394 dec;
    dec.luna = QStringLiteral("06");
    dec.an = QStringLiteral("2024");
    dec.tip = QStringLiteral("T");
    dec.nume = QStringLiteral("Popescu");
    dec.prenume = QStringLiteral("Ana");
    dec.functie = QStringLiteral("Administrator");
    // The six values from CJ to 7 make up the address: the XML joins them as "CJ Cluj Horea 3 B1
    // 7", while the text header stops at "CJ Cluj Horea". The blank fax stays one blank in both.
    dec.societate = {QStringLiteral("12345678"), QStringLiteral("ALFA SRL"), QStringLiteral("CJ"),
                     QStringLiteral("Cluj"),     QStringLiteral("Horea"),    QStringLiteral("3"),
                     QStringLiteral("B1"),       QStringLiteral("7"),        QStringLiteral("0264"),
                     QStringLiteral(" "),        QStringLiteral("a@b.ro")};
    // The flag is true on the purchases C and A and false on the sales L and V. Partner 222 has
    // two records, so nrCui in the summary is 3 for four records: it counts distinct codes.
    dec.inregistrari = {
        {true, QStringLiteral("C"), QStringLiteral("111"), QStringLiteral("BETA"), 2, 100, 19},
        {true, QStringLiteral("A"), QStringLiteral("222"), QStringLiteral("GAMA"), 1, 50.5, 9.6},
        {false, QStringLiteral("L"), QStringLiteral("222"), QStringLiteral("GAMA"), 3, 200, 38},
        {false, QStringLiteral("V"), QStringLiteral("333"), QStringLiteral("DELTA"), 1, 10, 1.9},
    };
    return dec;
}

// The document of trimestru() with row counts.
const QByteArray kGolden = R"(<?xml version="1.0" encoding="UTF-8"?>
<declaratie394 luna="06" an="2024" tip_D394="T" nume_declar="Popescu" prenume_declar="Ana" functie_declar="Administrator" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns="mfp:anaf:dgti:d394:declaratie:v1" xsi:schemaLocation="mfp:anaf:dgti:d394:declaratie:v1 d394.xsd">
    <identificare cui="12345678" den="ALFA SRL" adresa="CJ Cluj Horea 3 B1 7" telefon="0264" fax=" " mail="a@b.ro" totalPlata_A="0"/>
    <rezumat nrCui="3" bazaL="200" tvaL="38" bazaA="50.5" tvaA="9.6" bazaV="10" tvaV="1.9" bazaVc="0" tvaVc="0" bazaC="100" tvaC="19" bazaCc="0" tvaCc="0"/>
    <op1 tip="C" cuiP="111" denP="BETA" nrFact="2" baza="100" tva="19"/>
    <op1 tip="A" cuiP="222" denP="GAMA" nrFact="1" baza="50.5" tva="9.6"/>
    <op1 tip="L" cuiP="222" denP="GAMA" nrFact="3" baza="200" tva="38"/>
    <op1 tip="V" cuiP="333" denP="DELTA" nrFact="1" baza="10" tva="1.9"/>
</declaratie394>
)";

// The attributes of the document's elements named `element`, in order.
std::vector<std::map<QString, QString>> atribute(const QByteArray& xml, const QString& element) {
    std::vector<std::map<QString, QString>> gasite;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        // readNext() must stay first in the condition, because it moves the reader on. The maps
        // sort by attribute name, so the order kept is that of the elements alone.
        if (r.readNext() != QXmlStreamReader::StartElement || r.name() != element) continue;
        std::map<QString, QString> a;
        for (const QXmlStreamAttribute& at : r.attributes())
            a[at.qualifiedName().toString()] = at.value().toString();
        gasite.push_back(a);
    }
    // atEnd() is also true after a parse error, so a broken document would end the loop early and
    // look merely short.
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return gasite;
}

}  // namespace

TEST(D394Xml, GoldenFileWithAndWithoutRowCounts) {
    for (const bool macheta2013 : {true, false}) {
        SCOPED_TRACE(macheta2013);
        d::DeclaratieD394 dec = trimestru();
        dec.macheta2013 = macheta2013;
        const QByteArray xml = d::xmlD394(dec);
        QByteArray asteptat = kGolden;
        // The blank before nrFact goes with it, so one blank is left between its neighbours and
        // the bytes can match. The types C and V stay in this XML, unlike in the text form without
        // counts.
        if (!macheta2013)
            asteptat = QString::fromUtf8(kGolden)
                           .remove(QRegularExpression(QStringLiteral(" nrFact=\"\\d+\"")))
                           .toUtf8();
        EXPECT_EQ(xml, asteptat);
        EXPECT_EQ(schemaD394(xml), QString());
    }
}

TEST(D394Xml, NoRecordGivesIdentificationSummaryAndHeaderOnly) {
    d::DeclaratieD394 dec = trimestru();
    dec.inregistrari.clear();
    dec.tip.clear();
    const QByteArray xml = d::xmlD394(dec);
    EXPECT_EQ(schemaD394(xml), QString());
    EXPECT_EQ(atribute(xml, QStringLiteral("op1")).size(), 0u);
    const QString text = d::textD394(dec);
    EXPECT_TRUE(text.startsWith(QStringLiteral("394,06,2024,##,#Popescu#,")));
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 1);
    EXPECT_TRUE(text.endsWith(QStringLiteral("#a@b.ro#\r\n")));
    // at() throws when the key is missing, so tip_D394 has to be present and empty, not left out.
    EXPECT_EQ(atribute(xml, QStringLiteral("declaratie394")).at(0).at(QStringLiteral("tip_D394")),
              QString());
    const std::map<QString, QString> rezumat = atribute(xml, QStringLiteral("rezumat")).at(0);
    // One partner count plus a base and a tax for each of L, A, V, Vc, C and Cc makes 13
    // attributes, written as 0 when there are no records.
    EXPECT_EQ(rezumat.size(), 13u);
    for (const auto& [nume, valoare] : rezumat)
        EXPECT_EQ(valoare, QStringLiteral("0")) << nume.toStdString();
}

TEST(D394Xml, AmountsInTheInvariantFormUnderARomanianLocale) {
    // The default locale is shared by the whole process, so it is put back right after both
    // renderings, before the ASSERT below can leave the function.
    const QLocale inainte;
    QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
    d::DeclaratieD394 dec = trimestru();
    // The Romanian form would write 1234.5 with a decimal comma. The million also catches a short
    // number format, which would give 1e+06.
    dec.inregistrari = {
        {true, QStringLiteral("A"), QStringLiteral("111"), QStringLiteral("BETA"), 1, 1234.5,
         -12.3},
        {false, QStringLiteral("L"), QStringLiteral("222"), QStringLiteral("GAMA"), 1, 1000000,
         0.1},
    };
    const QByteArray xml = d::xmlD394(dec);
    const QString text = d::textD394(dec);
    QLocale::setDefault(inainte);

    const auto op1 = atribute(xml, QStringLiteral("op1"));
    ASSERT_EQ(op1.size(), 2u);
    EXPECT_EQ(op1[0].at(QStringLiteral("baza")), QStringLiteral("1234.5"));
    EXPECT_EQ(op1[0].at(QStringLiteral("tva")), QStringLiteral("-12.3"));
    EXPECT_EQ(op1[1].at(QStringLiteral("baza")), QStringLiteral("1000000"));
    EXPECT_EQ(atribute(xml, QStringLiteral("rezumat")).at(0).at(QStringLiteral("tvaA")),
              QStringLiteral("-12.3"));
    EXPECT_TRUE(text.contains(QStringLiteral("#A#,111,#BETA#,1,1234.5,-12.3\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("#L#,222,#GAMA#,1,1000000,0.1\r\n")));
    EXPECT_EQ(schemaD394(xml), QString());
}

TEST(D394Xml, TextsComeBackFromAParserAndControlCharactersAsBlanks) {
    struct Caz {
        QString scris, citit;
    };
    const std::vector<Caz> cazuri{
        {QStringLiteral("A & B <C> \"D\" 'E'"), QStringLiteral("A & B <C> \"D\" 'E'")},
        {QStringLiteral("Bra\u0219ov\nSRL\r\tX"), QStringLiteral("Bra\u0219ov\nSRL\r\tX")},
        {QStringLiteral("A\u0001B\u000BC"), QStringLiteral("A B C")},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.scris.toStdString());
        d::DeclaratieD394 dec = trimestru();
        dec.nume = caz.scris;
        dec.societate.den = caz.scris;
        dec.inregistrari[0].nume = caz.scris;
        const QByteArray xml = d::xmlD394(dec);
        EXPECT_EQ(
            atribute(xml, QStringLiteral("declaratie394")).at(0).at(QStringLiteral("nume_declar")),
            caz.citit);
        EXPECT_EQ(atribute(xml, QStringLiteral("identificare")).at(0).at(QStringLiteral("den")),
                  caz.citit);
        EXPECT_EQ(atribute(xml, QStringLiteral("op1")).at(0).at(QStringLiteral("denP")), caz.citit);
        EXPECT_EQ(schemaD394(xml), QString());
    }
}

TEST(D394Xml, TheSchemaRefusesACommaAmountAndAMissingIdentification) {
    const QString bun = QString::fromUtf8(kGolden);
    // replace() and remove() change the string they are called on, so each works on a copy. The
    // pattern takes the whole self-closed element, as none of its values contains ">".
    const QStringList rele{
        QString(bun).replace(QStringLiteral("baza=\"50.5\""), QStringLiteral("baza=\"1234,5\"")),
        QString(bun).remove(QRegularExpression(QStringLiteral("<identificare [^>]*>"))),
    };
    for (const QString& rau : rele) {
        // Had a pattern matched nothing, the document would still be the valid one and the case
        // would test nothing.
        EXPECT_NE(rau, bun);
        EXPECT_NE(schemaD394(rau.toUtf8()), QString()) << rau.toStdString();
    }
}

TEST(D394Text, HeaderAndOneLinePerRecordEachEndedByCrLf) {
    struct Caz {
        const char* nume;
        QString tip;
        bool macheta2013;
        QStringList linii;
    };
    // Begins with the # that closes the type, so a case adds only the part before it: "#T" gives
    // #T# and a lone "#" gives ##.
    const QString antet = QStringLiteral(
        "#,#Popescu#,#Ana#,#Administrator#,12345678,#ALFA SRL#,#CJ Cluj Horea#,#0264#,# "
        "#,#a@b.ro#");
    // Without row counts the types narrow as well: C is expected as A and V as L, so
    // #V#,333,#DELTA#,1,10,1.9 becomes #L#,333,#DELTA#,10,1.9.
    const std::vector<Caz> cazuri{
        {"with row counts",
         QStringLiteral("T"),
         true,
         {QStringLiteral("394,06,2024,#T") + antet, QStringLiteral("#C#,111,#BETA#,2,100,19"),
          QStringLiteral("#A#,222,#GAMA#,1,50.5,9.6"), QStringLiteral("#L#,222,#GAMA#,3,200,38"),
          QStringLiteral("#V#,333,#DELTA#,1,10,1.9")}},
        {"without them, an empty type",
         QString(),
         false,
         {QStringLiteral("394,06,2024,#") + antet, QStringLiteral("#A#,111,#BETA#,100,19"),
          QStringLiteral("#A#,222,#GAMA#,50.5,9.6"), QStringLiteral("#L#,222,#GAMA#,200,38"),
          QStringLiteral("#L#,333,#DELTA#,10,1.9")}},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        d::DeclaratieD394 dec = trimestru();
        dec.tip = caz.tip;
        dec.macheta2013 = caz.macheta2013;
        EXPECT_EQ(d::textD394(dec),
                  caz.linii.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    }
}

TEST(D394Text, ALineBreakOrTabInAValueIsABlankOneRecordOneLine) {
    d::DeclaratieD394 dec = trimestru();
    dec.nume = QStringLiteral("Pop\tescu");
    // CR and LF are replaced one by one, so the pair leaves two blanks. The break at the end of
    // the street leaves none before the closing #, while the partner's name keeps the blank from
    // its vertical tab.
    dec.societate.den = QStringLiteral("ALFA\r\nSRL");
    dec.societate.strada = QStringLiteral("Horea\n");
    dec.inregistrari[0].nume = QStringLiteral("BE\nTA\x0B");
    const QStringList linii = d::textD394(dec).split(QStringLiteral("\r\n"));
    ASSERT_EQ(linii.size(), 6);  // the header, four records and the end of the last line
    EXPECT_TRUE(linii[0].startsWith(QStringLiteral("394,06,2024,#T#,#Pop escu#,")));
    EXPECT_TRUE(linii[0].contains(QStringLiteral(",#ALFA  SRL#,#CJ Cluj Horea#,")));
    EXPECT_EQ(linii[1], QStringLiteral("#C#,111,#BE TA #,2,100,19"));
}
