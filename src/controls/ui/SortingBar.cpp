/*
 * Builds the strip with the sort arrows, the record count and the command buttons. The caller
 * makes the arrows and the count label; sortingBar dresses them, passes them to buttonStrip with
 * two fixed labels, and then sets the strip's height, margins and background. No sorting is
 * connected here, so the caller wires the arrows.
 */
#include "controls/ui/SortingBar.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>

#include "controls/ui/ButtonStrip.h"
#include "controls/ui/Named.h"
#include "controls/ui/WindowLook.h"

namespace controls {

namespace {

constexpr int kBarHeight = 45;  // 675 twips

}  // namespace

QLabel* barLabel(const QString& text, const QString& name) {
    auto* label = new QLabel(text);
    if (!name.isEmpty()) label->setObjectName(name);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

QWidget* sortingBar(QPushButton* up, QPushButton* down, QLabel* count,
                    std::initializer_list<QWidget*> commands) {
    up->setIcon(up->style()->standardIcon(QStyle::SP_ArrowUp));
    down->setIcon(down->style()->standardIcon(QStyle::SP_ArrowDown));
    // Reserves nine digit widths, so that a changing count does not shift its neighbours: with a
    // digit 7 pixels wide the minimum is 63.
    count->setMinimumWidth(count->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 9);
    QWidget* bar =
        named(buttonStrip(commands, {up, down, barLabel(QStringLiteral("SORTARE")),
                                     barLabel(QStringLiteral("   Nr. Inregistrari:")), count}),
              QStringLiteral("picButtons"));
    bar->setFixedHeight(kBarHeight);
    // buttonStrip must return a widget whose layout is already installed, as layout() is null
    // otherwise.
    bar->layout()->setContentsMargins(6, 0, 6, 0);
    setDesktopBackground(*bar);
    return bar;
}

}  // namespace controls
