/*
 * Checks the general ledger from journal rows to laid-out pages by comparing a text dump with a
 * stored fixture file. The test fills a company with computed notes, reads them through a shaped
 * reader and lets a report stream lay out pages until nothing is left. dump() then turns each item
 * into one line, which is matched in order with the file. The whole path runs twice with first
 * parts of different size, and both runs must give the same pages. A change to the data, the
 * settings or the dump format calls for a new fixture file.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "fixtures/Fixtures.h"
#include "ledger/LedgerQuery.h"
#include "ledger/LedgerReport.h"
#include "ledger/LedgerReportLayout.h"
#include "platform/db/Connection.h"
#include "platform/db/ShapedReader.h"
#include "support/LoggedInCompany.h"

using platform::report::Document;

namespace {

// Fixed notation with two decimals keeps tiny floating-point differences in positions out of the
// comparison.
QString number(double value) { return QString::number(value, 'f', 2); }

// Names an item by band and control, so a differing line tells which part of the layout moved.
QString source(const platform::report::ItemSource& source) {
    return source.band + QLatin1Char('.') + source.control;
}

// Every item of every page, one a line, in the order of the page's lists.
QStringList dump(const Document& document) {
    // Positions, fonts, colours and sources are all written out, so a shift that leaves the text
    // unchanged is still noticed. Order counts too: within a page come texts, lines, rectangles,
    // then pictures.
    QStringList out;
    int n = 0;
    for (const platform::report::Page& page : document.pages) {
        out << QStringLiteral("page %1").arg(++n);
        // The text goes last because it may contain spaces, and is appended after arg() has filled
        // the placeholders.
        for (const auto& t : page.texts)
            out << QStringLiteral("T %1 %2 %3 %4 %5 %6 %7 %8 %9 ")
                           .arg(number(t.rect.left()), number(t.rect.top()), number(t.rect.width()),
                                number(t.rect.height()), source(t.source), t.style.family,
                                number(t.style.pointSize), QString::number(t.style.bold),
                                QString::number(t.alignment.toInt())) +
                       t.color.name() + QLatin1Char(' ') + t.text;
        for (const auto& l : page.lines)
            out << QStringLiteral("L %1 %2 %3 %4 %5 %6 ")
                           .arg(number(l.line.x1()), number(l.line.y1()), number(l.line.x2()),
                                number(l.line.y2()), number(l.width), source(l.source)) +
                       l.color.name();
        // A rectangle without a fill has an invalid colour, written as "-" to keep the number of
        // fields the same.
        for (const auto& r : page.rects)
            out << QStringLiteral("R %1 %2 %3 %4 %5 %6 %7 %8")
                       .arg(number(r.rect.left()), number(r.rect.top()), number(r.rect.width()),
                            number(r.rect.height()), number(r.width), source(r.source),
                            r.color.name(), r.fill.isValid() ? r.fill.name() : QStringLiteral("-"));
        for (const auto& p : page.pictures)
            out << QStringLiteral("P %1 %2").arg(number(p.rect.top()), source(p.source));
    }
    return out;
}

}  // namespace

// The general ledger from the journal to its pages, every item of every page as it was laid out
// when this test was written: groups with lines before, inside and after a period that ends
// inside a month, dates with a time of day, explanations that wrap, settled lines, page breaks.
TEST(LedgerPages, JournalToPagesAsWritten) {
    testsupport::LoggedInCompany logged;
    platform::db::Connection db(logged.company.path());
    // The chart is replaced by four known accounts, so the titles in the pages don't depend on the
    // template's.
    db.execute(QStringLiteral("DELETE FROM vu_PC"));
    db.execute(QStringLiteral(
        "INSERT INTO vu_PC (CONT, TITLU) VALUES ('401', 'Furnizori'), ('4111', 'Clienti'), "
        "('5121', 'Conturi la banci in lei'), ('707', 'Venituri din vanzarea marfurilor')"));
    // Every value derives from i, so the data is the same on each run. 97 and 120 share no factor,
    // so the dates reach every day from 1 January to 29 April 2024. For i = 20, 1940 % 120 = 20
    // gives 21 January at 10:30, account 401, debit 26267.40. Even i are debits and odd ones
    // credits, so 401 and 5121 only get debits, 4111 and 707 only credits, with 40 lines each.
    db.execute(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 160) "
        "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, EXPL, DEBIT, CREDIT, DOC, "
        "DocExplicatie, LITM, COD, DEVDEBIT, DEVCREDIT) SELECT i, 1 + i % 2, "
        "CASE i % 3 WHEN 0 THEN 'JV' WHEN 1 THEN 'JD' ELSE 'BL' END, "
        "date('2024-01-01', '+' || (i * 97 % 120) || ' days') || "
        "CASE WHEN i % 10 = 0 THEN ' 10:30:00' ELSE '' END, "
        "CASE i % 4 WHEN 0 THEN '401' WHEN 1 THEN '4111' WHEN 2 THEN '5121' ELSE '707' END, "
        "CASE WHEN i % 7 = 0 THEN 'plata facturii de marfa livrata conform contractului ' || i "
        "ELSE 'explicatia ' || i END, "
        "CASE WHEN i % 2 = 0 THEN round(i * 1313.37, 2) ELSE 0 END, "
        "CASE WHEN i % 2 = 1 THEN round(i * 7.05, 2) ELSE 0 END, 'D' || i, "
        "CASE WHEN i % 5 = 0 THEN '' ELSE 'X' || i END, CASE WHEN i % 6 = 0 THEN 'A' END, "
        "'LEI', 0, 0 FROM n"));

    ledger::LedgerQueryRequest request;
    request.lower = QStringLiteral("4");
    request.upper = QStringLiteral("707");
    request.currency = QStringLiteral("LEI");
    request.start = QDate(2024, 2, 1);
    request.end = QDate(2024, 3, 20);
    ledger::LedgerReportSettings settings;
    settings.company = QStringLiteral("COMPANIA TEST SRL");
    // A fixed date, since one taken from the clock would make the pages differ from day to day.
    settings.issued = request.end;
    settings.title = QStringLiteral("CARTE MARE PARTIALA \r\nDe la contul 4 la contul 707");
    settings.context = QStringLiteral("De la: 01.02.2024   la: 20.03.2024");
    settings.fontSize = QStringLiteral("8");
    QFile file(fixtures::path(QStringLiteral("ledger_pages.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // Skipping empty parts drops the one left after a final line break, which would otherwise
    // upset the count of lines.
    const QStringList expected =
        QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);

    // Read whole at once, and the first group alone before the others.
    for (const std::int64_t firstLines : {ledger::kLedgerPartLines, std::int64_t{1}}) {
        SCOPED_TRACE(firstLines);
        // The reader is created anew for each pass, as reading uses it up. It is shared because
        // the stream takes it over below and goes on from where the first part ended.
        auto reader = std::make_shared<platform::db::ShapedReader>(
            platform::db::Connection(logged.company.path()), ledger::ledgerStatement(request),
            ledger::ledgerGrouping(request));
        // Must be read before the reader is moved into the stream, which receives this part and
        // the rest separately.
        const platform::db::ShapedRecordset first = reader->next(firstLines);
        const auto stream = ledger::ledgerStream(settings, ledger::ledgerChapter(request), first,
                                                 std::move(reader), ledger::ledgerReportPage());
        // Each call lays out a further piece; the document is complete only once it returns false.
        while (stream->layOutMore()) {
        }
        const Document& document = stream->document();
        const QStringList shown = dump(document);
        // With fewer than two pages no page break would be tested at all.
        ASSERT_GE(document.pages.size(), 2U);
        EXPECT_EQ(shown.size(), expected.size());
        // Runs over the common length, so a differing count still leads to the first line that
        // differs. The assertion ends the test there, because one shifted item usually changes
        // many that follow.
        for (qsizetype i = 0; i < std::min(shown.size(), expected.size()); ++i)
            ASSERT_EQ(shown[i].toStdString(), expected[i].toStdString()) << "item line " << i + 1;
    }
}
