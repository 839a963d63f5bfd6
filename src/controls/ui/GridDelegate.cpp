/*
 * Gives grid cells their editors and moves text between an editor and the model. Qt calls
 * createEditor, then setEditorData to load the cell, and setModelData once the text is committed;
 * the last two tell the editors apart by casting, so they work without the column. A date editor
 * carries a mark saying whether the user touched it, which setEditorData clears and setModelData
 * reads. editor_ is a QPointer, so openEditor turns null by itself once the view deletes the
 * editor.
 */
#include "controls/ui/GridDelegate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include "controls/CellText.h"
#include "controls/RecordsetModel.h"
#include "controls/ui/KeypadComma.h"
#include "controls/ui/OptionalDateEdit.h"
#include "platform/Error.h"

namespace controls {

namespace {

// Null for an index of another model, which then gets the standard editor. The index must be
// valid, since its column is used unchecked as a position in columns().
const GridColumn* columnOf(const QModelIndex& index) {
    const auto* model = qobject_cast<const RecordsetModel*>(index.model());
    if (!model) return nullptr;
    return &model->columns()[static_cast<std::size_t>(index.column())];
}

// The cell's date; none for an empty cell, or for a text that is no date, which then stays as it
// is unless a date is chosen.
std::optional<QDate> cellDate(const platform::Variant& cell) {
    if (cell.isNull() || cell.isEmpty()) return std::nullopt;
    try {
        return cell.toDate();
    } catch (const platform::Error&) {
        return std::nullopt;
    }
}

bool showsNumbers(const QModelIndex& index) {
    const auto* model = qobject_cast<const RecordsetModel*>(index.model());
    if (!model) return false;
    const platform::db::Recordset& rows = model->recordset();
    // A column bound to no field of the recordset gives a negative index and counts as not
    // numeric.
    const int field =
        rows.fieldIndex(model->columns()[static_cast<std::size_t>(index.column())].field);
    return field >= 0 && isNumberField(rows.field(field).declaredType);
}

// Set on a date editor once the user ticks, clears or changes its date.
const char* const kChosen = "dateChosen";

OptionalDateEdit* dateEditor(QWidget* parent) {
    auto* editor = new OptionalDateEdit(parent);
    editor->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    editor->setAutoFillBackground(true);
    // The mark lives on the editor as a dynamic property, so it goes away with the editor and
    // needs no bookkeeping in the delegate.
    const auto chosen = [editor] { editor->setProperty(kChosen, true); };
    QObject::connect(editor->checkBox(), &QCheckBox::toggled, editor, chosen);
    QObject::connect(editor->dateEdit(), &QDateEdit::dateChanged, editor, chosen);
    return editor;
}

}  // namespace

GridDelegate::GridDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* GridDelegate::openEditor() const { return editor_; }

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const GridColumn* column = columnOf(index);
    // The order decides: a column with both optionalDate and a value list gets the date editor.
    if (column && column->optionalDate) {
        editor_ = dateEditor(parent);
    } else if (column && !column->valueList.empty()) {
        auto* combo = new QComboBox(parent);
        for (const ValueItem& item : column->valueList) combo->addItem(item.text);
        editor_ = combo;
    } else {
        editor_ = QStyledItemDelegate::createEditor(parent, option, index);
        // The standard editor need not be a line edit; the keypad comma and the password echo
        // apply only when it is one.
        auto* edit = qobject_cast<QLineEdit*>(editor_.data());
        if (edit && showsNumbers(index)) typeCommaFromKeypad(*edit);
        if (edit && column && column->secret) edit->setEchoMode(QLineEdit::Password);
    }
    return editor_;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* date = qobject_cast<OptionalDateEdit*>(editor)) {
        // The cast holds because createEditor makes a date editor only where columnOf found a
        // RecordsetModel.
        const auto* model = qobject_cast<const RecordsetModel*>(index.model());
        const platform::Variant cell = model->value(index.row(), index.column());
        // Without the blockers, loading the cell would fire toggled or dateChanged and count as
        // the user's choice.
        const QSignalBlocker tick(date->checkBox());
        const QSignalBlocker day(date->dateEdit());
        date->setDate(cellDate(cell));
        date->setProperty(kChosen, false);
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // findText gives -1 for a text outside the list, which leaves the combo without a current
        // entry; setModelData then writes nothing and the cell keeps its text.
        combo->setCurrentIndex(combo->findText(index.data(Qt::DisplayRole).toString()));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                const QModelIndex& index) const {
    if (auto* date = qobject_cast<OptionalDateEdit*>(editor)) {
        // An untouched editor writes nothing, so a text that is no date survives opening and
        // closing the cell.
        if (!date->property(kChosen).toBool()) return;
        const std::optional<QDate> chosen = date->date();
        model->setData(index, chosen ? editText(platform::Variant(*chosen)) : QString());
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        if (combo->currentIndex() >= 0) model->setData(index, combo->currentText());
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace controls
