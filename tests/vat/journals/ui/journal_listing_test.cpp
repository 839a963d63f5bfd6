#include <QDir>
#include <QFile>
#include <QPushButton>
#include <algorithm>

#include "JournalWindowFixture.h"
#include "controls/ui/GridPrinting.h"
#include "platform/report/PageModel.h"
#include "support/ListingAnswers.h"
#include "support/ReadOnlyFolder.h"
#include "support/ReportTexts.h"
#include "support/ui/PagePicture.h"

using journalwindowstest::JournalWindowTest;
using vat::ui::FereastraJurnal;

namespace {

// Sixty documents of the user in each work table, enough for two pages, and an earlier listing
// in every file of the folder where the listings are saved.
class JournalListing : public JournalWindowTest {
protected:
    JournalListing() {
        for (const char* table : {"vu_jct_UE", "vu_jvt_UE"})
            db.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                      "FROM n WHERE i < 60) "
                                      "INSERT INTO %1 (UTILIZATOR, DATA, NDP, NUME, TOTAL, COL6) "
                                      "SELECT 'admin', '2026-03-10', 'F' || i, 'ALFA SRL', "
                                      "1234.5, 1000 FROM n")
                           .arg(QLatin1String(table)));
        for (const char* file : {"Jurnal_Cumparari.htm", "Jurnal_Vanzari.htm",
                                 "Jurnal_Cumparari_TVAINC.htm", "Jurnal_Vanzari_TVA_INC.htm"}) {
            QFile earlier(programFolder.filePath(QLatin1String(file)));
            if (earlier.open(QIODevice::WriteOnly)) earlier.write("earlier listing");
        }
    }

    // "Listare" on the window, the page setup cancelled or not, the copy saved as `file`, over an
    // earlier one: the texts of each previewed page, the messages after the preview left in
    // `after`.
    std::vector<QStringList> list(FereastraJurnal& w, const char* file, bool cancelSetup = false) {
        const QString path = programFolder.filePath(QLatin1String(file));
        if (cancelSetup) responder.answerCancel();
        testsupport::answerListing(responder, (QFile::exists(path) ? 4 : 3) - int(cancelSetup),
                                   path);
        w.cmdListare->click();
        const std::vector<platform::DialogRequest> requests = responder.requests();
        responder.clear();
        after.clear();
        for (std::size_t r = 2; r < requests.size(); ++r)
            if (requests[r].kind != platform::DialogRequest::Kind::SaveFile &&
                !requests[r].text.contains(QStringLiteral("Doriti sa il inlocuiti")))
                after << requests[r].text;
        if (requests.size() < 2 || !requests[1].document) {
            ADD_FAILURE() << "no preview";
            for (const platform::DialogRequest& r : requests) after << r.text;
            return {};
        }
        EXPECT_EQ(requests[0].kind, platform::DialogRequest::Kind::PageSetup);
        EXPECT_EQ(requests[1].kind, platform::DialogRequest::Kind::Preview);
        const platform::report::Document& document = *requests[1].document;
        EXPECT_TRUE(testsupport::savePagePicture(document, 0, QStringLiteral("vat_listing_first")));
        EXPECT_TRUE(testsupport::savePagePicture(document, document.pages.size() - 1,
                                                 QStringLiteral("vat_listing_last")));
        std::vector<QStringList> pages;
        for (const platform::report::Page& page : requests[1].document->pages) {
            pages.emplace_back();
            for (const platform::report::TextItem& text : page.texts) pages.back() << text.text;
        }
        return pages;
    }

    QByteArray html(const char* file) const {
        QFile page(programFolder.filePath(QLatin1String(file)));
        return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
    }

    QStringList after;
};

}  // namespace

// Every page (the wide grids print in bands of columns) carries the company and the period
// above, the maker and the page number below and the headings; the totals are printed; the grid is
// written over the journal's HTML file chosen, also after a cancelled page setup.
TEST_F(JournalListing, PrintsEveryPageAndReplacesTheHtmlFile) {
    struct Kind {
        const char* tip;
        bool laIncasare;
        const char* header;
        const char* file;
        const char* caption;  // the grid's, on the first page only
    } kinds[] = {
        {"C", false, "SOCIETATE NOUA - Perioada  01.03.2026 / 31.03.2026", "Jurnal_Cumparari.htm",
         nullptr},
        {"V1", false, "SOCIETATE NOUA - Perioada  01.03.2026 / 31.03.2026", "Jurnal_Vanzari.htm",
         "JURNAL PENTRU VANZARI"},
        {"C1", true, "SOCIETATE NOUA - Perioada  01.03.2026 / 31.03.2026",
         "Jurnal_Cumparari_TVAINC.htm", "JURNAL DE CUMPARARI PENTRU TVA LA INCASARE"},
        {"V1", true, "SOCIETATE NOUA - Perioada 01.03.2026 / 31.03.2026",
         "Jurnal_Vanzari_TVA_INC.htm", "JURNAL DE VANZARI PENTRU TVA LA INCASARE"},
    };
    const auto cuTitlu = [](const QStringList& texts, const char* caption) {
        return std::any_of(texts.begin(), texts.end(), [caption](const QString& t) {
            return caption && t.trimmed() == QLatin1String(caption);
        });
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(std::string(kind.tip) + (kind.laIncasare ? " la incasare" : ""));
        FereastraJurnal* w = show(QString::fromLatin1(kind.tip), kind.laIncasare);
        ASSERT_TRUE(w);
        for (const bool cancelled : {false, true}) {
            if (cancelled) QFile::remove(programFolder.filePath(QLatin1String(kind.file)));
            const std::vector<QStringList> pages = list(*w, kind.file, cancelled);
            ASSERT_GE(pages.size(), 2u);
            for (std::size_t p = 0; p < pages.size(); ++p) {
                SCOPED_TRACE(p);
                EXPECT_TRUE(pages[p].contains(QLatin1String(kind.header)));
                EXPECT_TRUE(pages[p].contains(QStringLiteral("Editat de Tavelo Dureska")));
                EXPECT_TRUE(pages[p].contains(
                    QStringLiteral("Pagina: %1 / %2").arg(p + 1).arg(pages.size())));
                EXPECT_TRUE(pages[p].contains(QStringLiteral("Nr. Crt")));
                EXPECT_EQ(cuTitlu(pages[p], kind.caption), p == 0 && kind.caption);
            }
            // The grand totals once, after the last row, labelled.
            EXPECT_EQ(std::count_if(pages.begin(), pages.end(),
                                    [](const QStringList& texts) {
                                        return texts.contains(QStringLiteral("74.070,00"));
                                    }),
                      1);
            EXPECT_TRUE(pages.back().contains(QStringLiteral("TOTAL")) ||
                        pages.back().contains(QStringLiteral("Total")));
            const QByteArray page = html(kind.file);
            EXPECT_FALSE(page.contains("earlier listing"));
            EXPECT_TRUE(page.contains("F60") && page.contains("74.070,00"));
            EXPECT_TRUE(
                page.contains("<p><b>SOCIETATE NOUA</b></p>\n<p><b>01.03.2026 / "
                              "31.03.2026</b></p>"));
            EXPECT_TRUE(after.isEmpty());
        }
    }
}

