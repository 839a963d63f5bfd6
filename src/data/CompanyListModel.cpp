/*
 * Presents a company rowset as a table of three fixed columns. The model holds its own rowset,
 * which setList replaces whole. Views ask data for a cell, which goes by column name through
 * value, so the order of the columns in the rowset does not matter.
 */
#include "data/CompanyListModel.h"

namespace data {

namespace {

// Runs parallel to kCaptions; both need kColumnCount entries in the same order.
const char* const kColumns[] = {"COD", "DENUMIRE", "NUMEBD"};
const char* const kCaptions[] = {"Cod", "Denumire", "Baza de date"};
constexpr int kColumnCount = 3;

}  // namespace

void CompanyListModel::setList(platform::rowsetxml::Rowset list) {
    beginResetModel();
    list_ = std::move(list);
    endResetModel();
}

platform::Variant CompanyListModel::value(int row, const QString& column) const {
    const int index = list_.columnIndex(column);
    if (row < 0 || row >= rowCount() || index < 0) return platform::Variant::null();
    return list_.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(index)];
}

int CompanyListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(list_.rows.size());
}

int CompanyListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant CompanyListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return QVariant();
    const platform::Variant v = value(index.row(), QLatin1String(kColumns[index.column()]));
    // Null, as from a missing column, shows as an empty cell.
    return v.textOrEmpty();
}

QVariant CompanyListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
        section >= kColumnCount)
        return QVariant();
    return QString::fromLatin1(kCaptions[section]);
}

}  // namespace data
