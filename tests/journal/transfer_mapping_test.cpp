#include <gtest/gtest.h>

#include <QStringList>

#include "TransferFixture.h"
#include "journal/TransferMapping.h"

using journal::LinieNota;
using journal::TransferTarget;
using platform::Variant;

namespace {

const Variant kNullMapping = Variant::null();

journal::ConturiTransfer conturi() {
    journal::ConturiTransfer c;
    c.furnizori = QStringLiteral("401");
    c.furnizoriImobilizari = QStringLiteral("404");
    c.avansTrezorerie = QStringLiteral("542");
    c.clienti = QStringLiteral("4111");
    c.debitori = QStringLiteral("461");
    c.tvaCumparare = QStringLiteral("4426");
    c.tvaVanzare = QStringLiteral("4427");
    c.tvaNeexigibila = QStringLiteral("4428");
    c.cDifConv = QStringLiteral("665");
    c.vDifConv = QStringLiteral("765");
    return c;
}

// A line of a note in journal J1 (account 5121), document D7, EUR at 4.9.
LinieNota linie(const char* cont, double debit, double credit, const Variant& tert = kNullMapping,
                const Variant& marca = kNullMapping, const Variant& linRef = kNullMapping,
                const Variant& cota = kNullMapping, const Variant& tvaInc = 0) {
    LinieNota l;
    l.jurnal = QStringLiteral("J1");
    l.doc = QStringLiteral("D7");
    l.cod = QStringLiteral("EUR");
    l.curs = 4.9;
    l.dataInr = QDate(2026, 3, 10);
    l.dataScad = QDate(2026, 4, 10);
    l.cont = QString::fromLatin1(cont);
    l.expl = QStringLiteral("e-") + QString::fromLatin1(cont);
    l.tert = tert;
    l.marca = marca;
    l.debit = debit;
    l.credit = credit;
    l.codBug = QStringLiteral("CC");
    l.tvaLinRef = linRef;
    l.cotaTva = cota;
    l.docExplicatie = QStringLiteral("DX");
    l.codTrezo = QStringLiteral("TZ");
    l.tvaInc = tvaInc;
    l.contJurnal = QStringLiteral("5121");
    l.numeTert = tert.isNull() ? kNullMapping : Variant(QStringLiteral("T") + tert.toText());
    return l;
}

// The same line in a cash journal (account 5311).
LinieNota inCash(LinieNota l) {
    l.contJurnal = QStringLiteral("5311");
    return l;
}

QString text(const Variant& v) {
    return v.isNull() || v.isEmpty() ? QStringLiteral("-") : v.toText();
}

// "NRLINIE|CONT|PLATA|INCASARE|TERT|NUMETERT|MARCA|LINREF|COTATVA" of each work row.
QStringList shown(const journal::DocumentRedeschis& d) {
    QStringList out;
    for (const journal::RandLucru& r : d.randuri)
        out << QStringList{QString::number(r.nrLinie),
                           text(r.cont),
                           text(r.plata),
                           text(r.incasare),
                           text(r.tert),
                           text(r.numeTert),
                           text(r.marca),
                           text(r.linRef),
                           text(r.cotaTva)}
                   .join(QLatin1Char('|'));
    if (d.factura) {
        const journal::RandFactura& f = *d.factura;
        out << QStringList{text(f.jurnal),
                           text(f.doc),
                           text(f.cod),
                           text(f.curs),
                           text(f.cont),
                           text(f.expl),
                           text(f.tert),
                           text(f.marca),
                           text(f.faraTva),
                           text(f.tva),
                           text(f.total),
                           text(f.contTva),
                           QString::number(f.cotaTva),
                           f.tvaInc ? QStringLiteral("inc") : "-"}
                   .join(QLatin1Char('|'));
    }
    return out;
}

TEST(TransferMapping, EachTargetTakesSkipsOrFoldsTheLines) {
    struct Case {
        const char* what;
        TransferTarget tinta;
        bool inValuta;
        std::vector<LinieNota> linii;
        QStringList expected;  // empty: the invoice cannot hold the note
    };
    LinieNota curs = linie("707", 0, 50);
    curs.cod = QStringLiteral("USD");
    curs.curs = 5.1;
    const Case cases[] = {
        {"lei bank: the bank-account line first, two partner lines",
         TransferTarget::Bank,
         false,
         {linie("5121", 150, 0), linie("4111", 0, 100, 1, "F1"), linie("4111", 0, 50, 2)},
         {"2|4111|0|100|1|T1|F1|-|-", "3|4111|0|50|2|T2|-|-|-"}},
        {"currency bank: the expense difference line goes, the other difference accounts stay",
         TransferTarget::Bank,
         true,
         {linie("401", 20, 0, 3, "F3"), linie("665", 1, 0, 3, "F3"), linie("6651", 2, 0),
          linie("5121", 0, 23)},
         {"1|401|20|0|3|T3|F3|-|-", "3|6651|2|0|-|-|-|-|-"}},
        {"lei cash keeps its difference line and carries group and rate",
         TransferTarget::Cash,
         false,
         {inCash(linie("765", 0, 4)), inCash(linie("5311", 123.8, 0)),
          inCash(linie("628", 100, 0, kNullMapping, kNullMapping, 5, 19)),
          inCash(linie("4426", 19, 0, kNullMapping, kNullMapping, 5, 19))},
         {"1|765|0|4|-|-|-|-|-", "3|628|100|0|-|-|-|5|19", "4|4426|19|0|-|-|-|5|19"}},
        {"a voucher takes every line, its journal's account too",
         TransferTarget::Voucher,
         false,
         {linie("5121", 10, 0, 4, "F4"), linie("665", 0, 10, 5, "F5", 2, 9)},
         {"1|5121|10|0|4|T4|F4|-|-", "2|665|0|10|5|T5|F5|2|9"}},
        {"a purchase without VAT",
         TransferTarget::Purchase,
         false,
         {linie("401", 0, 80, 6, "F6"), linie("628", 80, 0)},
         {"J1|D7|EUR|4,9|628|e-628|6|F6|80|0|80|-|0|-"}},
        {"a purchase on 408 with VAT on collection on the last line",
         TransferTarget::Purchase,
         false,
         {linie("408", 0, 119, 7, "F7"), linie("4428", 19, 0, kNullMapping, kNullMapping, 1, 19),
          linie("371", 100, 0, kNullMapping, kNullMapping, 1, 19, -1)},
         {"J1|D7|EUR|4,9|371|e-371|7|F7|100|19|119|4428|19|inc"}},
        {"a purchase on 409",
         TransferTarget::Purchase,
         false,
         {linie("409", 0, 10, 8, "F8"), linie("628", 10, 0)},
         {"J1|D7|EUR|4,9|628|e-628|8|F8|10|0|10|-|0|-"}},
        {"a purchase on the advance account; the last line decides VAT on collection",
         TransferTarget::Purchase,
         false,
         {linie("628", 10, 0),
          linie("5421", 0, 10, 8, kNullMapping, kNullMapping, kNullMapping, -1),
          linie("4426", 0, 0)},
         {"J1|D7|EUR|4,9|628|e-628|8|-|10|0|10|4426|0|-"}},
        {"a sale on a debtor account, its base line in another currency",
         TransferTarget::Sale,
         true,
         {linie("461", 59, 0, 9, "F9"), curs,
          linie("4427", 0, 9, kNullMapping, kNullMapping, 1, 19)},
         {"J1|D7|USD|5,1|707|e-707|9|F9|50|9|59|4427|19|-"}},
        {"a purchase with two expense lines",
         TransferTarget::Purchase,
         false,
         {linie("401", 0, 30, 1, "F1"), linie("628", 10, 0), linie("623", 20, 0)},
         {}},
        {"a black-reversed purchase",
         TransferTarget::Purchase,
         false,
         {linie("401", 30, 0, 1, "F1"), linie("628", 0, 30)},
         {}},
        {"a sale with two client lines",
         TransferTarget::Sale,
         false,
         {linie("4111", 30, 0, 1), linie("4111", 10, 0, 2), linie("707", 0, 40)},
         {}},
        {"a sale with a VAT line on the debit side",
         TransferTarget::Sale,
         false,
         {linie("4111", 30, 0, 1), linie("4427", 5, 0), linie("707", 0, 35)},
         {}},
    };
    for (const Case& c : cases) {
        const journal::DocumentRedeschis d =
            journal::documentRedeschis(c.tinta, c.linii, conturi(), c.inValuta);
        EXPECT_EQ(shown(d), c.expected) << c.what;
    }
}

TEST(TransferMapping, TheHeaderComesFromTheFirstLine) {
    LinieNota prima =
        linie("5121", 1, 0, kNullMapping, kNullMapping, kNullMapping, kNullMapping, -1);
    const journal::AntetLucru a = journal::antetLucru(prima);
    EXPECT_EQ(a.jurnal.toText(), QStringLiteral("J1"));
    EXPECT_EQ(a.codVal.toText(), QStringLiteral("EUR"));
    EXPECT_EQ(a.dataDoc.toDate(), QDate(2026, 3, 10));
    EXPECT_EQ(a.dataScad.toDate(), QDate(2026, 4, 10));
    EXPECT_TRUE(a.tvaInc);
    EXPECT_FALSE(journal::antetLucru(linie("5121", 1, 0)).tvaInc);
}

}  // namespace
