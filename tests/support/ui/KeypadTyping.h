#pragma once

#include <QLineEdit>
#include <QTest>

namespace testsupport {

// The text a box holds after "4", the keypad's decimal key and "5" are typed into it, emptied
// first.
inline QString typedWithKeypadDecimal(QLineEdit* box) {
    box->clear();
    QTest::keyClick(box, Qt::Key_4);
    QTest::keyClick(box, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(box, Qt::Key_5);
    return box->text();
}

}  // namespace testsupport
