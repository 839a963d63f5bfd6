#pragma once

#include <QString>

#include "platform/db/Recordset.h"

class QComboBox;

// Filling combos from rows and type-ahead over a combo's list. The rows come from the data
// layer (data::LoadDataCombo); plain lists are appended with QComboBox::addItems.
namespace controls {

// Replaces the combo's items with one item per row: the list field's text shown (Null shown
// empty), the bound column's value as the item's data (Qt::UserRole; Null gives an invalid
// QVariant). A field missing from the rows raises error 3265 and leaves the combo unchanged.
void bindDataCombo(QComboBox& combo, const platform::db::Recordset& rows, const QString& listField,
                   const QString& boundColumn);

// The first entry whose text begins with (Qt::MatchStartsWith) or is (Qt::MatchFixedString) the
// text, letter case, diacritics (platform::roSearchKey) and blanks around either ignored; -1 when
// none is.
int findItemFolded(const QComboBox& combo, const QString& text, Qt::MatchFlag match);

// Type-ahead for one typed character of an editable combo: the character replaces the selected
// text, the first entry that begins with the text up to the caret (findItemFolded) becomes the
// current one (none when no entry does), and the completed tail is selected. Consumes the key
// (keyAscii 0) and leaves caretPosition 0. Backspace (8), and any key of a combo without a text
// part, is left to the combo.
void AutoCompleteCombo(QComboBox& combo, int& keyAscii, int& caretPosition);

// Runs AutoCompleteCombo on every key press of the combo that types a character (Backspace
// included); other keys reach the combo as usual. Characters typed in the open list move to the
// first item that begins with them, compared as findItemFolded does.
void installAutoComplete(QComboBox& combo);

// A list enabled on the tooltip background, or disabled on the button face.
void setListEnabled(QComboBox& list, bool enabled);

// Writes an editable list's text, showing its start (the code) however long the text.
void setListText(QComboBox& list, const QString& text);

}  // namespace controls
