// The balance grid's columns, their saved widths and the footer sums.
#include <QTableView>

#include "controls/AfiseazaMesaj.h"
#include "controls/ColumnWidthFile.h"
#include "controls/RecordsetModel.h"
#include "controls/ui/GridView.h"
#include "platform/Format.h"
#include "platform/WaitCursor.h"
#include "reports/BalanceGridColumns.h"
#include "reports/BalanceGridFiles.h"
#include "reports/BalanceGridWidths.h"
#include "reports/ui/frmBalantaTDB.h"

namespace reports {

void frmBalantaTDB::SetGridColumns() {
    const std::vector<BalanceGridColumn> layout =
        balanceGridColumns(tipBalanta_, solduriInitiale_, nrColoane_);
    std::vector<controls::GridColumn> columns;
    for (const BalanceGridColumn& column : layout) columns.push_back(column.column);
    model_->setColumns(std::move(columns));

    const SavedWidths saved =
        savedBalanceWidths(balanceWidthFile(nrColoane_), static_cast<int>(layout.size()));
    widths_.clear();
    for (std::size_t c = 0; c < layout.size(); ++c) {
        const int twips = c < saved.twips.size() ? saved.twips[c] : layout[c].widthTwips;
        widths_.push_back(qRound(double(twips) / controls::kTwipsPerPixel));
    }
    applyWidths();
    if (!saved.message.isEmpty()) controls::AfiseazaMesaj(saved.message);
}

// The rows' columns take the widths of the layout; they are made anew with each recordset.
void frmBalantaTDB::applyWidths() {
    for (std::size_t c = 0; c < widths_.size(); ++c)
        grdBalanta->table()->setColumnWidth(static_cast<int>(c), widths_[c]);
}

// Shown, the columns keep the widths they have, the text columns narrowed while the grid is too
// narrow to show every amount column; a width the user then sets is kept.
void frmBalantaTDB::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (fitted_) return;
    fitted_ = true;
    std::vector<int> shown;
    for (int column = 0; column < model_->columnCount(); ++column)
        shown.push_back(grdBalanta->table()->columnWidth(column));
    grdBalanta->setDefaultColumnWidths(std::move(shown));
}

void frmBalantaTDB::GetTotalsCols() {
    const platform::WaitCursor wait;
    try {
        for (int column = kFirstAmountColumn; column < model_->columnCount(); ++column)
            grdBalanta->setFooterText(
                column, platform::Format(model_->columnSum(column), QStringLiteral("Standard")));
    } catch (const platform::Error& error) {
        controls::AfiseazaEroare(error, QStringLiteral("GetTotalsCols"), platform::ObjectKind::Form,
                                 objectName());
    }
}

// Without rows the grid has no columns: the layout's widths are kept.
void frmBalantaTDB::ColWidths2File() {
    std::vector<int> twips;
    for (std::size_t c = 0; c < widths_.size(); ++c) {
        const int column = static_cast<int>(c);
        const int pixels =
            column < model_->columnCount() ? grdBalanta->table()->columnWidth(column) : widths_[c];
        twips.push_back(pixels * controls::kTwipsPerPixel);
    }
    const QString message = saveBalanceWidths(balanceWidthFile(nrColoane_), twips);
    if (!message.isEmpty()) controls::AfiseazaMesaj(message);
}

}  // namespace reports
