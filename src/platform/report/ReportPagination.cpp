#include "platform/report/ReportPagination.h"

#include <algorithm>

namespace platform::report {

namespace {

constexpr double kSlack = 1e-6;
constexpr double kLeastBody = 1;  // the room a band takes when the fixed bands fill the page

bool keptWithNext(const BandBlock& block) { return block.kind == BandKind::GroupHeader; }

}  // namespace

Paginator::Paginator(const GeneratedReport& report, const QPageLayout& layout)
    : report_(report), area_(layout.paintRect(QPageLayout::Point)), document_{layout, {}} {
    startPage();
}

std::size_t Paginator::place(const std::vector<BandBlock>& body, std::size_t next, bool complete) {
    for (std::size_t i = next; i < body.size(); ++i) {
        const BandBlock& block = body[i];
        // A group header goes to the next page unless the headers after it and the first band
        // under them fit with it.
        double needed = block.height;
        std::size_t j = i;
        for (; keptWithNext(body[j]) && j + 1 < body.size(); ++j) needed += body[j + 1].height;
        if (keptWithNext(body[j]) && !complete) return i;  // the band it goes with is to come
        if (needed > bottom_ - bodyTop_ + kSlack) needed = block.height;
        if (!bodyEmpty_ && top_ + needed > bottom_ + kSlack) {
            finishPage();
            startPage();
        }
        if (top_ + block.height > bottom_ + kSlack)
            placeSplit(block);
        else
            place(block, 0, block.height);
    }
    return body.size();
}

void Paginator::finish() {
    finishPage();
    const QString count = QString::number(document_.pages.size());
    for (PageCountText& shown : pageCountTexts_)
        document_.pages[shown.page].texts[shown.text].text =
            shown.design.replace(QLatin1String("%P"), count);
    pageCountTexts_.clear();
}

void Paginator::startPage() {
    top_ = area_.top();
    if (document_.pages.empty() && report_.reportHeader) placeFixed(*report_.reportHeader);
    if (report_.pageHeader) placeFixed(*report_.pageHeader);
    bottom_ = area_.bottom() - (report_.pageFooter ? report_.pageFooter->height : 0);
    bodyTop_ = top_;
    bodyEmpty_ = true;
}

void Paginator::finishPage() {
    if (report_.pageFooter) {
        top_ = bottom_;
        placeFixed(*report_.pageFooter);
    }
    // The next page likely holds no more items than the fullest page so far: room for them saves
    // growing the lists, which copies every item placed.
    most_.texts = std::max(most_.texts, page_.texts.size());
    most_.lines = std::max(most_.lines, page_.lines.size());
    most_.rects = std::max(most_.rects, page_.rects.size());
    Page next;
    next.texts.reserve(most_.texts);
    next.lines.reserve(most_.lines);
    next.rects.reserve(most_.rects);
    document_.pages.push_back(std::move(page_));
    page_ = std::move(next);
}

void Paginator::placeFixed(const BandBlock& block) {
    place(block, 0, block.height);
    bodyEmpty_ = true;
}

// A band taller than the room left is cut where no text line is cut, page after page.
void Paginator::placeSplit(const BandBlock& block) {
    double from = 0;
    while (block.height - from > bottom_ - top_ + kSlack) {
        double cut = from + std::max(bottom_ - top_, kLeastBody);
        for (const TextItem& text : block.items.texts)
            if (text.rect.top() < cut && text.rect.bottom() > cut + kSlack &&
                text.rect.top() > from + kSlack)
                cut = text.rect.top();
        place(block, from, cut);
        finishPage();
        startPage();
        from = cut;
    }
    place(block, from, block.height);
}

// Places the part of the block between `from` and `to` (points from its top) at the top of
// the room left.
void Paginator::place(const BandBlock& block, double from, double to) {
    const QPointF offset(area_.left(), top_ - from);
    const bool last = to >= block.height - kSlack;
    // Rules of no height at the cut go with the part below it.
    const auto inside = [&](double top, double bottom) {
        if (bottom - top > kSlack) return bottom > from + kSlack && top < to - kSlack;
        return top >= from - kSlack && (top < to - kSlack || last);
    };
    const auto clip = [&](double y) { return std::clamp(y, from, to); };
    const int pageIndex = static_cast<int>(document_.pages.size());
    for (const RectItem& rect : block.items.rects) {
        if (!inside(rect.rect.top(), rect.rect.bottom())) continue;
        QRectF& placed = page_.rects.emplace_back(rect).rect;
        placed.setTop(clip(rect.rect.top()));
        placed.setBottom(clip(rect.rect.bottom()));
        placed.translate(offset);
    }
    for (const LineItem& line : block.items.lines) {
        const double top = std::min(line.line.y1(), line.line.y2());
        const double bottom = std::max(line.line.y1(), line.line.y2());
        if (!inside(top, bottom)) continue;
        page_.lines.emplace_back(line).line =
            QLineF(line.line.x1(), clip(line.line.y1()), line.line.x2(), clip(line.line.y2()))
                .translated(offset);
    }
    for (const TextItem& text : block.items.texts) {
        if (text.rect.top() < from - kSlack || text.rect.top() >= to - kSlack) continue;
        TextItem& placed = page_.texts.emplace_back(text);
        placed.rect.translate(offset);
        if (block.pageNumbers) {
            placed.text.replace(QLatin1String("%p"), QString::number(pageIndex + 1));
            // The page count is shown once every page is laid out.
            if (placed.text.contains(QLatin1String("%P"))) {
                pageCountTexts_.push_back(
                    {static_cast<std::size_t>(pageIndex), page_.texts.size() - 1, placed.text});
                placed.text.replace(QLatin1String("%P"), QString());
            }
        }
    }
    top_ += to - from;
    bodyEmpty_ = false;
}

Document GeneratedReport::paginate(const QPageLayout& layout) const {
    Paginator paginator(*this, layout);
    paginator.place(body, 0, true);
    paginator.finish();
    return paginator.take();
}

}  // namespace platform::report
