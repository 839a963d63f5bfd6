#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/report/EditedBy.h"
#include "platform/report/PageModel.h"

namespace testsupport {

// The document of the last preview the responder was asked for; null when none was.
inline const platform::report::Document* lastPreview(const platform::ScriptedResponder& responder) {
    for (auto it = responder.requests().rbegin(); it != responder.requests().rend(); ++it)
        if (it->kind == platform::DialogRequest::Kind::Preview) return it->document.get();
    return nullptr;
}

// What a report control shows, in the document's order.
inline QStringList controlTexts(const platform::report::Document& document,
                                const QString& control) {
    QStringList found;
    for (const platform::report::Page& page : document.pages)
        for (const platform::report::TextItem& text : page.texts)
            if (text.source.control == control) found << text.text;
    return found;
}

// The texts on the line of a page's footer, left to right, one blank apart: the line of the text
// every page carries at the left of its footer.
inline QString footerLine(const platform::report::Page& page) {
    const auto edited = std::find_if(page.texts.begin(), page.texts.end(), [](const auto& text) {
        return text.text == platform::report::kEditedBy;
    });
    if (edited == page.texts.end()) return {};
    std::vector<const platform::report::TextItem*> line;
    for (const platform::report::TextItem& text : page.texts)
        if (std::abs(text.rect.top() - edited->rect.top()) < 0.5) line.push_back(&text);
    std::sort(line.begin(), line.end(),
              [](const auto* a, const auto* b) { return a->rect.left() < b->rect.left(); });
    QStringList texts;
    for (const platform::report::TextItem* text : line) texts << text->text;
    return texts.join(QLatin1Char(' '));
}

// What a listing shows: its title, the company and the period on its first page, and its grand
// totals' caption (none: the listing has no grand totals).
struct ListingHeading {
    QString title;
    QString company;
    QString period;
    QString grandTotal;
};

// A listing's first page holds a text containing each of the heading's texts; every page's footer
// reads "<kEditedBy> Pagina: <n> / <pages>"; the grand totals' caption stands once, on the last
// page.
inline ::testing::AssertionResult carriesListingHeading(const platform::report::Document& document,
                                                        const ListingHeading& heading) {
    if (document.pages.empty()) return ::testing::AssertionFailure() << "no pages";
    const auto onPage = [](const platform::report::Page& page, const QString& part) {
        return std::any_of(page.texts.begin(), page.texts.end(),
                           [&](const auto& text) { return text.text.contains(part); });
    };
    for (const QString& part : {heading.title, heading.company, heading.period})
        if (!onPage(document.pages.front(), part))
            return ::testing::AssertionFailure() << "page 1 lacks \"" << part.toStdString() << "\"";
    const QString pages = QString::number(document.pages.size());
    for (std::size_t n = 0; n < document.pages.size(); ++n) {
        const QString expected = QStringLiteral("%1 Pagina: %2 / %3")
                                     .arg(platform::report::kEditedBy)
                                     .arg(n + 1)
                                     .arg(pages);
        const QString footer = footerLine(document.pages[n]);
        if (footer != expected)
            return ::testing::AssertionFailure()
                   << "page " << n + 1 << " footer \"" << footer.toStdString() << "\"";
    }
    if (!heading.grandTotal.isEmpty()) {
        const auto count = [&](const platform::report::Page& page) {
            return std::count_if(page.texts.begin(), page.texts.end(),
                                 [&](const auto& text) { return text.text == heading.grandTotal; });
        };
        std::ptrdiff_t all = 0;
        for (const platform::report::Page& page : document.pages) all += count(page);
        if (all != 1 || count(document.pages.back()) != 1)
            return ::testing::AssertionFailure()
                   << "\"" << heading.grandTotal.toStdString() << "\" printed " << all << " times, "
                   << count(document.pages.back()) << " on the last page";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
