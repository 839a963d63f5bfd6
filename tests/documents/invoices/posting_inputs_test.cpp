/*
 * Checks how facturaPostare turns the texts of the invoice boxes into the typed values used for
 * posting. A single filled Factura is converted as a purchase in lei, then as a sale in a
 * currency, and then with one box at a time made wrong. The steps build on each other, since the
 * currency flag set midway stays on until the last check.
 */
#include "InvoiceLogicFixture.h"
#include "documents/invoices/Posting.h"

using invoices::FacturaPostare;
using journal::EroarePostare;

namespace {

// The boxes as the posting takes them; a partner code, amount or rate that is no number stops
// the posting at its first step with error 13.
TEST(InvoiceInputs, BoxesToValues) {
    invoices::Factura factura;
    const auto set = [&](invoices::Camp camp, const char* text) {
        factura.camp(camp) = QString::fromUtf8(text);
    };
    set(invoices::Camp::JURNAL, "JC");
    set(invoices::Camp::CONT, "371");
    set(invoices::Camp::TERT, "12");
    set(invoices::Camp::DOC, " F 1 ");
    set(invoices::Camp::MARCA, " R1 ");
    set(invoices::Camp::EXPL, " Marfa ");
    set(invoices::Camp::CONTTVA, "4426");
    set(invoices::Camp::COD, "EUR");
    set(invoices::Camp::CURS, "4,8765");
    set(invoices::Camp::FARATVA, "1.234,50");
    set(invoices::Camp::TVA, "234,56");
    set(invoices::Camp::TOTAL, "1.469,06");
    set(invoices::Camp::CODBUG, "CC1");
    factura.furnizorImobilizari = true;
    factura.tvaInc = true;
    factura.procentTva = 19;

    // The currency flag is still off, so the filled boxes "EUR" and "4,8765" are ignored in favour
    // of LEI and rate 0.
    const FacturaPostare lei = invoices::facturaPostare(invoices::TipFactura::Cumparare, factura);
    EXPECT_EQ(lei.codValuta, QStringLiteral("LEI"));
    EXPECT_EQ(lei.curs, 0);
    EXPECT_EQ(lei.tert, 12);
    // Outer blanks are cut from the document and the reference while the inner one in "F 1" stays;
    // the explanation keeps its blanks.
    EXPECT_EQ(lei.doc, QStringLiteral("F 1"));
    EXPECT_EQ(lei.marca, QStringLiteral("R1"));
    EXPECT_EQ(lei.expl, QStringLiteral(" Marfa "));
    EXPECT_EQ(lei.faraTva, 1234.5);
    EXPECT_EQ(lei.tva, 234.56);
    EXPECT_EQ(lei.total, 1469.06);
    EXPECT_TRUE(lei.furnizorImobilizari);
    EXPECT_TRUE(lei.tvaInc);

    factura.valuta = true;
    const FacturaPostare sale = invoices::facturaPostare(invoices::TipFactura::Vanzare, factura);
    EXPECT_EQ(sale.codValuta, QStringLiteral("EUR"));
    EXPECT_EQ(sale.curs, 4.8765);
    // Both flags are still set in factura, yet a sale does not take them over.
    EXPECT_FALSE(sale.furnizorImobilizari);
    EXPECT_FALSE(sale.tvaInc);

    struct Caz {
        invoices::Camp camp;
        const char* text;
        long numar;
    };
    // "3000000000" is a valid number but exceeds the 32-bit maximum 2147483647, hence 6 instead of
    // 13. The empty rate fails only because the invoice is in a currency here.
    for (const Caz& c : {Caz{invoices::Camp::TERT, "12A", 13}, Caz{invoices::Camp::TERT, "", 13},
                         Caz{invoices::Camp::TERT, "3000000000", 6},
                         Caz{invoices::Camp::FARATVA, "1O0", 13}, Caz{invoices::Camp::TVA, "", 13},
                         Caz{invoices::Camp::TOTAL, "x", 13}, Caz{invoices::Camp::CURS, "", 13}}) {
        SCOPED_TRACE(c.text);
        // A fresh copy per case, so exactly one box is wrong.
        invoices::Factura gresita = factura;
        gresita.camp(c.camp) = QString::fromUtf8(c.text);
        try {
            invoices::facturaPostare(invoices::TipFactura::Cumparare, gresita);
            ADD_FAILURE() << "converted";
        } catch (const EroarePostare& e) {
            EXPECT_EQ(e.number(), c.numar);
            EXPECT_EQ(e.pas(), 10);
        }
    }
    factura.valuta = false;
    // In lei the rate box is not converted, so even "x" gives rate 0 and no error.
    factura.camp(invoices::Camp::CURS) = QStringLiteral("x");
    EXPECT_EQ(invoices::facturaPostare(invoices::TipFactura::Cumparare, factura).curs, 0);
}

}  // namespace
