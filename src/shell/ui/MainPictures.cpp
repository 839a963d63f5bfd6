/*
 * Paints the main window's toolbar icons, the about box's background and its OK tick in code, so
 * no image files are loaded. Each function draws on a pixmap of its own and returns the result;
 * the toolbar icons take their colour and letters from kTiles.
 */
#include "shell/ui/MainPictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace shell {

namespace {

// The colour is 0xRRGGBB without alpha, which QColor ignores when built from a QRgb, so the tiles
// are opaque.
struct Tile {
    QRgb colour;
    const char* letters;
};

// Company settings, accounts, partners, (unused), purchases, sales, bank, cash, sundry,
// entries and ledger, balance, journals, cash register, partner situation.
constexpr std::array<Tile, 14> kTiles = {{
    {0x4f6d8f, "CF"},
    {0x2e7d32, "PC"},
    {0x6a1b9a, "T"},
    {0x757575, "?"},
    {0xc62828, "CU"},
    {0x1565c0, "VA"},
    {0x00838f, "B"},
    {0xef6c00, "CS"},
    {0x5d4037, "D"},
    {0x37474f, "CM"},
    {0x283593, "BL"},
    {0x00695c, "JR"},
    {0xad1457, "RC"},
    {0x558b2f, "ST"},
}};

}  // namespace

QIcon toolbarPicture(int number) {
    // Numbers start at 1, so 1 gives \"CF\" and 14 gives \"ST\". at() throws std::out_of_range for
    // others; 0 becomes a huge index after the cast.
    const Tile& tile = kTiles.at(static_cast<std::size_t>(number - 1));
    QPixmap picture(48, 48);
    // A new pixmap has undefined content, and the corners outside the rounded tile are never
    // painted.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, 48);
    shade.setColorAt(0, QColor(tile.colour).lighter(150));
    shade.setColorAt(1, QColor(tile.colour));
    p.setPen(QPen(QColor(tile.colour).darker(140), 1.5));
    p.setBrush(shade);
    p.drawRoundedRect(QRectF(3, 3, 42, 42), 8, 8);
    QFont font;
    font.setBold(true);
    // For a single letter, letters[1] is the terminating zero: \"T\" is drawn at 24 pixels, \"CF\"
    // at 17 to fit the tile.
    font.setPixelSize(tile.letters[1] ? 17 : 24);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(3, 3, 42, 42), Qt::AlignCenter, QString::fromLatin1(tile.letters));
    return QIcon(picture);
}

QPixmap aboutBackground(const QSize& size) {
    QPixmap picture(size);
    QPainter p(&picture);
    QLinearGradient shade(0, 0, size.width(), size.height());
    shade.setColorAt(0, QColor(0x0d, 0x23, 0x4a));
    shade.setColorAt(1, QColor(0x1f, 0x4f, 0x8a));
    p.fillRect(picture.rect(), shade);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 40), 2));
    // Six faint rings share a centre near the top right, with radii 20, 38, 56, 74, 92 and 110;
    // parts beyond the picture are cut off.
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QPointF(size.width() * 0.8, size.height() * 0.2), 20.0 + 18 * i,
                      20.0 + 18 * i);
    return picture;
}

QIcon okPicture() {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(3, 8.5);
    tick.lineTo(6.5, 12);
    tick.lineTo(13, 4);
    p.drawPath(tick);
    return QIcon(picture);
}

}  // namespace shell
