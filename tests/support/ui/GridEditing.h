#pragma once

#include <QTableView>
#include <QWidget>

namespace testsupport {

// The editor open on a cell of the table, null when none is.
inline QWidget* openEditor(const QTableView* table) {
    for (QWidget* child : table->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible()) return child;
    return nullptr;
}

}  // namespace testsupport
