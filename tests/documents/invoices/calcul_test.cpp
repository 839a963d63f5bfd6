/*
 * Runs tables of invoice amounts through the recomputation of net, VAT and total and compares the
 * resulting box texts. One table covers leaving an amount box, where modLaParasire first decides
 * whether a computation starts and Calcul then does it; the other covers choosing a VAT rate,
 * where dupaAlegereaCotei takes both steps in a single call. Amounts go in and come out as text
 * with a decimal comma, so the expected strings pin the rounding and the written form together.
 */
#include "documents/invoices/Calcul.h"

#include "InvoiceLogicFixture.h"

using invoices::Camp;
using invoices::Sume;
using invoices::TipFactura;

namespace {

// Joins the texts as they stand, without formatting them, so an empty box leaves nothing between
// the bars and "12A||" shows that the boxes came back untouched.
std::string shown(const Sume& s) {
    return (s.faraTva + QLatin1Char('|') + s.tva + QLatin1Char('|') + s.total).toStdString();
}

// What leaving an amount box does: the mode it starts, then the computation; nothing when it
// starts none.
Sume leave(Camp camp, double rate, bool invers, const Sume& boxes, bool reopened) {
    // Without a mode the boxes are returned exactly as typed, neither rounded nor rewritten.
    const std::optional<int> mode = invoices::modLaParasire(camp, boxes, invers, rate, reopened);
    return mode ? invoices::Calcul(*mode, rate, boxes, invers) : boxes;
}

// A tie at the third decimal goes to the even cent: 10 % of 1,25 is 0,125 and gives 0,12, while 10
// % of 3,75 is 0,375 and gives 0,38. The total is the net plus the rounded VAT, 1,25 + 0,12 =
// 1,37, and not a rounding of 1,375.
TEST(Calcul, LeavingAnAmountBoxComputesTheOtherTwo) {
    struct Case {
        const char* what;
        Camp left;
        double rate;
        bool invers;
        Sume boxes;
        const char* expected;   // net|VAT|total
        // With the flag set, the VAT's fit with the earlier amounts does not matter: the 0 beside
        // a total of 2380 is replaced by 19 % of 2.000, which is 380,00.
        bool reopened = false;  // the VAT is a reopened pending invoice's, not typed over
    };
    // Whether a VAT was computed or typed shows in the earlier amounts. With VAT 19,00 and total
    // 119,00 the earlier net was 100, whose 19 % is 19,00, so the new net 200 gets 38,00. With
    // 20,00 and 120,00 the earlier net is again 100, but 20,00 is not its VAT, so it stays and the
    // total becomes 220,00. A VAT of "0" counts as typed, an empty one does not.
    const Case cases[] = {
        {"direct from the net", Camp::FARATVA, 19, false, {"100", "", ""}, "100,00|19,00|119,00"},
        {"half down to even", Camp::FARATVA, 10, false, {"1,25", "", ""}, "1,25|0,12|1,37"},
        {"half up to even", Camp::FARATVA, 10, false, {"3,75", "", ""}, "3,75|0,38|4,13"},
        {"grouping read and written",
         Camp::FARATVA,
         19,
         false,
         {"1.234,5", "", ""},
         "1.234,50|234,56|1.469,06"},
        {"net rounded before use",
         Camp::FARATVA,
         19,
         false,
         {"100,004", "", ""},
         "100,00|19,00|119,00"},
        {"negative net", Camp::FARATVA, 19, false, {"-100", "", ""}, "-100,00|-19,00|-119,00"},
        {"invers from the total", Camp::TOTAL, 19, true, {"", "", "119"}, "100,00|19,00|119,00"},
        // The VAT computed from the earlier amounts follows its base; a VAT the user typed stays.
        {"computed VAT follows a new net",
         Camp::FARATVA,
         19,
         false,
         {"200", "19,00", "119,00"},
         "200,00|38,00|238,00"},
        {"computed VAT on a tie follows a new net",
         Camp::FARATVA,
         10,
         false,
         {"3,75", "0,12", "1,37"},
         "3,75|0,38|4,13"},
        {"computed VAT follows a new total",
         Camp::TOTAL,
         19,
         true,
         {"100,00", "19,00", "238"},
         "200,00|38,00|238,00"},
        {"typed VAT kept when the net changes",
         Camp::FARATVA,
         19,
         false,
         {"200", "20,00", "120,00"},
         "200,00|20,00|220,00"},
        {"typed VAT kept when the total changes",
         Camp::TOTAL,
         19,
         true,
         {"99,00", "20,00", "150"},
         "130,00|20,00|150,00"},
        {"VAT typed before any amount kept",
         Camp::FARATVA,
         19,
         false,
         {"100", "0", ""},
         "100,00|0,00|100,00"},
        // A reopened invoice's VAT follows its base whatever it was stored with.
        {"reopened VAT follows a new net",
         Camp::FARATVA,
         19,
         false,
         {"2.000", "0", "2380"},
         "2.000,00|380,00|2.380,00",
         true},
        {"reopened VAT follows a new total",
         Camp::TOTAL,
         19,
         true,
         {"0", "0", "2380"},
         "2.000,00|380,00|2.380,00",
         true},
        {"VAT typed under direct", Camp::TVA, 19, false, {"100", "20", ""}, "100,00|20,00|120,00"},
        {"VAT typed under invers", Camp::TVA, 19, true, {"", "20", "119"}, "99,00|20,00|119,00"},
        {"total with a VAT kept", Camp::TOTAL, 19, true, {"", "20", "150"}, "130,00|20,00|150,00"},
        {"rate 0 from the net", Camp::FARATVA, 0, false, {"50", "", ""}, "50,00|0,00|50,00"},
        {"rate 0 from the total", Camp::TOTAL, 0, true, {"", "", "50"}, "50,00|0,00|50,00"},
        {"zero written 0,00", Camp::FARATVA, 19, false, {"0", "", ""}, "0,00|0,00|0,00"},
        {"negative zero written 0,00", Camp::TOTAL, 19, true, {"", "", "-0"}, "0,00|0,00|0,00"},
        // Leaving a box that holds no number, or a VAT without its base, starts nothing.
        {"net not a number", Camp::FARATVA, 19, false, {"12A", "", ""}, "12A||"},
        {"net empty", Camp::FARATVA, 19, false, {"", "5", "7"}, "|5|7"},
        {"VAT without net under direct", Camp::TVA, 19, false, {"", "20", "119"}, "|20|119"},
        {"VAT without total under invers", Camp::TVA, 19, true, {"100", "20", ""}, "100|20|"},
        {"VAT not a number", Camp::TVA, 19, false, {"100", "2x", ""}, "100|2x|"},
        {"total empty", Camp::TOTAL, 19, true, {"", "", ""}, "||"},
    };
    // EXPECT_EQ lets the remaining rows run after a failure, and c.what names the row that
    // differs.
    for (const Case& c : cases)
        EXPECT_EQ(shown(leave(c.left, c.rate, c.invers, c.boxes, c.reopened)), c.expected)
            << c.what;
}

TEST(Calcul, ChoosingARateRecomputesAsEachWindowDoes) {
    struct Case {
        const char* what;
        TipFactura tip;
        double rate;
        bool invers;
        Sume boxes;
        const char* expected;
    };
    // The two windows differ under invers. A purchase still starts from the net and ignores the
    // total 500. A sale first builds a total, 1,25 plus 10 % = 1,375, rounded to 1,38; the VAT
    // inside it is 1,38 * 10 / 110 = 0,1254..., written 0,13. An old VAT is enough to start the
    // computation without a net; an old total alone is not, and the boxes stay as they were.
    const Case cases[] = {
        {"purchase, net typed",
         TipFactura::Cumparare,
         19,
         false,
         {"100", "", ""},
         "100,00|19,00|119,00"},
        {"purchase, from the net even under invers",
         TipFactura::Cumparare,
         19,
         true,
         {"100", "", "500"},
         "100,00|19,00|119,00"},
        {"purchase, old VAT without net",
         TipFactura::Cumparare,
         19,
         false,
         {"", "5,00", "7,00"},
         "0,00|0,00|0,00"},
        {"purchase, nothing typed", TipFactura::Cumparare, 19, false, {"", "", "7"}, "||7"},
        {"sale, direct", TipFactura::Vanzare, 10, false, {"1,25", "", ""}, "1,25|0,12|1,37"},
        // The provisional total 1,375 is rounded first, the VAT then taken out of it.
        {"sale, invers", TipFactura::Vanzare, 10, true, {"1,25", "", ""}, "1,25|0,13|1,38"},
        {"sale, old VAT without net",
         TipFactura::Vanzare,
         19,
         false,
         {"", "5", ""},
         "0,00|0,00|0,00"},
        {"sale, old VAT without net, invers",
         TipFactura::Vanzare,
         19,
         true,
         {"", "19", "119"},
         "100,00|19,00|119,00"},
        {"sale, nothing typed", TipFactura::Vanzare, 19, true, {"", "", "7"}, "||7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(invoices::dupaAlegereaCotei(c.tip, c.rate, c.boxes, c.invers)), c.expected)
            << c.what;
}

}  // namespace
