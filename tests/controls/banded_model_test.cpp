/*
 * Checks how a banded model turns grouped rows into grid rows: a closed block takes one row, an
 * open one a row per child. The grid is mostly compared as text, marks and formatted amounts
 * included, after blocks open or close; loading rows anew, and being refused them, is checked
 * through counts, states and single cells.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QStringList>

#include "controls/PenaltyBandsFixture.h"
#include "platform/Error.h"

namespace penalty_test {
namespace {

// Joins the header mark and the cells with bars; a block's second row, its mark and parent cells
// empty, reads "|||A2|10,00".
QStringList shownRows(const controls::BandedModel& model) {
    QStringList rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells{model.headerData(r, Qt::Vertical).toString()};
        for (int c = 0; c < model.columnCount(); ++c) cells << model.index(r, c).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Blocks open and close in any order; each shows its parent on its first row and its children
// beside it, and the rows of the other blocks follow.
TEST(BandedModel, BlocksOpenOntoTheirChildRowsAndClose) {
    PenaltyBands bands;
    controls::BandedModel& model = bands.model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(shownRows(model),
              (QStringList{"+|ALFA|1.244,75||", "+|BETA|700,00||", "+|GAMA|3,00||"}));
    model.setExpanded(0, true);
    // The argument is a block, not a row: GAMA stays block 2 though ALFA's children have pushed it
    // to row 4.
    model.setExpanded(2, true);
    EXPECT_EQ(shownRows(model),
              (QStringList{"-|ALFA|1.244,75|A1|1.234,50", "|||A2|10,00", "|||A3|0,25",
                           "+|BETA|700,00||", "-|GAMA|3,00|G1|1,00", "|||G2|2,00"}));
    EXPECT_EQ(model.blockOfRow(2), 0);
    EXPECT_EQ(model.blockOfRow(3), 1);
    EXPECT_EQ(model.firstRowOfBlock(2), 4);
    model.setExpanded(1, true);
    model.setExpanded(0, false);
    EXPECT_EQ(shownRows(model), (QStringList{"+|ALFA|1.244,75||", "-|BETA|700,00|B1|700,00",
                                             "-|GAMA|3,00|G1|1,00", "|||G2|2,00"}));
    // Row 0 is ALFA, closed again, so it has no document; row 3 is G2, whose amount comes
    // unformatted.
    EXPECT_TRUE(model.value(0, 2).isNull());
    EXPECT_DOUBLE_EQ(model.value(3, 3).toDouble(), 2);
}

// New rows close every block; rows lacking a column's field are refused and the old ones stay.
TEST(BandedModel, NewRowsStartClosedAndAMissingFieldKeepsTheOldRows) {
    PenaltyBands bands;
    bands.model.setExpanded(0, true);
    bands.model.setRows(bands.rows());
    EXPECT_EQ(bands.model.rowCount(), 3);
    EXPECT_FALSE(bands.model.isExpanded(0));

    // NUME and SUMA are enough for the grouping, so the missing DOC is met in setRows().
    const platform::db::ShapedRecordset lacking = platform::db::ShapedRecordset::open(
        bands.file.db(), {QStringLiteral("SELECT NUME, SUMA FROM D ORDER BY NUME"), {}},
        platform::db::Compute{QStringLiteral("Linii"),
                              {QStringLiteral("NUME")},
                              {{QStringLiteral("SUMA"), QStringLiteral("TOTAL")}},
                              QString()});
    try {
        bands.model.setRows(lacking);
        ADD_FAILURE() << "rows without DOC were taken";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.number(), 3265);
    }
    // Opening BETA reads a DOC from the old child rows, which shows they are still usable.
    bands.model.setExpanded(1, true);
    EXPECT_EQ(bands.model.index(1, 2).data().toString(), QStringLiteral("B1"));
}

}  // namespace
}  // namespace penalty_test
