/*
 * Lays out small reports built in code and checks where bands, texts, lines and frames land on the
 * pages. A test fills a ReportDefinition with bands and controls, pairs it with ReportData over
 * rows of a temporary database, and passes both to generate, where field names are resolved and
 * format hooks run; paginate then turns the result into a Document of pages. The items of a page
 * carry the band and control they come from, and the helpers find them by that source. Design
 * measures are twentieths of a point, while page positions are points from the sheet's corner.
 */
#include <gtest/gtest.h>

#include <QPageSize>
#include <QTemporaryDir>
#include <tuple>

#include "db_TestFile.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Format.h"
#include "platform/report/Painter.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportStream.h"
#include "support/PdfPages.h"

using namespace platform;
using namespace platform::report;

namespace {

// The margins are 36 points, the unit a QPageLayout takes by default. Upright, the sheet is 595 by
// 842 points and leaves 523 by 770 inside them; on its side it leaves 523 in height. The page
// counts and positions expected below rest on these figures.
QPageLayout a4(QPageLayout::Orientation orientation = QPageLayout::Portrait) {
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(36, 36, 36, 36));
}

// Each test gets its own fixture object and so its own database, which is why two tests can both
// create a table v with different columns. The database outlives the recordsets in the test's
// body.
class ReportEngine : public ::testing::Test {
protected:
    void execute(const QString& sql) { file_.db().execute(sql); }
    std::shared_ptr<db::Recordset> rows(const QString& sql) {
        return std::make_shared<db::Recordset>(db::Recordset::open(file_.db(), sql));
    }
    // Lines of (JURNAL, NDI, CONT, SUMA): journals A and B, notes 1 to `notes` each, three
    // lines a note.
    std::shared_ptr<db::Recordset> journalLines(int notes, int fromNote = 1, int toNote = 1000) {
        // Row i, from 0, gives note i / 3 + 1 and account 401 + i % 3, so note numbers run on from
        // journal A into B: with notes = 10, A holds 1 to 10 and B 11 to 20, 60 rows in all. The
        // range is applied outside the numbering, so a note keeps its number and amounts in any
        // part.
        return rows(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < "
                "%1) SELECT * FROM (SELECT CASE WHEN i < %2 THEN 'A' ELSE 'B' END AS "
                "JURNAL, i / 3 + 1 AS NDI, 401 + i % 3 AS CONT, (i + 1) * 10.5 AS SUMA FROM "
                "n ORDER BY i) WHERE NDI BETWEEN %3 AND %4")
                .arg(notes * 6 - 1)
                .arg(notes * 3)
                .arg(fromNote)
                .arg(toNote));
    }

private:
    dbtest::TempDb file_;
};

// The names of the bands on a page, top to bottom, each run of one band named once.
QStringList bandsDown(const Page& page) {
    std::vector<const TextItem*> texts;
    for (const TextItem& text : page.texts) texts.push_back(&text);
    std::stable_sort(texts.begin(), texts.end(), [](const TextItem* a, const TextItem* b) {
        return a->rect.top() < b->rect.top();
    });
    QStringList bands;
    for (const TextItem* text : texts)
        if (bands.isEmpty() || bands.back() != text->source.band) bands << text->source.band;
    return bands;
}

