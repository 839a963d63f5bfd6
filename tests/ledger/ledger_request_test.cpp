#include <gtest/gtest.h>

#include <functional>

#include "ledger/LedgerRequest.h"

using ledger::LedgerKind;
using ledger::LedgerRequest;
using ledger::LedgerRun;

namespace {

const QString kRange =
    QStringLiteral("Limita superioara conturi trebuie sa fie cel putin egala cu cea inferioara");
const QString kJournal = QStringLiteral("Rog selectati un jurnal");
const QString kDates =
    QStringLiteral("Data de inceput trebuie sa fie mai mica ca cea de sfarsit sau ca cea prezenta");
const QString kAnyUpper = QStringLiteral("9ZZZZZZZZZZZZZZZ-End cont");
const QDate kToday(2025, 2, 1);

// The window as it opens on the fiscal year 2024: the global ledger in lei, every line.
LedgerRequest yearRequest() {
    LedgerRequest r;
    r.lowerText = QStringLiteral("0-Start cont");
    r.upperText = kAnyUpper;
    r.start = QDate(2024, 1, 1);
    r.end = QDate(2024, 12, 31);
    r.currencyText = QStringLiteral("LEI");
    r.fontSize = QStringLiteral("8");
    r.partnerAccounts = {QStringLiteral("4111"), QStringLiteral("401")};
    return r;
}

LedgerRequest with(const std::function<void(LedgerRequest&)>& change) {
    LedgerRequest r = yearRequest();
    change(r);
    return r;
}

void kindTexts(LedgerRequest& r, LedgerKind kind, const char* lower, const char* upper) {
    r.kind = kind;
    r.lowerText = QString::fromLatin1(lower);
    r.upperText = QString::fromLatin1(upper);
}

}  // namespace

