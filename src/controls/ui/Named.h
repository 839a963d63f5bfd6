#pragma once

#include <QPushButton>
#include <QString>

namespace controls {

// A control with its documented name as objectName, for building windows in one expression.
template <typename Widget>
Widget* named(Widget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// A named push button with its caption and tool tip; Enter presses it while it has the focus.
inline QPushButton* button(const QString& name, const QString& caption,
                           const QString& toolTip = QString()) {
    auto* b = named(new QPushButton(caption), name);
    if (!toolTip.isEmpty()) b->setToolTip(toolTip);
    b->setAutoDefault(true);
    return b;
}

}  // namespace controls
