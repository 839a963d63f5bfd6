#pragma once

#include <QDate>
#include <optional>

#include "documents/invoices/Invoice.h"

namespace platform::db {
class Connection;
}

// The user's pending invoice: at most one row per user in vu_lin_c (purchase) or vu_lin_v
// (sale), selected by Utilizator. Every statement binds its values.
namespace invoices {

// The pending row as the window shows it when it loads.
struct RandPending {
    // The boxes' texts in Camp order: Null gives an empty box, an empty text an empty box,
    // numbers their Romanian text ("100", "4,8765"); a Null CURS gives "0".
    std::array<QString, kNumarCampuri> campuri;
    QDate dataInr;                     // Null DATAINR: `azi`
    QDate dataScadenta;                // Null DATASCAD: `azi` plus one calendar month
    bool valuta = false;               // COD holds a code other than "LEI"
    bool furnizorImobilizari = false;  // purchase: TIPFUR not 1 (Null read as 1)
    bool tvaInc = false;               // purchase: TVAINC true
    QString intrareCota;               // CONTTVA "_" COTATVA, the VAT picker's reference entry

    const QString& camp(Camp c) const { return campuri[static_cast<int>(c)]; }
};

// The user's row, none when there is none. Errors go to the caller.
std::optional<RandPending> citestePending(platform::db::Connection& db, TipFactura tip,
                                          const QString& utilizator, const QDate& azi);

// "Iesire" with a journal: replaces the user's row with the window's state, in one transaction
// (a failure keeps the earlier row). Amounts are stored as numbers when the box holds one, else
// 0; TERT Null when blank; lei mode stores "LEI" and 0; in currency mode the rate box must be a
// number (and TERT, when not blank, a whole number), else error 13 (type mismatch) is raised
// before anything is written. Errors go to the caller, which reports them.
void SalvareTemporaraDate(platform::db::Connection& db, TipFactura tip, const QString& utilizator,
                          const Factura& factura);

// "Stergere": deletes the user's rows; other users' rows stay. Errors go to the caller.
void stergePending(platform::db::Connection& db, TipFactura tip, const QString& utilizator);

}  // namespace invoices
