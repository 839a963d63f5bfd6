#pragma once

#include <QObject>
#include <vector>

class QTableView;
class QWidget;

namespace controls {

class GridFooter;

// Gives a table's columns their default widths, narrowed by fitColumns to the width of the
// rows' area each time that area changes size, so that the amount columns show without
// scrolling; a column shown whole is as wide as its widest value at least, a column under a
// wrapped heading as wide as the heading needs to show whole, and a column with a footer text
// as wide as the text needs. A column whose width was changed since (by the user) keeps that
// width.
class ColumnFitter : public QObject {
public:
    // Owned by the table; the footer, when given, lives as long as the table.
    explicit ColumnFitter(QTableView& table, const GridFooter* footer = nullptr);

    // The widths (pixels) of the first columns in model order; they replace any width set.
    void setDefaultWidths(std::vector<int> widths);

    // Fits the columns again, as after a change of the rows' area (a footer text changed).
    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView& table_;
    const GridFooter* footer_;
    QWidget* viewport_;  // watched from the table's construction to its end
    std::vector<int> defaults_;
    std::vector<int> given_;  // the widths last given, by model column; -1 none
};

}  // namespace controls
