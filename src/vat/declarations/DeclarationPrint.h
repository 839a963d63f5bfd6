#pragma once

#include <QString>
#include <vector>

#include "platform/db/Connection.h"
#include "vat/declarations/DeclarationRequest.h"

// What the printed declaration 100 shows in its named boxes, without the report.
namespace vat::declarations {

struct Caseta {
    QString nume;  // the box, e.g. "lblV35"
    QString text;
};

// The boxes "Listare" fills, in the form's reading order: lblLunaN (the month's name), lblLunaNR
// and lblAn; each identity box of the company whose column is neither Null nor empty (lblCF,
// lblDenSoc, lblJudet, lblLocalitate, lblStr, lblNR, lblBL, lblAP, lblCP, lblSector, lblTel,
// lblFAX, lblEm, lblBanca, lblContBancar); lblV1 to lblV34 the user's amounts by NR (a Null
// amount empty) and lblV35 their total (Null as 0); lblIRS1 to lblIRS48, three for each payment
// row by "Index" (code, date, amount), empty for a row whose amount is 0 or Null. Amounts
// "Standard" ("1.500,49"), dates "dd.MM.yyyy". Reads only; errors go to the caller,
// which then shows no preview.
std::vector<Caseta> casetePrint(platform::db::Connection& db, const CerereDeclaratie& c);

}  // namespace vat::declarations
