#pragma once

#include <QColor>
#include <QString>
#include <vector>

#include "platform/Format.h"
#include "platform/Variant.h"

namespace controls {

// A stored value of a value-list column and the text shown for it.
struct ValueItem {
    platform::Variant value{};
    QString text{};
};

// One column of a grid model; written {field, caption} or with more members in order.
struct GridColumn {
    QString field{};    // field of the rows, letter case ignored
    QString caption{};  // header text; the field name when empty
    QString mask{};     // display mask for platform::Format; empty shows the value's own text
    // When not empty, each stored value is shown as its text and the cell is edited by
    // picking a text from the list; a value missing from the list shows as itself.
    std::vector<ValueItem> valueList{};
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool readOnly = false;
    // Shown as a check box, ticked for a true value; ticking stores true or false.
    bool checkBox = false;
    // A secret such as a password: shown as the same mask whatever its length, edited from an
    // empty box that hides what is typed; an edit left empty keeps the value.
    bool secret = false;
    // A date edited in a date box that can hold no date (OptionalDateEdit), opening on the
    // cell's date; the cell changes only when the user picks a date or clears the box.
    bool optionalDate = false;
    // A date, number or code that means nothing cut: the fitting widens the column to its widest
    // value and never narrows it below.
    bool shownWhole = false;
    // How the mask rounds a half of its last digit.
    platform::Rounding rounding = platform::Rounding::HalfEven;
};

// How one row is drawn; an invalid colour keeps the grid's own.
struct RowStyle {
    bool bold = false;
    QColor foreground{};
    QColor background{};
};

}  // namespace controls
