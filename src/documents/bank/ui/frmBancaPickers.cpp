/*
 * Puts the account or partner picked from a dropped list into the current grid line. Free
 * functions in bank work out the values, the cells are filled, and scrieLinia comes last so that
 * it writes the new values.
 */
#include "controls/ui/GridView.h"
#include "documents/bank/Pickers.h"
#include "documents/bank/ui/frmBanca.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace bank {

// The account goes into the current line with the next line number, and the line is written.
void frmBanca::AdaugaCont(const data::AlegereCont& ales) {
    try {
        const int row = liniaCurenta();
        if (row < 0) return;
        // The bank:: prefix is needed, since the plain name would find this member function.
        const ContPeLinie linie =
            bank::AdaugaCont(ales, camp(row, QStringLiteral("NUMETERT")), nrLinie_, radacini_);
        puneCont(row, linie.cont, linie.expl, linie.nrLinie);
        // TDBGrid1_PostEvent hands this flag to clicCelula at the next cell click.
        ContCuTert = linie.contCuTert;
        scrieLinia(lstCont);
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(
            platform::errorText(e), platform::kMsgCritical, QStringLiteral("AdaugaCont"));
    }
}

RefuzTert frmBanca::refuzulTertului(bool click) const {
    return refuzTert(lstTerti->matchesItem(), lstTerti->displayedText(), click);
}

void frmBanca::AdaugaTert() {
    try {
        const int row = liniaCurenta();
        if (row < 0) return;
        // With no partner returned, the cells keep what they held, yet the line is still written
        // below.
        if (const std::optional<data::TertPeLinie> tert =
                bank::AdaugaTert(camp(row, QStringLiteral("CONT")), lstTerti->boundText(),
                                 lstTerti->displayedText(), radacini_)) {
            puneTert(row, tert->cod, tert->nume);
        }
        scrieLinia(lstTerti);
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(
            platform::errorText(e), platform::kMsgCritical, QStringLiteral("AdaugaTert"));
    }
}

}  // namespace bank
