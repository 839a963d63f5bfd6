#pragma once

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QSizePolicy>
#include <QString>
#include <initializer_list>

namespace controls {

// A control with its documented name as objectName, for building windows in one expression.
template <typename Widget>
Widget* named(Widget* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// A named push button with its caption and tool tip.
inline QPushButton* button(const QString& name, const QString& caption,
                           const QString& toolTip = QString()) {
    auto* b = named(new QPushButton(caption), name);
    if (!toolTip.isEmpty()) b->setToolTip(toolTip);
    return b;
}

// A named label whose mnemonic takes the focus to `buddy`.
inline QLabel* buddyLabel(const QString& name, const QString& text, QWidget* buddy) {
    auto* label = named(new QLabel(text), name);
    label->setBuddy(buddy);
    return label;
}

// A named date box showing `date` (today unless given) in `format`, with a calendar to pick from.
inline QDateEdit* dateBox(const QString& name, const QString& format,
                          const QDate& date = QDate::currentDate()) {
    auto* box = named(new QDateEdit(date), name);
    box->setDisplayFormat(format);
    box->setCalendarPopup(true);
    return box;
}

// A named date box showing today as "dd.MM.yyyy".
inline QDateEdit* dateBox(const QString& name) {
    return dateBox(name, QStringLiteral("dd.MM.yyyy"), QDate::currentDate());
}

// Kept in its place while hidden, so that showing it moves nothing.
template <typename Widget>
Widget* keepsPlace(Widget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    return widget;
}

// Shows or hides the controls together.
inline void setShown(std::initializer_list<QWidget*> widgets, bool shown) {
    for (QWidget* widget : widgets) widget->setVisible(shown);
}

}  // namespace controls
