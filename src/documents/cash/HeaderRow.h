#pragma once

#include <QDate>
#include <QString>

#include "data/DocumentHeader.h"

namespace platform::db {
class Connection;
}

// The header of the user's cash document being typed: the first row of vu_Casa2 of the user
// (the name compared with RO_NOCASE). The cash window restores it when it loads and writes it
// back only from its close button ("Iesire"). Errors go to the caller.
namespace cash {

// The header controls as the window restores them.
struct AntetCasa {
    bool lei = true;    // "Lei:" chosen; only CODVAL exactly "LEI" sets it, Null leaves it
    QString codValuta;  // the currency code box: CODVAL other than "LEI", empty for Null
    QString doc;        // "Nr. Document"; empty for Null
    QString jurnal;     // the journal code box; empty for Null or blanks: the list's first journal
    QDate dataInr;      // DATADOC, or `azi` when it holds no date or the user has no lines
    QString curs = QStringLiteral("0");  // CURS as text; "0" for Null
};

// The restored header: the user's first row, or the window's initial state (lei, rate "0",
// empty boxes, the date `azi`) when the user has none. `areLinii`: the user has work rows.
AntetCasa citesteAntet(platform::db::Connection& db, const QString& utilizator, bool areLinii,
                       const QDate& azi);

// SalvareBanc2: stores the header controls into the user's first row of vu_Casa2, or adds one
// (data::scrieAntetDocument); a rate that is not a number writes nothing and raises Type
// mismatch (error 13).
void SalvareBanc2(platform::db::Connection& db, const QString& utilizator,
                  const data::CampuriAntet& antet);

}  // namespace cash
