#pragma once

#include <QLineF>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <vector>

namespace platform::report {

// Positions and sizes are in points (1/72 inch) from the top left corner of the paper.

struct TextStyle {
    QString family;
    double pointSize = 8.25;
    bool bold = false;
};

// One line of text, drawn inside its rectangle (never wrapped by the painter).
struct TextItem {
    QRectF rect;
    QString text;
    TextStyle style;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

struct LineItem {
    QLineF line;
    double width = 0.5;
};

// The outline of a rectangle.
struct RectItem {
    QRectF rect;
    double width = 0.5;
};

struct Page {
    std::vector<TextItem> texts;
    std::vector<LineItem> lines;
    std::vector<RectItem> rects;
};

// Pages laid out for one paper size, orientation and margins; black on white.
struct Document {
    QPageLayout layout;
    std::vector<Page> pages;
};

}  // namespace platform::report