// The band occurrences on a page, top to bottom, by the tops of their texts.
std::vector<std::pair<QString, double>> occurrencesDown(const Page& page) {
    std::vector<std::pair<QString, double>> found;
    for (const TextItem& text : page.texts) {
        // An occurrence is known by its band name and the exact top of a text, so a band whose
        // texts stand at different heights would be counted more than once. In noteListing every
        // control has top 0, which gives one entry an occurrence.
        const std::pair<QString, double> occurrence{text.source.band, text.rect.top()};
        if (std::find(found.begin(), found.end(), occurrence) == found.end())
            found.push_back(occurrence);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    return found;
}

// Texts of one control, page by page and in the order each page holds them. A control that printed
// nothing, being hidden or Null, adds no entry, so the size of the list counts what was really
// printed.
QStringList textsOf(const Document& document, const QString& control) {
    QStringList found;
    for (const Page& page : document.pages)
        for (const TextItem& text : page.texts)
            if (text.source.control == control) found << text.text;
    return found;
}

// The first text of a control on a page. The result refers into the page, which must outlive it; a
// missing control throws its name, which fails the test.
const TextItem& textOf(const Page& page, const QString& control) {
    for (const TextItem& text : page.texts)
        if (text.source.control == control) return text;
    throw std::runtime_error(control.toStdString());
}

// A note listing: report header, page header and footer, a group per note and its lines, a
// report footer with the total.
ReportDefinition noteListing() {
    ReportDefinition report;
    report.reportHeader().name = QStringLiteral("Section4");
    report.reportHeader().height = 1000;
    // After its name and its text or field, a control takes left, top, width and height; a sum
    // takes one number more before them.
    report.reportHeader().addLabel(QStringLiteral("lblTitlu"), QStringLiteral("JURNAL"), 0, 0, 4000,
                                   450);
    report.pageHeader().name = QStringLiteral("Section2");
    report.pageHeader().height = 300;
    report.pageHeader().addLabel(QStringLiteral("lblCont"), QStringLiteral("Cont"), 0, 0, 1000,
                                 250);
    Band& header =
        report.addGroup(QStringLiteral("Section6"), 300, QStringLiteral("Section7"), 300);
    header.addField(QStringLiteral("txtNota"), QStringLiteral("NDI"), 0, 0, 1000, 250);
    report.detail().name = QStringLiteral("Section1");
    report.detail().height = 400;
    report.detail().addField(QStringLiteral("txtCont"), QStringLiteral("CONT"), 0, 0, 1000, 250);
    Control& amount = report.detail().addField(QStringLiteral("txtSuma"), QStringLiteral("SUMA"),
                                               2000, 0, 1500, 250);
    // The mask is written with a comma for thousands and a point for decimals, yet prints them the
    // Romanian way: 19215 gives 19.215,00.
    amount.mask = QStringLiteral("###,##0.00");
    amount.alignment = Qt::AlignRight;
    Band& footer = report.groupFooter(0);
    footer.addLabel(QStringLiteral("lblTotNota"), QStringLiteral("Total Nota"), 0, 0, 1000, 250);
    footer.addSum(QStringLiteral("txtTotNota"), QStringLiteral("SUMA"), 1, 2000, 0, 1500, 250)
        .mask = QStringLiteral("###,##0.00");
    report.pageFooter().name = QStringLiteral("Section3");
    report.pageFooter().height = 300;
    // %p prints the page's number and %P the count of pages, which is known only when the last
    // page is laid out.
    report.pageFooter().addLabel(QStringLiteral("lblPag"), QStringLiteral("Pagina: %p/%P"), 8000, 0,
                                 1500, 250);
    report.reportFooter().name = QStringLiteral("Section5");
    report.reportFooter().height = 300;
    report.reportFooter().addLabel(QStringLiteral("lblTotal"), QStringLiteral("TOTAL JURNAL"), 0, 0,
                                   1500, 250);
    report.reportFooter()
        .addSum(QStringLiteral("FuncSuma"), QStringLiteral("SUMA"), 1, 2000, 0, 1500, 250)
        .mask = QStringLiteral("###,##0.00");
    return report;
}

}  // namespace

