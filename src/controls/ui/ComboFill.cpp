/*
 * Fills combos from rows and finds their entries while the user types, comparing texts as
 * platform::roSearchKey reduces them. installAutoComplete hangs two event filters on a combo: one
 * passes characters typed in the box to AutoCompleteCombo, which completes the text, the other
 * moves the highlight of the open list. Both filters are children of the combo, so they go when it
 * goes and their reference to it stays valid.
 */
#include "controls/ui/ComboFill.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QVariant>
#include <algorithm>

#include "platform/RoText.h"

namespace controls {

namespace {

QVariant toQVariant(const platform::Variant& value) {
    using Type = platform::Variant::Type;
    switch (value.type()) {
        case Type::Empty:
        case Type::Null:
            return QVariant();
        case Type::Boolean:
            return value.toBool();
        case Type::Integer:
            // Cast to a type that QVariant has a constructor for, whatever the platform's 64-bit
            // integer is.
            return static_cast<qlonglong>(value.toInt64());
        case Type::Double:
            return value.toDouble();
        case Type::Date:
            return value.toDate();
        case Type::DateTime:
            return value.toDateTime();
        case Type::Text:
            return value.toText();
    }
    return QVariant();
}

constexpr int kBackspace = 8;

// Feeds the combo's typed characters to AutoCompleteCombo, with the caret position variable
// that the routine expects its caller to hold.
class AutoComplete : public QObject {
public:
    explicit AutoComplete(QComboBox& combo) : QObject(&combo), combo_(combo) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &combo_ || event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        // Counted in UCS-4, a character made of a surrogate pair is still one; keys without text,
        // such as the arrows, give none and pass through.
        const QList<uint> codes = static_cast<QKeyEvent*>(event)->text().toUcs4();
        if (codes.size() != 1) return false;
        int key = static_cast<int>(codes.front());
        // Tab (9), Enter (13) and Escape (27) stop here and go on to the combo.
        if (key < ' ' && key != kBackspace) return false;
        AutoCompleteCombo(combo_, key, caretPosition_);
        // The key is swallowed just when AutoCompleteCombo set it to 0; otherwise the combo
        // handles it as well, as it does Backspace.
        return key == 0;
    }

private:
    QComboBox& combo_;
    int caretPosition_ = 0;
};

// Type-ahead in the combo's open list, as the list's own but comparing as findItemFolded does:
// characters typed within the keyboard input interval add up, a new search or one character
// repeated moves on past the current item, and the search wraps. Opening the list starts afresh.
class ListTypeAhead : public QObject {
public:
    explicit ListTypeAhead(QComboBox& combo) : QObject(&combo), combo_(combo) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) typed_.clear();
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrows, Enter and shortcuts stay with the list's own handling.
        if (key->text().isEmpty() || !key->text().front().isPrint() ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        search(key->text());
        return true;
    }

private:
    void search(const QString& text) {
        // The clock is invalid before the first key, which then starts a new search.
        if (!clock_.isValid() || clock_.elapsed() > QApplication::keyboardInputInterval())
            typed_.clear();
        clock_.start();
        const bool fresh = typed_.isEmpty();
        typed_ += text;
        const QString sought = platform::roSearchKey(typed_);
        const bool repeated = sought.size() > 1 && sought.count(sought.back()) == sought.size();
        QAbstractItemView* view = combo_.view();
        const int current = view->currentIndex().row();
        // With "Alba", "Arad", "Bacau" and nothing highlighted, "a" starts at row 0 and finds
        // "Alba". A quick "r" makes "ar", starts at the current row and finds "Arad". A quick
        // second "a" instead makes "aa", which counts as repeated: it looks for "a" from row 1 and
        // also finds "Arad".
        const int start = fresh || repeated ? current + 1 : std::max(current, 0);
        const int count = combo_.count();
        for (int step = 0; step < count; ++step) {
            // `start` may equal the count when the last row is current; the remainder takes it to
            // the top. An empty list never gets here, so there is no division by zero. When no row
            // matches, the highlight stays where it was.
            const int row = (start + step) % count;
            if (platform::roSearchKey(combo_.itemText(row))
                    .startsWith(repeated ? sought.left(1) : sought)) {
                view->setCurrentIndex(
                    combo_.model()->index(row, combo_.modelColumn(), combo_.rootModelIndex()));
                return;
            }
        }
    }

    QComboBox& combo_;
    QString typed_;
    QElapsedTimer clock_;
};

}  // namespace

void bindDataCombo(QComboBox& combo, const platform::db::Recordset& rows, const QString& listField,
                   const QString& boundColumn) {
    platform::db::Recordset cursor = rows.clone();
    // The rows are read completely before the combo is cleared, so an error thrown while reading
    // leaves the old items in place.
    QStringList texts;
    QList<QVariant> values;
    for (; !cursor.eof(); cursor.moveNext()) {
        const platform::Variant& text = cursor.value(listField);
        texts << text.textOrEmpty();
        values << toQVariant(cursor.value(boundColumn));
    }
    combo.clear();
    for (qsizetype i = 0; i < texts.size(); ++i) combo.addItem(texts[i], values[i]);
}

int findItemFolded(const QComboBox& combo, const QString& text, Qt::MatchFlag match) {
    const QString key = platform::roSearchKey(text.trimmed());
    for (int i = 0; i < combo.count(); ++i) {
        const QString item = platform::roSearchKey(combo.itemText(i).trimmed());
        // Any flag other than MatchStartsWith means equality. An empty text begins every entry and
        // so finds the first; a caller that wants none for it has to test beforehand, as
        // CellPicker does.
        if (match == Qt::MatchStartsWith ? item.startsWith(key) : item == key) return i;
    }
    return -1;
}

void AutoCompleteCombo(QComboBox& combo, int& keyAscii, int& caretPosition) {
    QLineEdit* edit = combo.lineEdit();
    if (keyAscii == kBackspace || !edit) return;
    const char32_t typed = static_cast<char32_t>(keyAscii);
    // With "Alba" and "Arad", "a" typed in an empty box makes "Alba" current and selects "lba". An
    // "r" then replaces that selection, the text up to the caret is "Ar", and "Arad" becomes
    // current with "ad" selected.
    edit->insert(QString::fromUcs4(&typed, 1));
    // Read before setCurrentIndex, which rewrites the text and moves the cursor.
    caretPosition = edit->cursorPosition();
    combo.setCurrentIndex(
        findItemFolded(combo, edit->text().left(caretPosition), Qt::MatchStartsWith));
    // The rewritten text may be shorter than the old caret position, so the start is held within
    // it.
    const int start = std::min<int>(caretPosition, static_cast<int>(edit->text().size()));
    edit->setSelection(start, static_cast<int>(edit->text().size()) - start);
    caretPosition = 0;
    // Tells the filter to swallow the key; otherwise the character would be typed a second time.
    keyAscii = 0;
}

void installAutoComplete(QComboBox& combo) {
    combo.installEventFilter(new AutoComplete(combo));
    // The filter belongs to the present view; a view set on the combo later would not have it.
    combo.view()->installEventFilter(new ListTypeAhead(combo));
}

void setListEnabled(QComboBox& list, bool enabled) {
    list.setEnabled(enabled);
    QPalette palette = list.palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(enabled ? QPalette::ToolTipBase
                                                                           : QPalette::Button));
    list.setPalette(palette);
}

// The list must be editable, since lineEdit() is null for any other.
void setListText(QComboBox& list, const QString& text) {
    list.setEditText(text);
    list.lineEdit()->setCursorPosition(0);
}

}  // namespace controls
