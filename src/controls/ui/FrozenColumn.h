#pragma once

#include <QTableView>

namespace controls {

// The first column of a table laid over it, so that the column stays in place while the others
// scroll beneath. It shows the table's model and selection, follows its vertical scroll, row
// heights and heading height, and shares the first column's width both ways (a width set here
// sets the table's). The user cannot resize it. It takes no focus: the table keeps the current
// cell.
class FrozenColumn : public QTableView {
    Q_OBJECT

public:
    explicit FrozenColumn(QTableView* table);

    // Takes the table's model and selection again (after the table got a new model).
    void followModel();
    // Lays the column over the table's first one.
    void place();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hideOtherColumns();

    QTableView* table_;
};

}  // namespace controls
