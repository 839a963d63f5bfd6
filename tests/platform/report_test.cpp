/*
 * Checks the path of a report page from document to output: written as PDF, painted on an image,
 * shown in the page setup, preview and print dialogs, and its text wrapped to a width. Small
 * generated documents stand in for real reports, and their page counts tell which document or
 * layout was used. The dialogs are answered by a responder on the stack, which takes queued
 * answers in order and records each request for the checks that follow.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/report/Painter.h"
#include "platform/report/ReportDefinition.h"
#include "platform/report/TextMetrics.h"
#include "support/PdfPages.h"
#include "support/ReadOnlyFolder.h"

using namespace platform;

namespace {

// The margins carry no unit argument, so QPageLayout takes them as points: 36 is half an inch.
QPageLayout a4Page(QPageLayout::Orientation orientation = QPageLayout::Portrait) {
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(36, 36, 36, 36));
}

// `count` pages, each with its number, a rule and a box.
report::Document numberedPages(int count, const QPageLayout& layout = a4Page()) {
    // The pages keep the given layout but do not adapt to it: the coordinates are the same for
    // portrait and landscape.
    report::Document document{layout, {}};
    for (int i = 1; i <= count; ++i) {
        report::Page page;
        page.texts.push_back({QRectF(36, 36, 200, 12),
                              QStringLiteral("Pagina %1").arg(i),
                              {QStringLiteral("Liberation Sans"), 10, true}});
        page.lines.push_back({QLineF(36, 50, 300, 50)});
        page.rects.push_back({QRectF(36, 60, 100, 40)});
        document.pages.push_back(page);
    }
    return document;
}

// A file that cannot be opened reads as empty, the same as an empty file, so a comparison means
// something only when one side is known to have content.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(Pdf, WritesEveryPageOnItsPaperAndReplacesAFileOnlyOnceWritten) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Raport.pdf"));
    report::writePdf(numberedPages(1), path);
    EXPECT_EQ(testsupport::pdfPageCount(path), 1);
    // The same path is written again with another page count and orientation, so finding three
    // landscape pages proves that the first file was replaced.
    report::writePdf(numberedPages(3, a4Page(QPageLayout::Landscape)), path);
    EXPECT_EQ(testsupport::pdfPageCount(path), 3);
    // A4 is 595 by 842 points, so landscape has the larger number first. The pattern also takes
    // decimals made of zeros, such as 842.00.
    const QRegularExpression landscape(QStringLiteral(R"(/MediaBox \[0 0 842[.0]* 595[.0]*\])"));
    EXPECT_TRUE(QString::fromLatin1(contents(path)).contains(landscape));

    const QByteArray before = contents(path);
    {
        // The guard covers only the failing write. Its block ends before the folder is looked at
        // again and before QTemporaryDir has to delete it.
        const testsupport::ReadOnlyFolder readOnly(folder.path());
        try {
            report::writePdf(numberedPages(2), path);
            ADD_FAILURE() << "written into a read-only folder";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), kErrFileAccess);
            EXPECT_TRUE(e.description().contains(path)) << e.description().toStdString();
        }
    }
    // The failed write must leave the earlier three pages byte for byte. They are known not to be
    // empty, since the MediaBox was found in them above.
    EXPECT_EQ(contents(path), before);
    // Hidden files are listed too, so that a temporary file left behind by the failed write would
    // show up.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Raport.pdf")});
}

// A picture fills its rectangle at the painter's scale, under the rules drawn over it.
TEST(Painter, PictureFillsItsRectangleUnderTheRules) {
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    report::Page page;
    page.pictures.push_back({QRectF(10, 20, 40, 30), red});
    page.lines.push_back({QLineF(0, 35, 100, 35), 2});
    QImage device(200, 200, QImage::Format_RGB32);
    device.fill(Qt::white);
    {
        QPainter painter(&device);
        // The point is taken off before scaling: x 10 becomes (10 - 5) * 2 = 10 and y 20 becomes
        // 30. The picture therefore covers pixels 10 to 90 across and 30 to 90 down, and the rule
        // at y 35 falls on row 60.
        report::paintPage(painter, page, QPointF(5, 5), 2);
    }
    // The samples lie a pixel or two to either side of the edges, which keeps them clear of
    // rounding at the border itself.
    EXPECT_EQ(device.pixelColor(11, 31), Qt::red);    // the picture's top left corner
    EXPECT_EQ(device.pixelColor(88, 88), Qt::red);    // its bottom right corner
    EXPECT_EQ(device.pixelColor(92, 92), Qt::white);  // beyond it
    EXPECT_EQ(device.pixelColor(9, 31), Qt::white);
    EXPECT_EQ(device.pixelColor(50, 60), Qt::black);  // the rule over it
}

TEST(Dialogs, PageSetupGivesTheChosenLayoutOrNoneWhenCancelled) {
    const QPageLayout offered = a4Page();
    const QPageLayout landscape = a4Page(QPageLayout::Landscape);
    ScriptedResponder responder;
    // One answer is used up by each pageSetup call below: an OK with a layout of its own, an OK
    // without one, which gives back the offered layout, and a cancel, which gives nullopt.
    responder
        .answerWith([&](const DialogRequest&, QWidget*) {
            DialogAnswer answer;
            answer.value = kAnswerOk;
            answer.pageLayout = landscape;
            return answer;
        })
        .answer(kAnswerOk)
        .answerCancel();
    EXPECT_EQ(Dialogs::instance().pageSetup(offered), landscape);
    EXPECT_EQ(Dialogs::instance().pageSetup(offered), offered);
    EXPECT_EQ(Dialogs::instance().pageSetup(offered), std::nullopt);
    ASSERT_EQ(responder.requests().size(), 3u);
    EXPECT_EQ(responder.last().kind, DialogRequest::Kind::PageSetup);
    EXPECT_EQ(responder.last().pageLayout, offered);
}

TEST(Dialogs, PreviewShowsTheResponderThePagesLaidOutForItsPage) {
    ScriptedResponder responder;
    report::Preview preview;
    preview.caption = QStringLiteral("R A P O R T");
    preview.pageLayout = a4Page(QPageLayout::Landscape);
    // The page count depends on the orientation, so the two pages found below show that this
    // function was called with the landscape layout of the preview and not with a portrait one.
    preview.layout = [](const QPageLayout& layout) {
        return numberedPages(layout.orientation() == QPageLayout::Landscape ? 2 : 3, layout);
    };
    Dialogs::instance().preview(preview);
    ASSERT_EQ(responder.requests().size(), 1u);
    const DialogRequest& shown = responder.last();
    EXPECT_EQ(shown.kind, DialogRequest::Kind::Preview);
    EXPECT_EQ(shown.title, QStringLiteral("R A P O R T"));
    // The assertion ends the test here if there is no document, as the next lines dereference the
    // pointer.
    ASSERT_NE(shown.document, nullptr);
    EXPECT_EQ(shown.document->layout, preview.pageLayout);
    EXPECT_EQ(shown.document->pages.size(), 2u);
}

TEST(Dialogs, PrintShowsTheResponderThePagesAndTellsWhetherTheyWerePrinted) {
    ScriptedResponder responder;
    responder.answer(kAnswerOk).answerCancel();
    const report::Document document = numberedPages(2);
    // The layout function would make four pages and the document has two. The count checked at the
    // end tells that the responder was shown the document as given, not one laid out anew.
    const report::DocumentLayout layout = [](const QPageLayout& l) { return numberedPages(4, l); };
    EXPECT_TRUE(Dialogs::instance().print(document, layout, QStringLiteral("Registru Jurnal")));
    EXPECT_FALSE(Dialogs::instance().print(document, layout, QStringLiteral("Registru Jurnal")));
    ASSERT_EQ(responder.requests().size(), 2u);
    EXPECT_EQ(responder.last().kind, DialogRequest::Kind::Print);
    EXPECT_EQ(responder.last().title, QStringLiteral("Registru Jurnal"));
    ASSERT_NE(responder.last().document, nullptr);
    EXPECT_EQ(responder.last().document->pages.size(), 2u);
}

// Wrapping only cuts the text: the lines joined without a separator must give it back, so the
// blank at a break stays on one of the lines. That is why a line is trimmed before it is measured.
// The long first word of the third case cannot fit 40 and has to be cut inside.
TEST(TextMetrics, WrappedLinesKeepEveryLetterAndFitTheirWidth) {
    const report::TextStyle style{report::reportFamily(), 9, false};
    const struct {
        QString text;
        double width;
    } cases[] = {
        {QStringLiteral("Explicatia operatiei din nota contabila a lunii martie"), 60},
        {QStringLiteral("Încasare factură clienți și plăți în numerar"), 50},
        {QStringLiteral("CUVANTFOARTELUNGCARENUINCAPEPERAND si apoi altele"), 40},
        {QStringLiteral("Plata 100 € prin banca, comision 2 €"), 45},  // a letter of no table
    };
    for (const auto& c : cases) {
        const QStringList lines = report::wrappedLines(style, c.text, c.width);
        // More than one line is required so that a case cannot pass without any wrapping.
        EXPECT_GT(lines.size(), 1) << c.text.toStdString();
        EXPECT_EQ(lines.join(QString()), c.text);
        for (const QString& line : lines)
            EXPECT_LE(report::textWidth(style, line.trimmed()), c.width + 1e-9)
                << line.toStdString();
    }
    EXPECT_EQ(report::wrappedLines(style, QStringLiteral("scurt"), 100), QStringList{"scurt"});
    // An empty text gives no line at all, not one empty line.
    EXPECT_TRUE(report::wrappedLines(style, QString(), 100).isEmpty());
}
