#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStringList>
#include <QTableView>
#include <QTest>

#include "controls/WriteThroughModel.h"
#include "controls/ui/GridView.h"
#include "platform/Dialogs.h"
#include "platform/db/Recordset.h"
#include "platform/db_TestFile.h"
#include "support/ui/GridEditing.h"

namespace gridtest {

using testsupport::openEditor;

// Types into the editor of a cell as the user would.
inline void typeInto(QTableView* table, const QModelIndex& index, const QString& text) {
    table->setCurrentIndex(index);
    table->edit(index);
    auto* editor = qobject_cast<QLineEdit*>(openEditor(table));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, text);
}

// A file with a small work table W and a grid over it in a window.
class GridTest : public ::testing::Test {
protected:
    GridTest() {
        file.db().execute(
            QStringLiteral("CREATE TABLE W (ID INTEGER PRIMARY KEY, NUME TEXT COLLATE NOCASE NOT "
                           "NULL UNIQUE, SUMA REAL, "
                           "DATAINR DATE, NDI INTEGER)"));
        file.db().execute(
            QStringLiteral("INSERT INTO W (NUME, SUMA, DATAINR, NDI) VALUES ('a', 1, '2024-01-02', "
                           "2), ('b', 2, '2024-01-01', 3), "
                           "('c', 3, '2024-01-02', 1), ('d', 4, '2024-01-01', 1)"));
        window.resize(500, 300);
        grid = new controls::GridView(&window);
        grid->resize(500, 300);
    }

    void open(const QString& sql = QStringLiteral("SELECT * FROM W ORDER BY ID")) {
        model.setRecordset(file.db().query(sql));
        grid->setModel(&model);
    }

    // One column of the table, in the order of its rows.
    QStringList tableColumn(const QString& column) {
        platform::db::Connection other(file.path());
        platform::db::Recordset rows =
            other.query(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM W ORDER BY ID"));
        QStringList values;
        for (; !rows.eof(); rows.moveNext())
            values << (rows.value(0).isNull() ? QStringLiteral("<null>") : rows.value(0).toText());
        return values;
    }

    // One column of the grid, as shown.
    QStringList gridColumn(int column) const {
        QStringList values;
        for (int r = 0; r < model.rowCount(); ++r)
            values << model.index(r, column).data().toString();
        return values;
    }

    dbtest::TempDb file;
    platform::ScriptedResponder responder;
    controls::WriteThroughModel model;
    QWidget window;
    controls::GridView* grid;
};

}  // namespace gridtest