TEST_F(ReportEngine, PrintsTheBandsInOrderOverThreePagesWithTheirNumbers) {
    ReportDefinition report = noteListing();
    // 20 notes of 3 lines of 20 points, each note with a header and a footer of 15: 1815
    // points, on bodies of 690 points (page 1) and 740.
    const ReportData data(journalLines(10), {{QStringLiteral("JURNAL"), QStringLiteral("NDI")}});
    const Document document = generate(report, data)->paginate(a4());
    ASSERT_EQ(document.pages.size(), 3u);
    EXPECT_EQ(bandsDown(document.pages[0]).mid(0, 4),
              (QStringList{"Section4", "Section2", "Section6", "Section1"}));
    for (std::size_t i = 0; i < 3; ++i) {
        const QStringList bands = bandsDown(document.pages[i]);
        EXPECT_EQ(bands.front(), i == 0 ? "Section4" : "Section2") << i;
        EXPECT_EQ(bands.back(), "Section3") << i;
        EXPECT_EQ(bands.contains("Section4"), i == 0) << i;
        EXPECT_EQ(bands.contains("Section5"), i == 2) << i;
        EXPECT_EQ(textOf(document.pages[i], "lblPag").text,
                  QStringLiteral("Pagina: %1/3").arg(i + 1));
    }
    // Every note: its header, its three lines, its total, in the rows' order.
    QStringList body;
    // Tops start again on each page, so occurrences are taken page by page. With the page's own
    // bands left out, a page break leaves no trace in the list.
    for (const Page& page : document.pages)
        for (const auto& [band, top] : occurrencesDown(page))
            if (band != "Section4" && band != "Section2" && band != "Section3") body << band;
    QStringList expected;
    for (int note = 0; note < 20; ++note)
        expected << "Section6"
                 << "Section1"
                 << "Section1"
                 << "Section1"
                 << "Section7";
    expected << "Section5";
    EXPECT_EQ(body, expected);
    EXPECT_EQ(textsOf(document, "txtTotNota").size(), 20);
    EXPECT_EQ(textsOf(document, "txtCont").size(), 60);
    EXPECT_EQ(textsOf(document, "txtNota").mid(0, 3), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(textsOf(document, "txtTotNota").front(), "63,00");         // 10,5 + 21 + 31,5
    EXPECT_EQ(textsOf(document, "FuncSuma"), QStringList{"19.215,00"});  // 10,5 * (1 + ... + 60)
}

// Read in parts of whole notes, the report is laid out page by page as generated whole; the
// page count shows once the last part is read, and the grand total counts every part.
TEST_F(ReportEngine, AStreamReadInPartsLaysOutThePagesOfTheWholeReport) {
    const QStringList keys{QStringLiteral("JURNAL"), QStringLiteral("NDI")};
    ReportDefinition whole = noteListing();
    const Document expected = generate(whole, ReportData(journalLines(10), {keys}))->paginate(a4());
    const auto pageTexts = [](const Page& page) {
        QStringList texts;
        for (const TextItem& text : page.texts)
            texts << text.source.control + QLatin1Char('=') + text.text +
                         QStringLiteral("@%1,%2").arg(text.rect.left()).arg(text.rect.top());
        return texts;
    };
    for (const int notesPerPart : {1, 3, 20}) {
        SCOPED_TRACE(notesPerPart);
        // The first part goes to the constructor, so the reader starts with the note after it.
        // With three notes a part it reads 4 to 6 and so on up to 19 to 21, which holds only 19
        // and 20; with 20 a part its first call already ends the data.
        int next = 1 + notesPerPart;
        ReportStream stream(
            noteListing(), ReportData(journalLines(10, 1, notesPerPart), {keys}),
            [&]() -> std::optional<ReportData> {
                if (next > 20) return std::nullopt;
                ReportData part(journalLines(10, next, next + notesPerPart - 1), {keys});
                next += notesPerPart;
                return part;
            },
            a4());
        std::size_t finished = 0;
        // While layOutMore returns true the report is unfinished: pages may be added but none
        // taken away, and the page count in the footer is still blank, so page 1 reads "Pagina:
        // 1/".
        while (stream.layOutMore()) {
            const std::vector<Page>& pages = stream.document().pages;
            ASSERT_GE(pages.size(), finished);
            finished = pages.size();
            if (!pages.empty()) {
                EXPECT_EQ(textOf(pages.front(), "lblPag").text, "Pagina: 1/");
            }
        }
        EXPECT_FALSE(stream.layOutMore());
        ASSERT_EQ(stream.document().pages.size(), expected.pages.size());
        for (std::size_t i = 0; i < expected.pages.size(); ++i)
            EXPECT_EQ(pageTexts(stream.document().pages[i]), pageTexts(expected.pages[i])) << i;
        EXPECT_EQ(textsOf(stream.document(), "FuncSuma"), QStringList{"19.215,00"});
    }
}

TEST_F(ReportEngine, RunsEachHookOnceAnOccurrenceInReportOrderAndNeverOnRepagination) {
    ReportDefinition report = noteListing();
    // A hidden label of no size, used as a variable: what a hook writes into a control reached
    // through band.report() lasts for the bands that follow, unlike a change made through
    // band.control, which holds for one occurrence.
    report.reportFooter()
        .addLabel(QStringLiteral("lblStare"), QStringLiteral("0"), 0, 0, 0, 0)
        .visible = false;
    QStringList log;
    // Returns a hook that logs the band's name and the current row's note. The name is copied into
    // the hook, which runs after this call has returned. Bands outside the rows find NDI empty and
    // log their name alone.
    const auto logged = [&log](const QString& name) {
        return [&log, name](BandFormat& band) {
            log << name + (band.value(QStringLiteral("NDI")).isEmpty()
                               ? QString()
                               : QLatin1Char(' ') + band.value(QStringLiteral("NDI")).toText());
        };
    };
    for (Band* band : {&report.reportHeader(), &report.pageHeader(), &report.pageFooter(),
                       &report.reportFooter()})
        band->onFormat = logged(band->name);
    // The note's header starts a running sum kept in a hidden label of the report footer.
    report.groupHeader(0).onFormat = [&](BandFormat& band) {
        logged(QStringLiteral("H"))(band);
        band.report().control(QStringLiteral("Section5"), QStringLiteral("lblStare")).caption =
            QStringLiteral("0");
    };
    // Lines on 403 are left out, the account of lines on 402 is hidden, amounts run on.
    report.detail().onFormat = [&](BandFormat& band) {
        logged(QStringLiteral("D"))(band);
        const int account = band.value(QStringLiteral("CONT")).toInt();
        // Leaving here skips the addition as well: note 1 shows 10,50 and then 10,5 + 21 = 31,50,
        // and its 31,5 on account 403 enters no running sum.
        if (account == 403) return band.hide();
        if (account == 402) band.control(QStringLiteral("txtCont")).visible = false;
        Control& state =
            band.report().control(QStringLiteral("Section5"), QStringLiteral("lblStare"));
        // The label holds the sum as text, and QString::number writes six significant digits. That
        // is enough here, as the largest sum is 609 + 619,5 = 1228,5 in note 20.
        const double running = state.caption.toDouble() + band.number(QStringLiteral("SUMA"));
        state.caption = QString::number(running);
        band.setText(QStringLiteral("txtSuma"), Format(running, QStringLiteral("###,##0.00")));
    };
    // Counts the note footers as they are formatted. The report footer comes after them and prints
    // the last caption; a second run of the hooks would carry the count past 20.
    int notes = 0;
    report.groupFooter(0).onFormat = [&](BandFormat& band) {
        logged(QStringLiteral("F"))(band);
        band.report().control(QStringLiteral("Section5"), QStringLiteral("lblTotal")).caption =
            QStringLiteral("TOTAL %1 NOTE").arg(++notes);
    };
    const ReportData data(journalLines(10), {{QStringLiteral("JURNAL"), QStringLiteral("NDI")}});
    const auto generated = generate(report, data);

    // The hooks of page header and page footer run once each, before the first note, whatever the
    // number of pages. Lines on 403 are logged too, because it is their hook that hides them.
    QStringList expected{"Section4", "Section2", "Section3"};
    for (int note = 1; note <= 20; ++note)
        expected << QStringLiteral("H %1").arg(note) << QStringLiteral("D %1").arg(note)
                 << QStringLiteral("D %1").arg(note) << QStringLiteral("D %1").arg(note)
                 << QStringLiteral("F %1").arg(note);
    expected << "Section5";
    EXPECT_EQ(log, expected);

    const Document portrait = generated->paginate(a4());
    const Document landscape = generated->paginate(a4(QPageLayout::Landscape));
    EXPECT_EQ(log, expected);
    // Without its line on 403 a note takes 15 + 2 * 20 + 15 = 70 points, and upright two pages
    // hold all 20. On its side page 1 has 443 points for six notes, and the next two have 493 each
    // for seven notes; the 3 points left on page 3 send the report footer of 15 alone to page 4.
    EXPECT_EQ(portrait.pages.size(), 2u);
    EXPECT_EQ(landscape.pages.size(), 4u);
    for (const Document* document : {&portrait, &landscape}) {
        EXPECT_EQ(textsOf(*document, "txtSuma").mid(0, 4),
                  (QStringList{"10,50", "31,50", "42,00", "94,50"}));
        EXPECT_EQ(textsOf(*document, "txtCont").mid(0, 2), (QStringList{"401", "401"}));
        EXPECT_EQ(textsOf(*document, "txtSuma").size(), 40);
        EXPECT_EQ(textsOf(*document, "lblTotal"), QStringList{"TOTAL 20 NOTE"});
    }
}

TEST_F(ReportEngine, SumsEveryGroupOfThreeLevelsAndTheReport) {
    // Journal, note and account groups over the lines; a Null amount counts 0; keys are equal
    // without regard to letter case.
    const auto lines = rows(QStringLiteral(
        "SELECT column1 AS J, column2 AS N, column3 AS C, column4 AS S FROM (VALUES "
        "('A', 1, '401', 10), ('a', 1, '401', 20), ('A', 1, '402', 5), ('A', 2, '401', 1), "
        "('B', 3, '5121', 100), ('B', 3, '5121', NULL))"));
    // Three inner lists of one column each make three group levels, outermost first. The single
    // list of two columns used with noteListing makes one level that changes with either column.
    const ReportData data(lines,
                          {{QStringLiteral("J")}, {QStringLiteral("N")}, {QStringLiteral("C")}});
    ReportDefinition report;
    const QString keys[] = {QStringLiteral("J"), QStringLiteral("N"), QStringLiteral("C")};
    for (int level = 0; level < 3; ++level) {
        report
            .addGroup(QStringLiteral("GH%1").arg(level), 200, QStringLiteral("GF%1").arg(level),
                      200)
            .addField(QStringLiteral("txtKey%1").arg(level), keys[level], 0, 0, 1000, 200);
        // The 3 is the number of groups above the lines that hold the amounts. It is the same for
        // every sum here, and the footer decides which lines are added.
        report.groupFooter(level)
            .addSum(QStringLiteral("txtSum%1").arg(level), QStringLiteral("S"), 3, 2000, 0, 1500,
                    200)
            .mask = QStringLiteral("###,##0.00");
    }
    report.detail().height = 200;
    report.detail().addField(QStringLiteral("txtS"), QStringLiteral("S"), 2000, 0, 1500, 200);
    report.reportFooter().addSum(QStringLiteral("FuncTotal"), QStringLiteral("S"), 3, 2000, 0, 1500,
                                 200);
    const Document document = generate(report, data)->paginate(a4());
    // The second row's 'a' opens no journal of its own, and the accounts begin anew under note 2,
    // so 401 is listed twice.
    EXPECT_EQ(textsOf(document, "txtKey0"), (QStringList{"A", "B"}));
    EXPECT_EQ(textsOf(document, "txtKey1"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(textsOf(document, "txtKey2"), (QStringList{"401", "402", "401", "5121"}));
    // The 10 and 20 on account 401 make 30; with the 5 on 402 note 1 has 35, and with the 1 of
    // note 2 journal A has 36. Journal B adds 100 for a total of 136, printed without decimals as
    // that sum has no mask.
    EXPECT_EQ(textsOf(document, "txtSum2"), (QStringList{"30,00", "5,00", "1,00", "100,00"}));
    EXPECT_EQ(textsOf(document, "txtSum1"), (QStringList{"35,00", "1,00", "100,00"}));
    EXPECT_EQ(textsOf(document, "txtSum0"), (QStringList{"36,00", "100,00"}));
    EXPECT_EQ(textsOf(document, "FuncTotal"), QStringList{"136"});
    EXPECT_EQ(textsOf(document, "txtS").size(), 5);  // the Null amount shows nothing
}

TEST_F(ReportEngine, RelatesChildRowsToTheirParentOnTwoKeys) {
    const auto notes = rows(QStringLiteral(
        "SELECT column1 AS J, column2 AS N, column3 AS TITLU FROM (VALUES "
        "('A', 1, 'unu'), ('B', 1, 'doi'), ('A', NULL, 'fara nota'), ('A', 2, 'fara linii'))"));
    const auto lines =
        rows(QStringLiteral("SELECT column1 AS J, column2 AS N, column3 AS S FROM (VALUES "
                            "('b', 1, 7), ('A', 1, 1), ('A', NULL, 99), ('A', 1, 2))"));
    ReportData data(notes);
    // Column names match without regard to letter case, and so do the key values: the line with
    // 'b' belongs to 'B'. A Null key matches nothing, not even another Null, so the 99 is counted
    // nowhere.
    data.relate(lines, {QStringLiteral("J"), QStringLiteral("N")},
                {QStringLiteral("j"), QStringLiteral("n")});
    ReportDefinition report;
    report.addGroup(QStringLiteral("Note"), 200, QStringLiteral("Total"), 200)
        .addField(QStringLiteral("txtTitlu"), QStringLiteral("TITLU"), 0, 0, 2000, 200);
    report.groupFooter(0).addSum(QStringLiteral("txtTotal"), QStringLiteral("S"), 1, 0, 0, 1000,
                                 200);
    // A detail field that only the level above holds reads the parent's row.
    report.detail().addField(QStringLiteral("txtNota"), QStringLiteral("titlu"), 0, 0, 2000, 200);
    report.detail().addField(QStringLiteral("txtS"), QStringLiteral("S"), 2000, 0, 1000, 200);
    const Document document = generate(report, data)->paginate(a4());
    // Totals follow the order of the notes, not of the lines: 1 + 2 for the first, 7 for the
    // second. The notes without lines still print their footer, with 0.
    EXPECT_EQ(textsOf(document, "txtTotal"), (QStringList{"3", "7", "0", "0"}));
    EXPECT_EQ(textsOf(document, "txtS"), (QStringList{"1", "2", "7"}));
    EXPECT_EQ(textsOf(document, "txtNota"), (QStringList{"unu", "unu", "doi"}));

    report.detail().addField(QStringLiteral("txtLipsa"), QStringLiteral("NUEXISTA"), 0, 0, 1000,
                             200);
    try {
        generate(report, data);
        ADD_FAILURE() << "an unknown field was generated";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 3265);
    }
}

TEST_F(ReportEngine, AGrowingTextMovesDownWhatLiesBelowItAndTheBandGrows) {
    const auto lines = rows(QStringLiteral(
        "SELECT column1 AS EXPL, column2 AS DOC FROM (VALUES ('scurt', 'D1'), "
        "('o explicatie lunga care nu incape pe un singur rand', 'D2'), ('x', 'D3'))"));
    ReportDefinition report;
    Band& detail = report.detail();
    detail.name = QStringLiteral("Section1");
    detail.height = 500;  // 25 points
    // In points, the growing text is 60 wide and 12 high, txtDoc starts at 13, just below it, and
    // txtAlaturi stands beside it, 75 from the left. LDB lies along the band's foot at 25 and LDV
    // runs its full height.
    Control& text =
        detail.addField(QStringLiteral("txtExplicatie"), QStringLiteral("EXPL"), 0, 0, 1200, 240);
    text.canGrow = true;
    detail.addField(QStringLiteral("txtDoc"), QStringLiteral("DOC"), 0, 260, 1200, 200);
    detail.addField(QStringLiteral("txtAlaturi"), QStringLiteral("DOC"), 1500, 0, 1000, 200);
    detail.addLine(QStringLiteral("LDB"), 0, 500, 3000, 0);
    detail.addLine(QStringLiteral("LDV"), 1400, 0, 0, 500);
    report.setFontSize(10, {QStringLiteral("txtExplicatie"), QStringLiteral("txtDoc")});
    try {
        report.setFontSize(10, {QStringLiteral("txtNimic")});
        ADD_FAILURE() << "an unknown control took a size";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 3265);
    }
    // The page is copied out of the document, which is a temporary and gone after this statement;
    // the pointers collected below point into the copy.
    const Page page = generate(report, ReportData(lines))->paginate(a4()).pages.at(0);

    std::vector<const TextItem*> explanation, document, beside;
    for (const TextItem& item : page.texts) {
        if (item.source.control == "txtExplicatie") explanation.push_back(&item);
        if (item.source.control == "txtDoc") document.push_back(&item);
        if (item.source.control == "txtAlaturi") beside.push_back(&item);
    }
    ASSERT_EQ(document.size(), 3u);
    const double line = 12;  // 10 points
    // The first and third rows take one line each, so the rest belong to the second. Their number
    // depends on the font's widths, so positions are derived from the count found.
    const int wrapped = static_cast<int>(explanation.size()) - 2;
    ASSERT_GE(wrapped, 3);
    QString joined;
    // The second band lies between the tops of the first and third txtAlaturi. Joined without a
    // separator its lines give the whole text, so the blanks at the breaks are kept.
    for (const TextItem* item : explanation)
        if (item->rect.top() > beside[0]->rect.top() && item->rect.top() < beside[2]->rect.top())
            joined += item->text;
    EXPECT_EQ(joined, "o explicatie lunga care nu incape pe un singur rand");
    // The first band as designed; the second moved down by what its text grew; the third
    // after it; the control beside the text stays.
    const double first = beside[0]->rect.top();
    // One line is already in the designed height of 12. With four lines, for example, the text
    // grows by 36, which puts the second txtDoc 25 + 13 + 36 = 74 points below the first band's
    // top and the third band 86 below it.
    const double grown = wrapped * line - 12;
    EXPECT_DOUBLE_EQ(document[0]->rect.top(), first + 13);
    EXPECT_DOUBLE_EQ(beside[1]->rect.top(), first + 25);
    EXPECT_DOUBLE_EQ(document[1]->rect.top(), first + 25 + 13 + grown);
    EXPECT_DOUBLE_EQ(beside[2]->rect.top(), first + 25 + 25 + grown);
    std::vector<QLineF> rules, columns;
    for (const LineItem& item : page.lines)
        (item.source.control == "LDB" ? rules : columns).push_back(item.line);
    ASSERT_EQ(rules.size(), 3u);
    // The rule at the band's foot moves down whole, while the vertical line keeps its upper end at
    // the band's top and is stretched to the new foot.
    EXPECT_DOUBLE_EQ(rules[1].y1(), first + 50 + grown);
    EXPECT_DOUBLE_EQ(columns[1].y1(), first + 25);
    EXPECT_DOUBLE_EQ(columns[1].y2(), first + 50 + grown);
}

TEST_F(ReportEngine, ACollapsedRowTakesNoSpace) {
    const auto accounts = rows(QStringLiteral("SELECT '401' AS CONT, 10 AS DEBITCUMULI"));
    for (const bool collapsed : {false, true}) {
        ReportDefinition report;
        Band& header = report.addGroup(QStringLiteral("Section_Header_ContCumuli"), 600,
                                       QStringLiteral("Section_Footer_ContCumuli"), 0);
        header.addField(QStringLiteral("txtContAntet"), QStringLiteral("CONT"), 0, 0, 1000, 300);
        header.addLine(QStringLiteral("LCumUp1"), 0, 300, 5000, 0);
        header.addLabel(QStringLiteral("lblCumuli"), QStringLiteral("Cumuli Anteriori "), 0, 300,
                        1500, 300);
        header.addField(QStringLiteral("txtDebitCumuli"), QStringLiteral("DEBITCUMULI"), 2000, 300,
                        1000, 300);
        header.addLine(QStringLiteral("LCumV1"), 0, 300, 0, 300);
        header.addLine(QStringLiteral("LCumB1"), 0, 600, 5000, 0);
        report.detail().addLabel(QStringLiteral("lblLinie"), QStringLiteral("linie"), 0, 0, 1000,
                                 300);
        report.detail().height = 300;
        if (collapsed) {
            // Besides being hidden, the controls of the second row get height 0, and the bottom
            // line is moved up to 15 points, so that no control reaches below the height the band
            // is given last.
            for (const char* name : {"lblCumuli", "txtDebitCumuli"}) {
                header.control(QLatin1String(name)).visible = false;
                header.control(QLatin1String(name)).height = 0;
            }
            header.control(QStringLiteral("LCumV1")).height = 0;
            Control& bottom = header.control(QStringLiteral("LCumB1"));
            bottom.top = 300;
            bottom.visible = false;
            header.height = header.control(QStringLiteral("txtContAntet")).height;
        }
        const Page page = generate(report, ReportData(accounts, {{QStringLiteral("CONT")}}))
                              ->paginate(a4())
                              .pages.at(0);
        // The detail follows the header at once and both texts have top 0 in their bands, so the
        // distance is the header's height: 600 / 20 = 30 points, or 15 without the second row.
        EXPECT_DOUBLE_EQ(
            textOf(page, "lblLinie").rect.top() - textOf(page, "txtContAntet").rect.top(),
            collapsed ? 15 : 30);
        EXPECT_EQ(page.texts.size(), collapsed ? 2u : 4u);
    }
}

TEST_F(ReportEngine, FormatsValuesThroughTheirMasks) {
    execute(QStringLiteral("CREATE TABLE v (N REAL, D DATE)"));
    // The Nulls stand in the last rows of both columns. N prints two texts and D one, and the
    // blanks added to make three fall on the right rows only because of this order.
    execute(
        QStringLiteral("INSERT INTO v VALUES (1234.5, '2024-03-05'), (-0.75, NULL), (NULL, NULL)"));
    // Both ways of writing the separators print 1.234,50. In a date mask mm is the month just like
    // MM, even alone, and the slash prints as a point.
    const struct {
        const char* field;
        const char* mask;
        QStringList shown;
    } cases[] = {
        {"N", "###,##0.00", {"1.234,50", "-0,75", ""}},
        {"N", "#.##0,00", {"1.234,50", "-0,75", ""}},
        {"D", "dd/MM/yyyy", {"05.03.2024", "", ""}},
        {"D", "dd/mm/yyyy", {"05.03.2024", "", ""}},
        {"D", "dd", {"05", "", ""}},
        {"D", "mm", {"03", "", ""}},
        {"D", "yyyy", {"2024", "", ""}},
    };
    for (const auto& c : cases) {
        ReportDefinition report;
        report.detail().height = 300;
        Control& field = report.detail().addField(QStringLiteral("txt"), QLatin1String(c.field), 0,
                                                  0, 2000, 300);
        field.mask = QLatin1String(c.mask);
        const auto values = rows(QStringLiteral("SELECT * FROM v ORDER BY rowid"));
        const Document document = generate(report, ReportData(values))->paginate(a4());
        QStringList printed = textsOf(document, "txt");
        while (printed.size() < 3) printed << QString();  // a Null prints no text, the last rows
        EXPECT_EQ(printed, c.shown) << c.mask;
    }
}

// Masks and fields are read once and kept per control: each control keeps its own, and a hook's
// change for one occurrence shows in that occurrence alone.
TEST_F(ReportEngine, EachControlKeepsItsOwnMaskAndFieldAndAHookChangesThemForOneOccurrence) {
    execute(QStringLiteral("CREATE TABLE v (N REAL, M REAL)"));
    execute(QStringLiteral("INSERT INTO v VALUES (1234.5, 2), (7, 3), (8, 4)"));
    ReportDefinition report;
    report.detail().height = 300;
    report.detail().addField(QStringLiteral("txtA"), QStringLiteral("N"), 0, 0, 2000, 300).mask =
        QStringLiteral("###,##0.00");
    report.detail().addField(QStringLiteral("txtB"), QStringLiteral("M"), 3000, 0, 2000, 300).mask =
        QStringLiteral("0.0");
    report.detail().onFormat = [](BandFormat& band) {
        if (band.number(QStringLiteral("N")) != 7) return;
        // Mask and field are read after the hook has run: txtB prints the 7 of N through its own
        // mask as 7,0. The third row is back to the design, with 8,00 and the 4,0 of M.
        band.control(QStringLiteral("txtA")).mask = QStringLiteral("0");
        band.control(QStringLiteral("txtB")).field = QStringLiteral("N");
    };
    const Document document =
        generate(report, ReportData(rows(QStringLiteral("SELECT * FROM v ORDER BY rowid"))))
            ->paginate(a4());
    EXPECT_EQ(textsOf(document, "txtA"), QStringList({"1.234,50", "7", "8,00"}));
    EXPECT_EQ(textsOf(document, "txtB"), QStringList({"2,0", "7,0", "4,0"}));
}

TEST_F(ReportEngine, AGroupHeaderNeverStandsAloneAtThePageFoot) {
    // A body of 770 points; a header of 20, lines of 100: after six lines the second header
    // and its first line fit, after seven they do not.
    for (const int firstGroup : {6, 7}) {
        // Six lines give 20 + 600 + 20 + 100 = 740 points, within 770. After seven, at 720, the
        // header of 20 would still fit but not the line of 100 below it, so both go to page 2. The
        // second group has two lines, which leaves page 2 something to print in the first case.
        const auto lines =
            rows(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM "
                                "n WHERE i < %1) SELECT CASE WHEN i <= %2 THEN 'A' ELSE 'B' "
                                "END AS G, i AS NR FROM n")
                     .arg(firstGroup + 2)
                     .arg(firstGroup));
        ReportDefinition report;
        report.addGroup(QStringLiteral("GH"), 400, QStringLiteral("GF"), 0)
            .addField(QStringLiteral("txtG"), QStringLiteral("G"), 0, 0, 1000, 300);
        report.detail().height = 2000;
        report.detail().addField(QStringLiteral("txtNr"), QStringLiteral("NR"), 0, 0, 1000, 300);
        const Document document =
            generate(report, ReportData(lines, {{QStringLiteral("G")}}))->paginate(a4());
        ASSERT_EQ(document.pages.size(), 2u) << firstGroup;
        const QStringList first = textsOf(Document{a4(), {document.pages[0]}}, "txtG");
        const QStringList second = textsOf(Document{a4(), {document.pages[1]}}, "txtG");
        EXPECT_EQ(first, firstGroup == 6 ? (QStringList{"A", "B"}) : QStringList{"A"});
        EXPECT_EQ(second, firstGroup == 6 ? QStringList{} : QStringList{"B"});
        // With six lines page 2 goes on with the second line of B and does not repeat the header.
        // Detail is the name of a detail band that was given none.
        EXPECT_EQ(bandsDown(document.pages[1]).front(), firstGroup == 6 ? "Detail" : "GH");
    }
}

