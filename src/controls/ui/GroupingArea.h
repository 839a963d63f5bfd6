#pragma once

#include <QFrame>
#include <QList>
#include <QPoint>
#include <functional>

class QHeaderView;

namespace controls {

// The strip above a grid holding the grouped columns as chips, in order. Column headers are
// dragged into it from the watched header; chips are dragged to another place to reorder them
// and out of the strip, or double-clicked, to remove them. Every change emits changed. While it
// holds no column it shows its caption, when it has one.
class GroupingArea : public QFrame {
    Q_OBJECT

public:
    explicit GroupingArea(QWidget* parent = nullptr);

    // Starts column drags from the header's sections.
    void watchHeader(QHeaderView* header);

    QList<int> columns() const;
    void insertColumn(int position, int column);  // a column already in the area moves there
    void moveColumn(int from, int to);
    void removeColumn(int column);
    void clear();  // silently
    void setCaption(const QString& caption);

    QSize sizeHint() const override;

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QString caption(int column) const;
    QList<QRect> chipRects() const;
    int chipAt(const QPoint& point) const;
    int insertionAt(const QPoint& point) const;
    void dragColumn(QWidget* source, int column);

    QHeaderView* header_ = nullptr;
    QString caption_;
    QList<int> columns_;
    QPoint pressPoint_;
    int pressedColumn_ = -1;  // chip or header section under the mouse press
    bool pressOnHeader_ = false;
};

}  // namespace controls
