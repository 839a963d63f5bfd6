/*
 * Follows a report from database rows to open preview windows. The bands are generated once, two
 * modeless previews are opened from that one result, and one of them is given a new page setup. A
 * counter in the detail band's hook shows that laying out pages, at opening or later, does not
 * format the rows again. The windows are found among the application's top-level widgets, so the
 * test closes its own and checks that none is left.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPageSize>
#include <QPointer>

#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db_TestFile.h"
#include "platform/report/ReportEngine.h"
#include "platform/ui/PageView.h"
#include "platform/ui/PreviewWindow.h"
#include "support/ui/Screenshot.h"

using namespace platform;
using namespace platform::report;

namespace {

QPageLayout a4Page(QPageLayout::Orientation orientation = QPageLayout::Portrait) {
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(36, 36, 36, 36));
}

// The guarded pointers turn null when a window is deleted, so the list can be kept across closing.
std::vector<QPointer<PreviewWindow>> openPreviews() {
    std::vector<QPointer<PreviewWindow>> found;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<PreviewWindow*>(top); window && window->isVisible())
            found.emplace_back(window);
    return found;
}

}  // namespace

TEST(ReportPreview, ModelessPreviewsStayOpenTogetherAndAPageSetupRunsNoHookAgain) {
    dbtest::TempDb file;
    // The query makes its own 90 rows, with no table needed: NR runs from 1 to 90 and SUMA from
    // 1000.5 to 90045.
    auto lines = std::make_shared<db::Recordset>(db::Recordset::open(
        file.db(), QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                  "WHERE i < 90) SELECT i AS NR, i * 1000.5 AS SUMA FROM n")));
    ReportDefinition report;
    report.pageHeader().height = 400;
    report.pageHeader()
        .addLabel(QStringLiteral("lblTitlu"), QStringLiteral("REGISTRU  JURNALE"), 0, 0, 4000, 300)
        .font.bold = true;
    report.pageHeader().addLine(QStringLiteral("LH"), 0, 380, 6000, 0);
    report.detail().height = 300;
    report.detail().addField(QStringLiteral("txtNr"), QStringLiteral("NR"), 0, 0, 1000, 300);
    Control& amount = report.detail().addField(QStringLiteral("txtSuma"), QStringLiteral("SUMA"),
                                               3000, 0, 2000, 300);
    amount.mask = QStringLiteral("#.##0,00");
    amount.alignment = Qt::AlignRight;
    // The hook refers to this counter, which must live as long as the report may call it.
    int formatted = 0;
    report.detail().onFormat = [&formatted](BandFormat&) { ++formatted; };
    report.pageFooter().height = 300;
    report.pageFooter().addLabel(QStringLiteral("lblPag"), QStringLiteral("Pagina: %p/%P"), 4000, 0,
                                 2000, 300);
    const auto generated = generate(report, ReportData(lines));
    // One call for each row.
    EXPECT_EQ(formatted, 90);

    for (const char* caption : {"Registru Jurnal", "Listare Jurnale"})
        Dialogs::instance().preview(
            reportPreview(generated, QLatin1String(caption), a4Page(), /*modal=*/false));
    const auto windows = openPreviews();
    ASSERT_EQ(windows.size(), 2u);
    QStringList captions{windows[0]->windowTitle(), windows[1]->windowTitle()};
    // Top-level widgets come in no set order, so the captions are sorted before comparing. For the
    // same reason windows[0] may be either preview; both show the same report on the same paper.
    captions.sort();
    EXPECT_EQ(captions, (QStringList{"Listare Jurnale", "Registru Jurnal"}));
    PreviewWindow& window = *windows[0];
    EXPECT_EQ(window.view()->pageCount(), 2);
    QCoreApplication::processEvents();
    testsupport::saveScreenshot(window, QStringLiteral("report_preview"));

    {
        ScriptedResponder responder;
        responder.answerWith([](const DialogRequest&, QWidget*) {
            DialogAnswer answer;
            answer.value = kAnswerOk;
            answer.pageLayout = a4Page(QPageLayout::Landscape);
            return answer;
        });
        window.findChild<QAction*>(QStringLiteral("pageSetup"))->trigger();
    }
    // A landscape page is lower and holds fewer rows, so the same 90 rows go from 2 pages to 3
    // while the hook's count stays at 90.
    EXPECT_EQ(window.view()->pageCount(), 3);
    EXPECT_EQ(window.document().pages.size(), 3u);
    EXPECT_EQ(formatted, 90);

    for (const auto& open : windows) open->close();
    // Closing leaves the deletion waiting; sending it here removes the windows before the test
    // ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(openPreviews().empty());
}
