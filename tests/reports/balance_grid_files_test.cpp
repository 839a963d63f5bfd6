#include <gtest/gtest.h>

#include "controls/GridPrintLayout.h"
#include "reports/BalanceGridFiles.h"

namespace report = platform::report;

namespace {

const report::TextItem* findText(const report::Page& page, const QString& text) {
    for (const report::TextItem& item : page.texts)
        if (item.text == text) return &item;
    return nullptr;
}

}  // namespace

// A landscape page with margins of 300 twips; on every page the company and period on the left,
// the title in capitals in the centre (bold, 10 points), the headings, and the footer with the
// page number and count.
TEST(BalancePrint, HeaderFooterHeadingsAndPage) {
    const controls::GridPrintSettings settings = reports::balancePrintSettings(
        QStringLiteral("Alfa SRL"), QStringLiteral("01.01.2024 - 31.12.2024"),
        QStringLiteral("Balanta sintetică"));
    EXPECT_EQ(settings.pageHeader,
              QStringLiteral("Alfa SRL 01.01.2024 - 31.12.2024\\tBALANTA SINTETICĂ\\t"));
    const QPageLayout layout = controls::gridPageLayout(controls::GridSnapshot{}, settings);
    EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(layout.margins(QPageLayout::Point), QMarginsF(15, 15, 15, 15));

    controls::GridSnapshot grid;
    grid.columns = {{QStringLiteral("Nr. Cont"), 67, Qt::AlignLeft},
                    {QStringLiteral("Sold Debitor"), 133, Qt::AlignRight}};
    for (int row = 0; row < 60; ++row)
        grid.rows.push_back({QString::number(100 + row), QStringLiteral("1,00")});
    const report::Document document = controls::layoutGrid(grid, settings, layout);
    ASSERT_EQ(document.pages.size(), 2u);
    for (int number = 1; number <= 2; ++number) {
        const report::Page& page = document.pages[static_cast<std::size_t>(number - 1)];
        const report::TextItem* left = findText(page, QStringLiteral("Alfa SRL 01.01.2024 - "
                                                                     "31.12.2024"));
        const report::TextItem* centre = findText(page, QStringLiteral("BALANTA SINTETICĂ"));
        ASSERT_TRUE(left && centre);
        EXPECT_TRUE(centre->alignment & Qt::AlignHCenter);
        EXPECT_TRUE(centre->style.bold);
        EXPECT_EQ(centre->style.pointSize, 10);
        EXPECT_TRUE(findText(page, QStringLiteral("Editat de Tavelo Dureska")));
        const report::TextItem* pages =
            findText(page, QStringLiteral("Pagina: %1 / 2").arg(number));
        ASSERT_TRUE(pages);
        EXPECT_TRUE(pages->alignment & Qt::AlignRight);
        EXPECT_TRUE(findText(page, QStringLiteral("Nr. Cont")));
    }
}

// Each layout has its own width file, shared by every balance kind of that layout.
TEST(BalancePrint, WidthFilePerLayout) {
    EXPECT_TRUE(reports::balanceWidthFile(1).endsWith(QStringLiteral("/cols4.ini")));
    EXPECT_TRUE(reports::balanceWidthFile(2).endsWith(QStringLiteral("/cols.ini")));
}
