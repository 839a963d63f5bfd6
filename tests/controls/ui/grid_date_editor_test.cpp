#include <QCheckBox>
#include <QDateEdit>
#include <QTableView>
#include <functional>

#include "GridFixture.h"
#include "controls/ui/OptionalDateEdit.h"

using gridtest::GridTest;
using gridtest::openEditor;

namespace {

class DateColumn : public GridTest {
protected:
    // The rows shown with DATAINR as an optional-date column.
    void openWithDateColumn() {
        model.setColumns(
            {{QStringLiteral("NUME")},
             {QStringLiteral("DATAINR"), {}, {}, {}, Qt::AlignLeft, false, false, false, true}});
        open();
        window.show();
    }

    // The date box opened on a row's DATAINR.
    controls::OptionalDateEdit* editDate(int row) {
        QTableView* table = grid->table();
        table->setCurrentIndex(model.index(row, 1));
        table->edit(model.index(row, 1));
        return qobject_cast<controls::OptionalDateEdit*>(openEditor(table));
    }
};

// The date box of an optionalDate column opens on the cell's date, or unticked on a Null cell,
// and the row keeps its date unless the user picks another or clears the box.
TEST_F(DateColumn, OptionalDateColumnWritesOnlyADateTheUserChose) {
    struct Caz {
        const char* name;
        std::function<void(controls::OptionalDateEdit&)> user;
        QStringList stored;  // DATAINR of the rows afterwards
        int writes;          // rows updated
    };
    const std::vector<Caz> cases{
        {"untouched",
         [](controls::OptionalDateEdit&) {},
         {"02.01.2024", "<null>", "02.01.2024", "01.01.2024"},
         0},
        {"another day",
         [](controls::OptionalDateEdit& e) { e.dateEdit()->setDate(QDate(2024, 5, 6)); },
         {"06.05.2024", "<null>", "02.01.2024", "01.01.2024"},
         1},
        {"cleared",
         [](controls::OptionalDateEdit& e) { e.checkBox()->setChecked(false); },
         {"<null>", "<null>", "02.01.2024", "01.01.2024"},
         1},
    };
    file.db().execute(
        QStringLiteral("CREATE TEMP TABLE scrieri (ID INTEGER); CREATE TEMP TRIGGER scris AFTER "
                       "UPDATE ON main.W BEGIN INSERT INTO scrieri VALUES (NEW.ID); END"));
    for (const Caz& c : cases) {
        SCOPED_TRACE(c.name);
        file.db().execute(
            QStringLiteral("UPDATE W SET DATAINR = CASE ID WHEN 1 THEN '2024-01-02' WHEN 2 THEN "
                           "NULL ELSE DATAINR END"));
        file.db().execute(QStringLiteral("DELETE FROM scrieri"));
        openWithDateColumn();
        QTableView* table = grid->table();
        for (const int row : {1, 0}) {
            controls::OptionalDateEdit* editor = editDate(row);
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->date(),
                      row == 0 ? std::optional<QDate>(QDate(2024, 1, 2)) : std::nullopt);
            if (row == 0) c.user(*editor);
        }
        table->setCurrentIndex(model.index(3, 0));
        EXPECT_EQ(tableColumn(QStringLiteral("DATAINR")), c.stored);
        EXPECT_EQ(file.db().scalar(QStringLiteral("SELECT COUNT(*) FROM scrieri")).toInt(),
                  c.writes);
    }
    EXPECT_TRUE(responder.requests().empty());
}

// A cell holding a text that is no date opens the box without a date and keeps its text.
TEST_F(DateColumn, OptionalDateColumnKeepsATextThatIsNoDate) {
    file.db().execute(QStringLiteral("UPDATE W SET DATAINR = '5 martie' WHERE ID = 2"));
    openWithDateColumn();
    controls::OptionalDateEdit* editor = editDate(1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->date(), std::nullopt);
    grid->table()->setCurrentIndex(model.index(3, 0));
    EXPECT_EQ(tableColumn(QStringLiteral("DATAINR"))[1], QStringLiteral("5 martie"));
    EXPECT_TRUE(responder.requests().empty());
}

}  // namespace
