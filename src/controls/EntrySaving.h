#pragma once

#include <QDate>
#include <QString>

// What "Salvare" of an entry window (bank, cash, voucher; controls::EntryForm) reads of the
// header every document has, and where a refusal of its checks sends the focus.
namespace controls {

// The header boxes, read once as the command starts.
struct AntetSalvat {
    QDate dataInr;
    QString jurnal;       // the journal code box
    QString doc;          // "Nr. Document", as typed
    bool valuta = false;  // a currency document, else lei
    QString codValuta;    // the currency code box
    QString curs;         // the rate box, as typed (controls::rateNumber)
};

// The header box, or the grid, a refusal sends the focus to.
enum class CampRefuzat { Niciunul, DataInr, Jurnal, Document, CodValuta, Curs, Linie };

}  // namespace controls
