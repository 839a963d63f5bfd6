/*
 * Measures live widgets and reports what is cut off, as assertion results whose failure text names
 * the widget and the sizes. fitsInside tests the window's place first, then puts the window and
 * its visible descendants through fault() and gathers the findings, so one run shows them
 * together. headingsShowWhole gathers cut headings the same way, from font metrics instead of
 * widget sizes. The other two checks look at the window's icon and flags.
 */
#include "support/ui/WindowFit.h"

#include <QAbstractScrollArea>
#include <QHeaderView>
#include <QLayout>
#include <QStyle>
#include <QTableView>
#include <QWidget>
#include <algorithm>

#include "controls/ui/WindowLook.h"

namespace testsupport {

namespace {

QString describe(const QWidget& widget) {
    const QString name = widget.objectName();
    return QString::fromLatin1(widget.metaObject()->className()) +
           (name.isEmpty() ? QString() : QLatin1Char(' ') + name);
}

QString text(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString text(const QSize& s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

// The contents of a scrolled view may stand past its viewport's edges.
bool isScrolled(const QWidget& viewport) {
    // A scroll area is the parent of its viewport, but also of its scroll bars, so the parent's
    // type alone does not settle it.
    const auto* view = qobject_cast<const QAbstractScrollArea*>(viewport.parentWidget());
    return view && view->viewport() == &viewport;
}

// What is wrong with one visible widget; empty when nothing is.
QString fault(const QWidget& widget) {
    if (const QLayout* layout = widget.layout()) {
        // Includes the layout's margins. A widget of 200x100 whose layout needs 210x90 is a fault,
        // as one side too small is enough.
        const QSize minimum = layout->totalMinimumSize();
        if (widget.width() < minimum.width() || widget.height() < minimum.height())
            return describe(widget) + QStringLiteral(" is ") + text(widget.size()) +
                   QStringLiteral(", its layout needs ") + text(minimum);
    }
    const QWidget* parent = widget.parentWidget();
    // A top-level window's geometry is in screen coordinates, so it cannot be set against its
    // parent's rect.
    if (widget.isWindow() || !parent || isScrolled(*parent)) return QString();
    if (!parent->rect().contains(widget.geometry()))
        return describe(widget) + QStringLiteral(" at ") + text(widget.geometry()) +
               QStringLiteral(" leaves ") + describe(*parent) + QStringLiteral(" of ") +
               text(parent->size());
    return QString();
}

}  // namespace

::testing::AssertionResult fitsInside(const QWidget& window, const QRect& area) {
    if (!area.contains(window.geometry()))
        return ::testing::AssertionFailure()
               << describe(window).toStdString() << " at " << text(window.geometry()).toStdString()
               << " is not inside " << text(area).toStdString();
    QStringList faults;
    const QString own = fault(window);
    if (!own.isEmpty()) faults << own;
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        // isVisible() also needs the ancestors shown, so the window must be on show before the
        // call or no child is measured.
        if (!child->isVisible()) continue;
        const QString found = fault(*child);
        if (!found.isEmpty()) faults << found;
    }
    if (faults.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << faults.join(QLatin1Char('\n')).toStdString();
}

::testing::AssertionResult headingsShowWhole(const QTableView& grid) {
    const QHeaderView& header = *grid.horizontalHeader();
    QFont bold = header.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int margins = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    const bool wraps = header.defaultAlignment() & Qt::TextWordWrap;
    QStringList cut;
    for (int column = 0; column < header.count(); ++column) {
        if (header.isSectionHidden(column)) continue;
        const QString heading = grid.model()->headerData(column, Qt::Horizontal).toString();
        const int room = header.sectionSize(column) - margins;
        // The height of 1 << 20 is far past the header's, so only the width shapes the text; at
        // least 1 keeps the rectangle valid when the margins use up the section.
        const QRect box = metrics.boundingRect(QRect(0, 0, std::max(room, 1), 1 << 20),
                                               wraps ? Qt::TextWordWrap : 0, heading);
        // A word wider than the room is not broken, so it shows up as excess width; too many
        // wrapped lines show up as excess height.
        if (box.width() > room || box.height() > header.height())
            cut << QStringLiteral("%1 takes %2x%3 in %4x%5")
                       .arg(heading)
                       .arg(box.width())
                       .arg(box.height())
                       .arg(room)
                       .arg(header.height());
    }
    if (cut.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << cut.join(QLatin1Char('\n')).toStdString();
}

bool carriesProgramIcon(const QWidget& window) {
    // QIcon has no equality operator, so both icons are drawn at 32 pixels and compared as images.
    return window.windowIcon().pixmap(32).toImage() == controls::programIcon().pixmap(32).toImage();
}

::testing::AssertionResult hasTitleAndCloseOnly(const QWidget& window) {
    const Qt::WindowFlags flags = window.windowFlags();
    if (!flags.testFlags(Qt::WindowTitleHint | Qt::WindowCloseButtonHint))
        return ::testing::AssertionFailure() << "no title or no close button";
    if (flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
        return ::testing::AssertionFailure() << "a minimise or maximise button";
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
