#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "controls/GridColumn.h"

namespace platform {
class Error;
}

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace controls {

class GridView;
class WriteThroughModel;

// Pieces of the document entry windows: a header above an entry grid over the user's work
// rows, and a bottom bar of balances and commands.

// A named read-only text box.
QLineEdit* readOnlyBox(const QString& name);
// A named read-only balance box: right-aligned, bold, as wide as "999.999.999,99".
QLineEdit* balanceBox(const QString& name);

// The bottom bar: "Cont :" with the account label, "Sold D" and "Sold C" with their boxes, and
// the commands at the right.
QWidget* entryBottomBar(QLabel* account, QLineEdit* debit, QLineEdit* credit,
                        const QList<QPushButton*>& commands);

// Lays the window out: the header, the grid taking the height left, the bottom bar.
void stackEntryWindow(QWidget& window, QWidget* header, QWidget* grid, QWidget* bottom);

// A column of an entry grid; one with a mask is right-aligned.
GridColumn entryColumn(const char* field, const char* caption, bool readOnly,
                       const char* mask = "");

// Called from the window's resizeEvent: restored, it keeps its width and a least height (11400
// and 6795 twips); maximised, it follows the main window.
void keepRestoredEntrySize(QWidget& window);

// As the window goes: a line still pending is dropped, and the model calls back no more.
void releaseEntryGrid(WriteThroughModel& model);
// Reads the window's document again with `read`: an open cell editor and the pending line are
// dropped first, not written; an error of `read` goes to `report`.
void reloadEntry(GridView& grid, WriteThroughModel& model, const std::function<void()>& read,
                 const std::function<void(const platform::Error&)>& report);
// The grid's current line, started from the new-row line when it stands there; -1 for none.
int currentEntryLine(GridView& grid, WriteThroughModel& model);

}  // namespace controls
