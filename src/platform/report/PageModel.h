#pragma once

#include <QColor>
#include <QImage>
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

// Where an item comes from: in a banded report the band's and the control's names; elsewhere
// what its maker names, or nothing.
struct ItemSource {
    QString band;
    QString control;
};

// One line of text, drawn inside its rectangle (never wrapped by the painter).
struct TextItem {
    QRectF rect;
    QString text;
    TextStyle style;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor color = Qt::black;
    ItemSource source{};
};

struct LineItem {
    QLineF line;
    double width = 0.5;
    QColor color = Qt::black;
    ItemSource source{};
};

// A rectangle: its outline (width 0: none), filled when `fill` is a valid colour.
struct RectItem {
    QRectF rect;
    double width = 0.5;
    QColor color = Qt::black;
    QColor fill{};
    ItemSource source{};
};

// A picture scaled into its rectangle, under the rules and texts.
struct PictureItem {
    QRectF rect;
    QImage image;
    ItemSource source{};
};

struct Page {
    std::vector<TextItem> texts;
    std::vector<LineItem> lines;
    std::vector<RectItem> rects;
    std::vector<PictureItem> pictures;
};

// Pages laid out for one paper size, orientation and margins.
struct Document {
    QPageLayout layout;
    std::vector<Page> pages;
};

}  // namespace platform::report