TEST_F(ReportEngine, ABandTallerThanAPageBodyIsSplitBetweenLinesWithNoTextLost) {
    QStringList words;
    for (int i = 1; i <= 200; ++i)
        words << QStringLiteral("rand%1").arg(i, 3, 10, QLatin1Char('0'));
    const auto text =
        rows(QStringLiteral("SELECT '%1' AS EXPL").arg(words.join(QLatin1Char('\n'))));
    ReportDefinition report;
    report.pageFooter().height = 300;
    report.pageFooter().addLabel(QStringLiteral("lblPag"), QStringLiteral("%p/%P"), 0, 0, 1000,
                                 300);
    // The control is designed 10 points high and grows to 200 lines, 1980 points, against a body
    // of 770 - 15 = 755. As 755 / 9,9 gives 76 whole lines, the pages take 76, 76 and 48.
    report.detail()
        .addField(QStringLiteral("txtExpl"), QStringLiteral("EXPL"), 0, 0, 3000, 200)
        .canGrow = true;
    report.detail().addRectangle(QStringLiteral("Chenar"), 0, 0, 3000, 200);
    const Document document = generate(report, ReportData(text))->paginate(a4());
    ASSERT_EQ(document.pages.size(), 3u);  // 200 lines of 9.9 points, 76 to a page
    EXPECT_EQ(textsOf(document, "txtExpl"), words);
    EXPECT_EQ(textsOf(document, "lblPag"), (QStringList{"1/3", "2/3", "3/3"}));
    for (const Page& page : document.pages) {
        // The body above the page footer, 523 wide and 755 high. Each line of text must lie wholly
        // inside it; the frame is allowed a hundredth of a point more at the foot for rounding.
        const QRectF body(36, 36, 595 - 72, 842 - 72 - 15);
        for (const TextItem& item : page.texts) {
            if (item.source.control != "txtExpl") continue;
            EXPECT_TRUE(body.contains(item.rect)) << item.text.toStdString();
        }
        ASSERT_EQ(page.rects.size(), 1u);  // the frame, cut with the band
        EXPECT_TRUE(body.adjusted(0, 0, 0, 0.01).contains(page.rects[0].rect));
    }
}

