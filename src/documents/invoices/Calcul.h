#pragma once

#include <optional>

#include "documents/invoices/Invoice.h"

// The VAT computation of an invoice: net (FARATVA), VAT (TVA) and total (TOTAL) as the boxes
// show them, in the Romanian number format.
namespace invoices {

struct Sume {
    QString faraTva;
    QString tva;
    QString total;
};

// Mode 0: VAT from the net; 1: VAT as typed (TVA holds a number); 2: VAT from the total.
// net and total are the boxes' numbers rounded to two decimals (0 when not a number), VAT is
// rounded to two decimals, a half to the even neighbour; "Direct" (invers false) gives
// total = net + VAT in mode 1, "Invers" net = total - VAT. All three are rewritten with two
// decimals and digit grouping ("1.234,50", "0,00"). Pure: raises nothing for well-formed input.
Sume Calcul(int mod, double procent, const Sume& casete, bool invers);

// The mode that leaving an amount box starts, none when it starts nothing: leaving FARATVA
// holding a number gives 1 when TVA holds a number the user typed, else 0; leaving TVA holding a
// number gives 1 under "Direct" with a number in FARATVA or under "Invers" with a number in
// TOTAL; leaving TOTAL holding a number gives 1 when TVA holds a number the user typed, else 2.
// The VAT follows its base (0 or 2, not 1) when it is the one the rate `procent` gave for the
// amounts before the box left changed (from the net, or from the total), those being the other
// outer box's amount and that amount less or plus the VAT. It follows its base too when
// `tvaRedeschisa`: the VAT box still holds the VAT a reopened pending invoice was stored with,
// not typed over since. `camp` is FARATVA, TVA or TOTAL.
std::optional<int> modLaParasire(Camp camp, const Sume& casete, bool invers, double procent,
                                 bool tvaRedeschisa);

// Whether the VAT a pending row was stored with follows its base once reopened: the row keeps an
// emptied VAT box as 0; any other amount was computed or typed, and is judged as a VAT shown is.
bool tvaRedeschisaUrmeazaBaza(const QString& tva);

// The boxes after a VAT entry is chosen (the window loaded): purchase, mode 0 when FARATVA holds
// a number or TVA is not empty, else unchanged; sale, with a number in FARATVA the provisional
// unrounded VAT and total, then, when TVA is not empty, mode 0 ("Direct") or mode 2 ("Invers").
Sume dupaAlegereaCotei(TipFactura tip, double procent, const Sume& casete, bool invers);

}  // namespace invoices
