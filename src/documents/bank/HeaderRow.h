#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "data/DocumentHeader.h"

namespace platform::db {
class Connection;
}

// The header of the user's bank document being typed: the first row of vu_Banc2 of the user
// (the name compared with RO_NOCASE). The bank register window restores it when it opens and
// writes it back when it unloads (SalvareTemporara). Errors go to the caller.
namespace bank {

// The header controls as the window restores them.
struct AntetBanca {
    bool lei = true;    // "Lei" chosen: CODVAL empty, Null or exactly "LEI"
    QString codValuta;  // the currency code box: CODVAL of a currency document, else empty
    QString doc;        // "Nr. Document"; empty for Null
    QString jurnal;     // the journal code box; empty for Null or blanks
    QDate dataInr;      // DATADOC, or `azi` when it holds no date or the user has no lines
    QString curs = QStringLiteral("0");  // CURS as text; "0" for Null or an empty text
};

// The restored header: the user's first row, or the window's initial state (Lei, rate "0",
// empty boxes, the entry date `azi`) when the user has none.
AntetBanca citesteAntet(platform::db::Connection& db, const QString& utilizator, bool areLinii,
                        const QDate& azi);

using data::CampuriAntet;

// Stores the header into the user's first row, or adds a row when the user has none: CODVAL
// ("LEI" for lei), CURS, DOC (trimmed when an existing row is updated, as typed in a new row),
// JURNAL, DATADOC and UserName; the seventh column is left alone. A rate that is not a number
// raises Type mismatch (error 13) and writes nothing, as does any other failure; the window
// reports it under the title "Salvare temporara".
void SalvareTemporara(platform::db::Connection& db, const QString& utilizator,
                      const CampuriAntet& antet);

// pGetTextJurnal: the journal list's entry of the code ("COD-TITLU"), read whatever the journal's
// kind; none when no journal has that code.
std::optional<QString> intrareJurnal(platform::db::Connection& db, const QString& cod);

// The journal list's entry ("COD-TITLU") the window stands on when it shows no journal. A lei
// document takes the bank journal whose account is the company's bank account `contBanca`,
// else the one of the lowest account under it (a lei account numbers before the currency
// accounts beside it), else the lowest account; a currency document the other way round: an
// account outside `contBanca` first, then the highest under it, the root itself last. Codes
// decide between equal accounts; none without bank journals.
std::optional<QString> intrareJurnalInitial(platform::db::Connection& db, bool lei,
                                            const QString& contBanca);

// pSelecteazaValuta: the first entry of the currency list whose first three characters equal
// the code box; -1 when none does (so a code of one or two characters never matches).
int pozitieValuta(const QStringList& lista, const QString& codValuta);

}  // namespace bank
