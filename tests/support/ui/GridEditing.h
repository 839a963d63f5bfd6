#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QWidget>

namespace testsupport {

// The editor open on a cell of the table, null when none is.
inline QWidget* openEditor(const QTableView* table) {
    for (QWidget* child : table->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible()) return child;
    return nullptr;
}

// Makes the cell current and runs an entry grid's click dispatch on it, as F4 does.
inline void clickCell(QTableView* table, int row, int column) {
    table->setFocus();
    table->setCurrentIndex(table->model()->index(row, column));
    QTest::keyClick(table, Qt::Key_F4);
}

// Types into a picker, into its open list when it is open, and presses Enter.
inline void typeInto(QComboBox* picker, const QString& text) {
    QWidget* target =
        picker->view()->isVisible() ? static_cast<QWidget*>(picker->view()) : picker->lineEdit();
    QTest::keyClicks(target, text);
    QTest::keyClick(target, Qt::Key_Return);
}

// Types a cell's text as the user would and presses Enter.
inline void typeCell(QTableView* table, int row, int column, const QString& text) {
    const QModelIndex index = table->model()->index(row, column);
    table->setFocus();
    table->setCurrentIndex(index);
    table->edit(index);
    QWidget* editor = openEditor(table);
    ASSERT_NE(editor, nullptr);
    qobject_cast<QLineEdit*>(editor)->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the delegate takes Enter's text in the event loop
}

// Types the keys one by one into whichever widget has the focus as each arrives, as the user
// does, then presses Enter there.
inline void typeAtFocus(const QString& keys) {
    for (const QChar key : keys) QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
}

}  // namespace testsupport
