// The balance grid printed and copied as HTML.
#include <optional>

#include "controls/AfiseazaMesaj.h"
#include "controls/GridHtml.h"
#include "controls/ui/GridPrinting.h"
#include "controls/ui/GridView.h"
#include "controls/ui/ListingAside.h"
#include "data/ListingCopy.h"
#include "data/Lookups.h"
#include "reports/BalanceGridFiles.h"
#include "reports/ui/frmBalantaTDB.h"

namespace reports {

void frmBalantaTDB::mnuPrintare_Click() { listBalance(controls::HtmlWrite::Append); }

void frmBalantaTDB::cmdListare_Click() { listBalance(controls::HtmlWrite::Replace); }

// The print, then the HTML copy added to or put in place of the file the user chooses; the
// window comes back as it was whether the listing ended or failed. A failure of the print, or of
// the copy added, is reported as the print's; one of the copy put in place as "Listare"'s.
void frmBalantaTDB::listBalance(controls::HtmlWrite copy) {
    std::optional<platform::Error> failure;
    bool printed = false;
    {
        const controls::ListingAside aside(*this);
        try {
            const QString company = data::GetNumeFirma();
            controls::printGrid(*grdBalanta, balancePrintSettings(company, interval_, titlu_));
            printed = true;
            data::saveListingHtml(controls::gridSnapshot(*grdBalanta, false),
                                  QStringLiteral("Balanta.htm"), copy,
                                  balanceHeading(company, interval_, titlu_));
        } catch (const platform::Error& error) {
            failure = error;
        }
    }
    if (!failure) return;
    if (printed && copy == controls::HtmlWrite::Replace)
        controls::AfiseazaEroare(*failure, QStringLiteral("cmdListare_Click"),
                                 platform::ObjectKind::Form, objectName());
    else
        controls::AfiseazaMesaj(balancePrintErrorReport(*failure));
}

}  // namespace reports
