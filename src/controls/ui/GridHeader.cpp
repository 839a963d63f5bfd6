/*
 * Wraps column headings and fixes the header's height to the lines they need, up to lines_. Every
 * measurement goes through wrapped, which lays a heading out in bold at a given column width;
 * linesOf, wholeWidth and lineWidth derive their results from that box. Changes of sections, model
 * or headings lead to fit, which sets the height and tells the table through geometriesChanged.
 * While lines_ is 1, fit does nothing and the height is left to QHeaderView.
 */
#include "controls/ui/GridHeader.h"

#include <QStyle>
#include <QStyleOptionHeader>

namespace controls {

namespace {

const Qt::Alignment kWrap = Qt::Alignment::fromInt(Qt::TextWordWrap);

// Headings are measured in bold, as a highlighted one is drawn.
QFontMetrics boldMetrics(const QWidget& header) {
    QFont bold = header.font();
    bold.setBold(true);
    return QFontMetrics(bold);
}

}  // namespace

GridHeader::GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    // As a table's own header.
    setSectionsClickable(true);
    setHighlightSections(true);
    connect(this, &QHeaderView::sectionResized, this, &GridHeader::fit);
    connect(this, &QHeaderView::sectionCountChanged, this, &GridHeader::fit);
}

// Values below 1 count as 1. Going back to one line has to undo the fixed height that fit set,
// which is needed only if the headings were wrapped before.
void GridHeader::setLines(int lines) {
    const bool wrapped = lines_ > 1;
    lines_ = std::max(lines, 1);
    setDefaultAlignment(lines_ > 1 ? defaultAlignment() | kWrap : defaultAlignment() & ~kWrap);
    if (lines_ > 1) {
        fit();
        return;
    }
    if (!wrapped) return;
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    emit geometriesChanged();
}

void GridHeader::setModel(QAbstractItemModel* model) {
    // Drops the link to the previous model, whose heading changes would otherwise still refit this
    // header.
    disconnect(headingsChanged_);
    QHeaderView::setModel(model);
    if (model)
        headingsChanged_ =
            connect(model, &QAbstractItemModel::headerDataChanged, this, &GridHeader::fit);
    fit();
}

void GridHeader::reset() {
    QHeaderView::reset();
    fit();
}

void GridHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const {
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    // A heading with too many lines is aligned to the top so that its first lines show; centred,
    // five lines in room for three would show the second to the fourth.
    if (lines_ > 1 && linesOf(logicalIndex) > lines_)
        option->textAlignment = (option->textAlignment & ~Qt::AlignVertical_Mask) | Qt::AlignTop;
}

int GridHeader::margin() const {
    return style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
}

QRect GridHeader::wrapped(int logicalIndex, int width) const {
    // The height is practically unlimited, so the box tells how many lines the text wants. The
    // width stays at least 1 even for a column narrower than its margins.
    const QRect room(0, 0, std::max(width - 2 * margin(), 1), 1 << 20);
    const QString heading = model()->headerData(logicalIndex, orientation()).toString();
    return boldMetrics(*this).boundingRect(room, Qt::TextWordWrap, heading);
}

int GridHeader::linesOf(int logicalIndex) const {
    if (!model()) return 1;
    const int height = wrapped(logicalIndex, sectionSize(logicalIndex)).height();
    const int line = boldMetrics(*this).lineSpacing();
    // Rounds up to whole lines: a height of 31 with a spacing of 15 gives (31 + 14) / 15 = 3.
    return std::max(1, (height + line - 1) / line);
}

int GridHeader::wholeWidth(int logicalIndex) const {
    if (lines_ == 1 || !model()) return 0;
    const int most = lines_ * boldMetrics(*this).lineSpacing();
    const auto fits = [&](int width) {
        const QRect box = wrapped(logicalIndex, width);
        // Word wrap does not break a word, so one that is too long makes the box wider than the
        // room; the width test catches that.
        return box.width() <= width - 2 * margin() && box.height() <= most;
    };
    // On one line it fits; a wider column never takes more lines.
    int low = 2 * margin();
    int high = lineWidth(logicalIndex);
    // Halves the range while high is a width that fits. From 8 and 108 it tries 58, which becomes
    // high if it fits and low if not, and stops when the two are neighbours.
    while (low + 1 < high) {
        const int middle = (low + high) / 2;
        (fits(middle) ? high : low) = middle;
    }
    return high;
}

int GridHeader::lineWidth(int logicalIndex) const {
    if (!model()) return 0;
    return wrapped(logicalIndex, QWIDGETSIZE_MAX / 2).width() + 2 * margin();
}

void GridHeader::fit() {
    if (lines_ == 1) return;
    int lines = 1;
    // Hidden columns do not count, and the search ends as soon as one heading needs the full
    // number of lines.
    for (int column = 0; column < count() && lines < lines_; ++column)
        if (!isSectionHidden(column)) lines = std::max(lines, std::min(linesOf(column), lines_));
    // The size hint stands for one line: a hint of 24 and a spacing of 15 give 54 for three lines.
    const int height = sizeHint().height() + (lines - 1) * boldMetrics(*this).lineSpacing();
    // An unchanged height sends no signal, which spares the table a new layout at each resize
    // step.
    if (minimumHeight() == height && maximumHeight() == height) return;
    setFixedHeight(height);
    emit geometriesChanged();
}

}  // namespace controls
