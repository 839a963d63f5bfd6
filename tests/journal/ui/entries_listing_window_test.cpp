#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <map>

#include "BrowserFixture.h"
#include "controls/ui/ConditionEditor.h"
#include "platform/report/PageModel.h"
#include "support/ListingAnswers.h"

using browsertest::BrowserTest;
using journal::frmLinii;

namespace {

// The browser as the main window shows it, after a search on DOC "F1" or "N2", with a temporary
// folder holding an earlier "Raport.htm", where the listings are saved.
class ListingTest : public BrowserTest {
protected:
    ListingTest() {
        qputenv("DURESKA_PROGRAM_DIR", programFolder.path().toUtf8());
        QFile earlier(programFolder.filePath(QStringLiteral("Raport.htm")));
        if (earlier.open(QIODevice::WriteOnly)) earlier.write("earlier listing");
        form = new frmLinii;
        frame = area.addSubWindow(form);
        frame->showMaximized();
        controls::Condition& condition = form->QueryBuilder1->condition();
        controls::ConditionRow row;
        row.field = QStringLiteral("DOC");
        row.value.text = QStringLiteral("F1");
        condition.addRow(row);
        row.join = controls::Join::Or;
        row.value.text = QStringLiteral("N2");
        condition.addRow(row);
        form->cmdCauta->click();
        shown();
    }
    ~ListingTest() override { qunsetenv("DURESKA_PROGRAM_DIR"); }

