#pragma once

#include <QDate>
#include <QString>

// The header fields of the voucher window that "Salvare" validates and posts, read once from
// the window when the command starts.
namespace vouchers {

struct AntetSalvare {
    QDate dataInr;             // "Data"
    QDate dataScadenta;        // "Scadenta"
    QString jurnal;            // the journal box, as shown
    QString doc;               // "Nr. Document", as typed
    bool valuta = false;       // "Valuta:" chosen, else "Lei:"
    QString codValuta;         // the currency code box
    QString curs;              // the rate box, as typed (controls::rateNumber)
    bool soldInitial = false;  // "Sold Initial"
    bool tvaInc = false;       // " TVA la Incasare"
    bool invers = false;       // "Invers" chosen in "Calcul TVA", else "Direct"
};

}  // namespace vouchers
