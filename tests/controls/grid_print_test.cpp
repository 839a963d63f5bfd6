#include <gtest/gtest.h>

#include <QPageSize>
#include <algorithm>
#include <map>

#include "GridPrintFixture.h"
#include "controls/GridPrint.h"
#include "controls/GridPrintLayout.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/report/TextMetrics.h"

using controls::GridPrintSettings;
using gridprint::smallGrid;
namespace report = platform::report;

namespace {

// 300 x 140 points with margins of 20: under the two bands a page holds the headings and four
// rows, or five rows.
QPageLayout smallPage() {
    return QPageLayout(QPageSize(QSizeF(300, 140), QPageSize::Point), QPageLayout::Portrait,
                       QMarginsF(20, 20, 20, 20));
}

QPageLayout a4() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36));
}

// The texts of a page line by line from the top, each line from the left.
std::vector<std::vector<const report::TextItem*>> lines(const report::Page& page) {
    std::map<long, std::vector<const report::TextItem*>> byTop;
    for (const report::TextItem& text : page.texts)
        byTop[std::lround(text.rect.top() * 100)].push_back(&text);
    std::vector<std::vector<const report::TextItem*>> result;
    for (auto& [top, line] : byTop) {
        std::sort(line.begin(), line.end(),
                  [](const auto* a, const auto* b) { return a->rect.left() < b->rect.left(); });
        result.push_back(line);
    }
    return result;
}

// The table part of each page: "H" for the headings, a row by its first cell, "F" for the
// footers; pages apart by " | ".
QString tableOutline(const report::Document& document) {
    QStringList pages;
    for (const report::Page& page : document.pages) {
        QStringList parts;
        for (const auto& line : lines(page)) {
            const QString first = line.front()->text;
            if (first == QLatin1String("Cont"))
                parts << QStringLiteral("H");
            else if (first == QLatin1String("Total"))
                parts << QStringLiteral("F");
            else if (first.startsWith(QLatin1Char('R')))
                parts << first;
        }
        pages << parts.join(QLatin1Char(' '));
    }
    return pages.join(QStringLiteral(" | "));
}

const report::TextItem* findText(const report::Page& page, const QString& text) {
    for (const report::TextItem& item : page.texts)
        if (item.text == text) return &item;
    return nullptr;
}

}  // namespace

