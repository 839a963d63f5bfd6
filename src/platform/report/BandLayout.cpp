/*
 * Turns one band and its controls' texts into rectangles, rules and one-line text items, in points
 * from the band's top left corner. Each visible control becomes a Placed, whose text textLines may
 * break up. Growth comes first, then the shifts it causes, then the band's height, and the items
 * last, because a stretching frame or rule needs the final height. The stages share only the local
 * list of placed controls, which keeps the band's own order.
 */
#include "platform/report/BandLayout.h"

#include <algorithm>

#include "platform/report/TextMetrics.h"

namespace platform::report {

namespace {

// The kinds whose text is measured. For the others lineCount stays 0, so they reserve and emit no
// text.
bool isText(const Control& control) {
    return control.kind == ControlKind::Label || control.kind == ControlKind::Field ||
           control.kind == ControlKind::Sum;
}

// A control as placed in this occurrence, in points.
struct Placed {
    // Both pointers refer to layBand's arguments, so a Placed must not outlive that call.
    const Control* control;
    const QString* text;
    QStringList lines;  // empty when the text is shown as it stands on one line
    qsizetype lineCount = 0;
    double top = 0;
    double height = 0;
    double grown = 0;  // height added by the text

    const QString& line(qsizetype i) const { return lines.isEmpty() ? *text : lines[i]; }
};

// Breaks at the newlines first and then wraps each piece by itself, so a wrapped line never joins
// two paragraphs.
QStringList textLines(const Control& control, const QString& text) {
    const double width = twipsToPoints(control.width);
    const auto wrapped = [&](const QString& line) {
        // An empty piece skips the wrapping and stays one empty line: "A", a blank line and "B"
        // take three line heights.
        return control.canGrow && !line.isEmpty() ? wrappedLines(control.font, line, width)
                                                  : QStringList{line};
    };
    if (!text.contains(QLatin1Char('\n'))) return wrapped(text);
    QStringList lines;
    // Carriage returns go first, so a CR LF pair counts as one break. A newline at the end of the
    // text leaves an empty last line, which takes room too.
    for (const QString& line : QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n')))
        lines << wrapped(line);
    return lines;
}

}  // namespace

// Each control reads the text at its own index, hidden ones included, so `texts` needs an entry
// for each control of the band.
BandBlock layBand(const Band& band, const std::vector<QString>& texts) {
    std::vector<Placed> placed;
    placed.reserve(band.controls.size());
    for (std::size_t i = 0; i < band.controls.size(); ++i) {
        const Control& control = band.controls[i];
        if (!control.visible) continue;
        Placed item{
            &control, &texts[i], {}, 0, twipsToPoints(control.top), twipsToPoints(control.height)};
        // An empty text has no lines and causes no growth: the control keeps its design height and
        // can still show its background and border.
        if (isText(control) && !texts[i].isEmpty()) {
            if (control.canGrow || texts[i].contains(QLatin1Char('\n')))
                item.lines = textLines(control, texts[i]);
            item.lineCount = item.lines.isEmpty() ? 1 : item.lines.size();
            const double content = item.lineCount * lineHeight(control.font);
            if (control.canGrow && content > item.height) {
                item.grown = content - item.height;
                item.height = content;
            }
        }
        placed.push_back(std::move(item));
    }

    // A control moves down by the growth of the growing controls above it: those it lies
    // wholly under, as laid out in the design.
    if (std::any_of(placed.begin(), placed.end(), [](const Placed& p) { return p.grown > 0; })) {
        // Going from the top down, a grower has its own shift settled before a control beneath it
        // is examined. The pointers stay good because `placed` gets no more elements.
        std::vector<Placed*> byTop;
        for (Placed& item : placed) byTop.push_back(&item);
        std::stable_sort(byTop.begin(), byTop.end(), [](const Placed* a, const Placed* b) {
            return a->control->top < b->control->top;
        });
        std::vector<std::pair<const Placed*, double>> growing;  // with the shift each one took
        for (Placed* item : byTop) {
            double shift = 0;
            // The largest displacement counts, not the sum. Growers side by side adding 10 and 4
            // points move a control under both by 10. If A grows by 10 and B, under A, by 5, a
            // control under both moves by max(0 + 10, 10 + 5) = 15.
            for (const auto& [grower, moved] : growing) {
                const Control& g = *grower->control;
                // Compares the design positions, not the shifted ones, so the answer does not
                // depend on what has moved already. The first test matters for a grower of height
                // 0: a control starting at the same top is beside it, not under it.
                if (item->control->top > g.top && item->control->top >= g.top + g.height)
                    shift = std::max(shift, moved + grower->grown);
            }
            item->top += shift;
            if (item->grown > 0) growing.emplace_back(item, shift);
        }
    }

    const double designHeight = twipsToPoints(band.height);
    // A rectangle, or a line of width 0, stretches when its design bottom reaches the band's
    // design bottom. Shifts and growth play no part in the choice.
    const auto stretches = [&](const Placed& item) {
        const Control& c = *item.control;
        return (c.kind == ControlKind::Rectangle ||
                (c.kind == ControlKind::Line && c.width == 0)) &&
               twipsToPoints(c.top + c.height) >= designHeight;
    };
    // Starts from the design height, so a band never shrinks, even with all its controls hidden.
    double height = designHeight;
    for (const Placed& item : placed) height = std::max(height, item.top + item.height);

    BandBlock block;
    qsizetype textLines = 0;
    for (const Placed& item : placed) textLines += item.lineCount;
    block.items.texts.reserve(static_cast<std::size_t>(textLines));
    block.items.lines.reserve(
        static_cast<std::size_t>(std::count_if(placed.begin(), placed.end(), [](const Placed& p) {
            return p.control->kind == ControlKind::Line;
        })));
    block.kind = band.kind;
    block.height = height;
    for (const Placed& item : placed) {
        const Control& c = *item.control;
        const ItemSource source{band.name, c.name};
        const double left = twipsToPoints(c.left);
        const double width = twipsToPoints(c.width);
        // Only the bottom is stretched; the top stays where the shifts put it.
        const double bottom = stretches(item) ? height : item.top + item.height;
        const QRectF rect(left, item.top, width, bottom - item.top);
        switch (c.kind) {
            case ControlKind::Line:
                block.items.lines.push_back({QLineF(left, item.top, left + width, bottom),
                                             c.lineWidth, c.foreColor, source});
                break;
            case ControlKind::Rectangle:
                // A filled rectangle gets outline width 0, which paintPage draws without a pen.
                block.items.rects.push_back({rect, c.backColor.isValid() ? 0.0 : c.lineWidth,
                                             c.foreColor, c.backColor, source});
                break;
            default: {
                // The fill goes in before the border because paintPage draws rectangles in list
                // order, and the fill would otherwise cover the frame.
                if (c.backColor.isValid())
                    block.items.rects.push_back({rect, 0.0, c.foreColor, c.backColor, source});
                if (c.border)
                    block.items.rects.push_back({rect, c.lineWidth, c.foreColor, {}, source});
                const double line = lineHeight(c.font);
                // Keeps the horizontal part only. Each line has a rectangle exactly one line high,
                // stacked from the control's top, so vertical centring acts within that line and
                // not within the whole control.
                const Qt::Alignment alignment =
                    (c.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
                for (qsizetype i = 0; i < item.lineCount; ++i)
                    block.items.texts.push_back({QRectF(left, item.top + i * line, width, line),
                                                 item.line(i), c.font, alignment, c.foreColor,
                                                 source});
                // Only a label's text sets the flag; a field whose data happens to hold "%p" does
                // not.
                if (c.kind == ControlKind::Label && (item.text->contains(QLatin1String("%p")) ||
                                                     item.text->contains(QLatin1String("%P"))))
                    block.pageNumbers = true;
            }
        }
    }
    return block;
}

}  // namespace platform::report
