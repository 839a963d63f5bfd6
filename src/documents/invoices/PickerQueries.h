#pragma once

#include <QString>

#include "documents/invoices/Invoice.h"
#include "platform/db/Connection.h"

// The rows of the invoice windows' data-bound pickers and the queries that give back the text a
// picker shows for a stored code. Values are bound, never put into the text.
namespace invoices {

enum class Picker { Jurnal, Cont, Partener, CentruCost };

// A picker's rows: the statement with its values, the column shown and the column whose value a
// pick writes into the code box.
struct SursaPicker {
    QString sql;
    platform::db::Params params;
    QString campLista;
    QString coloanaLegata;
};

// Purchase: journals of kind 'C' by title, every usable account, partners of kinds 'F' and 'M';
// sale: journals of kind 'V' by code, the usable accounts of the revenue class `clasaVenituri`
// or of 472, partners of kinds 'C' and 'M'; both: usable cost centres by code.
SursaPicker sursaPicker(TipFactura tip, Picker picker, int clasaVenituri);

// The statement whose first field is the text the picker shows for `cod`: the journal's title,
// "account-title" of a usable account, the partner's name, the cost centre's title.
struct Restaurare {
    QString sql;
    platform::db::Params params;
};
Restaurare interogareRestaurare(Picker picker, const QString& cod);

}  // namespace invoices
