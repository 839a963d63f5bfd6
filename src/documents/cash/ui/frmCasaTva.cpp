#include <QRadioButton>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/ChoiceCombo.h"
#include "documents/cash/VatLine.h"
#include "documents/cash/ui/frmCasa.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace cash {

// A VAT item chosen for the current line: the line's edit is written first, then its rate and
// its group's VAT line together; the grid then lists the lines by group, the VAT line after its
// base, on the same line as before.
void frmCasa::cboContTVA_Click(int item) {
    if (!FormaIncarcata) return;
    try {
        const ArticolTva articol = citesteArticolTva(cboContTVA->itemText(item));
        const int row = linieScrisa(cboContTVA);
        if (row < 0) return;
        const platform::Variant id = camp(row, QStringLiteral("ID"));
        const ModTva mod = optFaraTVA->isChecked() ? ModTva::Direct : ModTva::Invers;
        if (!controls::accepted(alegeCotaTva(db_, utilizator_, id, articol, mod, contoare_)))
            return;
        reciteLaLinia(id);
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(e.description(), platform::kMsgCritical,
                                                      e.source() == QLatin1String("AdaugaTVA")
                                                          ? QStringLiteral("AdaugaTVA")
                                                          : QStringLiteral("cboContTVA_Click"));
    }
}

}  // namespace cash
