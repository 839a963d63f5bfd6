#include <gtest/gtest.h>

#include <QPageSize>
#include <algorithm>
#include <map>
#include <optional>

#include "GridPrintFixture.h"
#include "controls/GridColumnBands.h"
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

// Settings without the page footer: the table alone on the page.
GridPrintSettings tableOnly() {
    GridPrintSettings settings;
    settings.pageFooter.clear();
    return settings;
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
        const char* outline;
    } cases[] = {
        {"headings first, footers last", 10, false, "H R1 R2 R3 R4 | R5 R6 R7 R8 R9 | R10 F"},
        {"headings on every page, footers once", 10, true,
         "H R1 R2 R3 R4 | H R5 R6 R7 R8 | H R9 R10 F"},
        {"footers alone on the last page", 8, true, "H R1 R2 R3 R4 | H R5 R6 R7 R8 | H F"},
        {"no rows", 0, false, "H F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GridPrintSettings settings;
        settings.pageHeader = QStringLiteral("\\tPLAN DE CONTURI");
        settings.pageFooter = QStringLiteral("Editat de Dureska \\t\\t Pagina: \\p din \\P");
        settings.headingsOnEveryPage = c.headingsOnEveryPage;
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
    const report::Document document = controls::layoutGrid(smallGrid(2), tableOnly(), smallPage());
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
        double widthScale;
        double tableWidth;
        double pointSize;
    } cases[] = {
        {"narrow: screen widths", 1, 220 * 0.75, 8.25},
        {"wide: the page's width", 3.5, area.width(), 8.25 * area.width() / (3.5 * 220 * 0.75)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        controls::GridSnapshot grid = smallGrid(3);
        for (auto& column : grid.columns) column.width = std::lround(column.width * c.widthScale);
        const report::Document document = controls::layoutGrid(grid, tableOnly(), a4());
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

namespace {

// `count` columns H0, H1, ... `width` pixels wide, rows of cells "r<row>c<column>", a total
// under every tenth column.
controls::GridSnapshot wideGrid(int count, int width, int rows) {
    controls::GridSnapshot grid;
    for (int c = 0; c < count; ++c) {
        grid.columns.push_back(
            {QStringLiteral("H%1").arg(c), width, Qt::AlignLeft | Qt::AlignVCenter, c});
        grid.footers << (c % 10 == 9 ? QStringLiteral("T%1").arg(c) : QString());
    }
    for (int r = 0; r < rows; ++r) {
        QStringList cells;
        for (int c = 0; c < count; ++c) cells << QStringLiteral("r%1c%2").arg(r).arg(c);
        grid.rows.push_back(cells);
    }
    return grid;
}

// The texts of the page's line that holds `first`, from the left.
QStringList lineOf(const report::Page& page, const QString& first) {
    for (const auto& line : lines(page)) {
        QStringList texts;
        for (const auto* item : line) texts << item->text;
        if (texts.contains(first)) return texts;
    }
    return {};
}

}  // namespace

// A grid too wide to read on an upright A4 page turns to landscape; one still too wide prints
// at the readable size in bands of columns, each led by the key columns, every other column in
// one band only. An orientation the caller or the user chose holds.
TEST(GridPrintLayout, AWideGridTurnsToLandscapeThenPrintsInColumnBands) {
    const QRectF upright = a4().paintRect(QPageLayout::Point);
    QPageLayout landscape = a4();
    landscape.setOrientation(QPageLayout::Landscape);
    const QRectF across = landscape.paintRect(QPageLayout::Point);
    const struct {
        const char* name;
        int columns;
        int width;
        std::optional<QPageLayout::Orientation> chosen;
        QPageLayout::Orientation orientation;
        std::size_t bands;
        double pointSize;
    } cases[] = {
        {"narrow: upright at screen size", 3, 80, {}, QPageLayout::Portrait, 1, 8.25},
        {"scaled, still readable: upright",
         8,
         100,
         {},
         QPageLayout::Portrait,
         1,
         8.25 * upright.width() / 600},
        {"readable on landscape: one band",
         14,
         80,
         {},
         QPageLayout::Landscape,
         1,
         8.25 * across.width() / 840},
        {"33 columns: landscape, three bands", 33, 80, {}, QPageLayout::Landscape, 3, 7},
        {"33 columns upright by choice: four bands", 33, 80, QPageLayout::Portrait,
         QPageLayout::Portrait, 4, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const controls::GridSnapshot grid = wideGrid(c.columns, c.width, 3);
        GridPrintSettings settings = tableOnly();
        settings.orientation = c.chosen;
        settings.keyColumns = {2, 0};
        settings.headingsOnEveryPage = true;
        const QPageLayout layout = controls::gridPageLayout(grid, settings);
        EXPECT_EQ(layout.orientation(), c.orientation);
        const QRectF area = layout.paintRect(QPageLayout::Point);
        const report::Document document = controls::layoutGrid(grid, settings, layout);
        ASSERT_EQ(document.pages.size(), c.bands);

        QStringList printed;
        for (const report::Page& page : document.pages) {
            QStringList headings = lineOf(page, QStringLiteral("H0"));
            if (c.bands > 1) {
                EXPECT_EQ(headings.mid(0, 2), (QStringList{"H0", "H2"}));
            }
            if (c.bands > 1 && &page != &document.pages.front()) headings = headings.mid(2);
            printed << headings;
            for (const report::TextItem& text : page.texts) {
                EXPECT_NEAR(text.style.pointSize, c.pointSize, 1e-9) << text.text.toStdString();
                EXPECT_LE(text.rect.right(), area.right() + 1e-6);
            }
        }
        QStringList all;
        for (const auto& column : grid.columns) all << column.caption;
        if (c.bands > 1) all.move(2, 1);  // the keys lead
        EXPECT_EQ(printed, all);
    }
}

// The rows of a page are printed on a page for each band in turn, numbered in that order; the
// headings lead each band's first page and the totals end each band's last page, under the
// band's own columns.
TEST(GridPrintLayout, ColumnBandsPrintTheSameRowsOnConsecutivePages) {
    const controls::GridSnapshot grid = wideGrid(33, 80, 80);
    GridPrintSettings settings;
    settings.pageFooter = QStringLiteral("\\tPagina: \\p din \\P");
    const QPageLayout layout = controls::gridPageLayout(grid, settings);
    const report::Document document = controls::layoutGrid(grid, settings, layout);
    ASSERT_EQ(document.pages.size(), 6u);
    // Each band's first column after the key H0, and its total with the row above it.
    const struct {
        const char* first;
        const char* total;
        const char* lastCell;
    } bands[] = {{"H1", "T9", "r79c9"}, {"H15", "T19", "r79c19"}, {"H29", "T29", "r79c29"}};
    QStringList keys;  // of the rows, block by block
    QStringList blockKeys;
    for (std::size_t p = 0; p < document.pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        const report::Page& page = document.pages[p];
        const auto& band = bands[p % 3];
        EXPECT_NE(findText(page, QStringLiteral("Pagina: %1 din 6").arg(p + 1)), nullptr);
        const QStringList headings = lineOf(page, QStringLiteral("H0"));
        EXPECT_EQ(headings.isEmpty(), p >= 3);
        if (p < 3) {
            EXPECT_EQ(headings.value(1), QLatin1String(band.first));
        }
        const report::TextItem* total = findText(page, QLatin1String(band.total));
        EXPECT_EQ(total != nullptr, p >= 3);
        if (total) {
            const report::TextItem* above = findText(page, QLatin1String(band.lastCell));
            ASSERT_NE(above, nullptr);
            EXPECT_NEAR(total->rect.left(), above->rect.left(), 1e-6);
        }
        QStringList pageKeys;
        for (const auto& line : lines(page))
            if (line.front()->text.endsWith(QLatin1String("c0"))) pageKeys << line.front()->text;
        if (p % 3 == 0) {
            blockKeys = pageKeys;
            keys << pageKeys;
        } else {
            EXPECT_EQ(pageKeys, blockKeys);
        }
    }
    QStringList expected;
    for (int r = 0; r < 80; ++r) expected << QStringLiteral("r%1c0").arg(r);
    EXPECT_EQ(keys, expected);
}

TEST(GridPrint, PageSetupThenPreviewACancelledSetupKeepsThePage) {
    GridPrintSettings settings = tableOnly();
    settings.marginTop = settings.marginBottom = settings.marginLeft = settings.marginRight = 300;
    settings.orientation = QPageLayout::Landscape;
    settings.previewCaption = QStringLiteral("R A P O R T");
    const QPageLayout offered = controls::gridPageLayout(smallGrid(10), settings);
    EXPECT_EQ(offered.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(offered.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(offered.margins(QPageLayout::Point), QMarginsF(15, 15, 15, 15));

    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancelled" : "accepted");
        settings.selectedRowsOnly = !cancel;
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
        EXPECT_EQ(preview.title, cancel ? QStringLiteral("R A P O R T - Toate randurile: 10")
                                        : QStringLiteral("R A P O R T - Randuri selectate: 10"));
        ASSERT_NE(preview.document, nullptr);
        EXPECT_EQ(preview.document->layout, cancel ? offered : smallPage());
        EXPECT_EQ(preview.document->pages.size(), cancel ? 1u : 2u);
    }
}

// Keys that would take more than half the page are repeated fewer, from the last, and a column
// wider than the room beside the keys is narrowed to it: every band fits the page.
TEST(GridColumnBands, OversizedKeysAndColumnsStillFitThePage) {
    const struct {
        const char* name;
        std::vector<double> widths;
        std::vector<std::size_t> keys;
        std::vector<std::vector<std::size_t>> bands;
    } cases[] = {
        {"the second key is left out", {200, 200, 400, 400}, {0, 1}, {{0, 1}, {0, 2}, {0, 3}}},
        {"no key fits: a lone column narrowed", {700, 100, 100}, {0}, {{0}, {1, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const controls::ColumnBands result = controls::columnBands(c.widths, c.keys, 400);
        EXPECT_NEAR(result.scale * controls::kGridPointSize, controls::kReadablePointSize, 1e-9);
        std::vector<std::vector<std::size_t>> bands;
        for (const auto& band : result.bands) {
            bands.emplace_back();
            double width = 0;
            for (const controls::BandColumn& column : band) {
                bands.back().push_back(column.column);
                width += column.width;
            }
            EXPECT_LE(width, 400 + 1e-6);
        }
        EXPECT_EQ(bands, c.bands);
    }
}

namespace {

// The heading lines of the table's last column on a page, from the top, each with its offset
// from the table's top.
std::vector<std::pair<QString, double>> lastHeading(const report::Page& page) {
    const QRectF table = page.rects.front().rect;
    const double left = page.lines[1].line.x1();
    double firstRow = table.bottom();
    for (const report::TextItem& text : page.texts)
        if (text.text == QLatin1String("1.234,50")) firstRow = std::min(firstRow, text.rect.top());
    std::vector<std::pair<QString, double>> heading;
    for (const auto& line : lines(page))
        for (const report::TextItem* text : line)
            if (text->rect.left() > left && text->rect.top() >= table.top() &&
                text->rect.bottom() <= firstRow)
                heading.emplace_back(text->text, text->rect.top() - table.top());
    return heading;
}

}  // namespace

// A long heading wraps at its blanks onto as many lines as it needs, up to the settings' number
// (the last then cut to fit), in a heading row as tall as it needs, the same on every page; the
// caption stands over the table on the first page only.
TEST(GridPrintLayout, LongHeadingsWrapAndTheCaptionLeadsTheFirstPage) {
    const QString long_ = QStringLiteral("Bunuri de capital  baza de impozitare  (Cota standard)");
    const QString caption = QStringLiteral(" JURNAL DE CUMPARARI");
    const struct {
        int headingLines;
        qsizetype lines;  // -1: all the words
    } cases[] = {{10, -1}, {2, 2}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headingLines);
        controls::GridSnapshot grid = smallGrid(150);
        grid.columns[2].caption = long_;
        GridPrintSettings settings;
        settings.pageHeader = QStringLiteral("SOCIETATE NOUA");
        settings.headingsOnEveryPage = true;
        settings.headingLines = c.headingLines;
        settings.caption = caption;
        const report::Document document = controls::layoutGrid(grid, settings, a4());
        ASSERT_GE(document.pages.size(), 3u);

        const report::Page& first = document.pages[0];
        const auto heading = lastHeading(first);
        ASSERT_FALSE(heading.empty());
        const double width = first.rects.front().rect.right() - first.lines[1].line.x1();
        QStringList texts;
        for (const auto& [text, top] : heading) {
            EXPECT_LE(report::textWidth({"Liberation Sans", 8.25, true}, text), width);
            texts << text;
        }
        const double lineHeight = 8.25 * 1.2;
        const double rowTop = heading.back().second + lineHeight;  // the row under the headings
        if (c.lines < 0) {
            EXPECT_GE(texts.size(), 3);
            // No word cut: the lines give the heading's words back whole.
            EXPECT_EQ(texts.join(QLatin1Char(' ')).simplified(), long_.simplified());
        } else {
            ASSERT_EQ(texts.size(), c.lines);
            EXPECT_TRUE(texts.back().endsWith(QChar(0x2026))) << texts.back().toStdString();
        }
        // The heading row holds its lines and no more.
        EXPECT_GE(rowTop, lineHeight * static_cast<double>(texts.size()));
        EXPECT_LT(rowTop, lineHeight * static_cast<double>(texts.size() + 1));

        const report::TextItem* shown = findText(first, caption);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->style.bold);
        EXPECT_LE(shown->rect.bottom(), first.rects.front().rect.top());
        EXPECT_GT(shown->rect.top(), findText(first, settings.pageHeader)->rect.bottom());
        for (std::size_t p = 1; p < document.pages.size(); ++p) {
            SCOPED_TRACE(p + 1);
            EXPECT_EQ(findText(document.pages[p], caption), nullptr);
            const auto again = lastHeading(document.pages[p]);
            ASSERT_EQ(again.size(), heading.size());
            for (std::size_t l = 0; l < heading.size(); ++l) {
                EXPECT_EQ(again[l].first, heading[l].first);
                EXPECT_NEAR(again[l].second, heading[l].second, 1e-6);
            }
            EXPECT_LT(document.pages[p].rects.front().rect.top(), first.rects.front().rect.top());
        }
    }
}

// Every listing: its heading over the table of the first page alone, the program's footer with
// "Pagina: n / m" on every page, and its grand totals once, labelled "TOTAL" in each column
// band's first column when the grid leaves that cell empty.
TEST(GridPrintLayout, HeadingOnTheFirstPageSharedFooterAndTotalsLabelledOnce) {
    const struct {
        const char* name;
        int amountWidth;  // wide: two column bands
        QString firstFooter;
        const char* totals;
    } cases[] = {
        {"one band, an empty first footer", 100, QString(), "TOTAL"},
        {"two bands, an empty first footer", 500, QString(), "TOTAL"},
        {"a footer of its own kept", 100, QStringLiteral("Total"), "Total"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        controls::GridSnapshot grid = smallGrid(10);
        grid.footers[0] = c.firstFooter;
        grid.columns[2].width = c.amountWidth;
        GridPrintSettings settings;
        settings.heading = {QStringLiteral("R A P O R T"), QStringLiteral("ALFA SRL"),
                            QStringLiteral("Perioada: 01/12/2026 - 31/12/2026")};
        const QPageLayout layout(QPageSize(QSizeF(360, 200), QPageSize::Point),
                                 QPageLayout::Portrait, QMarginsF(20, 20, 20, 20));
        const report::Document document = controls::layoutGrid(grid, settings, layout);
        const int count = static_cast<int>(document.pages.size());
        ASSERT_GE(count, 2);
        int totals = 0;
        for (int p = 0; p < count; ++p) {
            const report::Page& page = document.pages[static_cast<std::size_t>(p)];
            for (const QString& line : settings.heading.lines())
                EXPECT_EQ(findText(page, line) != nullptr, p == 0) << p + 1;
            EXPECT_NE(findText(page, QStringLiteral("Editat de Tavelo Dureska")), nullptr);
            EXPECT_NE(findText(page, QStringLiteral("Pagina: %1 / %2").arg(p + 1).arg(count)),
                      nullptr)
                << p + 1;
            if (const report::TextItem* label = findText(page, QLatin1String(c.totals))) {
                ++totals;
                EXPECT_TRUE(label->style.bold);
                for (const report::TextItem& text : page.texts)
                    EXPECT_FALSE(text.text.startsWith(QLatin1Char('R')) &&
                                 text.rect.top() > label->rect.top())
                        << "a row below the totals: " << text.text.toStdString();
            }
        }
        // Once after the last row: on the last page of each band.
        EXPECT_EQ(totals, c.amountWidth > 100 ? 2 : 1);
    }
}

namespace {

// Where a text item's text stands across the page, as its alignment places it in its box.
std::pair<double, double> textSpan(const report::TextItem& item) {
    const double width = report::textWidth(item.style, item.text);
    if (item.alignment & Qt::AlignRight) return {item.rect.right() - width, item.rect.right()};
    if (item.alignment & Qt::AlignHCenter)
        return {item.rect.center().x() - width / 2, item.rect.center().x() + width / 2};
    return {item.rect.left(), item.rect.left() + width};
}

}  // namespace

// The header's sections share one line while their texts fit side by side, a long one taking
// the room the others leave; otherwise they stand one under the other across the page. Each
// text prints whole on one line, none over another, the table below them.
TEST(GridPrintLayout, HeaderSectionsShareALineOrStandOneUnderTheOther) {
    const QRectF area = a4().paintRect(QPageLayout::Point);
    const report::TextStyle style{QStringLiteral("Liberation Sans"), 8.25, false};
    const QString period = QStringLiteral(" De la: 01.01.2024 pana la: 31.12.2024");
    const struct {
        const char* name;
        QString left;
        QString centre;
        QString right;
        bool oneLine;
    } cases[] = {
        {"a long left beside the title", QStringLiteral("Alfa SRL") + period,
         QStringLiteral("BALANTA"), QString(), true},
        {"a long left and a right, no title", QStringLiteral("Alfa Distributie SRL") + period,
         QString(), QStringLiteral("Pagina: 1 / 1"), true},
        {"too long to stand beside the title",
         QStringLiteral("Alfa Distributie si Comert International SRL") + period,
         QStringLiteral("BALANTA SINTETICA"), QStringLiteral("Pagina: 1 / 1"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(report::textWidth(style, c.left), area.width() / 3);
        GridPrintSettings settings = tableOnly();
        settings.pageHeader =
            c.left + QStringLiteral("\\t") + c.centre + QStringLiteral("\\t") + c.right;
        const report::Document document = controls::layoutGrid(smallGrid(1), settings, a4());
        const report::Page& page = document.pages.front();
        std::vector<const report::TextItem*> shown;
        for (const QString& text : {c.left, c.centre, c.right}) {
            if (text.isEmpty()) continue;
            const report::TextItem* item = findText(page, text);
            ASSERT_NE(item, nullptr) << text.toStdString();
            const auto [from, to] = textSpan(*item);
            EXPECT_GE(from, area.left() - 1e-6) << text.toStdString();
            EXPECT_LE(to, area.right() + 1e-6) << text.toStdString();
            EXPECT_LT(item->rect.bottom(), page.rects.front().rect.top());
            shown.push_back(item);
        }
        for (std::size_t i = 1; i < shown.size(); ++i) {
            if (c.oneLine) {
                EXPECT_NEAR(shown[i]->rect.top(), shown[0]->rect.top(), 1e-6);
                EXPECT_LT(textSpan(*shown[i - 1]).second, textSpan(*shown[i]).first);
            } else {
                EXPECT_GE(shown[i]->rect.top(), shown[i - 1]->rect.bottom() - 1e-6);
            }
        }
    }
}

// A cell's text wider than its column wraps at its blanks within the column, nothing cut; its
// row grows to hold the lines, the row's other cells centred in it, and the rows after it and
// the page breaks make room for it.
TEST(GridPrintLayout, ALongCellWrapsWithinItsColumnAndItsRowGrows) {
    const QString title =
        QStringLiteral("Profitul exercitiului financiar reportat din anii precedenti");
    controls::GridSnapshot grid = smallGrid(12);
    for (std::size_t r = 0; r < grid.rows.size(); r += 2) grid.rows[r][1] = title;
    const report::Document document = controls::layoutGrid(grid, tableOnly(), smallPage());
    ASSERT_GT(document.pages.size(), 3u);
    QStringList rows;
    for (const report::Page& page : document.pages) {
        const double tipLeft = page.lines.front().line.x1();
        const double tipRight = page.lines[1].line.x1();
        QString cell;
        double cellBottom = 0;
        for (const report::TextItem& text : page.texts) {
            EXPECT_FALSE(text.text.contains(QChar(0x2026))) << text.text.toStdString();
            EXPECT_LE(report::textWidth(text.style, text.text.trimmed()), text.rect.width() + 1e-6)
                << text.text.toStdString();
            EXPECT_LE(text.rect.bottom(), 120 + 1e-6) << text.text.toStdString();
            if (text.text.startsWith(QLatin1Char('R'))) {
                // A row begins below the lines of the row before it.
                EXPECT_GE(text.rect.top(), cellBottom - 1e-6) << text.text.toStdString();
                rows << text.text;
            } else if (text.rect.left() > tipLeft && text.rect.right() < tipRight &&
                       text.text != QLatin1String("Tip") && text.text != QLatin1String("Activ")) {
                cell += text.text;
                cellBottom = text.rect.bottom();
                if (cell.size() < title.size()) continue;
                EXPECT_EQ(cell, title);
                cell.clear();
            }
        }
        EXPECT_TRUE(cell.isEmpty()) << cell.toStdString();
    }
    QStringList expected;
    for (int r = 1; r <= 12; ++r) expected << QStringLiteral("R%1").arg(r);
    EXPECT_EQ(rows, expected);
}
