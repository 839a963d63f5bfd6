#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "data/DocumentHeader.h"

namespace platform::db {
class Connection;
}

// The header of the user's voucher being typed, one row of vu_Div2 per user (the user's name
// compared with RO_NOCASE; a reader takes the user's first row). frmDiverse reads it when it
// loads and stores it with SalvareDiv2 when it closes.
namespace vouchers {

// The header as the window shows it.
struct AntetDiverse {
    bool lei = true;                // "Lei:" chosen: CODVAL "LEI", or Null (the window's design)
    QString codValuta;              // the currency code of a currency voucher
    QString curs;                   // the rate as text; "0" for a row without rate
    QString doc;                    // empty for Null
    std::optional<QString> jurnal;  // none for Null: the journal box keeps its text
    QDate dataInr;
    QDate dataScadenta;
    bool tvaInc = false;  // " TVA la Incasare"; Null reads as cleared
};

// The user's header row; none without one. The entry date is DATADOC, or `azi` when that
// holds no date or the user has no lines (`areLinii` false); the due date is DATASCAD, or
// the row's entry date (DATADOC, else `azi`) plus one calendar month. Errors go to the caller.
std::optional<AntetDiverse> citesteAntet(platform::db::Connection& db, const QString& utilizator,
                                         bool areLinii, const QDate& azi);

using data::CampuriAntet;

// Stores the header into the user's first row, or adds a row when the user has none: CODVAL
// ("LEI" for lei), CURS, DOC (trimmed when an existing row is edited, as typed in a new row),
// JURNAL, DATADOC, UserName, and the due date DATASCAD and TVAINC as given (the window gives
// both; a value not given stays). A rate that is not a number raises Type mismatch (error 13)
// and writes nothing, as does any other failure; frmDiverse reports it as "Eroare_SalvareDiv2".
void SalvareDiv2(platform::db::Connection& db, const QString& utilizator,
                 const CampuriAntet& antet);

}  // namespace vouchers
