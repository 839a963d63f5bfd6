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

// The layouts an amount column stands in, where one table serves both.
enum class InMacheta { Ambele, Doar2007, Doar1372 };

// An amount column of a purchase or sales journal, from COL6 on.
struct RandSuma {
    const char* titlu;
    const char* camp;
    InMacheta in = InMacheta::Ambele;
    FormatColoana format = FormatColoana::Standard;
};

// What a purchase or sales journal's grid has of its own in one layout.
struct VariantaJurnal {
    const char* titluGrila;  // the caption above the grid; none where null
    const char* partener;    // the NUME column's heading
    std::span<const RandSuma> sume;
    int ultimaTotal;  // the footers sum TOTAL and COL6 to COL<ultimaTotal>
};

// A purchase or sales journal, as data: its grid in the 2007 layout and in order 1372's.
struct Jurnal {
    const char* numeGrila;  // the 2007 layout's; order 1372's adds "_Ordin_1372"
    const char* tabel;
    const char* titluFereastra;
    const char* codPartener;  // the CODF column's heading
    const char* fisierHtml;
    const char* comandaConstructor;
    VariantaJurnal v2007;
    VariantaJurnal v1372;
};

extern const Jurnal jurnalCumparari;  // TDB, TDB_Ordin_1372
extern const Jurnal jurnalVanzari;    // TDBV, TDBV_Ordin_1372

// The journal's grid in one layout: ID (hidden), Nr. Crt, the date and the order number (order
// 1372 puts the number first), the partner, its code, the total, the amounts, and COL27 and
// COL28 hidden.
MachetaGrila grilaJurnal(const Jurnal& jurnal, bool omf1372);

MachetaGrila grilaCumparariIncasare();  // TDBC_TVAINC
MachetaGrila grilaVanzariIncasare();    // TDBV_TVAINC

}  // namespace vat
