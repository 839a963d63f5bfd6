#pragma once

#include <QAbstractTableModel>

#include "platform/RowsetXml.h"

namespace data {

// The company list as the login and companies grids show it: columns "Cod", "Denumire",
// "Baza de date" over COD, DENUMIRE and NUMEBD.
class CompanyListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setList(platform::rowsetxml::Rowset list);
    // The value of a list column in a row; Null when the list lacks the column.
    platform::Variant value(int row, const QString& column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    platform::rowsetxml::Rowset list_;
};

}  // namespace data