// Which member a request runs, over which bounds, under which title.
TEST(LedgerRequest, ChoosesTheMemberBoundsAndTitle) {
    const struct {
        const char* what;
        LedgerRequest request;
        QString member;
        QString lower, upper, journal, root, currency;
        QString title;
    } cases[] = {
        {"global, as the window opens", yearRequest(), "CM_CUMULI", "0", "9ZZZZZZZZZZZZZZZ", "", "",
         "", "CARTE MARE GLOBALA "},
        {"global, both lists emptied", with([](LedgerRequest& r) {
             r.lowerText.clear();
             r.upperText.clear();
         }),
         "CM_CUMULI", "0", "9ZZZZZZZZZZZZZZZ", "", "", "", "CARTE MARE GLOBALA "},
        {"partial", with([](LedgerRequest& r) {
             kindTexts(r, LedgerKind::Partial, "401-Furnizori", "411-Clienti");
         }),
         "CM_CUMULI", "401", "411", "", "", "",
         "CARTE MARE PARTIALA \r\nDe la contul 401 la contul 411"},
        {"partial with a journal, titled without it", with([](LedgerRequest& r) {
             kindTexts(r, LedgerKind::Partial, "1-Start cont", "9ZZZZZZZZZZZZZZZ-End cont");
             r.journalText = QStringLiteral("OD-OPERATIUNI DIVERSE");
         }),
         "CM_CONTJNL", "1", "9ZZZZZZZZZZZZZZZ", "OD", "", "",
         "CARTE MARE PARTIALA \r\nDe la contul 1 la contul 9ZZZZZZZZZZZZZZZ"},
        {"partial, both lists emptied",
         with([](LedgerRequest& r) { kindTexts(r, LedgerKind::Partial, "", ""); }), "CM_CUMULI", "",
         "", "", "", "", "CARTE MARE PARTIALA \r\nDe la contul  la contul "},
        {"journal", with([](LedgerRequest& r) {
             kindTexts(r, LedgerKind::Journal, "5121-Banca", "5121-Banca");
             r.journalText = QStringLiteral("BT");
         }),
         "CM_CONTJNL", "5121", "5121", "BT", "", "",
         "CARTE MARE PENTRU JURNALUL BT\r\n De la contul 5121 la contul 5121"},
        {"clients", with([](LedgerRequest& r) {
             kindTexts(r, LedgerKind::Clients, "41-Start cont", "41ZZZZZZZZZZZZZZ-End cont");
         }),
         "CM_T", "", "", "", "41", "",
         "CARTE MARE CLIENTI \r\n De la contul 41 la contul 41ZZZZZZZZZZZZZZ"},
        {"suppliers in euro, settled lines left out", with([](LedgerRequest& r) {
             kindTexts(r, LedgerKind::Suppliers, "40-Start cont", "40ZZZZZZZZZZZZZZ-End cont");
             r.currencyTicked = true;
             r.currencyText = QStringLiteral("EUR-EURO");
             r.markedLines = false;
         }),
         "CM_T_VAL_NEM", "", "", "", "40", "EUR",
         "CARTE MARE FURNIZORI \r\nDe la contul 40 la contul 40ZZZZZZZZZZZZZZ"},
        {"global in euro", with([](LedgerRequest& r) {
             r.currencyTicked = true;
             r.currencyText = QStringLiteral("EUR");
         }),
         "CM_CUMULI_VAL", "0", "9ZZZZZZZZZZZZZZZ", "", "", "EUR", "CARTE MARE GLOBALA "},
        {"ticked on lei in small letters", with([](LedgerRequest& r) {
             r.currencyTicked = true;
             r.currencyText = QStringLiteral(" lei-Lei");
             r.markedLines = false;
         }),
         "CM_CUMULI_NEM", "0", "9ZZZZZZZZZZZZZZZ", "", "", "", "CARTE MARE GLOBALA "},
        {"ticked on no currency", with([](LedgerRequest& r) {
             r.currencyTicked = true;
             r.currencyText.clear();
         }),
         "CM_CUMULI", "0", "9ZZZZZZZZZZZZZZZ", "", "", "", "CARTE MARE GLOBALA "},
        {"a currency typed while the box is clear",
         with([](LedgerRequest& r) { r.currencyText = QStringLiteral("EUR-EURO"); }), "CM_CUMULI",
         "0", "9ZZZZZZZZZZZZZZZ", "", "", "", "CARTE MARE GLOBALA "},
        {"journal in euro without settled lines", with([](LedgerRequest& r) {
             kindTexts(r, LedgerKind::Journal, "0-Start cont", "9ZZZZZZZZZZZZZZZ-End cont");
             r.journalText = QStringLiteral("OD-OPERATIUNI DIVERSE");
             r.currencyTicked = true;
             r.currencyText = QStringLiteral("EUR-EURO");
             r.markedLines = false;
         }),
         "CM_CONTJNL_VAL_NEM", "0", "9ZZZZZZZZZZZZZZZ", "OD", "", "EUR",
         "CARTE MARE PENTRU JURNALUL OD\r\n De la contul 0 la contul 9ZZZZZZZZZZZZZZZ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LedgerRun run = ledger::prepareLedger(c.request, kToday);
        ASSERT_TRUE(run.refusal.isEmpty()) << run.refusal.toStdString();
        const ledger::LedgerQueryRequest& s = run.query;
        EXPECT_EQ(ledger::ledgerChapter(s), c.member);
        EXPECT_EQ(s.lower, c.lower);
        EXPECT_EQ(s.upper, c.upper);
        EXPECT_EQ(s.journal, c.journal);
        EXPECT_EQ(s.root, c.root);
        EXPECT_EQ(ledger::ledgerInCurrency(s.currency), !c.currency.isEmpty());
        if (!c.currency.isEmpty()) {
            EXPECT_EQ(s.currency, c.currency);
        }
        EXPECT_EQ(s.start, QDate(2024, 1, 1));
        EXPECT_EQ(s.end, QDate(2024, 12, 31));
        EXPECT_EQ(run.report.title, c.title);
        EXPECT_EQ(run.report.issued, kToday);
        EXPECT_EQ(run.report.fontSize, QStringLiteral("8"));
    }
}

TEST(LedgerRequest, ContextLine) {
    const struct {
        bool marked;
        bool ticked;
        const char* currency;
        const char* context;
    } cases[] = {
        {false, true, "EUR-EURO",
         "De la: 01.01.2024   la: 31.12.2024  Fara inregistrari marcate  in Deviza EUR"},
        {true, false, "LEI", "De la: 01.01.2024   la: 31.12.2024  Cu inregistrari marcate "},
        {true, true, "LEI",
         "De la: 01.01.2024   la: 31.12.2024  Cu inregistrari marcate  in Deviza LEI"},
        {true, true, "", "De la: 01.01.2024   la: 31.12.2024  Cu inregistrari marcate "},
    };
    for (const auto& c : cases) {
        LedgerRequest r = yearRequest();
        r.markedLines = c.marked;
        r.currencyTicked = c.ticked;
        r.currencyText = QString::fromLatin1(c.currency);
        EXPECT_EQ(ledger::prepareLedger(r, kToday).report.context, QString::fromLatin1(c.context));
    }
}

// The checks run in their order: the range, the journal, the font size, the period.
TEST(LedgerRequest, ChecksInTheirOrder) {
    const auto everythingWrong = [](LedgerRequest& r) {
        kindTexts(r, LedgerKind::Journal, "5", "4");
        r.journalText.clear();
        r.fontSize = QStringLiteral("mare");
        r.start = QDate(2025, 1, 1);
    };
    const struct {
        const char* what;
        LedgerRequest request;
        QString refusal;
    } cases[] = {
        {"range first", with(everythingWrong), kRange},
        {"then the journal", with([&](LedgerRequest& r) {
             everythingWrong(r);
             r.upperText = QStringLiteral("5");
         }),
         kJournal},
        {"then the period", with([&](LedgerRequest& r) {
             everythingWrong(r);
             r.upperText = QStringLiteral("5");
             r.journalText = QStringLiteral("OD");
             r.fontSize = QStringLiteral("7");
         }),
         kDates},
        {"a journal entry without a code", with([](LedgerRequest& r) {
             kindTexts(r, LedgerKind::Journal, "1", "9");
             r.journalText = QStringLiteral("-");
         }),
         kJournal},
        {"a journal entry without a code, with a title", with([](LedgerRequest& r) {
             kindTexts(r, LedgerKind::Journal, "1", "9");
             r.journalText = QStringLiteral("-JD");
         }),
         kJournal},
        {"partial range",
         with([](LedgerRequest& r) { kindTexts(r, LedgerKind::Partial, "411", ""); }), kRange},
        {"an empty lower bound admits all",
         with([](LedgerRequest& r) { kindTexts(r, LedgerKind::Partial, "", "411"); }), ""},
        {"a range by text, not by number",
         with([](LedgerRequest& r) { kindTexts(r, LedgerKind::Partial, "9", "10"); }), kRange},
        {"the partner kinds' range is not checked",
         with([](LedgerRequest& r) { kindTexts(r, LedgerKind::Clients, "5", "4"); }), ""},
        {"the partial kind needs no journal",
         with([](LedgerRequest& r) { kindTexts(r, LedgerKind::Partial, "1", "9"); }), ""},
        {"start after end", with([](LedgerRequest& r) { r.end = QDate(2023, 12, 31); }), kDates},
        {"start today", with([](LedgerRequest& r) {
             r.start = kToday;
             r.end = kToday;
         }),
         ""},
        {"start tomorrow, end later still", with([](LedgerRequest& r) {
             r.start = kToday.addDays(1);
             r.end = kToday.addDays(30);
         }),
         kDates},
        {"end after today", with([](LedgerRequest& r) { r.end = kToday.addDays(300); }), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ledger::prepareLedger(c.request, kToday).refusal, c.refusal);
    }
}

// A font size that is no number stops the request after the journal check, before the period's.
TEST(LedgerRequest, FontSizeThatIsNoNumberRaises) {
    LedgerRequest r = yearRequest();
    r.fontSize = QStringLiteral("mare");
    r.start = kToday.addDays(1);
    try {
        ledger::prepareLedger(r, kToday);
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_EQ(ledger::ledgerErrorReport(e),
                  QStringLiteral("Eroare 13 - Type mismatch in procedura cmdCMOK_Click din Form "
                                 "frmRapCarteMare Linia: 0"));
    }
    r.fontSize = QStringLiteral("0");
    EXPECT_THROW(ledger::prepareLedger(r, kToday), platform::Error);
    r.fontSize = QStringLiteral("7,5");
    r.start = kToday;
    const LedgerRun run = ledger::prepareLedger(r, kToday);
    EXPECT_EQ(run.report.fontSize, QStringLiteral("7,5"));
}

// The cumulative and period rows follow their boxes; a start on 1 January of the clock's year
// keeps the cumulative row, which then holds the year's opening note.
TEST(LedgerRequest, TheRowsFollowTheirBoxes) {
    LedgerRun run = ledger::prepareLedger(with([](LedgerRequest& r) {
                                              r.start = QDate(2025, 1, 1);
                                              r.end = QDate(2025, 1, 31);
                                          }),
                                          kToday);
    EXPECT_TRUE(run.refusal.isEmpty());
    EXPECT_TRUE(run.report.openingRow);
    EXPECT_TRUE(run.report.periodRow);

    run = ledger::prepareLedger(yearRequest(), kToday);
    EXPECT_TRUE(run.report.openingRow);
    EXPECT_TRUE(run.report.periodRow);
    run = ledger::prepareLedger(with([](LedgerRequest& r) {
                                    r.cumulativeRow = false;
                                    r.periodRow = false;
                                }),
                                kToday);
    EXPECT_FALSE(run.report.openingRow);
    EXPECT_FALSE(run.report.periodRow);
}

TEST(LedgerRequest, EmptyLedgerMessage) {
    EXPECT_EQ(ledger::emptyLedgerMessage(QDate(2024, 1, 1), QDate(2024, 12, 31)),
              QStringLiteral("Nu exista inregistrari aferente perioadei 01.01.2024 - 31.12.2024"));
}
