/*
 * Draws the start-up picture wholly in code, with no image to load. The constructor fixes the size
 * and position once; each repaint then rebuilds the picture from the window's rectangle, later
 * shapes covering earlier ones.
 */
#include "app/ui/frmSplash.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace app {

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    // At 15 twips to a pixel, 5220 / 15 = 348 and 5055 / 15 = 337.
    setFixedSize(348, 337);  // 5220 by 5055 twips
    // Without a primary screen the window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// A ledger page: ruled lines with a debit and a credit column under the program's name.
void frmSplash::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(0x1f, 0x3a, 0x5f));

    const QRect page = rect().adjusted(40, 90, -40, -40);
    painter.setBrush(QColor(0xfb, 0xf8, 0xef));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(page, 6, 6);

    painter.setPen(QPen(QColor(0x9d, 0xb4, 0xd0), 1));
    // The page runs from y = 90 to 296, so the rules fall at 120, 138 and so on to 282, ten in
    // all.
    for (int y = page.top() + 30; y < page.bottom() - 8; y += 18)
        painter.drawLine(page.left() + 10, y, page.right() - 10, y);
    painter.setPen(QPen(QColor(0xc0, 0x39, 0x2b), 2));
    const int middle = page.center().x();
    painter.drawLine(middle, page.top() + 12, middle, page.bottom() - 12);
    painter.drawLine(page.left() + 10, page.top() + 24, page.right() - 10, page.top() + 24);

    QFont font = painter.font();
    font.setBold(true);
    font.setPointSize(11);
    painter.setFont(font);
    painter.setPen(QColor(0x1f, 0x3a, 0x5f));
    painter.drawText(QRect(page.left(), page.top() + 4, page.width() / 2, 20), Qt::AlignCenter,
                     QStringLiteral("Debit"));
    painter.drawText(QRect(middle, page.top() + 4, page.width() / 2, 20), Qt::AlignCenter,
                     QStringLiteral("Credit"));

    font.setPointSize(22);
    // The painter holds its own copy of the font, so the new size needs setting again; bold
    // carries over.
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 20, width(), 50), Qt::AlignCenter, QStringLiteral("Tavelo Dureska"));
}

}  // namespace app