TEST_F(ReportEngine, APreviewAndAPdfShowTheModelsPages) {
    ReportDefinition report = noteListing();
    // %D prints this date with the month written out in Romanian, so the expected text does not
    // depend on the day the test runs.
    report.today = QDate(2026, 12, 12);
    report.reportHeader().addLabel(QStringLiteral("Label9"), QStringLiteral("%D"), 5640, 0, 1155,
                                   250);
    const auto generated = generate(
        report, ReportData(journalLines(10), {{QStringLiteral("JURNAL"), QStringLiteral("NDI")}}));
    EXPECT_EQ(textsOf(generated->paginate(a4()), "Label9"), QStringList{"12 decembrie 2026"});
    EXPECT_EQ(longDate(QDate(2024, 3, 1)), "1 martie 2024");

    ScriptedResponder responder;
    Dialogs::instance().preview(reportPreview(generated, QStringLiteral("Listare Jurnale"), a4()));
    ASSERT_EQ(responder.requests().size(), 1u);
    const DialogRequest& shown = responder.last();
    EXPECT_EQ(shown.kind, DialogRequest::Kind::Preview);
    EXPECT_EQ(shown.title, QStringLiteral("Listare Jurnale"));
    ASSERT_NE(shown.document, nullptr);
    ASSERT_EQ(shown.document->pages.size(), 3u);
    EXPECT_EQ(textOf(shown.document->pages[1], "lblPag").text, QStringLiteral("Pagina: 2/3"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Jurnal.pdf"));
    // The file is written from the document that the preview request carries, so preview and PDF
    // are checked on the same pages.
    writePdf(*shown.document, path);
    EXPECT_EQ(testsupport::pdfPageCount(path), 3);
}

TEST_F(ReportEngine, DrawsColoursBordersAndFilledRectangles) {
    ReportDefinition report;
    Band& header = report.reportHeader();
    header.name = QStringLiteral("CentruCost");
    header.height = 400;
    Control& code =
        header.addLabel(QStringLiteral("txtContAntet"), QStringLiteral("CC01"), 100, 20, 1000, 300);
    code.backColor = QColor(192, 255, 255);
    code.foreColor = Qt::darkBlue;
    code.border = true;
    code.font.bold = true;
    header.addRectangle(QStringLiteral("Chenar"), 0, 0, 6000, 400).backColor =
        QColor(192, 192, 192);
    header.addLine(QStringLiteral("Linie"), 0, 400, 6000, 0).foreColor = Qt::red;
    const Page page = generate(report, ReportData(rows(QStringLiteral("SELECT 1 AS X"))))
                          ->paginate(a4())
                          .pages.at(0);
    const TextItem& text = textOf(page, "txtContAntet");
    EXPECT_EQ(text.color, QColor(Qt::darkBlue));
    EXPECT_TRUE(text.style.bold);
    EXPECT_EQ(text.style.family, reportFamily());
    // Left 100 and top 20 are 5 and 1 points, counted from the margins of 36.
    EXPECT_EQ(text.rect.topLeft(), QPointF(36 + 5, 36 + 1));
    std::vector<std::tuple<QString, QColor, double>> rects;
    for (const RectItem& rect : page.rects)
        rects.emplace_back(rect.source.control, rect.fill, rect.width);
    // A label with background and border gives two items, first a fill without an outline, then an
    // outline of half a point without a fill; the coloured rectangle gives only a fill. They stand
    // in the order the controls were added.
    EXPECT_EQ(rects, (std::vector<std::tuple<QString, QColor, double>>{
                         {"txtContAntet", QColor(192, 255, 255), 0.0},
                         {"txtContAntet", QColor(), 0.5},
                         {"Chenar", QColor(192, 192, 192), 0.0}}));
    ASSERT_EQ(page.lines.size(), 1u);
    EXPECT_EQ(page.lines[0].color, QColor(Qt::red));
    EXPECT_EQ(page.lines[0].line, QLineF(36, 56, 336, 56));
}
