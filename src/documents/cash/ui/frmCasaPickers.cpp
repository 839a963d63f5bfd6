/*
 * Puts a choice from the account or partner list into the grid's current line. Both handlers find
 * the row, let the cash function of the same name work out the values from the line's cells, set
 * them and then write the line. ContCuTert, set here from the account, is what the next cell click
 * passes to clicCelula.
 */
#include "controls/AfiseazaMesaj.h"
#include "controls/ui/GridView.h"
#include "documents/cash/Pickers.h"
#include "documents/cash/ui/frmCasa.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace cash {

// The account goes into the current line, which takes its numbers unless it has a group, and
// the line is written.
void frmCasa::AdaugaCont(const data::AlegereCont& ales) {
    try {
        const int row = liniaCurenta();
        if (row < 0) return;
        // The cash:: prefix is needed, since the member of the same name hides the free function.
        const ContPeLinie linie = cash::AdaugaCont(
            ales, camp(row, QStringLiteral("NUMETERT")), camp(row, QStringLiteral("NRLINIE")),
            camp(row, QStringLiteral("LINREF")), contoare_, radacini_);
        puneCont(row, linie.cont, linie.expl, linie.nrLinie);
        datPrimaryRS->setFieldValue(row, QStringLiteral("LINREF"), linie.linRef);
        ContCuTert = linie.contCuTert;
        // Written last, so that account, numbers and group go out together.
        scrieLinia(lstCont);
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(
            platform::errorText(e), platform::kMsgCritical, QStringLiteral("AdaugaCont"));
    }
}

bank::RefuzTert frmCasa::refuzulTertului(bool click) const {
    return refuzTert(lstTerti->matchesItem(), lstTerti->displayedText(), click);
}

void frmCasa::AdaugaTert() {
    try {
        const int row = liniaCurenta();
        if (row < 0) return;
        if (const std::optional<data::TertPeLinie> tert =
                cash::AdaugaTert(camp(row, QStringLiteral("CONT")), lstTerti->boundText(),
                                 lstTerti->displayedText(), radacini_, clasaCheltuieli_)) {
            // With no result the partner cells keep their content, but the line is still written.
            puneTert(row, tert->cod, tert->nume);
        }
        scrieLinia(lstTerti);
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(platform::errorText(e), platform::kMsgCritical,
                                QStringLiteral("AdaugaTert"));
    }
}

}  // namespace cash
