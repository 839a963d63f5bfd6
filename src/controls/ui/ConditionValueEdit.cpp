/*
 * Builds the input widget for one value of a search clause and later reads it without the caller
 * knowing its kind. valueEditor chooses a combo, a date box or a line edit from the field.
 * editedValue and onValueEdited find the kind again by casting, so a new kind of editor has to be
 * added to all three.
 */
#include "controls/ui/ConditionValueEdit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include "platform/Error.h"
#include "platform/Format.h"

namespace controls {

namespace {

QComboBox* listCombo(const SearchField& field, const std::vector<ValueItem>& list,
                     const ConditionValue& value) {
    auto* combo = new QComboBox;
    combo->setEditable(!field.listOnly);
    // Otherwise Enter would add the typed text as an entry without a code, and editedValue would
    // then find it.
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (const ValueItem& item : list) combo->addItem(item.text, QVariant::fromValue(item.value));
    int current = -1;
    if (!value.code.isEmpty())
        for (int i = 0; i < combo->count() && current < 0; ++i)
            if (combo->itemData(i).value<platform::Variant>() == value.code) current = i;
    // Adding the first entry selects it, so -1 has to be set explicitly when no code matched; the
    // combo then starts blank.
    combo->setCurrentIndex(current);
    if (current < 0 && combo->isEditable()) combo->setEditText(value.text);
    return combo;
}

QDateEdit* dateEdit(const ConditionValue& value) {
    QDate date = QDate::currentDate();
    try {
        date = platform::Variant(value.text).toDate();
    } catch (const platform::Error&) {
        // no date yet: today
    }
    auto* edit = new QDateEdit(date);
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    edit->setCalendarPopup(true);
    return edit;
}

}  // namespace

QWidget* valueEditor(const SearchField& field, const std::vector<ValueItem>& list,
                     const ConditionValue& value) {
    // The query is tested before the type, so a date field with a query gets the combo.
    if (!field.query.isEmpty()) return listCombo(field, list, value);
    if (field.type == FieldType::Date) return dateEdit(value);
    return new QLineEdit(value.text);
}

ConditionValue editedValue(const QWidget& editor) {
    if (const auto* combo = qobject_cast<const QComboBox*>(&editor)) {
        const QString text = combo->currentText();
        int index = combo->currentIndex();
        // Typing need not move the current index: with "Alfa" picked and "Beta" typed over it, the
        // index can still mean "Alfa". The text decides.
        if (index < 0 || combo->itemText(index) != text) index = combo->findText(text);
        if (index < 0) return {text, {}};
        return {text, combo->itemData(index).value<platform::Variant>()};
    }
    if (const auto* date = qobject_cast<const QDateEdit*>(&editor))
        return {platform::formatDate(date->date()), {}};
    return {static_cast<const QLineEdit&>(editor).text(), {}};
}

void onValueEdited(QWidget& editor, const std::function<void()>& changed) {
    if (auto* combo = qobject_cast<QComboBox*>(&editor)) {
        // Both signals are needed: typing can change the text alone, and picking between entries
        // of equal text changes the index alone. One pick may therefore run the callback twice.
        QObject::connect(combo, &QComboBox::currentTextChanged, combo, changed);
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo, changed);
    } else if (auto* date = qobject_cast<QDateEdit*>(&editor)) {
        QObject::connect(date, &QDateEdit::dateChanged, date, changed);
    } else {
        auto* line = static_cast<QLineEdit*>(&editor);
        QObject::connect(line, &QLineEdit::textChanged, line, changed);
    }
}

}  // namespace controls
