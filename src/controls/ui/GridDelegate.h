#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

namespace controls {

class RecordsetModel;

// Editors of a grid's cells: a drop-down of the texts of a value-list column, an
// OptionalDateEdit for an optionalDate column (the cell written only when the user chose a date
// or cleared it), the standard editor otherwise. Remembers the editor that is open, so that the
// grid can take its text before it writes the row.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit GridDelegate(QObject* parent = nullptr);

    QWidget* openEditor() const;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    mutable QPointer<QWidget> editor_;
};

}  // namespace controls
