#pragma once

#include <gtest/gtest.h>

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTest>

namespace testsupport {

// A single click inside the character at `position` of the text a date box shows.
inline void clickInside(QDateTimeEdit& box, int position) {
    auto* edit = box.findChild<QLineEdit*>();
    const int y = edit->height() / 2;
    for (int x = 0; x < edit->width(); ++x)
        if (edit->cursorPositionAt(QPoint(x, y)) > position) {
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(x, y));
            return;
        }
    ADD_FAILURE() << "no place in the box for " << position;
}

}  // namespace testsupport
