/*
 * Drives PreviewWindow through its named actions and reads the outcome from its page view, its
 * page label and its document. Pages come either at once from the preview's layout function or a
 * few at a time from a stream, which advances as the event loop runs and notes its calls and its
 * end in a log. A scripted responder plays the user: answers are queued before the action that
 * asks, and the requests are examined afterwards. Logs and lists are captured by reference or
 * pointer, so they are declared before the window that uses them.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPageSize>
#include <QPointer>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/ui/PageView.h"
#include "platform/ui/PreviewWindow.h"
#include "support/PdfPages.h"
#include "support/ReadOnlyFolder.h"
#include "support/ui/Screenshot.h"

using platform::DialogAnswer;
using platform::DialogRequest;
using platform::PageView;
using platform::PreviewWindow;
namespace report = platform::report;

namespace {

// Equal arguments give equal layouts, which lets the tests compare a window's layout with a fresh
// a4().
QPageLayout a4(QPageLayout::Orientation orientation = QPageLayout::Portrait) {
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(36, 36, 36, 36));
}

report::Page numberedPage(int number) {
    report::Page page;
    page.texts.push_back({QRectF(36, 36, 300, 14),
                          QStringLiteral("Pagina %1").arg(number),
                          {QStringLiteral("Liberation Sans"), 12, true}});
    return page;
}

// Three pages on portrait paper, two on landscape, each with its number; `asked` collects the
// layouts the pages were laid out for.
report::Preview numberedPreview(std::vector<QPageLayout>* asked = nullptr) {
    report::Preview preview;
    preview.caption = QStringLiteral("Plan de conturi");
    preview.pageLayout = a4();
    // Holds the pointer itself, so the list must outlive the preview and the windows made from it.
    // With null the layouts are simply not recorded.
    preview.layout = [asked](const QPageLayout& layout) {
        if (asked) asked->push_back(layout);
        report::Document document{layout, {}};
        // The count depends on the orientation, so the number of pages alone tells which paper was
        // used.
        const int count = layout.orientation() == QPageLayout::Portrait ? 3 : 2;
        for (int i = 1; i <= count; ++i) document.pages.push_back(numberedPage(i));
        return document;
    };
    return preview;
}

// Kept outside the stream, so a test can still read it once the window has destroyed the stream.
struct StreamLog {
    int calls = 0;
    bool destroyed = false;
    // 0 never matches, since the count is already 1 when the first call compares it.
    int failing = 0;  // the call that fails, if any
};

// 50 numbered pages: none at the first call (the rows being read), then 3 a call.
class NumberedStream : public report::PageStream {
public:
    NumberedStream(const QPageLayout& layout, StreamLog& log) : document_{layout, {}}, log_(log) {}
    ~NumberedStream() override { log_.destroyed = true; }

    bool layOutMore() override {
        // Counts the call before it may fail, and fails before adding pages: with `failing` at 3,
        // the document still holds the 3 pages of call 2.
        if (++log_.calls == log_.failing)
            throw platform::Error(platform::kErrFileAccess, QStringLiteral("Citire"));
        if (log_.calls > 1)
            for (int i = 0; i < 3 && document_.pages.size() < 50; ++i)
                document_.pages.push_back(numberedPage(document_.pages.size() + 1));
        // After call n there are min(50, 3 * (n - 1)) pages: 0 after the first, 3 after the
        // second, 48 after the 17th and 50 after the 18th, which returns false. The first call
        // returns true with no page, so an empty document does not mean the end.
        return document_.pages.size() < 50;
    }
    const report::Document& document() const override { return document_; }

private:
    report::Document document_;
    StreamLog& log_;
};

// The preview keeps its layout function beside the stream. The window opens from the stream, while
// a new page setup takes the pages from the function, 2 of them on landscape paper.
report::Preview streamedPreview(StreamLog& log) {
    report::Preview preview = numberedPreview();
    preview.stream = [&log](const QPageLayout& layout) {
        return std::make_unique<NumberedStream>(layout, log);
    };
    return preview;
}

// Returns nothing because a fatal assertion needs a void function. When the action is missing it
// leaves this helper alone, and the calling test goes on.
void trigger(PreviewWindow& window, const char* action) {
    auto* found = window.findChild<QAction*>(QLatin1String(action));
    ASSERT_NE(found, nullptr) << action;
    found->trigger();
}

QString pageLabel(const PreviewWindow& window) {
    return window.findChild<QLabel*>(QStringLiteral("lblPagina"))->text();
}

}  // namespace

TEST(PreviewWindow, MovesThroughThePagesAndZooms) {
    PreviewWindow window(numberedPreview());
    window.show();
    PageView& view = *window.view();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Plan de conturi"));
    EXPECT_EQ(view.pageCount(), 3);
    EXPECT_EQ(pageLabel(window), QStringLiteral("Pagina 1 din 3"));
    // The steps run in order, each from the page the one before reached. "nextPage" on page 3 and
    // "previousPage" on page 1 must stay where they are.
    const struct {
        const char* action;
        int page;
    } steps[] = {{"lastPage", 3},  {"nextPage", 3},     {"previousPage", 2},
                 {"firstPage", 1}, {"previousPage", 1}, {"nextPage", 2}};
    for (const auto& step : steps) {
        trigger(window, step.action);
        EXPECT_EQ(view.currentPage(), step.page) << step.action;
        EXPECT_EQ(pageLabel(window), QStringLiteral("Pagina %1 din 3").arg(step.page))
            << step.action;
    }
    trigger(window, "fitPage");
    EXPECT_EQ(view.zoomMode(), PageView::ZoomMode::FitInView);
    const double fitted = view.zoomFactor();
    trigger(window, "zoomIn");
    EXPECT_GT(view.zoomFactor(), fitted);
    // The first step out answers the step in above; the second brings the factor below the fitted
    // one.
    trigger(window, "zoomOut");
    trigger(window, "zoomOut");
    QCoreApplication::processEvents();
    testsupport::saveScreenshot(window, QStringLiteral("preview_pages"));
    EXPECT_LT(view.zoomFactor(), fitted);
    trigger(window, "fitWidth");
    EXPECT_EQ(view.zoomMode(), PageView::ZoomMode::FitToWidth);
}

TEST(PreviewWindow, ANewPageSetupLaysThePagesOutAgain) {
    std::vector<QPageLayout> asked;
    PreviewWindow window(numberedPreview(&asked));
    platform::ScriptedResponder responder;
    // Answers are used in the order they are queued: the first page setup is cancelled, the second
    // accepted with landscape paper.
    responder.answerCancel().answerWith([](const DialogRequest&, QWidget*) {
        DialogAnswer answer;
        answer.value = platform::kAnswerOk;
        answer.pageLayout = a4(QPageLayout::Landscape);
        return answer;
    });
    trigger(window, "pageSetup");
    // The one layout is that of the constructor; a cancelled dialog lays nothing out.
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(window.view()->pageCount(), 3);
    trigger(window, "pageSetup");
    ASSERT_EQ(responder.requests().size(), 2u);
    EXPECT_EQ(responder.last().kind, DialogRequest::Kind::PageSetup);
    // The dialog starts from the layout in use, still portrait after the cancelled attempt.
    EXPECT_EQ(responder.last().pageLayout, a4());
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked.back(), a4(QPageLayout::Landscape));
    EXPECT_EQ(window.document().layout, a4(QPageLayout::Landscape));
    EXPECT_EQ(window.view()->pageCount(), 2);
    EXPECT_EQ(pageLabel(window), QStringLiteral("Pagina 1 din 2"));
}

TEST(PreviewWindow, PrintsAndSavesAPdfAndReportsAFolderItCannotWrite) {
    PreviewWindow window(numberedPreview());
    QTemporaryDir folder;
    platform::ScriptedResponder responder;

    responder.answer(platform::kAnswerOk);
    trigger(window, "print");
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.last().kind, DialogRequest::Kind::Print);
    EXPECT_EQ(responder.last().title, QStringLiteral("Plan de conturi"));
    ASSERT_NE(responder.last().document, nullptr);
    EXPECT_EQ(responder.last().document->pages.size(), 3u);
    EXPECT_EQ(responder.last().document->layout, a4());

    const QString saved = folder.filePath(QStringLiteral("Raport.pdf"));
    responder.answerText(saved);
    trigger(window, "savePdf");
    EXPECT_EQ(responder.last().kind, DialogRequest::Kind::SaveFile);
    EXPECT_EQ(responder.last().filter, QStringLiteral("PDF (*.pdf)"));
    EXPECT_EQ(testsupport::pdfPageCount(saved), 3);

    // Forgets the earlier dialogs, so the two requests counted below are the file dialog and the
    // error message that follows it.
    responder.clear();
    responder.answerText(saved);
    {
        // The folder refuses writing for this one save; the block ends before the results are
        // checked.
        const testsupport::ReadOnlyFolder readOnly(folder.path());
        trigger(window, "savePdf");
    }
    ASSERT_EQ(responder.requests().size(), 2u);
    EXPECT_EQ(responder.last().kind, DialogRequest::Kind::StandardMessage);
    EXPECT_EQ(responder.last().icon, QStringLiteral("critical"));
    EXPECT_EQ(responder.last().text, QStringLiteral("75 - Path/File access error: ") + saved);
    // The file saved earlier still has its 3 pages: a failed save does not damage what it was to
    // replace.
    EXPECT_EQ(testsupport::pdfPageCount(saved), 3);
}

TEST(PreviewWindow, AModelessPreviewStaysOpenMaximisedUntilClosed) {
    report::Preview preview = numberedPreview();
    // A modeless preview returns at once with its window open, so the test can go on to look for
    // it.
    preview.modal = false;
    platform::Dialogs::instance().preview(preview);
    // Becomes null by itself when the window is deleted, which is how the end of the test sees the
    // deletion.
    QPointer<PreviewWindow> window;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<PreviewWindow*>(top)) window = found;
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Plan de conturi"));
    window->close();
    // Closing only schedules the deletion, and processEvents() would not carry it out here;
    // deferred deletions have to be sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window, nullptr);
}

TEST(PreviewWindow, ShowsTheFirstPagesWhileTheOthersAreLaidOut) {
    StreamLog log;
    PreviewWindow window(streamedPreview(log));
    // The constructor asks until there is a page to show: the first call brings none, the second
    // brings 3. The dots in the label say that more are coming.
    EXPECT_EQ(log.calls, 2);
    EXPECT_EQ(window.view()->pageCount(), 3);
    EXPECT_EQ(window.view()->currentPage(), 1);
    EXPECT_EQ(pageLabel(window), QStringLiteral("Pagina 1 din 3..."));
    window.show();
    int shown = 3;
    // The limit of 100 turns ends the test even if the stream stops advancing. Otherwise the loop
    // ends at the 18th call, which completes the 50 pages.
    for (int turn = 0; turn < 100 && !log.destroyed && log.calls < 18; ++turn) {
        QCoreApplication::processEvents();
        const int count = window.view()->pageCount();
        // However many calls one turn makes, the view must already show their pages: after 5
        // calls, 12.
        EXPECT_EQ(count, std::min(50, 3 * (log.calls - 1)));
        EXPECT_GE(count, shown);
        shown = count;
        if (count < 50) {
            EXPECT_EQ(pageLabel(window), QStringLiteral("Pagina 1 din %1...").arg(count));
        }
    }
    EXPECT_EQ(log.calls, 18);
    EXPECT_EQ(pageLabel(window), QStringLiteral("Pagina 1 din 50"));
    // Another turn must find nothing left to do.
    QCoreApplication::processEvents();
    EXPECT_EQ(log.calls, 18);
    trigger(window, "lastPage");
    EXPECT_EQ(window.view()->currentPage(), 50);
    EXPECT_EQ(pageLabel(window), QStringLiteral("Pagina 50 din 50"));
}

TEST(PreviewWindow, PrintsAndSavesEveryPageOfAStreamStillLaidOut) {
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("Raport.pdf"));
    const struct {
        const char* action;
        std::function<void(platform::ScriptedResponder&)> answer;
    } cases[] = {
        {"print", [](platform::ScriptedResponder& r) { r.answer(platform::kAnswerOk); }},
        {"savePdf", [&](platform::ScriptedResponder& r) { r.answerText(saved); }},
    };
    for (const auto& c : cases) {
        StreamLog log;
        PreviewWindow window(streamedPreview(log));
        platform::ScriptedResponder responder;
        c.answer(responder);
        trigger(window, c.action);
        // No event loop turn is run before this, so the action itself must have laid out the pages
        // still missing.
        EXPECT_EQ(window.document().pages.size(), 50u) << c.action;
        EXPECT_EQ(pageLabel(window), QStringLiteral("Pagina 1 din 50")) << c.action;
        // 2 calls by the constructor and 16 by the action: the same stream is carried on, not
        // begun again.
        EXPECT_EQ(log.calls, 18) << c.action;
        QCoreApplication::processEvents();
        EXPECT_EQ(log.calls, 18) << c.action;
    }
    // Read after the loop, since the file is written by the second case.
    EXPECT_EQ(testsupport::pdfPageCount(saved), 50);
}

TEST(PreviewWindow, ClosingANewPageSetupOrAFailureStopsTheStream) {
    // Each case ends the stream early in its own way. Closing and failing leave no pages, not even
    // the 3 already shown; a page setup replaces them with the 2 landscape ones.
    const struct {
        const char* name;
        int failing;  // the stream's call that fails
        std::function<void(PreviewWindow&)> act;
        std::size_t pages;  // left in the window
        QString message;    // the message the window shows
    } cases[] = {
        {"close", 0, [](PreviewWindow& w) { w.close(); }, 0, QString()},
        {"pageSetup", 0, [](PreviewWindow& w) { trigger(w, "pageSetup"); }, 2, QString()},
        {"failure", 3, [](PreviewWindow&) { QCoreApplication::processEvents(); }, 0,
         QStringLiteral("75 - Citire")},
    };
    for (const auto& c : cases) {
        StreamLog log;
        log.failing = c.failing;
        PreviewWindow window(streamedPreview(log));
        window.show();
        platform::ScriptedResponder responder;
        // Queued in every case, though the landscape layout matters to the page setup alone.
        responder.answerWith([](const DialogRequest&, QWidget*) {
            DialogAnswer answer;
            answer.value = platform::kAnswerOk;
            answer.pageLayout = a4(QPageLayout::Landscape);
            return answer;
        });
        c.act(window);
        // Noted right after the act. The turns below would let a step still waiting run, and the
        // count would then differ.
        const int calls = log.calls;
        EXPECT_TRUE(log.destroyed) << c.name;
        for (int turn = 0; turn < 5; ++turn) QCoreApplication::processEvents();
        EXPECT_EQ(log.calls, calls) << c.name;
        EXPECT_EQ(window.document().pages.size(), c.pages) << c.name;
        EXPECT_EQ(window.view()->pageCount(), static_cast<int>(c.pages)) << c.name;
        if (!c.message.isEmpty()) {
            ASSERT_FALSE(responder.requests().empty()) << c.name;
            EXPECT_EQ(responder.last().kind, DialogRequest::Kind::StandardMessage);
            EXPECT_EQ(responder.last().text, c.message);
        }
    }
}

// A stream that cannot start (its failure reported already) leaves a preview without pages.
TEST(PreviewWindow, AStreamThatCannotStartShowsNoPage) {
    report::Preview preview = numberedPreview();
    // The layout function is still there and would give 3 pages, but the window does not fall back
    // on it. The label has no dots, as nothing more is coming.
    preview.stream = [](const QPageLayout&) { return std::unique_ptr<report::PageStream>(); };
    PreviewWindow window(preview);
    EXPECT_EQ(window.view()->pageCount(), 0);
    EXPECT_TRUE(window.document().pages.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(pageLabel(window), QStringLiteral("Pagina 0 din 0"));
}
