#pragma once

#include <QKeyCombination>
#include <QList>
#include <QString>

#include "controls/GridColumn.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace controls {

// Pieces of the document entry windows (EntryForm): their boxes, bottom bar, grid columns and
// restored size.

// A named read-only text box, out of the Tab order (a click still selects its text).
QLineEdit* readOnlyBox(const QString& name);
// A named read-only balance box: right-aligned, bold, as wide as "999.999.999,99".
QLineEdit* balanceBox(const QString& name);
// The key of the windows' "Salvare": one that opens no menu.
inline constexpr QKeyCombination kSaveKey{Qt::CTRL, Qt::Key_S};
// The bottom bar's "Salvare" (cmdSalvare, Ctrl+S), which validates the document and posts it.
QPushButton* saveButton();

// The bottom bar: "Cont :" with the account label, "Sold D" and "Sold C" with their boxes, and
// the commands at the right.
QWidget* entryBottomBar(QLabel* account, QLineEdit* debit, QLineEdit* credit,
                        const QList<QPushButton*>& commands);

// A column of an entry grid; one with a mask is right-aligned.
GridColumn entryColumn(const char* field, const char* caption, bool readOnly,
                       const char* mask = "");

// Called from the window's resizeEvent: restored, it keeps its width and a least height (11400
// and 6795 twips); maximised, it follows the main window.
void keepRestoredEntrySize(QWidget& window);

}  // namespace controls
