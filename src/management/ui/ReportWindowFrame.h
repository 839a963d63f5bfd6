#pragma once

#include <initializer_list>
#include <utility>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QWidget;

// The frame of a management report window with a currency: its header row, grid and buttons.
namespace management::ui {

// The labels "Deviza" and "Curs" (lblDeviza, lblCurs) of the currency and rate boxes, the boxes
// sized for a code and a rate.
std::pair<QLabel*, QLabel*> currencyLabels(QComboBox& currency, QLineEdit& rate);

// Lays the window out in one column: `header` on white holding `headerRow` from the left, `grid`
// taking the rest, and the button strip picButtons holding `buttons` at the right, which it
// returns.
QWidget* layOutReportWindow(QWidget& window, QFrame& header,
                            std::initializer_list<QWidget*> headerRow, QWidget& grid,
                            std::initializer_list<QWidget*> buttons);

}  // namespace management::ui
