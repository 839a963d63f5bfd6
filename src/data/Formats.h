#pragma once

#include <QString>

#include "platform/Variant.h"

// Small value helpers of the report and parameter forms.
namespace data {

// A number mask: "###,##0" with thousands (else "0"), then "." and decimals times "0" when
// fixed (else "#"): (2, true, true) gives "###,##0.00", (2, false, false) gives "0.##".
QString GetFormatNumeric(int decimals, bool fixed, bool thousands);

// The value's text form with every "," turned into ".": 1234.56 gives "1234.56".
QString PunctZecimal(const platform::Variant& value);

// b when a < b, else a.
double Maxim(double a, double b);
// a when a < b, else b.
double Minim(double a, double b);

// The Romanian name of month 1 to 12; 0 shows "Luna gresita" and gives "", any other gives "".
QString NumeLuna(int month);

// Check of a text box's value: empty is accepted; with kind 0 a value that is not a number
// in the Romanian format shows "Valoarea trebuie sa fie numerica" and is refused.
// An error is raised again with the source "Validare control".
bool ValidareControl(const platform::Variant& value, long kind);

}  // namespace data
