/*
 * Drives a RecordsetModel directly, with no view attached, over rows queried from the fixture's
 * table W. The tests hand the model a recordset and columns, then read back through its index,
 * data and flags calls what a view would draw or be allowed to edit. The display role carries
 * converted text, while value() gives the stored value behind it. In ID order the rows' NDI values
 * start 2, 3, 1, which the expected list texts, bold rows and ticks rely on.
 */
#include <QColor>
#include <QFont>
#include <QSignalSpy>

#include "GridFixture.h"
#include "controls/RecordsetModel.h"

using gridtest::GridTest;
using platform::Variant;

TEST_F(GridTest, ReadOnlyModelShowsValueListsMasksAndRowStyles) {
    controls::RecordsetModel shown;
    shown.setColumns({{"NUME", "Nume"},
                      {"SUMA", "Suma", "#,##0.00", {}, Qt::AlignRight | Qt::AlignVCenter},
                      {"NDI", "Tip", {}, {{1, "unu"}, {2, "doi"}}}});
    shown.setRecordset(file.db().query(QStringLiteral("SELECT * FROM W ORDER BY ID")));
    // The rule reads the model it is set on, so it captures shown by reference. The field is asked
    // for as ndi although the column is NDI: names match whatever their case.
    shown.setRowStyleRule([&](int row) {
        controls::RowStyle style;
        style.bold = shown.fieldValue(row, QStringLiteral("ndi")) == Variant(1);
        return style;
    });

    EXPECT_EQ(shown.columnCount(), 3);
    EXPECT_EQ(shown.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Suma"));
    // The format is written with a comma for thousands and a dot for decimals, but the text comes
    // out with a decimal comma: 1 becomes 1,00.
    EXPECT_EQ(shown.index(0, 1).data().toString(), QStringLiteral("1,00"));
    EXPECT_EQ(shown.index(0, 2).data().toString(), QStringLiteral("doi"));
    EXPECT_EQ(shown.index(1, 2).data().toString(), QStringLiteral("3"));  // not in the list
    EXPECT_EQ(shown.value(0, 2), Variant(2));
    EXPECT_FALSE(shown.index(0, 0).data(Qt::FontRole).isValid());
    EXPECT_TRUE(shown.index(2, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(shown.flags(shown.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(shown.setData(shown.index(0, 0), QStringLiteral("x")));
}

// A column's own style is drawn over the row's: its background and bold win in every row, the
// row's style still holds in the other columns.
TEST_F(GridTest, ColumnStyleIsDrawnOverTheRowStyle) {
    controls::RecordsetModel shown;
    shown.setRecordset(
        file.db().query(QStringLiteral("SELECT NUME, SUMA, NDI FROM W ORDER BY ID")));
    shown.setRowStyleRule([&](int row) {
        controls::RowStyle style;
        style.bold = shown.fieldValue(row, QStringLiteral("NDI")) == Variant(1);
        style.background = style.bold ? QColor(Qt::yellow) : QColor(Qt::white);
        return style;
    });
    // Made after the recordset and the rule are set, the spy counts just the signal from
    // setColumnStyle.
    QSignalSpy changed(&shown, &QAbstractItemModel::dataChanged);
    controls::RowStyle green;
    green.background = Qt::green;
    shown.setColumnStyle(1, green);
    EXPECT_EQ(changed.count(), 1);

    for (int row = 0; row < shown.rowCount(); ++row) {
        const bool detail = shown.fieldValue(row, QStringLiteral("NDI")) == Variant(1);
        EXPECT_EQ(shown.index(row, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::green))
            << row;
        EXPECT_EQ(shown.index(row, 0).data(Qt::BackgroundRole).value<QColor>(),
                  detail ? QColor(Qt::yellow) : QColor(Qt::white))
            << row;
        // The green style leaves bold unset, which does not cancel the row's: row 2 stays bold in
        // column 1, green there and yellow in column 0.
        EXPECT_EQ(shown.index(row, 1).data(Qt::FontRole).value<QFont>().bold(), detail) << row;
    }
}

TEST_F(GridTest, LocallyChangeableModelKeepsEditsInMemory) {
    controls::RecordsetModel local;
    platform::db::Recordset rows = file.db().query(QStringLiteral("SELECT * FROM W ORDER BY ID"));
    // The rows are cut off from the database before the model takes them over, so setData changes
    // the copy in memory and W still holds a.
    rows.disconnect();
    local.setRecordset(std::move(rows));
    local.setColumns({{"NUME"}, {"NDI", {}, {}, {{1, "unu"}, {2, "doi"}}}});
    local.setEditable(true);

    EXPECT_TRUE(local.setData(local.index(0, 0), QStringLiteral("x")));
    EXPECT_TRUE(
        local.setData(local.index(0, 1), QStringLiteral("unu")));  // the text picked from the list
    EXPECT_EQ(local.value(0, 0), Variant("x"));
    // The list turns the picked text back into its key, so unu is kept as 1.
    EXPECT_EQ(local.value(0, 1), Variant(1));
    EXPECT_EQ(tableColumn("NUME").first(), QStringLiteral("a"));
}

// A check-box column shows the value's truth as a tick, no text; it is ticked only when the
// model is editable, the tick stored in memory as true or false.
TEST_F(GridTest, CheckBoxColumnTicksInMemory) {
    controls::RecordsetModel local;
    // NDI 2, 3, 1 gives 0, 0, -1, and -1 counts as true, so row 2 starts ticked.
    platform::db::Recordset rows = file.db().query(
        QStringLiteral("SELECT NUME, CASE WHEN NDI = 1 THEN -1 ELSE 0 END AS Bifat FROM W "
                       "ORDER BY ID"));
    rows.disconnect();
    local.setRecordset(std::move(rows));
    local.setColumns({{"NUME"}, {.field = "Bifat", .checkBox = true}});
    const QModelIndex first = local.index(0, 1);
    EXPECT_FALSE(first.data().isValid());
    EXPECT_EQ(first.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(local.index(2, 1).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(local.flags(first) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(local.setData(first, Qt::Checked, Qt::CheckStateRole));

    local.setEditable(true);
    EXPECT_TRUE(local.flags(first) & Qt::ItemIsUserCheckable);
    // The tick goes through CheckStateRole alone; the cell is not editable, so a view opens no
    // text editor over it.
    EXPECT_FALSE(local.flags(first) & Qt::ItemIsEditable);
    EXPECT_TRUE(local.setData(first, Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(local.setData(local.index(2, 1), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(local.value(0, 1), Variant(true));
    EXPECT_EQ(local.value(2, 1), Variant(false));
}

// Rows without a column's field raise 3265 and still end the model's reset, so views and later
// rows see a sound model.
TEST_F(GridTest, RowsLackingAColumnsFieldEndTheReset) {
    controls::RecordsetModel shown;
    shown.setColumns({{"NUME"}, {"LIPSA"}});
    QSignalSpy resets(&shown, &QAbstractItemModel::modelReset);
    try {
        shown.setRecordset(file.db().query(QStringLiteral("SELECT NUME FROM W")));
        ADD_FAILURE() << "no error for the missing field";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), 3265);
    }
    EXPECT_EQ(resets.count(), 1);
    // The failed call left its rows in the model: columns that fit them are enough to show a, with
    // one more reset and no second setRecordset.
    shown.setColumns({{"NUME"}});
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(shown.index(0, 0).data().toString(), QStringLiteral("a"));
}