TEST(GridPrintLayout, RowsHeadingsAndFootersFlowOverThePages) {
    const struct {
        const char* name;
        int rows;
        bool headingsOnEveryPage;
        bool footersOnEveryPage;
        const char* outline;
    } cases[] = {
        {"headings first, footers last", 10, false, false,
         "H R1 R2 R3 R4 | R5 R6 R7 R8 R9 | R10 F"},
        {"headings on every page", 10, true, false, "H R1 R2 R3 R4 | H R5 R6 R7 R8 | H R9 R10 F"},
        {"footers on every page", 10, true, true,
         "H R1 R2 R3 F | H R4 R5 R6 F | H R7 R8 R9 F | H R10 F"},
        {"footers alone on the last page", 8, true, false, "H R1 R2 R3 R4 | H R5 R6 R7 R8 | H F"},
        {"no rows", 0, false, false, "H F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GridPrintSettings settings;
        settings.pageHeader = QStringLiteral("\\tPLAN DE CONTURI");
        settings.pageFooter = QStringLiteral("Editat de Dureska \\t\\t Pagina: \\p din \\P");
        settings.headingsOnEveryPage = c.headingsOnEveryPage;
        settings.footersOnEveryPage = c.footersOnEveryPage;
        const report::Document document =
            controls::layoutGrid(smallGrid(c.rows), settings, smallPage());
        EXPECT_EQ(tableOutline(document), QLatin1String(c.outline));
        const int count = static_cast<int>(document.pages.size());
        for (int p = 0; p < count; ++p) {
            const report::Page& page = document.pages[static_cast<std::size_t>(p)];
            const report::TextItem* number =
                findText(page, QStringLiteral(" Pagina: %1 din %2").arg(p + 1).arg(count));
            ASSERT_NE(number, nullptr) << p + 1;
            EXPECT_TRUE(number->alignment & Qt::AlignRight);
            EXPECT_NE(findText(page, QStringLiteral("Editat de Dureska ")), nullptr);
            EXPECT_NE(findText(page, QStringLiteral("PLAN DE CONTURI")), nullptr);
            // Nothing runs below the bottom margin.
            for (const report::TextItem& text : page.texts)
                EXPECT_LE(text.rect.bottom(), 120 + 1e-6) << text.text.toStdString();
        }
    }
}

TEST(GridPrintLayout, HeadingsAndFootersBoldCellsAlignedAsTheirColumns) {
    const report::Document document =
        controls::layoutGrid(smallGrid(2), GridPrintSettings{}, smallPage());
    ASSERT_EQ(document.pages.size(), 1u);
    const auto page = lines(document.pages[0]);
    ASSERT_EQ(page.size(), 4u);
    const auto texts = [](const std::vector<const report::TextItem*>& line) {
        QStringList result;
        for (const auto* item : line) result << item->text;
        return result;
    };
    EXPECT_EQ(texts(page[0]), (QStringList{"Cont", "Tip", "Suma"}));
    EXPECT_EQ(texts(page[1]), (QStringList{"R1", "Activ", "1.234,50"}));
    EXPECT_EQ(texts(page[2]), (QStringList{"R2", "1.234,50"}));
    EXPECT_EQ(texts(page[3]), (QStringList{"Total", "12.345,00"}));
    for (std::size_t l = 0; l < page.size(); ++l) {
        for (const auto* item : page[l]) {
            EXPECT_EQ(item->style.bold, l == 0 || l == 3) << item->text.toStdString();
            const bool amount = item->rect.left() > page[0][1]->rect.right();
            EXPECT_EQ(bool(item->alignment & Qt::AlignRight), amount) << item->text.toStdString();
        }
    }
}

TEST(GridPrintLayout, HeaderSectionsKeepTheirBlanksAndALongTextWraps) {
    GridPrintSettings settings;
    settings.headerBold = true;
    settings.headerPointSize = 10;
    const QRectF area = a4().paintRect(QPageLayout::Point);
    const double third = area.width() / 3;

    settings.pageHeader = QStringLiteral("  Alfa SRL \\tBALANTA\\t  01.01.2024 ");
    report::Document document = controls::layoutGrid(smallGrid(1), settings, a4());
    const struct {
        const char* text;
        Qt::Alignment alignment;
        double left;
    } sections[] = {{"  Alfa SRL ", Qt::AlignLeft, area.left()},
                    {"BALANTA", Qt::AlignHCenter, area.left() + third},
                    {"  01.01.2024 ", Qt::AlignRight, area.left() + 2 * third}};
    for (const auto& s : sections) {
        const report::TextItem* item = findText(document.pages[0], QLatin1String(s.text));
        ASSERT_NE(item, nullptr) << s.text;
        EXPECT_TRUE(item->alignment & s.alignment) << s.text;
        EXPECT_NEAR(item->rect.left(), s.left, 1e-6) << s.text;
        EXPECT_NEAR(item->rect.width(), third, 1e-6) << s.text;
        EXPECT_TRUE(item->style.bold);
        EXPECT_EQ(item->style.pointSize, 10);
    }

    // A lone section takes the whole width and wraps there, the table below its last line.
    const QString words = QStringLiteral("R A P O R T    CONDITII: ") +
                          QStringLiteral("[CONT] LIKE '401%' SI [SUMA] > 100 SI ").repeated(6);
    settings.pageHeader = QStringLiteral("\\t") + words;
    document = controls::layoutGrid(smallGrid(1), settings, a4());
    const auto page = lines(document.pages[0]);
    QString joined;
    std::size_t l = 0;
    for (; page[l].front()->text != QLatin1String("Cont"); ++l) {
        ASSERT_EQ(page[l].size(), 1u);
        const report::TextItem& line = *page[l].front();
        EXPECT_NEAR(line.rect.width(), area.width(), 1e-6);
        EXPECT_LE(report::textWidth(line.style, line.text.trimmed()), area.width());
        joined += line.text;
    }
    EXPECT_GE(l, 2u);
    EXPECT_EQ(joined, words);
    EXPECT_GT(page[l].front()->rect.top(), page[l - 1].front()->rect.bottom());
}

TEST(GridPrintLayout, AGridWiderThanThePageIsScaledToItsWidth) {
    const QRectF area = a4().paintRect(QPageLayout::Point);
    const struct {
        const char* name;
        int widthScale;
        double tableWidth;
        double pointSize;
    } cases[] = {
        {"narrow: screen widths", 1, 220 * 0.75, 8.25},
        {"wide: the page's width", 8, area.width(), 8.25 * area.width() / (8 * 220 * 0.75)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        controls::GridSnapshot grid = smallGrid(3);
        for (auto& column : grid.columns) column.width *= c.widthScale;
        const report::Document document = controls::layoutGrid(grid, GridPrintSettings{}, a4());
        const report::Page& page = document.pages[0];
        ASSERT_EQ(page.rects.size(), 1u);
        EXPECT_NEAR(page.rects[0].rect.width(), c.tableWidth, 1e-6);
        // The column rules keep the screen's proportions: 60, 60 and 100.
        EXPECT_NEAR(page.lines.front().line.x1() - area.left(), c.tableWidth * 60 / 220, 1e-6);
        for (const report::TextItem& text : page.texts) {
            EXPECT_NEAR(text.style.pointSize, c.pointSize, 1e-9);
            EXPECT_LE(text.rect.right(), area.right());
        }
    }
}

TEST(GridPrint, PageSetupThenPreviewACancelledSetupKeepsThePage) {
    GridPrintSettings settings;
    settings.marginTop = settings.marginBottom = settings.marginLeft = settings.marginRight = 300;
    settings.orientation = QPageLayout::Landscape;
    settings.previewCaption = QStringLiteral("R A P O R T");
    settings.previewMaximized = true;
    const QPageLayout offered = controls::gridPageLayout(settings);
    EXPECT_EQ(offered.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(offered.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(offered.margins(QPageLayout::Point), QMarginsF(15, 15, 15, 15));

    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "accepted");
        platform::ScriptedResponder responder;
        if (cancel) {
            responder.answerCancel();
        } else {
            responder.answerWith([](const platform::DialogRequest&, QWidget*) {
                platform::DialogAnswer answer;
                answer.value = platform::kAnswerOk;
                answer.pageLayout = smallPage();
                return answer;
            });
        }
        controls::printGrid(smallGrid(10), settings);
        ASSERT_EQ(responder.requests().size(), 2u);
        EXPECT_EQ(responder.requests()[0].kind, platform::DialogRequest::Kind::PageSetup);
        EXPECT_EQ(responder.requests()[0].pageLayout, offered);
        const platform::DialogRequest& preview = responder.requests()[1];
        EXPECT_EQ(preview.kind, platform::DialogRequest::Kind::Preview);
        EXPECT_EQ(preview.title, QStringLiteral("R A P O R T"));
        EXPECT_TRUE(preview.maximized);
        ASSERT_NE(preview.document, nullptr);
        EXPECT_EQ(preview.document->layout, cancel ? offered : smallPage());
        EXPECT_EQ(preview.document->pages.size(), cancel ? 1u : 2u);
    }
}
