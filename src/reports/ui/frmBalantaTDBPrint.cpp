// The balance grid printed and copied to Balanta.htm.
#include <optional>

#include "controls/AfiseazaMesaj.h"
#include "controls/GridHtml.h"
#include "controls/ui/GridPrinting.h"
#include "controls/ui/GridView.h"
#include "data/Lookups.h"
#include "reports/BalanceGridFiles.h"
#include "reports/ui/frmBalantaTDB.h"

namespace reports {

// The print, then a copy appended to Balanta.htm; the window is minimised meanwhile and comes
// back maximised whether the print ended or failed.
void frmBalantaTDB::mnuPrintare_Click() {
    showMinimized();
    std::optional<platform::Error> failure;
    try {
        const QString company = data::GetNumeFirma();
        controls::printGrid(*grdBalanta, balancePrintSettings(company, interval_, titlu_));
        controls::writeGridHtml(controls::gridSnapshot(*grdBalanta, false), balanceHtmlFile(),
                                controls::HtmlWrite::Append,
                                balanceHeading(company, interval_, titlu_));
    } catch (const platform::Error& error) {
        failure = error;
    }
    showMaximized();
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
