/*
 * Runs showJournalListing end to end and judges it by the dialog requests it raises. Each test
 * takes a request from march(), changes the fields it is about, and creates a ScriptedResponder
 * before the call so that the requests are recorded there. The outcome is then either a preview,
 * whose document is read control by control, or a message compared with its button number. Looped
 * cases get a new responder each time, so one run's requests cannot be counted in the next.
 */
#include <gtest/gtest.h>

#include "JournalListingFixture.h"
#include "platform/Dialogs.h"
#include "reports/JournalListing.h"

using reports::JournalListingRequest;
using reports::showJournalListing;

namespace {

using JournalListing = reportstest::JournalListingFixture;

// Every message asked for, as "text|buttons", and whether a preview was.
QStringList messages(const platform::ScriptedResponder& responder) {
    QStringList shown;
    // The order of the requests is kept, so comparing with a one-element list also proves that
    // nothing else was shown.
    for (const platform::DialogRequest& r : responder.requests())
        shown << (r.kind == platform::DialogRequest::Kind::Preview
                      ? QStringLiteral("preview")
                      : r.text + QLatin1Char('|') + QString::number(r.buttons));
    return shown;
}

TEST_F(JournalListing, ListsNotesInOrderWithTheirTotalsAndTheJournalTotal) {
    platform::ScriptedResponder responder;
    showJournalListing(march(QStringLiteral("JV-Vanzari")));
    // Has to stop the test here, since last() below needs a recorded request.
    ASSERT_EQ(responder.requests().size(), 1u);
    const platform::DialogRequest& shown = responder.last();
    EXPECT_EQ(shown.title, QStringLiteral("Listare Jurnale"));
    const platform::report::Document& doc = *shown.document;

    EXPECT_EQ(texts(doc, QStringLiteral("lblUnitate")), QStringList{"COMPANIA TEST SRL"});
    EXPECT_EQ(texts(doc, QStringLiteral("lblTitlu")), QStringList{"JURNAL JV-Vanzari"});
    EXPECT_EQ(texts(doc, QStringLiteral("lblContextLucru")),
              QStringList{"Perioada de la: 01.03.2024   la: 31.03.2024"});
    EXPECT_TRUE(texts(doc, QStringLiteral("lblEmitere")).isEmpty());

    // Notes by date and number, lines by their number; the note of the last day at 14:30 is in,
    // February's note is not.
    EXPECT_EQ(texts(doc, QStringLiteral("txtNrCont")),
              (QStringList{"4111", "707", "4111", "707", "4111", "707"}));
    // Three notes of two lines each, so each document number comes twice.
    EXPECT_EQ(texts(doc, QStringLiteral("txtDoc")),
              (QStringList{"F3", "F3", "F7", "F7", "F9", "F9"}));
    // mid(3) skips the first three of the six dates, leaving the second line of note 7 and both
    // lines of note 9.
    EXPECT_EQ(texts(doc, QStringLiteral("txtDataInreg")).mid(3),
              (QStringList{"05.03.2024", "31.03.2024", "31.03.2024"}));
    // Two names for six lines: a line without a partner's name adds no text here.
    EXPECT_EQ(texts(doc, QStringLiteral("Text1")), (QStringList{"BETA SA", "ALFA SRL"}));
    // A zero amount is printed as 0,00 and not left blank; the point groups thousands and the
    // comma marks decimals.
    EXPECT_EQ(texts(doc, QStringLiteral("txtDebit")),
              (QStringList{"100,00", "0,00", "1.234,50", "0,00", "0,75", "0,00"}));

    EXPECT_EQ(texts(doc, QStringLiteral("lblTotJurnal")),
              (QStringList{"Total Nota", "Total Nota", "Total Nota"}));
    EXPECT_EQ(texts(doc, QStringLiteral("txtJurnalG")), (QStringList{"3", "7", "9"}));
    EXPECT_EQ(texts(doc, QStringLiteral("txtDocume")), (QStringList{"F3", "F7", "F9"}));
    // Each note has one debit line, so its total repeats that line's amount; the credits below
    // must balance it.
    EXPECT_EQ(texts(doc, QStringLiteral("txtDebitJur")),
              (QStringList{"100,00", "1.234,50", "0,75"}));
    EXPECT_EQ(texts(doc, QStringLiteral("txtCreditJur")),
              (QStringList{"100,00", "1.234,50", "0,75"}));
    EXPECT_EQ(texts(doc, QStringLiteral("lblTotGeneral")), QStringList{"TOTAL JURNAL"});
    // 100,00 + 1.234,50 + 0,75 = 1.335,25, the sum of the three note totals.
    EXPECT_EQ(texts(doc, QStringLiteral("FuncSumDebit")), QStringList{"1.335,25"});
    EXPECT_EQ(texts(doc, QStringLiteral("FuncSumCredit")), QStringList{"1.335,25"});
    EXPECT_EQ(texts(doc, QStringLiteral("lblp1")), QStringList{"1"});
    EXPECT_EQ(texts(doc, QStringLiteral("lblp2")), QStringList{"1"});
    EXPECT_TRUE(testsupport::carriesListingHeading(
        doc,
        {"JURNAL JV-Vanzari", "COMPANIA TEST SRL", "01.03.2024   la: 31.03.2024", "TOTAL JURNAL"}));

    // The last "Total Nota" lies under its note's lines and above "TOTAL JURNAL".
    const auto top = [&](const QString& control, int index) {
        // Stays -1 when the first page has no such occurrence.
        double found = -1;
        int seen = 0;
        // seen moves on only when the control matches, because && tests the name first, so index
        // counts that control's own occurrences from 0. Later matches cannot overwrite found, as
        // seen has already passed index.
        for (const platform::report::TextItem& text : doc.pages.front().texts)
            if (text.source.control == control && seen++ == index) found = text.rect.top();
        return found;
    };
    // Index 5 is the last of the six account lines and index 2 the last of the three note totals;
    // tops grow down the page.
    EXPECT_LT(top(QStringLiteral("txtNrCont"), 5), top(QStringLiteral("lblTotJurnal"), 2));
    EXPECT_LT(top(QStringLiteral("lblTotJurnal"), 2), top(QStringLiteral("lblTotGeneral"), 0));
}

struct CurrencyCase {
    const char* journal;
    bool inCurrency;
    const char* currency;
    // Left empty, the lines are not compared, but the total and the heading still are.
    QStringList debits;  // of the lines
    const char* total;
    const char* context;  // after the period
};

// The totals tie the cases together: JV gives 1.335,25 in the test above and JD 99,50 + 1,00 =
// 100,50 in lei, which makes the 1.435,75 expected when the journal code is blank. "JD-Diverse"
// and "JD" must list the same lines, as must "EUR-Euro" and "eur".
TEST_F(JournalListing, ListsLeiOrOneCurrencysAmounts) {
    const CurrencyCase cases[] = {
        // A currency: its lines' currency amounts, three decimals.
        {"JD-Diverse", true, "EUR-Euro", {"20,125", "0,000"}, "20,125", " Deviza EUR"},
        {"JD", true, "eur", {"20,125", "0,000"}, "20,125", " Deviza EUR"},
        // The currency box left empty: the currency amounts of the lines without a currency.
        {"JD", true, "", {"5,00", "0,00"}, "5,00", ""},
        // Lei asked for as a currency is the lei listing, with or without a journal code.
        {"JD", true, "LEI", {"99,50", "0,00", "1,00", "0,00"}, "100,50", " Deviza LEI"},
        {"-", true, "LEI-Lei", {}, "1.435,75", " Deviza LEI"},
        // A blank journal code lists every journal; the currency box is ignored unticked.
        {"-", false, "EUR-Euro", {}, "1.435,75", ""},
    };
    for (const CurrencyCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.journal, c.currency).toStdString());
        platform::ScriptedResponder responder;
        JournalListingRequest request = march(QString::fromLatin1(c.journal));
        request.inCurrency = c.inCurrency;
        request.currency = QString::fromLatin1(c.currency);
        showJournalListing(request);
        const platform::report::Document* doc = previewed(responder);
        // Ends the whole test and not just this case, because the lines below dereference doc.
        ASSERT_NE(doc, nullptr);
        if (!c.debits.isEmpty()) {
            EXPECT_EQ(texts(*doc, QStringLiteral("txtDebit")), c.debits);
        }
        EXPECT_EQ(texts(*doc, QStringLiteral("FuncSumDebit")), QStringList{c.total});
        EXPECT_EQ(texts(*doc, QStringLiteral("lblContextLucru")),
                  QStringList{QStringLiteral("Perioada de la: 01.03.2024   la: 31.03.2024") +
                              QLatin1String(c.context)});
    }
}

