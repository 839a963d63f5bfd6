#pragma once

#include <QString>
#include <array>

namespace controls {
class CellPicker;
}

// What the bank and cash windows do alike with their grid's pickers.
namespace bank {

// Fills a picker from a query through data::LoadDataCombo; a read that fails, which it reports,
// leaves the picker as it was.
void umplePicker(controls::CellPicker& picker, const QString& sql, const QString& listField,
                 const QString& boundColumn);

// The pickers read again: the usable accounts, the partners of `interogareTerti`, the cost
// centres (0) and the treasury codes (1).
void incarcaListe(controls::CellPicker& conturi, controls::CellPicker& terti,
                  const QString& interogareTerti,
                  const std::array<controls::CellPicker*, 2>& coduri);

// The account or partner picker's refusal, shown with the critical icon in the system's box
// (`casetaSistem`) or through AfiseazaMesaj; true when there is none.
bool faraRefuz(const QString& refuz, bool casetaSistem);

}  // namespace bank
