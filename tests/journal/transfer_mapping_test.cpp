/*
 * Checks how the journal lines of a saved note turn back into an editable document: work rows for
 * bank, cash and voucher, one invoice row for purchase and sale, and a header. The cases build
 * their lines in memory with linie() and reshape them with small helpers that take a line by value
 * and return the changed copy, so the calls can be nested. documentRedeschis() gets these lines
 * with the accounts from conturi(), and its result is flattened into text joined by bars. The
 * first test compares rows and invoices, the second the header.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "TransferFixture.h"
#include "journal/TransferMapping.h"

using journal::LinieNota;
using journal::TransferTarget;
using platform::Variant;

namespace {

// The default for the optional columns of linie(), so a case spells out just the ones it is about.
const Variant kNullMapping = Variant::null();

// The accounts the mapping recognises lines by. The cases lean on how closely they match: 6651 is
// not taken for the difference account 665 and stays a row, while 5421 does count as the advance
// account 542. Changing a number here changes which lines are skipped or folded.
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
    c.cDifConversie = QStringLiteral("668");
    c.vDifConversie = QStringLiteral("768");
    return c;
}

// A line of a note in journal J1 (account 5121), document D7, EUR at 4.9, the amounts the same
// in lei and in the currency.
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
    // The explanation repeats the account, so the expected invoice text shows which line it was
    // taken from: "e-628" can come from the 628 line alone.
    l.expl = QStringLiteral("e-") + QString::fromLatin1(cont);
    l.tert = tert;
    l.marca = marca;
    // Currency and lei amounts start out equal; in() then replaces the lei side and inLei() clears
    // the currency side.
    l.debit = l.devDebit = debit;
    l.credit = l.devCredit = credit;
    l.codBug = QStringLiteral("CC");
    l.tvaLinRef = linRef;
    l.cotaTva = cota;
    l.docExplicatie = QStringLiteral("DX");
    l.codTrezo = QStringLiteral("TZ");
    l.tvaInc = tvaInc;
    // The account of the journal, which tells the bank or cash line from the others. A note on
    // 5121 keeps this default, and cash cases change it through inCash().
    l.contJurnal = QStringLiteral("5121");
    // Partner 1 gets the name "T1", and a line without a partner has no name either, so both
    // columns are empty together.
    l.numeTert = tert.isNull() ? kNullMapping : Variant(QStringLiteral("T") + tert.toText());
    return l;
}

// The same line with other amounts in lei, in `cod` at `curs`.
LinieNota in(LinieNota l, const char* cod, double curs, double debit, double credit) {
    // The currency amounts keep what linie() set: linie("401", 100, 0) at 4.9 with 490 is 100 EUR
    // worth 490 lei. A line made with zeros and then given 10 lei is a pure exchange difference,
    // with no currency amount.
    l.cod = QString::fromLatin1(cod);
    l.curs = curs;
    l.debit = debit;
    l.credit = credit;
    return l;
}

// The same line in lei.
LinieNota inLei(LinieNota l) {
    // A lei line has rate 0 and no currency amounts, so the mapping has to read its value from the
    // lei columns.
    l.cod = QStringLiteral("LEI");
    l.curs = 0;
    l.devDebit = l.devCredit = 0;
    return l;
}

// The same line in a cash journal (account 5311).
LinieNota inCash(LinieNota l) {
    // Must be set on every line of a cash case, as the journal's account is carried by each line
    // and not by the note.
    l.contJurnal = QStringLiteral("5311");
    return l;
}

LinieNota cuCentru(LinieNota l, const char* centru) {
    // An empty centre lets a case show where a row's cost centre comes from when its own line has
    // none.
    l.codBug = QString::fromLatin1(centru);
    return l;
}

// Null and empty text both print as "-", so the cases do not tell them apart. A zero amount still
// prints as "0".
QString text(const Variant& v) {
    return v.isNull() || v.isEmpty() ? QStringLiteral("-") : v.toText();
}

// "NRLINIE|CONT|PLATA|INCASARE|TERT|NUMETERT|MARCA|LINREF|COTATVA|CODBUG" of each work row.
QStringList shown(const journal::DocumentRedeschis& d) {
    // Work rows come first, in their order, and the invoice row last. A result with neither gives
    // an empty list, which is what the cases of notes an invoice cannot hold expect.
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
                           text(r.cotaTva),
                           text(r.codBug)}
                   .join(QLatin1Char('|'));
    if (d.factura) {
        // Fifteen fields, with the two flags at the end as "inc" and "imo", or "-" when not set.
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
                           f.tvaInc ? QStringLiteral("inc") : "-",
                           f.furnizorImobilizari ? QStringLiteral("imo") : "-"}
                   .join(QLatin1Char('|'));
    }
    return out;
}

TEST(TransferMapping, EachTargetTakesSkipsOrFoldsTheLines) {
    // One table serves all five targets, and `cod` is passed on to the mapping with the lines. It
    // need not agree with the lines: a lei payment is expected in lei although EUR is given here.
    struct Case {
        const char* what;
        TransferTarget tinta;
        const char* cod;  // the browser row's currency
        std::vector<LinieNota> linii;
        QStringList expected;  // empty: the invoice cannot hold the note
    };
    // The base line of the sale in two currencies: 50 USD at 5.1, or 255 lei, while the client and
    // VAT lines are in EUR.
    LinieNota curs = linie("707", 0, 50);
    curs.cod = QStringLiteral("USD");
    curs.curs = 5.1;
    // A row keeps the number of its line in the note, so skipped lines leave gaps: 1, 4 and 7
    // where two lines follow each partner line. The amount is what the bank line moved: 490 lei on
    // 401 and 10 on 665 make the 500 paid, and the receipt of 200 EUR gives 199.9, its 0.1 on 668
    // being dropped. For invoices, base and VAT add up to the partner line, as 100 + 19 = 119.
    const Case cases[] = {
        {"lei bank: the bank-account line first, two partner lines",
         TransferTarget::Bank,
         "LEI",
         {inLei(linie("5121", 150, 0)), inLei(linie("4111", 0, 100, 1, "F1")),
          inLei(linie("4111", 0, 50, 2))},
         {"2|4111|0|100|1|T1|F1|-|-|CC", "3|4111|0|50|2|T2|-|-|-|CC"}},
        {"currency bank: the expense difference line goes, the other difference accounts stay",
         TransferTarget::Bank,
         "EUR",
         {linie("401", 20, 0, 3, "F3"), linie("665", 1, 0, 3, "F3"), linie("6651", 2, 0),
          linie("5121", 0, 23)},
         {"1|401|20|0|3|T3|F3|-|-|CC", "3|6651|2|0|-|-|-|-|-|CC"}},
        // 100 EUR booked at 4.90 paid at 5.00, then a part of 50; a receipt of 199.90 of 200 EUR
        // whose residual the tolerance absorbs.
        {"the bank posting's rows pay what their bank lines move; its difference lines go",
         TransferTarget::Bank,
         "LEI",
         {in(linie("401", 100, 0, 3, "F3"), "EUR", 4.9, 490, 0),
          in(linie("5121", 0, 100), "EUR", 5, 0, 500), in(linie("665", 0, 0), "EUR", 4.9, 10, 0),
          in(linie("401", 50, 0, 3, "F4"), "EUR", 4.9, 245, 0),
          in(linie("5121", 0, 50), "EUR", 5, 0, 250), in(linie("665", 0, 0), "EUR", 4.9, 5, 0),
          in(linie("4111", 0, 200, 4, "F5"), "EUR", 5, 0, 1000),
          in(linie("5121", 199.9, 0), "EUR", 5, 999.5, 0),
          in(linie("668", 0.1, 0), "EUR", 5, 0.5, 0)},
         {"1|401|100|0|3|T3|F3|-|-|CC", "4|401|50|0|3|T3|F4|-|-|CC",
          "7|4111|0|199,9|4|T4|F5|-|-|CC"}},
        {"a lei payment of a currency invoice stays in lei, whichever line is chosen",
         TransferTarget::Bank,
         "EUR",
         {in(linie("401", 100, 0, 3, "F3"), "EUR", 4.9, 490, 0), inLei(linie("5121", 0, 500)),
          inLei(linie("665", 10, 0))},
         {"1|401|500|0|3|T3|F3|-|-|CC"}},
        {"a row typed on a difference account stays; a row's cost centre from its difference",
         TransferTarget::Bank,
         "EUR",
         {cuCentru(in(linie("401", 100, 0, 3, "F3"), "EUR", 4.9, 490, 0), ""),
          cuCentru(in(linie("5121", 0, 100), "EUR", 5, 0, 500), ""),
          cuCentru(in(linie("665", 0, 0), "EUR", 4.9, 10, 0), "CC9"),
          in(linie("665", 2, 0), "EUR", 5, 10, 0), in(linie("5121", 0, 2), "EUR", 5, 0, 10)},
         {"1|401|100|0|3|T3|F3|-|-|CC9", "4|665|2|0|-|-|-|-|-|CC"}},
        {"lei cash keeps its difference line and carries group and rate",
         TransferTarget::Cash,
         "LEI",
         {inLei(inCash(linie("765", 0, 4))), inLei(inCash(linie("5311", 123.8, 0))),
          inLei(inCash(linie("628", 100, 0, kNullMapping, kNullMapping, 5, 19))),
          inLei(inCash(linie("4426", 19, 0, kNullMapping, kNullMapping, 5, 19)))},
         {"1|765|0|4|-|-|-|-|-|CC", "3|628|100|0|-|-|-|5|19|CC", "4|4426|19|0|-|-|-|5|19|CC"}},
        {"currency cash: a row typed on a difference account stays, the posting's difference goes",
         TransferTarget::Cash,
         "LEI",
         {inCash(in(linie("401", 100, 0, 3, "F3"), "EUR", 5, 490, 0)),
          inCash(in(linie("665", 1, 0), "EUR", 5, 5, 0)),
          inCash(in(linie("5311", 0, 101), "EUR", 5, 0, 505)),
          inCash(in(linie("665", 0, 0), "EUR", 4.9, 10, 0))},
         {"1|401|100|0|3|T3|F3|-|-|CC", "2|665|1|0|-|-|-|-|-|CC"}},
        {"a voucher takes every line, its journal's account too",
         TransferTarget::Voucher,
         "LEI",
         {linie("5121", 10, 0, 4, "F4"), linie("665", 0, 10, 5, "F5", 2, 9)},
         {"1|5121|10|0|4|T4|F4|-|-|CC", "2|665|0|10|5|T5|F5|2|9|CC"}},
        {"a purchase without VAT",
         TransferTarget::Purchase,
         "LEI",
         {linie("401", 0, 80, 6, "F6"), linie("628", 80, 0)},
         {"J1|D7|EUR|4,9|628|e-628|6|F6|80|0|80|-|0|-|-"}},
        {"a purchase on 408 with VAT on collection on the last line",
         TransferTarget::Purchase,
         "LEI",
         {linie("408", 0, 119, 7, "F7"), linie("4428", 19, 0, kNullMapping, kNullMapping, 1, 19),
          linie("371", 100, 0, kNullMapping, kNullMapping, 1, 19, -1)},
         {"J1|D7|EUR|4,9|371|e-371|7|F7|100|19|119|4428|19|inc|-"}},
        {"a purchase on 409",
         TransferTarget::Purchase,
         "LEI",
         {linie("409", 0, 10, 8, "F8"), linie("628", 10, 0)},
         {"J1|D7|EUR|4,9|628|e-628|8|F8|10|0|10|-|0|-|-"}},
        {"a purchase from a fixed-asset supplier",
         TransferTarget::Purchase,
         "LEI",
         {linie("404", 0, 10, 8, "F8"), linie("2131", 10, 0)},
         {"J1|D7|EUR|4,9|2131|e-2131|8|F8|10|0|10|-|0|-|imo"}},
        {"a purchase on the advance account; the last line decides VAT on collection",
         TransferTarget::Purchase,
         "LEI",
         {linie("628", 10, 0),
          linie("5421", 0, 10, 8, kNullMapping, kNullMapping, kNullMapping, -1),
          linie("4426", 0, 0)},
         {"J1|D7|EUR|4,9|628|e-628|8|-|10|0|10|4426|0|-|-"}},
        {"a sale on a debtor account in its currency, its base line in another currency",
         TransferTarget::Sale,
         "EUR",
         {in(linie("461", 59, 0, 9, "F9"), "EUR", 5, 295, 0), in(curs, "USD", 5.1, 0, 255),
          in(linie("4427", 0, 9, kNullMapping, kNullMapping, 1, 19), "EUR", 5, 0, 45)},
         {"J1|D7|USD|5,1|707|e-707|9|F9|50|9|59|4427|19|-|-"}},
        {"a purchase with two expense lines",
         TransferTarget::Purchase,
         "LEI",
         {linie("401", 0, 30, 1, "F1"), linie("628", 10, 0), linie("623", 20, 0)},
         {}},
        {"a black-reversed purchase",
         TransferTarget::Purchase,
         "LEI",
         {linie("401", 30, 0, 1, "F1"), linie("628", 0, 30)},
         {}},
        {"a sale with two client lines",
         TransferTarget::Sale,
         "LEI",
         {linie("4111", 30, 0, 1), linie("4111", 10, 0, 2), linie("707", 0, 40)},
         {}},
        {"a sale with a VAT line on the debit side",
         TransferTarget::Sale,
         "LEI",
         {linie("4111", 30, 0, 1), linie("4427", 5, 0), linie("707", 0, 35)},
         {}},
    };
    for (const Case& c : cases) {
        // The currency is the fourth argument, separate from those on the lines, as it belongs to
        // the browser row the note was chosen from.
        const journal::DocumentRedeschis d =
            journal::documentRedeschis(c.tinta, c.linii, conturi(), QString::fromLatin1(c.cod));
        // The whole list is compared, so an extra row, a missing one or another order fails as
        // well. The description names the case, and the remaining cases still run.
        EXPECT_EQ(shown(d), c.expected) << c.what;
    }
}

// The header: the first line's journal, document, dates and VAT on collection; a bank or cash
// document's money and rate those of its journal's line, which the rows are read in.
TEST(TransferMapping, TheHeaderTakesTheMoneyOfTheJournalsLine) {
    // There is no currency field here, because the loop passes the same one for each case.
    struct Case {
        const char* what;
        TransferTarget tinta;
        std::vector<LinieNota> linii;
        const char* antet;  // "JURNAL|DOC|CODVAL|CURS|DATADOC|DATASCAD|TVAINC"
    };
    // The bank payment has 4.9 on its supplier line and 5 on its 5121 line, and the header must
    // take 5. In the last case neither 401 nor 5125 is the journal's 5121, so money and rate fall
    // back to the first line, USD at 5. The voucher's -1 for VAT on collection comes out as 1.
    const Case cases[] = {
        {"a voucher from its first line",
         TransferTarget::Voucher,
         {linie("5121", 1, 0, kNullMapping, kNullMapping, kNullMapping, kNullMapping, -1),
          in(linie("401", 0, 1), "USD", 5, 0, 5)},
         "J1|D7|EUR|4,9|10.03.2026|10.04.2026|1"},
        {"a bank payment from its bank line",
         TransferTarget::Bank,
         {in(linie("401", 100, 0, 3, "F3"), "EUR", 4.9, 490, 0),
          in(linie("5121", 0, 100), "EUR", 5, 0, 500)},
         "J1|D7|EUR|5|10.03.2026|10.04.2026|0"},
        {"a lei bank payment of a currency reference",
         TransferTarget::Bank,
         {in(linie("401", 100, 0, 3, "F3"), "EUR", 4.9, 490, 0), inLei(linie("5121", 0, 500))},
         "J1|D7|LEI|0|10.03.2026|10.04.2026|0"},
        {"cash from its cash line",
         TransferTarget::Cash,
         {inCash(in(linie("401", 100, 0, 3, "F3"), "EUR", 5, 490, 0)),
          inCash(in(linie("5311", 0, 100), "USD", 5.5, 0, 550))},
         "J1|D7|USD|5,5|10.03.2026|10.04.2026|0"},
        {"a bank note without a line on its journal's account from its first line",
         TransferTarget::Bank,
         {in(linie("401", 1, 0), "USD", 5, 5, 0), linie("5125", 0, 1)},
         "J1|D7|USD|5|10.03.2026|10.04.2026|0"},
    };
    for (const Case& c : cases) {
        // LEI is given although most cases expect EUR or USD, which shows that the header's money
        // comes from the lines and not from this argument.
        const journal::AntetLucru a =
            journal::documentRedeschis(c.tinta, c.linii, conturi(), QStringLiteral("LEI")).antet;
        // Dates are formatted explicitly, so the expected text does not depend on how a Variant
        // prints a date; the rate goes through text() and shows a decimal comma, as in 5,5.
        EXPECT_EQ(QStringList({text(a.jurnal), text(a.doc), text(a.codVal), text(a.curs),
                               a.dataDoc.toDate().toString(QStringLiteral("dd.MM.yyyy")),
                               a.dataScad.toDate().toString(QStringLiteral("dd.MM.yyyy")),
                               QString::number(a.tvaInc)})
                      .join(QLatin1Char('|')),
                  QString::fromLatin1(c.antet))
            << c.what;
    }
}

}  // namespace
