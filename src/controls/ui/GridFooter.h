#pragma once

#include <QMap>
#include <QWidget>

class QTableView;

namespace controls {

// A strip under a table with one text per column, each drawn under its column and following the
// column's width and the horizontal scroll.
class GridFooter : public QWidget {
    Q_OBJECT

public:
    explicit GridFooter(QTableView* table, QWidget* parent = nullptr);

    void setText(int column, const QString& text);
    QString text(int column) const;
    QRect sectionRect(int column) const;  // empty when the column is hidden or absent
    // The width a column needs to show its text whole, margins included; 0 without a text.
    int textWidth(int column) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTableView* table_;
    QMap<int, QString> texts_;
};

}  // namespace controls
