#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace platform::db {
class Connection;
class Recordset;
}  // namespace platform::db

// The header row of a document being typed (vu_Div2 of the voucher, vu_Banc2 of the bank
// document, vu_Casa2 of the cash document): one row per user, by UserName compared with
// RO_NOCASE.
namespace data {

// The header controls that the windows store.
struct CampuriAntet {
    bool lei = true;
    QString codValuta;  // the currency code box
    QString curs;       // the rate box, as typed
    QString doc;        // as typed
    QString jurnal;
    QDate dataInr;
    // The voucher's due date and " TVA la Incasare" (DATASCAD, TVAINC of vu_Div2); the other
    // windows give none.
    std::optional<QDate> dataScadenta = std::nullopt;
    std::optional<bool> tvaInc = std::nullopt;
};

// The user's first row of `tabel` (by rowid), one of the header tables named above (never typed
// text), every column; at its end when the user has none. Each window reads the columns by its
// own rules (what Null or an empty text stands for). Errors go to the caller.
platform::db::Recordset citesteAntetDocument(platform::db::Connection& db, const QString& tabel,
                                             const QString& utilizator);

// Stores the header into the user's first row of `tabel`, one of the header tables named
// above (never typed text), or adds a row when the user has none: CODVAL ("LEI" for lei),
// CURS, DOC (trimmed when an existing row is updated, as typed in a new row), JURNAL, DATADOC,
// UserName, and DATASCAD and TVAINC when given; the table's other columns stay. A rate that is not
// a number (controls::rateNumber) raises Type mismatch (error 13) and writes nothing, as does any
// other failure. Errors go to the caller.
void scrieAntetDocument(platform::db::Connection& db, const QString& tabel,
                        const QString& utilizator, const CampuriAntet& antet);

// "Stergere" of a document being typed: the user's header rows of `tabelAntet` and lines of
// `tabelLinii` (names of the tables above and their line tables, never typed text), both or
// neither. Errors go to the caller.
void stergeDocument(platform::db::Connection& db, const QString& tabelLinii,
                    const QString& tabelAntet, const QString& utilizator);

}  // namespace data
