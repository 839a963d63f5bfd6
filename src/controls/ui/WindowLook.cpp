/*
 * Draws the program icon in code and gives widgets their shared colours and caption bar.
 * ledgerPicture paints the icon at one size and programIcon collects it at several; the white and
 * the desktop background both go through fillBackground.
 */
#include "controls/ui/WindowLook.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>

namespace controls {

namespace {

QPixmap ledgerPicture(int side) {
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The coordinates below lie on a 32 by 32 grid. A side of 48 scales them by 1.5, so the page's
    // left edge at 6 lands on pixel 9.
    p.scale(side / 32.0, side / 32.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1f, 0x3a, 0x5f));
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 6, 6);
    p.setBrush(QColor(0xfb, 0xf8, 0xef));
    p.drawRect(QRectF(6, 5, 20, 23));
    p.setPen(QPen(QColor(0x9d, 0xb4, 0xd0), 1.2));
    for (const double y : {16.0, 20.0, 24.0}) p.drawLine(QPointF(8, y), QPointF(24, y));
    p.setPen(QPen(QColor(0xc0, 0x39, 0x2b), 2.2));
    p.drawLine(QPointF(8, 11), QPointF(24, 11));
    p.drawLine(QPointF(16, 11), QPointF(16, 26));
    return picture;
}

void fillBackground(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    // A plain child widget does not paint its Window colour by itself; with the palette alone the
    // parent's background would show through.
    widget.setAutoFillBackground(true);
}

}  // namespace

QIcon programIcon() {
    QIcon icon;
    // Each size is drawn anew from the same coordinates, which keeps the lines sharper than
    // scaling one bitmap would.
    for (const int side : {16, 24, 32, 48, 64}) icon.addPixmap(ledgerPicture(side));
    return icon;
}

void setWhiteBackground(QWidget& widget) { fillBackground(widget, Qt::white); }

QColor desktopColour() { return {0x3A, 0x6E, 0xA5}; }

void setDesktopBackground(QWidget& widget) { fillBackground(widget, desktopColour()); }

// The layout makes `grid` a child of the returned widget, which itself has no parent yet: the
// caller must place it in a window or delete it.
QWidget* captionedGrid(const QString& caption, QWidget* grid) {
    auto* bar = new QLabel(caption);
    bar->setAlignment(Qt::AlignCenter);
    bar->setFrameShape(QFrame::Panel);
    bar->setFrameShadow(QFrame::Raised);
    QFont bold = bar->font();
    bold.setBold(true);
    bar->setFont(bold);
    auto* captioned = new QWidget;
    auto* layout = new QVBoxLayout(captioned);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    // The stretch gives all spare height to the grid, so the bar stays as high as its caption
    // needs.
    layout->addWidget(grid, 1);
    return captioned;
}

}  // namespace controls
