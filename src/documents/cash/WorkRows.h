#pragma once

#include <QString>

#include "data/WorkRows.h"

// One user's lines of the cash document being typed (vu_Casa, header vu_Casa2), known by their
// ID. The window's counters are vouchers::LineCounters over "vu_Casa".
namespace cash {

class LiniiCasa : public data::LiniiDocument {
public:
    LiniiCasa(platform::db::Connection& db, QString utilizator);

    // Every column of the user's lines in the grid's order: by LINREF, then NRLINIE.
    platform::db::Recordset linii() const;
};

}  // namespace cash
