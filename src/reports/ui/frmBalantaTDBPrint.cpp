// The balance grid printed and copied to Balanta.htm.
#include <optional>

#include "controls/AfiseazaMesaj.h"
#include "controls/GridHtml.h"
#include "controls/ui/GridPrinting.h"
#include "controls/ui/GridView.h"
#include "controls/ui/ListingAside.h"
#include "data/Lookups.h"
#include "reports/BalanceGridFiles.h"
#include "reports/ui/frmBalantaTDB.h"

namespace reports {

// The print, then a copy appended to Balanta.htm; the window comes back as it was whether the
// print ended or failed.
void frmBalantaTDB::mnuPrintare_Click() {
    std::optional<platform::Error> failure;
    {
        const controls::ListingAside aside(*this);
        try {
            const QString company = data::GetNumeFirma();
            controls::printGrid(*grdBalanta, balancePrintSettings(company, interval_, titlu_));
            controls::writeGridHtml(controls::gridSnapshot(*grdBalanta, false), balanceHtmlFile(),
                                    controls::HtmlWrite::Append,
                                    balanceHeading(company, interval_, titlu_));
        } catch (const platform::Error& error) {
            failure = error;
        }
    }
    if (failure) controls::AfiseazaMesaj(balancePrintErrorReport(*failure));
}

// The print, then Balanta.htm made of this grid alone.
void frmBalantaTDB::cmdListare_Click() {
    mnuPrintare_Click();
    try {
        controls::writeGridHtml(controls::gridSnapshot(*grdBalanta, false), balanceHtmlFile(),
                                controls::HtmlWrite::Replace,
                                balanceHeading(data::GetNumeFirma(), interval_, titlu_));
    } catch (const platform::Error& error) {
        controls::AfiseazaEroare(error, QStringLiteral("cmdListare_Click"),
                                 platform::ObjectKind::Form, objectName());
    }
}

}  // namespace reports
