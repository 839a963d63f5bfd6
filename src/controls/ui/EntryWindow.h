#pragma once

#include <QString>

#include "controls/GridColumn.h"

class QLineEdit;
class QWidget;

namespace controls {

class WriteThroughModel;

// Pieces of the document entry windows: a header above an entry grid over the user's work
// rows, and a bottom bar of balances and commands.

// A named read-only text box.
QLineEdit* readOnlyBox(const QString& name);
// A named read-only balance box: right-aligned, bold, as wide as "999.999.999,99".
QLineEdit* balanceBox(const QString& name);

// Lays the window out: the header, the grid taking the height left, the bottom bar.
void stackEntryWindow(QWidget& window, QWidget* header, QWidget* grid, QWidget* bottom);

// A column of an entry grid; one with a mask is right-aligned.
GridColumn entryColumn(const char* field, const char* caption, bool readOnly,
                       const char* mask = "");

// As the window goes: a line still pending is dropped, and the model calls back no more.
void releaseEntryGrid(WriteThroughModel& model);

}  // namespace controls
