/*
 * Lays the leading buttons, a stretch and the trailing buttons in one row, so spare width collects
 * between the groups.
 */
#include "controls/ui/ButtonStrip.h"

#include <QHBoxLayout>
#include <QWidget>

namespace controls {

QWidget* buttonStrip(std::initializer_list<QWidget*> trailing,
                     std::initializer_list<QWidget*> leading) {
    // Created without a parent, for the caller to place; adding the buttons to its layout makes
    // them its children.
    auto* strip = new QWidget;
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* button : leading) layout->addWidget(button);
    layout->addStretch(1);
    for (QWidget* button : trailing) layout->addWidget(button);
    return strip;
}

}  // namespace controls