TEST_F(JournalListing, RefusesReportsAndListsASingleDay) {
    struct Case {
        const char* what;
        JournalListingRequest request;
        QStringList shown;
    };
    // Takes the request by value, so each case changes its own copy and the table can be built in
    // one initializer.
    const auto with = [](JournalListingRequest r, auto change) {
        change(r);
        return r;
    };
    // Text that is no number gives error 13, while the number 0 gives error 380 further down.
    const QString fontError = QStringLiteral(
        "Eroare 13 - Type mismatch in procedura cmdJurnalOK_Click din Form frmRapJurnal Linia: "
        "70|0");
    // Cases with two faults fix the order of the checks: a missing journal is reported before a
    // bad font size, and a bad font size before a reversed period.
    const Case cases[] = {
        {"no journal",
         with(march(QString()), [](auto& r) { r.fontSize = QStringLiteral("x"); }),
         {"Rog selectati un jurnal|48"}},
        {"end before start",
         with(march(QStringLiteral("JV")), [](auto& r) { r.end = QDate(2024, 2, 29); }),
         {"Data de inceput trebuie sa fie mai mica ca cea de sfarsit|64"}},
        {"a font size that is no number, checked before the period",
         with(march(QStringLiteral("JV")),
              [](auto& r) {
                  r.fontSize = QStringLiteral("x");
                  r.end = QDate(2024, 2, 1);
              }),
         {fontError}},
        {"a font size not above 0",
         with(march(QStringLiteral("JV")), [](auto& r) { r.fontSize = QStringLiteral("0"); }),
         {"Eroare 380 - Invalid property value in procedura cmdJurnalOK_Click din Form "
          "frmRapJurnal Linia: 70|0"}},
        {"no line",
         with(march(QStringLiteral("JV")),
              [](auto& r) {
                  r.start = QDate(2025, 1, 1);
                  r.end = QDate(2025, 1, 31);
              }),
         {"Nu exista inregistrari in perioada 01.01.2025 - 31.01.2025|0"}},
        {"a quote in the codes is a value like any other",
         with(march(QStringLiteral("J'X")),
              [](auto& r) {
                  // If a quote ended its SQL literal, the query would break and bring a different
                  // message from the one for an empty period.
                  r.inCurrency = true;
                  r.currency = QStringLiteral("E'U");
              }),
         {"Nu exista inregistrari in perioada 01.03.2024 - 31.03.2024|0"}},
        {"one day",
         with(march(QStringLiteral("JV")), [](auto& r) { r.start = r.end; }),
         {"preview"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ScriptedResponder responder;
        showJournalListing(c.request);
        EXPECT_EQ(messages(responder), c.shown);
        // Start equal to end passes the period check, and 31 March alone must still list note 9,
        // although it was posted at 14:30 that day.
        if (c.shown == QStringList{"preview"}) {
            EXPECT_EQ(texts(*previewed(responder), QStringLiteral("txtJurnalG")), QStringList{"9"});
        }
    }
}

TEST_F(JournalListing, AFailingQueryIsReportedOnceByTheDataLayer) {
    // The listing's query needs Vu_TER, so renaming the table makes it fail while the request
    // itself stays valid.
    db.execute(QStringLiteral("ALTER TABLE Vu_TER RENAME TO Vu_TER_OLD"));
    platform::ScriptedResponder responder;
    showJournalListing(march(QStringLiteral("JV")));
    const QStringList shown = messages(responder);
    // One message means the listing adds none of its own after the data layer's; it also guards
    // front() below.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.front().contains(QLatin1String("getDisconectedRecordset")))
        << shown.front().toStdString();
}

TEST_F(JournalListing, TheChosenFontSizeSetsAllButThePartnersName) {
    platform::ScriptedResponder responder;
    JournalListingRequest request = march(QStringLiteral("JV"));
    request.fontSize = QStringLiteral("7");
    showJournalListing(request);
    const platform::report::Document* doc = previewed(responder);
    ASSERT_NE(doc, nullptr);
    // Keeps one size per control; where a control occurs several times, the last item read wins.
    std::map<QString, double> sizes;
    for (const platform::report::TextItem& text : doc->pages.front().texts)
        sizes[text.source.control] = text.style.pointSize;
    // A control missing from the page reads as 0 through operator[], so it fails the comparison
    // instead of passing unnoticed.
    for (const char* control : {"lblTitlu", "lblDebit", "txtDebit", "txtDebitJur", "FuncSumDebit",
                                "lblPageMessage", "lblp2"})
        EXPECT_EQ(sizes[QLatin1String(control)], 7.0) << control;
    // The partner's name stays at 8.25 points although 7 was asked for.
    EXPECT_EQ(sizes[QStringLiteral("Text1")], 8.25);
}

}  // namespace
