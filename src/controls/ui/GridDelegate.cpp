#include "controls/ui/GridDelegate.h"

#include <QComboBox>
#include <QLineEdit>

#include "controls/CellText.h"
#include "controls/RecordsetModel.h"
#include "controls/ui/KeypadComma.h"

namespace controls {

namespace {

const GridColumn* columnOf(const QModelIndex& index) {
    const auto* model = qobject_cast<const RecordsetModel*>(index.model());
    if (!model) return nullptr;
    return &model->columns()[static_cast<std::size_t>(index.column())];
}

bool showsNumbers(const QModelIndex& index) {
    const auto* model = qobject_cast<const RecordsetModel*>(index.model());
    if (!model) return false;
    const platform::db::Recordset& rows = model->recordset();
    const int field =
        rows.fieldIndex(model->columns()[static_cast<std::size_t>(index.column())].field);
    return field >= 0 && isNumberField(rows.field(field).declaredType);
}

}  // namespace

GridDelegate::GridDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* GridDelegate::openEditor() const { return editor_; }

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const GridColumn* column = columnOf(index);
    if (column && !column->valueList.empty()) {
        auto* combo = new QComboBox(parent);
        for (const ValueItem& item : column->valueList) combo->addItem(item.text);
        editor_ = combo;
    } else {
        editor_ = QStyledItemDelegate::createEditor(parent, option, index);
        auto* edit = qobject_cast<QLineEdit*>(editor_.data());
        if (edit && showsNumbers(index)) typeCommaFromKeypad(*edit);
        if (edit && column && column->secret) edit->setEchoMode(QLineEdit::Password);
    }
    return editor_;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        combo->setCurrentIndex(combo->findText(index.data(Qt::DisplayRole).toString()));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        if (combo->currentIndex() >= 0) model->setData(index, combo->currentText());
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace controls
