#pragma once

#include <QHeaderView>

namespace controls {

// The column headings of a grid (a table view's header otherwise): on one line, or wrapped at
// blanks onto up to a set number of lines, the header as tall as the tallest wrapped heading needs,
// fitted again when a column's width, a heading or the columns change. A heading that needs more
// lines shows its first ones; wholeWidth tells the width at which it shows whole.
class GridHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit GridHeader(QWidget* parent = nullptr);

    // 1: one line, as the header was made.
    void setLines(int lines);
    // With wrapped headings, the least width of the column at which its heading fits the lines
    // set, its longest word included; 0 on one line.
    int wholeWidth(int logicalIndex) const;
    // The width of the column at which its heading shows whole on one line in bold, as when
    // highlighted.
    int lineWidth(int logicalIndex) const;

    void setModel(QAbstractItemModel* model) override;
    void reset() override;

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;

private:
    int margin() const;  // of the heading, on either side
    // The heading wrapped at a column width: the box its lines take.
    QRect wrapped(int logicalIndex, int width) const;
    // The lines the heading takes wrapped at its column's width.
    int linesOf(int logicalIndex) const;
    void fit();

    int lines_ = 1;
    QMetaObject::Connection headingsChanged_;
};

}  // namespace controls
