#include <QRadioButton>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/CellList.h"
#include "controls/ui/ChoiceCombo.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "vouchers/VatLine.h"
#include "vouchers/ui/frmDiverse.h"

namespace vouchers {

void frmDiverse::conecteazaTvaSiReferinte() {
    connect(cboContTVA, &controls::ChoiceCombo::chosen, this, &frmDiverse::cboContTVA_Click);
    connect(lstRefSuma, &controls::CellList::chosen, this, &frmDiverse::lstRefSuma_ItemClick);
    connect(lstRefSuma, &controls::CellList::focusLost, this, [this] { lstRefSuma_LostFocus(); });
}

// A VAT item chosen for the current line: the line's edit is written first, then its rate and
// its group's VAT line together; the grid then lists the lines by group, the VAT line after its
// base, on the same line as before.
void frmDiverse::cboContTVA_Click(int item) {
    if (!FormaIncarcata) return;
    try {
        const ArticolTva articol = citesteArticolTva(cboContTVA->itemText(item));
        const int row = linieScrisa(cboContTVA);
        if (row < 0) return;
        const LinieTva linie{
            camp(row, QStringLiteral("ID")),     camp(row, QStringLiteral("CONT")),
            camp(row, QStringLiteral("PLATA")),  camp(row, QStringLiteral("INCASARE")),
            camp(row, QStringLiteral("LINREF")), camp(row, QStringLiteral("DocExplicatie"))};
        const ModTva mod = optFaraTVA->isChecked() ? ModTva::Direct : ModTva::Invers;
        if (!controls::accepted(alegeCotaTva(db_, utilizator_, linie, articol, mod, contoare_)))
            return;
        reciteLaLinia(linie.id);
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(e.description(), platform::kMsgCritical,
                                e.source() == QLatin1String("AdaugaTVA")
                                    ? QStringLiteral("AdaugaTVA")
                                    : QStringLiteral("cboContTVA_Click"));
    }
}

}  // namespace vouchers
