#pragma once

#include <QString>
#include <initializer_list>

class QLabel;
class QPushButton;
class QWidget;

namespace controls {

// A white bold label on the sorting bar; the count label is one, named.
QLabel* barLabel(const QString& text, const QString& name = QString());

// The desktop-blue bar along the bottom of a list window (picButtons, 45 pixels high): the sort
// arrows `up` and `down`, "SORTARE", "   Nr. Inregistrari:" and `count` at its left, `commands`
// at its right.
QWidget* sortingBar(QPushButton* up, QPushButton* down, QLabel* count,
                    std::initializer_list<QWidget*> commands);

}  // namespace controls
