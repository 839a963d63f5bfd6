#pragma once

#include <QDate>
#include <QString>

#include "data/PostingChecks.h"

// The header fields of the voucher window that "Salvare" validates and posts, read once from
// the window when the command starts.
namespace vouchers {

struct AntetSalvare : data::AntetDocumentSalvat {
    QDate dataScadenta;        // "Scadenta"
    bool soldInitial = false;  // "Sold Initial"
    bool tvaInc = false;       // " TVA la Incasare"
    bool invers = false;       // "Invers" chosen in "Calcul TVA", else "Direct"
};

}  // namespace vouchers
