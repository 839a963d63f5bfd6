#pragma once

#include <QObject>
#include <vector>

class QTableView;
class QWidget;

namespace controls {

// Gives a table's columns their default widths, narrowed by fitColumns to the width of the
// rows' area each time that area changes size, so that the amount columns show without
// scrolling; a column shown whole is as wide as its widest value at least, and a column under a
// wrapped heading as wide as the heading needs to show whole. A column whose width was changed
// since (by the user) keeps that width.
class ColumnFitter : public QObject {
public:
    explicit ColumnFitter(QTableView& table);  // owned by the table

    // The widths (pixels) of the first columns in model order; they replace any width set.
    void setDefaultWidths(std::vector<int> widths);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();

    QTableView& table_;
    QWidget* viewport_;  // watched from the table's construction to its end
    std::vector<int> defaults_;
    std::vector<int> given_;  // the widths last given, by model column; -1 none
};

}  // namespace controls