    void select(std::initializer_list<int> rows) {
        QTableView* table = form->TDBGrid1->table();
        table->clearSelection();
        for (int row : rows)
            table->selectionModel()->select(
                table->model()->index(row, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // The texts of the listing's pages, its copy saved over the earlier "Raport.htm"; the
    // preview's request stays in `preview`, the save dialog's in `save`.
    QStringList list() {
        testsupport::answerListing(responder, 4,
                                   programFolder.filePath(QStringLiteral("Raport.htm")));
        form->cmdListare->click();
        const std::vector<platform::DialogRequest> requests = responder.requests();
        responder.clear();
        messages.clear();
        for (std::size_t r = 2; r < requests.size(); ++r) {
            if (requests[r].kind == platform::DialogRequest::Kind::SaveFile)
                save = requests[r];
            else if (!requests[r].text.contains(QStringLiteral("Doriti sa il inlocuiti")))
                messages << requests[r].text;
        }
        EXPECT_GE(requests.size(), 2u);
        if (requests.size() < 2 || !requests[1].document) return {};
        EXPECT_EQ(requests[0].kind, platform::DialogRequest::Kind::PageSetup);
        EXPECT_EQ(requests[1].kind, platform::DialogRequest::Kind::Preview);
        preview = requests[1];
        QStringList texts;
        for (const platform::report::Page& page : requests[1].document->pages)
            for (const platform::report::TextItem& text : page.texts) texts << text.text;
        return texts;
    }

    QByteArray html() const {
        QFile file(programFolder.filePath(QStringLiteral("Raport.htm")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList messages;  // shown after the preview, but the question on replacing the copy
    platform::DialogRequest preview;
    platform::DialogRequest save;
    QTemporaryDir programFolder;
    QMdiArea area;
    frmLinii* form;
    QMdiSubWindow* frame;
};

}  // namespace

// The selected rows are listed under the condition's header with their own totals, and written
// over the "Raport.htm" chosen (the save dialog proposes one in the databases folder); afterwards
// the footers show the totals of every row and the window is maximised again.
TEST_F(ListingTest, ListsTheSelectedRowsWithTheirTotals) {
    ASSERT_EQ(rows(*form), (QStringList{"2/1", "1/1", "1/2"}));
    select({0, 2});
    const QStringList texts = list();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(preview.title, QStringLiteral("R A P O R T - Randuri selectate: 2"));
    EXPECT_EQ(texts.mid(0, 2), (QStringList{"R A P O R T     CONDITII: DOC = F1 OR DOC = N2",
                                            "Editat de Tavelo Dureska"}));
    EXPECT_TRUE(texts.at(2).startsWith(QStringLiteral("Pagina: 1 / ")));
    EXPECT_TRUE(texts.contains(QStringLiteral("SOCIETATE NOUA")));
    for (const char* listed : {"Ndi", "Debit valuta", "N2", "707", "99,50", "100,00", "20,00"})
        EXPECT_TRUE(texts.contains(QLatin1String(listed))) << listed;
    EXPECT_FALSE(texts.contains(QStringLiteral("4111")));
    EXPECT_FALSE(texts.contains(QStringLiteral("199,50")));

    EXPECT_EQ(save.defaultText,
              QDir(login.company.folder()).filePath(QStringLiteral("Raport.htm")));
    const QByteArray page = html();
    EXPECT_FALSE(page.contains("earlier listing"));
    EXPECT_TRUE(page.contains("N2") && page.contains("707") && !page.contains("4111"));

    EXPECT_EQ(footers(*form), (QStringList{"199,50", "100,00", "20,00", "0,00"}));
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_TRUE(messages.isEmpty());
}

// With no row selected the listing holds the headings and zero totals.
TEST_F(ListingTest, NoRowSelectedListsHeadingsAndZeroTotals) {
    select({});
    const QStringList texts = list();
    EXPECT_EQ(preview.title, QStringLiteral("R A P O R T - Randuri selectate: 0"));
    EXPECT_TRUE(texts.contains(QStringLiteral("Ndi")));
    EXPECT_FALSE(texts.contains(QStringLiteral("N2")));
    EXPECT_EQ(texts.count(QStringLiteral("0,00")), 4);
    EXPECT_EQ(footers(*form), (QStringList{"199,50", "100,00", "20,00", "0,00"}));
}

// The browser's columns print on landscape pages at a readable size, in bands of columns each
// led by the columns that tell a line apart, every other column in one band; the pages are
// numbered in order.
TEST_F(ListingTest, TheWideListingPrintsOnLandscapeInBandsLedByTheLineKeys) {
    select({0, 1, 2});
    list();
    ASSERT_NE(preview.document, nullptr);
    EXPECT_EQ(preview.document->layout.orientation(), QPageLayout::Landscape);
    const std::vector<platform::report::Page>& pages = preview.document->pages;
    EXPECT_GE(pages.size(), 2u);
    const QStringList keys{"Ndi", "Nr. crt.", "Data document", "Cont"};
    QStringList others;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        QStringList texts;
        double top = -1;
        for (const platform::report::TextItem& text : pages[p].texts) {
            EXPECT_GE(text.style.pointSize, 7 - 1e-9) << text.text.toStdString();
            if (text.text == QLatin1String("Ndi")) top = text.rect.top();
            texts << text.text;
        }
        std::map<double, QString> headings;  // by their left edge
        for (const platform::report::TextItem& text : pages[p].texts)
            if (text.rect.top() == top) headings[text.rect.left()] = text.text;
        QStringList line;
        for (const auto& heading : headings) line << heading.second;
        EXPECT_EQ(line.mid(0, keys.size()), keys);
        others << line.mid(keys.size());
        EXPECT_TRUE(texts.contains(QStringLiteral("Pagina: %1 / %2").arg(p + 1).arg(pages.size())));
        EXPECT_TRUE(texts.contains(QStringLiteral("401")));
    }
    EXPECT_EQ(others.size() + keys.size(), journal::entryColumns().size());
    EXPECT_EQ(others.removeDuplicates(), 0);
}

// A "Raport.htm" that cannot be written ends the listing with the standard report; the window
// and its totals come back all the same.
TEST_F(ListingTest, AnUnwritableReportIsReportedAndTheWindowComesBack) {
    QFile::remove(programFolder.filePath(QStringLiteral("Raport.htm")));
    ASSERT_TRUE(QDir().mkpath(programFolder.filePath(QStringLiteral("Raport.htm/x"))));
    select({1});
    list();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Eroare 75 - ")))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].endsWith(
        QStringLiteral(" in procedura cmdListare_Click din Form frmLinii Linia: 0")));
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_EQ(footers(*form), (QStringList{"199,50", "100,00", "20,00", "0,00"}));
}
