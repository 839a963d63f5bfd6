#pragma once

#include "controls/GridSnapshot.h"

namespace gridprint {

// A small grid: an account, a type shown through its value list, and an amount as the
// "Standard" format shows it; rows R1..Rn and a footer with the total.
inline controls::GridSnapshot smallGrid(int rows) {
    controls::GridSnapshot grid;
    grid.columns = {{QStringLiteral("Cont"), 60, Qt::AlignLeft | Qt::AlignVCenter},
                    {QStringLiteral("Tip"), 60, Qt::AlignLeft | Qt::AlignVCenter},
                    {QStringLiteral("Suma"), 100, Qt::AlignRight | Qt::AlignVCenter}};
    for (int r = 1; r <= rows; ++r)
        grid.rows.push_back({QStringLiteral("R%1").arg(r),
                             r % 2 ? QStringLiteral("Activ") : QString(),
                             QStringLiteral("1.234,50")});
    grid.footers = {QStringLiteral("Total"), QString(), QStringLiteral("12.345,00")};
    return grid;
}

}  // namespace gridprint