// An empty journal lists its headings only.
TEST_F(JournalListing, AnEmptyJournalListsItsHeadings) {
    db.execute(QStringLiteral("DELETE FROM vu_jvt_UE"));
    FereastraJurnal* w = show(QStringLiteral("V"));
    ASSERT_TRUE(w);
    const std::vector<QStringList> pages = list(*w, "Jurnal_Vanzari.htm");
    ASSERT_FALSE(pages.empty());
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Nr. Crt")));
    for (const QStringList& texts : pages) EXPECT_FALSE(texts.contains(QStringLiteral("ALFA SRL")));
    const QByteArray page = html("Jurnal_Vanzari.htm");
    EXPECT_TRUE(page.contains("Nr. Crt") && !page.contains("ALFA SRL"));
    EXPECT_TRUE(controls::gridSnapshot(*w->grila, false).rows.empty());
}

// The copy goes where the user chooses: the save dialog proposes the journal's file in the
// databases folder, and an earlier copy chosen stays unless the user agrees to replace it.
TEST_F(JournalListing, TheCopyIsSavedWhereTheUserChooses) {
    FereastraJurnal* w = show(QStringLiteral("C"));
    ASSERT_TRUE(w);
    const QString path = programFolder.filePath(QStringLiteral("Jurnal_Cumparari.htm"));
    testsupport::answerListing(responder, 4, path, platform::kAnswerNo);
    w->cmdListare->click();
    ASSERT_EQ(responder.requests().size(), 4u);
    const platform::DialogRequest& save = responder.requests()[2];
    EXPECT_EQ(save.kind, platform::DialogRequest::Kind::SaveFile);
    EXPECT_EQ(save.defaultText,
              QDir(login.company.folder()).filePath(QStringLiteral("Jurnal_Cumparari.htm")));
    EXPECT_EQ(responder.requests()[3].text,
              QStringLiteral("Fisierul ") + QDir::toNativeSeparators(path) +
                  QStringLiteral(" exista deja ! Doriti sa il inlocuiti ?"));
    EXPECT_EQ(html("Jurnal_Cumparari.htm"), QByteArray("earlier listing"));
    EXPECT_FALSE(QFile::exists(save.defaultText));
}

// A folder that cannot be written is reported and keeps the earlier file.
TEST_F(JournalListing, AReadOnlyProgramFolderIsReported) {
    FereastraJurnal* w = show(QStringLiteral("C"));
    ASSERT_TRUE(w);
    {
        const testsupport::ReadOnlyFolder readOnly(programFolder.path());
        list(*w, "Jurnal_Cumparari.htm");
    }
    ASSERT_EQ(after.size(), 1);
    EXPECT_TRUE(
        after[0].contains(QStringLiteral("in procedura cmdListare_Click din Form "
                                         "frmRapJCOMTVA")))
        << after[0].toStdString();
    EXPECT_EQ(html("Jurnal_Cumparari.htm"), QByteArray("earlier listing"));
}

// A company name that cannot be read is reported and leaves the header with the period.
TEST_F(JournalListing, AnUnreadableCompanyNameLeavesThePeriod) {
    db.execute(QStringLiteral("UPDATE Vu_Info SET DENUMIRE = NULL"));
    FereastraJurnal* w = show(QStringLiteral("C"));
    ASSERT_TRUE(w);
    w->cmdListare->click();
    ASSERT_FALSE(responder.requests().empty());
    EXPECT_TRUE(responder.requests()[0].text.contains(QStringLiteral("GetNumeFirma")));
    const platform::report::Document* preview = testsupport::lastPreview(responder);
    ASSERT_TRUE(preview);
    QStringList texts;
    for (const platform::report::TextItem& text : preview->pages.at(0).texts) texts << text.text;
    EXPECT_TRUE(texts.contains(QStringLiteral(" - Perioada  01.03.2026 / 31.03.2026")));
}
