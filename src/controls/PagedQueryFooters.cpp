// The footers of a PagedQueryModel: sums and counts of its columns over all its rows.
#include <algorithm>

#include "controls/CellText.h"
#include "controls/PagedQueryModel.h"
#include "platform/db/Recordset.h"

namespace controls {

using platform::Variant;

// While a query is open the check runs before the assignment, so a bad column throws and the old
// footers stay. With the connection closed there are no fields to check against; setQuery checks
// them then.
void PagedQueryModel::setFooters(std::vector<Footer> footers) {
    if (connection_.isOpen()) checkFooters(footers, fields_.size());
    footers_ = std::move(footers);
    forgetFooters();
    emit footersChanged();
}

const std::vector<PagedQueryModel::Footer>& PagedQueryModel::footers() const { return footers_; }

void PagedQueryModel::forgetFooters() {
    footerValues_.clear();
    footersRead_ = false;
}

void PagedQueryModel::checkFooters(const std::vector<Footer>& footers, std::size_t columns) {
    for (const Footer& footer : footers)
        if (footer.column < 0 || static_cast<std::size_t>(footer.column) >= columns)
            raiseBadArguments();
}

// All or nothing: one footer that is not a sum, or whose field has no kept total, sends the whole
// set to the aggregate statement. Values gather in a local vector, so giving up halfway leaves
// footerValues_ empty for readFooters to append to.
bool PagedQueryModel::takeKeptFooters() const {
    std::vector<Variant> values;
    for (const Footer& footer : footers_) {
        const QString& field = fieldNames_[fields_[static_cast<std::size_t>(footer.column)]];
        const auto kept = std::find_if(keptSums_.begin(), keptSums_.end(), [&](const auto& sum) {
            return sum.first.compare(field, Qt::CaseInsensitive) == 0;
        });
        if (footer.aggregate != pagedsql::Aggregate::Sum || kept == keptSums_.end()) return false;
        values.push_back(kept->second);
    }
    footerValues_ = std::move(values);
    return true;
}

void PagedQueryModel::readFooters() const {
    if (footersRead_ || failed_ || footers_.empty() || !connection_.isOpen()) return;
    // Set before reading, so a failed read is reported once and not repeated on each request;
    // forgetFooters allows the next try.
    footersRead_ = true;
    if (takeKeptFooters()) return;
    std::vector<pagedsql::AggregateTerm> terms;
    // The terms follow the order of footers_, so field f of the result belongs to footers_[f].
    for (const Footer& footer : footers_)
        terms.push_back(pagedsql::AggregateTerm{
            fieldNames_[fields_[static_cast<std::size_t>(footer.column)]], footer.aggregate});
    try {
        const platform::db::Recordset totals =
            connection_.query(pagedsql::aggregateSql(query_.sql, terms), query_.params);
        for (int f = 0; f < totals.fieldCount(); ++f) footerValues_.push_back(totals.value(f));
    } catch (const platform::Error& error) {
        report(error);
    }
}

Variant PagedQueryModel::footerValue(int column) const {
    for (std::size_t f = 0; f < footers_.size(); ++f) {
        if (footers_[f].column != column) continue;
        readFooters();
        // After a failed read footerValues_ is shorter than footers_, and the footer comes out
        // Empty.
        return f < footerValues_.size() ? footerValues_[f] : Variant();
    }
    return Variant();
}

QString PagedQueryModel::footerText(int column) const {
    const Variant value = footerValue(column);
    // This also returns for a column without a footer, before columns_ is indexed with it.
    if (value.isEmpty()) return QString();
    for (const Footer& footer : footers_)
        if (footer.column == column && footer.aggregate == pagedsql::Aggregate::Count)
            return value.toText();
    return cellText(value, columns_[static_cast<std::size_t>(column)]);
}

}  // namespace controls
