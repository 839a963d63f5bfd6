#pragma once

#include <QTableView>

namespace controls {

// The first columns of a table laid over it, so that they stay in place while the others scroll
// beneath. It shows the table's model and selection, follows its vertical scroll, row heights,
// heading height and hidden columns, and shares the widths of its columns both ways (a width set
// here sets the table's). The user cannot resize them. It takes no focus: the table keeps the
// current cell.
class FrozenColumn : public QTableView {
    Q_OBJECT

public:
    FrozenColumn(QTableView* table, int count);

    // How many of the table's first columns it holds (at least 1).
    void setCount(int count);
    int count() const;
    // The width it covers: its columns' widths, hidden ones counting 0.
    int coveredWidth() const;

    // Takes the table's model and selection again (after the table got a new model).
    void followModel();
    // Lays the columns over the table's first ones.
    void place();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hideOtherColumns();

    QTableView* table_;
    int count_;
};

}  // namespace controls
