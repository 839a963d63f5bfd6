#pragma once

#include <QHeaderView>

namespace controls {

// The column headings of a grid (a table view's header otherwise): on one line, or wrapped at
// blanks onto up to a set number of lines, the header as tall as the tallest wrapped heading needs,
// fitted again when a column's width, a heading or the columns change. A heading that needs more
// lines shows its first ones.
class GridHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit GridHeader(QWidget* parent = nullptr);

    // 1: one line, as the header was made.
    void setLines(int lines);

    void setModel(QAbstractItemModel* model) override;
    void reset() override;

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;

private:
    // The lines the heading takes wrapped at its column's width.
    int linesOf(int logicalIndex) const;
    void fit();

    int lines_ = 1;
    QMetaObject::Connection headingsChanged_;
};

}  // namespace controls
