// The listing of the entries browser: the selected rows with their totals in the print preview
// and in the HTML copy ("Raport.htm" proposed).
#include <QItemSelectionModel>
#include <QTableView>
#include <optional>
#include <set>

#include "controls/AfiseazaMesaj.h"
#include "controls/PagedQueryModel.h"
#include "controls/ui/GridPrinting.h"
#include "controls/ui/GridView.h"
#include "controls/ui/ListingAside.h"
#include "data/ListingCopy.h"
#include "data/Lookups.h"
#include "journal/EntriesListing.h"
#include "journal/EntriesQuery.h"
#include "journal/ui/frmLinii.h"

namespace journal {

namespace {

std::vector<int> selectedRows(const QTableView& table) {
    std::set<int> rows;
    for (const QItemSelectionRange& range : table.selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row) rows.insert(row);
    return {rows.begin(), rows.end()};
}

}  // namespace

void frmLinii::TotalSelectie() {
    const QMap<int, QString> totals = rowTotals(*rs, selectedRows(*TDBGrid1->table()));
    for (auto total = totals.begin(); total != totals.end(); ++total)
        TDBGrid1->setFooterText(total.key(), total.value());
}

// The window and its totals come back whether the listing ended or failed.
void frmLinii::cmdListare_Click() {
    std::optional<platform::Error> failure;
    {
        const controls::ListingAside aside(*this);
        try {
            TotalSelectie();
            const QString company = data::GetNumeFirma();
            controls::printGrid(*TDBGrid1, listingSettings(shownCondition_, company));
            data::saveListingHtml(controls::gridSnapshot(*TDBGrid1, true),
                                  QStringLiteral("Raport.htm"), controls::HtmlWrite::Replace,
                                  {listingHeader(shownCondition_), company, QString()});
        } catch (const platform::Error& error) {
            failure = error;
        }
        GetTotal();
    }
    if (failure)
        controls::AfiseazaEroare(*failure, QStringLiteral("cmdListare_Click"),
                                 platform::ObjectKind::Form, QStringLiteral("frmLinii"));
}

}  // namespace journal
