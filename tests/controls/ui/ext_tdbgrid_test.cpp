#include <QTableView>

#include "GridFixture.h"
#include "controls/ui/extTDBGrid.h"
#include "platform/Error.h"

using gridtest::GridTest;

namespace {

constexpr int kNume = 1;
constexpr int kDatainr = 3;
constexpr int kNdi = 4;

class ExtTDBGridTest : public GridTest {
protected:
    ExtTDBGridTest() : sorter(new controls::extTDBGrid(&window)) {
        grid->setObjectName(QStringLiteral("TDBGrid1"));
    }

    controls::extTDBGrid* sorter;
};

}  // namespace

TEST_F(ExtTDBGridTest, SortsByTheGroupedColumnsInTheChosenDirection) {
    open();
    sorter->setTDBGrid(grid);
    EXPECT_EQ(sorter->SortType(), 1);

    // Each column moved into the area re-sorts at once.
    sorter->setSortType(2);
    grid->addGroupColumn(kDatainr);
    grid->addGroupColumn(kNdi);
    EXPECT_EQ(model.recordset().sortSpec(), QStringLiteral("[DATAINR] DESC, [NDI] DESC"));
    EXPECT_EQ(gridColumn(kNume), (QStringList{"a", "c", "b", "d"}));

    sorter->setSortType(1);
    sorter->Sort();
    EXPECT_EQ(gridColumn(kNume), (QStringList{"d", "b", "c", "a"}));

    sorter->setSortType(0);  // sorts nothing, columns grouped or not
    grid->moveGroupColumn(1, 0);
    sorter->Sort();
    EXPECT_EQ(gridColumn(kNume), (QStringList{"d", "b", "c", "a"}));

    // A new data source is sorted at once, with the last direction.
    sorter->setSortType(2);
    model.setRecordset(file.db().query(QStringLiteral("SELECT * FROM W ORDER BY ID")));
    EXPECT_EQ(gridColumn(kNume),
              (QStringList{"b", "a", "c", "d"}));  // by [NDI] DESC, [DATAINR] DESC

    // With no column left in the area the order is the statement's again.
    grid->clearGroupColumns();
    EXPECT_EQ(model.recordset().sortSpec(), QString());
    EXPECT_EQ(gridColumn(kNume), (QStringList{"a", "b", "c", "d"}));
    EXPECT_TRUE(responder.requests().empty());
}

TEST_F(ExtTDBGridTest, GridByNameAndErrors) {
    open();
    EXPECT_EQ(sorter->TDBGridName(), QStringLiteral("1"));
    try {
        sorter->Sort();
        ADD_FAILURE() << "no grid";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), 91);
    }
    EXPECT_THROW(sorter->setTDBGridName(QStringLiteral("TDBGrid2")), platform::Error);
    EXPECT_EQ(sorter->TDBGridName(), QStringLiteral("TDBGrid2"));

    sorter->setTDBGridName(QStringLiteral("TDBGrid1"));
    sorter->setTDBGridName(QString());  // keeps the grid
    sorter->setSortType(2);
    grid->addGroupColumn(kNdi);
    EXPECT_EQ(gridColumn(kNume), (QStringList{"b", "a", "c", "d"}));

    // A failure of the event's sort is reported and changes nothing.
    grid->setModel(nullptr);
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(
        responder.last().text,
        QStringLiteral("Eroare 91 - Object variable or With block variable not set in procedura "
                       "DataGrid_DataSourceChanged din User Control extTDBGrid Linia: 20"));
    EXPECT_EQ(sorter->SortType(), 2);
}

TEST_F(ExtTDBGridTest, KeepsTheSizeOfItsLabel) {
    const QSize size = sorter->size();
    sorter->resize(300, 200);
    EXPECT_EQ(sorter->size(), size);
}
