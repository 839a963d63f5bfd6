/*
 * Checks the printed ledger: its texts, its sums, the place of its rows and its pages. The fixture
 * turns short lists of period lines into the kind of grouped recordset the ledger query gives, so
 * the amounts are chosen freely and no journal is needed. pages() lays such a recordset out into a
 * document, and the helpers after it find texts and rules there by the name of the control they
 * come from. One test goes through showLedgerReport() instead and reads the document from the
 * preview it asks for.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <optional>

#include "ledger/LedgerReport.h"
#include "ledger/LedgerReportLayout.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/report/Painter.h"
#include "support/PdfPages.h"
#include "support/ReportTexts.h"
#include "support/TempCompany.h"

using ledger::LedgerReportSettings;
using platform::report::Document;
using platform::report::TextItem;

namespace {

// One period line of a group, with its group's cumulative sums up to the end of the period.
struct Line {
    // The group columns are repeated on each line, as in a flat query result. Lines of one group
    // must agree in account and both sums, because the grouping covers these columns and a
    // difference would split the group.
    const char* cont;
    double debitCumuli;
    double creditCumuli;
    int ndi;
    std::optional<double> debit;  // none: Null
    double credit;
    const char* marc = nullptr;
};

// Ledgers made from period lines as the query gives them, grouped on the account and its sums.
class LedgerReport : public ::testing::Test {
protected:
    LedgerReport() : db(company.path()) {}

    // Writes the lines as a VALUES table with bound parameters and lets the recordset group them,
    // so grouping and period sums come from the same code the program uses. The list must not be
    // empty, since VALUES needs at least one row.
    platform::db::ShapedRecordset groups(const std::vector<Line>& lines) {
        QStringList rows;
        platform::db::Params params;
        int order = 0;
        for (const Line& l : lines) {
            // One placeholder for each of the fifteen columns named in the WITH clause; the values
            // below must keep that number and order.
            rows << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            const platform::Variant debit =
                l.debit ? platform::Variant(*l.debit) : platform::Variant::null();
            // A missing debit counts as zero in the balance, although the debit column itself
            // stays Null.
            const double balance = l.debit.value_or(0) - l.credit;
            params.insert(
                params.end(),
                {QString::fromLatin1(l.cont),
                 QStringLiteral("Titlu ") + QString::fromLatin1(l.cont), l.debitCumuli,
                 l.creditCumuli, l.debitCumuli - l.creditCumuli, l.ndi, QStringLiteral("JV"),
                 QStringLiteral("2024-03-05"), QStringLiteral("F") + QString::number(l.ndi),
                 QStringLiteral("explicatia ") + QString::number(l.ndi), debit, l.credit, balance,
                 l.marc ? platform::Variant(QString::fromLatin1(l.marc))
                        : platform::Variant::null(),
                 ++order});
        }
        // ORD numbers the lines as they are given and the result is sorted on it, so groups appear
        // in the order of the list. That is why 4111 can come before 401 in the expected texts.
        return platform::db::ShapedRecordset::open(
            db,
            {QStringLiteral("WITH v(CONT, TITLU, DEBITCUMULI, CREDITCUMULI, SOLDCUMULAT, NDI, "
                            "JURNAL, DATAINR, NDOCPRIM, EXPLICATIE, DEBITNDI, CREDITNDI, SOLDNDI, "
                            "MARC, ORD) AS (VALUES ") +
                 rows.join(QStringLiteral(", ")) + QStringLiteral(") SELECT * FROM v ORDER BY ORD"),
             params},
            platform::db::Compute{
                kLines,
                {QStringLiteral("CONT"), QStringLiteral("TITLU"), QStringLiteral("DEBITCUMULI"),
                 QStringLiteral("CREDITCUMULI"), QStringLiteral("SOLDCUMULAT")},
                {{QStringLiteral("DEBITNDI"), QStringLiteral("RCD")},
                 {QStringLiteral("CREDITNDI"), QStringLiteral("RCC")}},
                {}});
    }

    // The title holds a line break, which the printed report shows as two texts. The font size is
    // a text because the settings take it as such, and one test passes a text that is no number.
    static LedgerReportSettings settings(bool openingRow = true, bool periodRow = true) {
        LedgerReportSettings s;
        s.company = QStringLiteral("COMPANIA TEST SRL");
        s.issued = QDate(2026, 12, 12);
        s.title = QStringLiteral("CARTE MARE PARTIALA \r\nDe la contul 1 la contul 9");
        s.context = QStringLiteral("De la: 01.03.2024   la: 31.03.2024  Cu inregistrari marcate ");
        s.openingRow = openingRow;
        s.periodRow = periodRow;
        s.fontSize = QStringLiteral("9");
        return s;
    }

    // Lays the report out to its end without a preview. The loop has an empty body: each call does
    // a part of the work and tells whether more is left. The document is returned by value, as the
    // stream is local to this function.
    Document pages(const std::vector<Line>& lines, const LedgerReportSettings& s) {
        const auto stream =
            ledger::ledgerStream(s, kLines, groups(lines), nullptr, ledger::ledgerReportPage());
        while (stream->layOutMore()) {
        }
        return stream->document();
    }

    // What a control shows, in the document's order.
    static QStringList texts(const Document& document, const QString& control) {
        QStringList found;
        for (const auto& page : document.pages)
            for (const TextItem& text : page.texts)
                if (text.source.control == control) found << text.text;
        return found;
    }

    // The top of the n-th text of a control on the first page.
    static double top(const Document& document, const QString& control, int n = 0) {
        // The count goes down only on texts of the wanted control, because the right side of && is
        // not evaluated for the others. With n = 1 the first match is passed over and the second
        // returned.
        for (const TextItem& text : document.pages.front().texts)
            if (text.source.control == control && n-- == 0) return text.rect.top();
        // Marks the test as failed with the control's name and goes on with 0, so the later checks
        // still run.
        ADD_FAILURE() << control.toStdString();
        return 0;
    }

    static double ruleAt(const Document& document, const QString& control) {
        for (const auto& line : document.pages.front().lines)
            if (line.source.control == control) return line.line.y1();
        ADD_FAILURE() << control.toStdString();
        return 0;
    }

    // The sum of amounts printed as "1.234,50", in cents.
    static long long cents(const QStringList& amounts) {
        long long sum = 0;
        // Taken as a copy, because remove() changes the text it is called on.
        for (QString a : amounts)
            sum += a.remove(QLatin1Char('.')).remove(QLatin1Char(',')).toLongLong();
        return sum;
    }

    inline static const QString kLines = QStringLiteral("CM_CUMULI");
    // The connection opens this company's file, so the company has to be declared first.
    testsupport::TempCompany company;
    platform::db::Connection db;
};

// 4111: 1000 debit and 200 credit before the period, one line; 401: 200 credit before, two
// lines; 5121: a reversal of 10,25 before the period, a negative opening debit.
const std::vector<Line> kThreeGroups = {
    {"4111", 2234.5, 200, 7, 1234.5, 0, "A"},
    {"401", 50, 500.75, 8, 0, 300},
    {"401", 50, 500.75, 9, 50, 0.75, " "},
    {"5121", 89.75, 0, 10, 100, 0},
};

TEST_F(LedgerReport, PrintsOpeningsRunningBalancesAndTotalsOfEachGroup) {
    // Must exist before the report is shown, since it receives the dialog that would otherwise
    // wait for a user. The document read below belongs to the request it keeps.
    platform::ScriptedResponder responder;
    // The first member stands for the reader of a query; there is none here, because the recordset
    // already holds all its rows.
    ledger::showLedgerReport({}, {nullptr, groups(kThreeGroups)}, settings());
    ASSERT_EQ(responder.requests().size(), 1u);
    const platform::DialogRequest& shown = responder.last();
    EXPECT_EQ(shown.kind, platform::DialogRequest::Kind::Preview);
    EXPECT_EQ(shown.title, QStringLiteral("Listare Carte Mare"));
    const Document& doc = *shown.document;

    EXPECT_EQ(texts(doc, QStringLiteral("lblUnitate")), QStringList{"COMPANIA TEST SRL"});
    EXPECT_EQ(texts(doc, QStringLiteral("lblEmitere")), QStringList{"La data de:  12.12.2026"});
    // The line break divides the title into two texts, and the space before it stays.
    EXPECT_EQ(texts(doc, QStringLiteral("lblTitlu")),
              (QStringList{"CARTE MARE PARTIALA ", "De la contul 1 la contul 9"}));
    EXPECT_EQ(texts(doc, QStringLiteral("lblContextLucru")), QStringList{settings().context});

    EXPECT_EQ(texts(doc, QStringLiteral("txtContAntet")), (QStringList{"4111", "401", "5121"}));
    EXPECT_EQ(texts(doc, QStringLiteral("txtContTitle")),
              (QStringList{"Titlu 4111", "Titlu 401", "Titlu 5121"}));
    // Openings: the cumulative sums less the period's; a reversal gives a negative debit.
    EXPECT_EQ(texts(doc, QStringLiteral("txtDebitCumuli")),
              (QStringList{"1.000,00", "0,00", "-10,25"}));
    EXPECT_EQ(texts(doc, QStringLiteral("txtCreditCumuli")),
              (QStringList{"200,00", "200,00", "0,00"}));
    EXPECT_EQ(texts(doc, QStringLiteral("txtSoldCumuli")),
              (QStringList{"800,00", "-200,00", "-10,25"}));

    EXPECT_EQ(texts(doc, QStringLiteral("txtNDI")), (QStringList{"7", "8", "9", "10"}));
    EXPECT_EQ(texts(doc, QStringLiteral("txtDataInr")).first(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(texts(doc, QStringLiteral("txtNrDocPrimar")).first(), QStringLiteral("F7"));
    // Four lines but two texts: a Null mark prints nothing, while a mark of a single space counts
    // as a text.
    EXPECT_EQ(texts(doc, QStringLiteral("txtMarc")), (QStringList{"A", " "}));
    EXPECT_EQ(texts(doc, QStringLiteral("txtDebit")),
              (QStringList{"1.234,50", "0,00", "50,00", "100,00"}));
    EXPECT_EQ(texts(doc, QStringLiteral("txtCredit")),
              (QStringList{"0,00", "300,00", "0,75", "0,00"}));
    // Each group's running balance starts at its own opening.
    EXPECT_EQ(texts(doc, QStringLiteral("txtSold")),
              (QStringList{"2.034,50", "-500,00", "-450,75", "89,75"}));

    EXPECT_EQ(texts(doc, QStringLiteral("txtDebitPerioada")),
              (QStringList{"1.234,50", "50,00", "100,00"}));
    EXPECT_EQ(texts(doc, QStringLiteral("txtCreditPerioada")),
              (QStringList{"0,00", "300,75", "0,00"}));
    EXPECT_EQ(texts(doc, QStringLiteral("txtSoldPerioada")),
              (QStringList{"1.234,50", "-250,75", "100,00"}));
    EXPECT_EQ(texts(doc, QStringLiteral("txtCont")), (QStringList{"4111", "401", "5121"}));
    const QStringList debits = texts(doc, QStringLiteral("txtDebitCont"));
    const QStringList credits = texts(doc, QStringLiteral("txtCreditCont"));
    const QStringList balances = texts(doc, QStringLiteral("txtSoldCont"));
    EXPECT_EQ(debits, (QStringList{"2.234,50", "50,00", "89,75"}));
    EXPECT_EQ(credits, (QStringList{"200,00", "500,75", "0,00"}));
    EXPECT_EQ(balances, (QStringList{"2.034,50", "-450,75", "89,75"}));

    // The report totals are the sums of the account-total rows.
    EXPECT_EQ(texts(doc, QStringLiteral("lblTOTAL")), QStringList{"TOTAL CARTE MARE"});
    EXPECT_EQ(texts(doc, QStringLiteral("lblTotalDebit")), QStringList{"2.374,25"});
    EXPECT_EQ(texts(doc, QStringLiteral("lblTotalCredit")), QStringList{"700,75"});
    EXPECT_EQ(texts(doc, QStringLiteral("lblTotalSold")), QStringList{"1.673,50"});
    // Comparing the printed texts in cents checks that a reader who adds up the rows on paper gets
    // the printed total.
    EXPECT_EQ(cents(texts(doc, QStringLiteral("lblTotalDebit"))), cents(debits));
    EXPECT_EQ(cents(texts(doc, QStringLiteral("lblTotalCredit"))), cents(credits));
    EXPECT_EQ(cents(texts(doc, QStringLiteral("lblTotalSold"))), cents(balances));
    // The period sums ride along unseen.
    EXPECT_TRUE(texts(doc, QStringLiteral("txtRCD")).isEmpty());
}

TEST_F(LedgerReport, OpeningsEnterTheBalanceTotalAsPrinted) {
    // Openings of 0,004 print 0,00 and add nothing to the balance total; the lines add theirs.
    const Document doc =
        pages({{"4111", 1.004, 0, 1, 1, 0}, {"4112", 2.004, 0, 2, 2, 0}}, settings());
    EXPECT_EQ(texts(doc, QStringLiteral("txtSoldCumuli")), (QStringList{"0,00", "0,00"}));
    EXPECT_EQ(texts(doc, QStringLiteral("lblTotalSold")), QStringList{"3,00"});
}

TEST_F(LedgerReport, MissingAmountsCountZero) {
    // The period debit is Null and counts as 0, so the opening debit is 10 - 0. The opening credit
    // is 4 - 4 = 0, and the line's credit of 4 then takes the balance from 10 to 6.
    const Document doc = pages({{"4111", 10, 4, 1, std::nullopt, 4}}, settings());
    EXPECT_EQ(texts(doc, QStringLiteral("txtDebit")), QStringList{"0,00"});
    EXPECT_EQ(texts(doc, QStringLiteral("txtDebitCumuli")), QStringList{"10,00"});
    EXPECT_EQ(texts(doc, QStringLiteral("txtSold")), QStringList{"6,00"});
}

TEST_F(LedgerReport, CollapsedRowsTakeNoRoomAndCollapsedOpeningsCountZero) {
    struct Case {
        bool openingRow;
        bool periodRow;
        // Without the opening row the running balance of a group starts at 0: 401 goes to -300 and
        // then to -250,75. The account totals and the report total follow it, 1.234,50 - 250,75 +
        // 100 = 1.083,75. Hiding the period row changes no amount.
        QStringList running;  // of the lines
        QStringList accountDebits;
        const char* totalSold;
    };
    const Case cases[] = {
        {true,
         true,
         {"2.034,50", "-500,00", "-450,75", "89,75"},
         {"2.234,50", "50,00", "89,75"},
         "1.673,50"},
        {false,
         true,
         {"1.234,50", "-300,00", "-250,75", "100,00"},
         {"1.234,50", "50,00", "100,00"},
         "1.083,75"},
        {true,
         false,
         {"2.034,50", "-500,00", "-450,75", "89,75"},
         {"2.234,50", "50,00", "89,75"},
         "1.673,50"},
        {false,
         false,
         {"1.234,50", "-300,00", "-250,75", "100,00"},
         {"1.234,50", "50,00", "100,00"},
         "1.083,75"},
    };
    // Heights in points, measured on the laid-out report. The line's text offset has to be taken
    // off before a text's top can stand for the top of its line.
    constexpr double kRow = 14.25;  // points
    constexpr double kLine = 17.25;
    constexpr double kFooter = 29.2;   // as laid out, a little more than its two rows
    constexpr double kLineText = 1.5;  // a line's texts below its top
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.openingRow << c.periodRow);
        const Document doc = pages(kThreeGroups, settings(c.openingRow, c.periodRow));
        EXPECT_EQ(texts(doc, QStringLiteral("txtSold")), c.running);
        EXPECT_EQ(texts(doc, QStringLiteral("txtDebitCont")), c.accountDebits);
        EXPECT_EQ(texts(doc, QStringLiteral("lblTotalSold")), QStringList{c.totalSold});

        EXPECT_EQ(texts(doc, QStringLiteral("lblCumuli")).size(), c.openingRow ? 3 : 0);
        EXPECT_EQ(texts(doc, QStringLiteral("txtSoldCumuli")).size(), c.openingRow ? 3 : 0);
        EXPECT_EQ(texts(doc, QStringLiteral("lblSoldPerioada")).size(), c.periodRow ? 3 : 0);
        EXPECT_EQ(texts(doc, QStringLiteral("txtDebitPerioada")).size(), c.periodRow ? 3 : 0);

        // The group header: the account row, and the openings' row when shown.
        EXPECT_DOUBLE_EQ(top(doc, QStringLiteral("txtNDI")) - kLineText -
                             top(doc, QStringLiteral("txtContAntet")),
                         c.openingRow ? 2 * kRow : kRow);
        // The group footer: the period row when shown, then the account total and its rule.
        const double lineBottom = top(doc, QStringLiteral("txtNDI")) - kLineText + kLine;
        // The account total starts one row lower when the period row is shown, and directly under
        // the line when it is not.
        EXPECT_DOUBLE_EQ(top(doc, QStringLiteral("lblCont")) - lineBottom, c.periodRow ? kRow : 0);
        EXPECT_DOUBLE_EQ(
            ruleAt(doc, QStringLiteral("LContB1")) - top(doc, QStringLiteral("lblCont")), kRow);
        // The next group right under it.
        EXPECT_DOUBLE_EQ(top(doc, QStringLiteral("txtContAntet"), 1) - lineBottom,
                         c.periodRow ? kFooter : kRow);
    }
}

TEST_F(LedgerReport, EveryRunStartsFromTheLayout) {
    // This run hides both rows and its document is dropped. If hiding changed a layout shared
    // between runs, the second run would miss its rows and open its balances at 0.
    pages(kThreeGroups, settings(false, false));
    const Document full = pages(kThreeGroups, settings());
    EXPECT_EQ(texts(full, QStringLiteral("lblCumuli")).size(), 3);
    EXPECT_EQ(texts(full, QStringLiteral("lblSoldPerioada")).size(), 3);
    EXPECT_EQ(texts(full, QStringLiteral("txtDebitCumuli")).first(), QStringLiteral("1.000,00"));
    EXPECT_EQ(texts(full, QStringLiteral("lblTotalDebit")), QStringList{"2.374,25"});
}

TEST_F(LedgerReport, FontSizeSetsEveryTextButTheHiddenPeriodSums) {
    LedgerReportSettings s = settings();
    s.fontSize = QStringLiteral("6");
    platform::report::ReportDefinition report = ledger::DataRep_CarteMare(s);
    // Counts the text controls that take the chosen size, so that a loop that skipped controls
    // could not pass unnoticed. A text control added to or removed from the layout changes the
    // expected number below.
    int sized = 0;
    for (const platform::report::Band* band : report.allBands())
        for (const platform::report::Control& c : band->controls) {
            if (c.kind == platform::report::ControlKind::Line) continue;
            const bool hidden =
                c.name == QLatin1String("txtRCD") || c.name == QLatin1String("txtRCC");
            // The two hidden period sums keep their laid-out size of 8.25; they are not printed,
            // so their size has no effect on the page.
            EXPECT_EQ(c.font.pointSize, hidden ? 8.25 : 6) << c.name.toStdString();
            sized += hidden ? 0 : 1;
        }
    EXPECT_EQ(sized, 47);
    // The weights stay as laid out.
    EXPECT_TRUE(report.control(ledger::kLedgerReportHeader, QStringLiteral("lblTitlu")).font.bold);
    EXPECT_FALSE(report.control(QStringLiteral("Section2"), QStringLiteral("lblMarc")).font.bold);
    EXPECT_FALSE(
        report.control(ledger::kLedgerGroupHeader, QStringLiteral("txtContTitle")).font.bold);

    // The printed texts must all have the chosen size, without an exception for the hidden sums,
    // because these do not reach the document.
    const Document doc = pages(kThreeGroups, s);
    for (const auto& page : doc.pages)
        for (const TextItem& text : page.texts)
            EXPECT_EQ(text.style.pointSize, 6) << text.source.control.toStdString();

    // A text that is no number and a size of zero are refused with different error numbers. The
    // failure after the call is reached only if nothing was thrown.
    for (const auto& [size, error] : {std::pair{"x", 13}, {"0", 380}}) {
        s.fontSize = QLatin1String(size);
        try {
            ledger::DataRep_CarteMare(s);
            ADD_FAILURE() << size;
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), error);
        }
    }
}

TEST_F(LedgerReport, PageFooterReadsPageOfPages) {
    std::vector<Line> lines;
    // Two accounts of 250 lines with 1 debit each. The cumulative debit of 250 equals the
    // period's, so the openings are 0 and the report total is 250 + 250 = 500.
    for (int n = 1; n <= 500; ++n) lines.push_back({n <= 250 ? "4111" : "401", 250, 0, n, 1, 0});
    const Document doc = pages(lines, settings());
    // ASSERT and not EXPECT, because the third page is read by its index below.
    ASSERT_EQ(doc.pages.size(), 12u);
    // "Pagina: 3/12", from left to right.
    QStringList footer;
    double left = 0;
    // The names are given in reading order, and each text must start further right than the one
    // before it. The page number is 3 because index 2 is the third page.
    for (const char* name : {"lblPag", "lblp1", "lblm", "lblp2"})
        for (const TextItem& text : doc.pages[2].texts)
            if (text.source.control == QLatin1String(name)) {
                footer << text.text;
                EXPECT_GT(text.rect.left(), left) << name;
                left = text.rect.left();
            }
    EXPECT_EQ(footer, (QStringList{"Pagina:", "3", "/", "12"}));
    // This text is printed once on each page, while the report total appears once in the whole
    // document.
    EXPECT_EQ(texts(doc, QStringLiteral("lblPageMessage")).size(), 12);
    EXPECT_EQ(texts(doc, QStringLiteral("lblTotalDebit")), QStringList{"500,00"});
    EXPECT_TRUE(testsupport::carriesListingHeading(
        doc, {"CARTE MARE PARTIALA", "COMPANIA TEST SRL", "De la: 01.03.2024   la: 31.03.2024",
              "TOTAL CARTE MARE"}));

    // The folder and the file in it are removed when the test ends. The written PDF must have as
    // many pages as the document it was made from.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("CarteMare.pdf"));
    platform::report::writePdf(doc, path);
    EXPECT_EQ(testsupport::pdfPageCount(path), 12);
}

}  // namespace
