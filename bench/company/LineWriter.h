#pragma once

#include <QString>
#include <vector>

#include "Chart.h"
#include "Ledger.h"
#include "Partners.h"

namespace platform::db {
class Connection;
}

namespace bench {

// Writes the planned notes into Vu_LINII, numbered 1, 2, ... in posting order, each note's
// lines numbered from 1. The partner lines of a settled document carry "A" in LITM.
void writeLines(platform::db::Connection& connection, const Ledger& ledger, const Chart& chart,
                const std::vector<Partner>& partners, const Period& period,
                const std::vector<QString>& costCentres);

// True when the line belongs to the settlement group of a document paid in full within the
// year of its invoice.
bool settled(const Ledger& ledger, const Line& line);

}  // namespace bench
