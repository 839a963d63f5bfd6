#pragma once

#include <QStringList>
#include <span>
#include <vector>

#include "vat/journals/GridLayouts.h"

// The journal grids' column tables, written one row of text a column, and the six grids they
// make (machetaGrila serves them).
namespace vat {

enum class FormatColoana { Text, Standard, DaNu };

struct RandColoana {
    const char* titlu;
    const char* camp;
    FormatColoana format;
    bool ascunsa = false;
};

std::vector<ColoanaGrila> coloaneGrila(std::span<const RandColoana> randuri);

// "TOTAL" and "COL6" to "COL<ultima>": the fields a grid totals.
QStringList campuriTotal(int ultima);

MachetaGrila grilaCumparari(bool omf1372);  // TDB, TDB_Ordin_1372
MachetaGrila grilaVanzari(bool omf1372);    // TDBV, TDBV_Ordin_1372
MachetaGrila grilaCumparariIncasare();      // TDBC_TVAINC
MachetaGrila grilaVanzariIncasare();        // TDBV_TVAINC

}  // namespace vat
