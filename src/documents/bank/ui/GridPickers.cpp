/*
 * Fills the entry grid's pickers from queries and reports refused choices. Each list pairs a field
 * to show with a field to bind, and incarcaListe refreshes all four pickers in one call.
 */
#include "documents/bank/ui/GridPickers.h"

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/CellPicker.h"
#include "data/ListFilling.h"
#include "documents/bank/Pickers.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"

namespace bank {

void umplePicker(controls::CellPicker& picker, const QString& sql, const QString& listField,
                 const QString& boundColumn) {
    if (const data::RecordsetPtr rows = data::LoadDataCombo(sql, listField, boundColumn))
        picker.fill(*rows, listField, boundColumn);
}

void incarcaListe(controls::CellPicker& conturi, controls::CellPicker& terti,
                  const QString& interogareTerti,
                  const std::array<controls::CellPicker*, 2>& coduri) {
    umplePicker(terti, interogareTerti, QStringLiteral("NUME"), QStringLiteral("COD"));
    // Accounts bind the same field they show, whereas partners and codes show a name or title and
    // bind COD.
    umplePicker(conturi, listaConturi(), QStringLiteral("CONT_TITLU"),
                QStringLiteral("CONT_TITLU"));
    // Position matters: coduri[0] takes the list for false and coduri[1] the one for true.
    for (int i = 0; i < 2; ++i)
        umplePicker(*coduri[i], listaCentreCost(i == 1), QStringLiteral("TITLU"),
                    QStringLiteral("COD"));
}

// With casetaSistem set the result is false even for an empty text, so the flag by itself must
// mean a refusal.
bool faraRefuz(const QString& refuz, bool casetaSistem) {
    if (!casetaSistem) return controls::accepted(refuz);
    platform::Dialogs::instance().standardMessage(refuz, platform::kMsgCritical);
    return false;
}

}  // namespace bank
