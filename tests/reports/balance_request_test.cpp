/*
 * Checks how the choices of the balance window become a query, a title and a period, or a refusal.
 * prepareBalance takes a request and the account bounds, which it also updates, so that a later
 * run can fall back on them when an account box is empty; selectKind can set the lower bound
 * before a run. The requests are mostly copies of one basic request with a few fields changed. The
 * case tables declare new bounds for each case, so nothing carries over between cases.
 */
#include <gtest/gtest.h>

#include "data/ParametriSocietate.h"
#include "platform/MessageCodes.h"
#include "reports/BalanceRequest.h"

using reports::AccountBounds;
using reports::BalanceKind;
using reports::BalanceRequest;
using reports::BalanceRun;

namespace {

// Refusals are compared whole, so these texts must match those of prepareBalance letter for
// letter.
const QString kLimit =
    QStringLiteral("Limita superioara conturi trebuie sa fie cel putin egala cu cea inferioara");
const QString kDates =
    QStringLiteral("Data de inceput trebuie sa fie mai mica ca cea de sfarsit sau ca cea prezenta");
const QString kNumeric = QStringLiteral("Trebuie sa introduceti o valoare numerica");
const QString kAnyUpper = QStringLiteral("9ZZZZZZZZZZZZZZZ-End Cont");

// The request of the window as it opens on 2024: the synthetic balance in lei, eight columns.
BalanceRequest yearRequest() {
    BalanceRequest r;
    r.start = QDate(2024, 1, 1);
    r.end = QDate(2024, 12, 31);
    r.lowerText = QStringLiteral("0-Start Cont");
    r.upperText = QStringLiteral("7ZZZZZZZZZZZZZ-End Cont");
    r.currencyText = QStringLiteral("LEI");
    r.groupingLength = QStringLiteral("3");
    return r;
}

// The default upper bound sorts after the numeric account codes, so a case that names just a lower
// bound is not refused for its range.
BalanceRequest ofKind(BalanceKind kind, const QString& lower, const QString& upper = kAnyUpper) {
    BalanceRequest r = yearRequest();
    r.kind = kind;
    r.lowerText = lower;
    r.upperText = upper;
    return r;
}

// "partners|opening|inCurrency|currency|costCentre|root|lower|upper|n|start|end" of a query.
QString described(const reports::BalanceQuery& q) {
    // Flags print as 0 or 1 and an empty text leaves nothing between its bars, so a clients' query
    // shows its root followed by two empty bounds: 4111|||3.
    return QStringList{QString::number(q.partners),
                       QString::number(q.openingBalances),
                       QString::number(q.inCurrency),
                       q.currency,
                       q.costCentre,
                       q.root,
                       q.lowerAccount,
                       q.upperAccount,
                       QString::number(q.groupingLength),
                       q.start.toString(Qt::ISODate),
                       q.end.toString(Qt::ISODate)}
        .join(QLatin1Char('|'));
}

}  // namespace

// What each kind, form, currency and cost centre asks of the query, and how it is titled.
TEST(BalanceRequest, TurnsTheControlsIntoTheQueryTitleAndPeriod) {
    // For the partner kinds the lower box goes to root and both bounds stay empty; for the
    // synthetic and analytic balances the bounds are filled and root stays empty.
    struct Case {
        const char* what;
        BalanceRequest request;
        const char* query;
        int tip;
        const char* title;
        const char* period;
    };
    BalanceRequest opening = yearRequest();
    opening.openingBalances = true;
    opening.eightColumns = false;
    BalanceRequest analytic =
        ofKind(BalanceKind::Analytic, QStringLiteral("401-Furnizori"), QStringLiteral("401"));
    // The leading blank must not make the text count as non-numeric: the query gets 6.
    analytic.groupingLength = QStringLiteral(" 6");
    analytic.currencyTicked = true;
    analytic.currencyText = QStringLiteral("EUR-Euro");
    // The quote must reach the query unchanged, neither doubled nor dropped.
    analytic.costCentre = QStringLiteral("CC'1");
    // A ticked currency with nothing picked still asks for the currency form, with an empty code,
    // for which the balance query returns no rows. The period text then names no currency.
    BalanceRequest noCurrency = ofKind(BalanceKind::Analytic, QStringLiteral("0-Start cont"));
    noCurrency.currencyTicked = true;
    noCurrency.currencyText.clear();
    // LEI switches the currency form off although the box is ticked, yet the period still ends in
    // "in Deviza LEI". The copy is taken after noCurrency is filled in, so the tick comes along.
    BalanceRequest leiTyped = noCurrency;
    leiTyped.currencyText = QStringLiteral("LEI");
    BalanceRequest longCode = noCurrency;
    longCode.currencyText = QStringLiteral("USDX");
    BalanceRequest clients = ofKind(BalanceKind::Clients, QStringLiteral("4111-Clienti"));
    // This 9 must have no effect: the expected query keeps a grouping length of 3 for the partner
    // balance.
    clients.groupingLength = QStringLiteral("9");
    const Case cases[] = {
        {"synthetic in lei", yearRequest(), "0|0|0||||0|7ZZZZZZZZZZZZZ|3|2024-01-01|2024-12-31", 3,
         "BALANTA SINTETICA", "De la: 01.01.2024 pana la: 31.12.2024"},
        {"synthetic with opening balances", opening,
         "0|1|0||||0|7ZZZZZZZZZZZZZ|3|2024-01-01|2024-12-31", 3, "BALANTA SINTETICA",
         "De la: 01.01.2024 pana la: 31.12.2024"},
        {"analytic in a currency on a cost centre", analytic,
         "0|0|1|EUR|CC'1||401|401|6|2024-01-01|2024-12-31", 3, "BALANTA ANALITICA",
         "De la: 01.01.2024 pana la: 31.12.2024 in Deviza EUR"},
        {"currency ticked, none picked", noCurrency,
         "0|0|1||||0|9ZZZZZZZZZZZZZZZ|3|2024-01-01|2024-12-31", 3, "BALANTA ANALITICA",
         "De la: 01.01.2024 pana la: 31.12.2024"},
        {"currency ticked, LEI typed", leiTyped,
         "0|0|0||||0|9ZZZZZZZZZZZZZZZ|3|2024-01-01|2024-12-31", 3, "BALANTA ANALITICA",
         "De la: 01.01.2024 pana la: 31.12.2024 in Deviza LEI"},
        {"currency of its first three characters", longCode,
         "0|0|1|USD|||0|9ZZZZZZZZZZZZZZZ|3|2024-01-01|2024-12-31", 3, "BALANTA ANALITICA",
         "De la: 01.01.2024 pana la: 31.12.2024 in Deviza USDX"},
        {"clients", clients, "1|0|0|||4111|||3|2024-01-01|2024-12-31", 2,
         "BALANTA CLIENTI Contul 4111", "De la: 01.01.2024 pana la: 31.12.2024"},
        {"suppliers", ofKind(BalanceKind::Suppliers, QStringLiteral("401")),
         "1|0|0|||401|||3|2024-01-01|2024-12-31", 1, "BALANTA FURNIZORI Contul 401",
         "De la: 01.01.2024 pana la: 31.12.2024"},
        {"sundry debtors",
         ofKind(BalanceKind::Debtors, QStringLiteral("461-Start"),
                QStringLiteral("461ZZZZZZZZZZZZZ-End")),
         "1|0|0|||461|||3|2024-01-01|2024-12-31", 4, "BALANTA CLIENTI",
         "De la: 01.01.2024 pana la: 31.12.2024"},
        {"sundry creditors",
         ofKind(BalanceKind::Creditors, QStringLiteral("462-Start"),
                QStringLiteral("462ZZZZZZZZZZZZZ-End")),
         "1|0|0|||462|||3|2024-01-01|2024-12-31", 5, "BALANTA FURNIZORI",
         "De la: 01.01.2024 pana la: 31.12.2024"},
    };
    for (const Case& c : cases) {
        AccountBounds bounds;
        const BalanceRun run = reports::prepareBalance(c.request, bounds);
        EXPECT_TRUE(run.refusal.isEmpty()) << c.what;
        EXPECT_EQ(described(run.query), QString::fromLatin1(c.query)) << c.what;
        EXPECT_EQ(run.tipBalanta, c.tip) << c.what;
        EXPECT_EQ(run.title, QString::fromLatin1(c.title)) << c.what;
        EXPECT_EQ(run.period, QString::fromLatin1(c.period)) << c.what;
        // Eight columns give 2 and the other form 1; among these cases just the one with opening
        // balances clears eightColumns.
        EXPECT_EQ(run.columns, c.request.eightColumns ? 2 : 1) << c.what;
    }
}

// Only the synthetic balance is sorted by account, and only when asked.
TEST(BalanceRequest, SortsOnlyTheSyntheticBalance) {
    AccountBounds bounds;
    BalanceRequest r = yearRequest();
    EXPECT_FALSE(reports::prepareBalance(r, bounds).sortByAccount);
    r.sortByAccount = true;
    EXPECT_TRUE(reports::prepareBalance(r, bounds).sortByAccount);
    EXPECT_TRUE(reports::prepareBalance(r, bounds).synthetic);
    r.kind = BalanceKind::Analytic;
    EXPECT_FALSE(reports::prepareBalance(r, bounds).sortByAccount);
    EXPECT_FALSE(reports::prepareBalance(r, bounds).synthetic);
}

// An emptied account box keeps the bound of the run before; the root chosen with the clients'
// option stays when the box is emptied.
TEST(BalanceRequest, AnEmptyAccountBoxKeepsItsBound) {
    AccountBounds bounds;
    // Run for its effect on bounds, which hold 4011 at both ends afterwards. The next request has
    // both boxes empty, so its 4011 can come from nowhere else.
    reports::prepareBalance(
        ofKind(BalanceKind::Analytic, QStringLiteral("4011"), QStringLiteral("4011-Furnizori")),
        bounds);
    const BalanceRun again =
        reports::prepareBalance(ofKind(BalanceKind::Analytic, QString(), QString()), bounds);
    EXPECT_EQ(again.query.lowerAccount, QStringLiteral("4011"));
    EXPECT_EQ(again.query.upperAccount, QStringLiteral("4011"));

    // The lower bound is still 4011 from the runs above. Choosing the clients' option replaces it
    // with the first of the roots, so the run that follows finds 4111 although its own box is
    // empty.
    reports::selectKind(BalanceKind::Clients, {QStringLiteral("4111-Clienti"), {}, {}, {}}, 0,
                        bounds);
    const BalanceRun clients =
        reports::prepareBalance(ofKind(BalanceKind::Clients, QString()), bounds);
    EXPECT_EQ(clients.query.root, QStringLiteral("4111"));
    EXPECT_EQ(clients.title, QStringLiteral("BALANTA CLIENTI Contul 4111"));
}

// The refusals, in the order the request checks them; accepted neighbours pass.
TEST(BalanceRequest, RefusesRangeDatesAndGroupingLengthInOrder) {
    struct Case {
        const char* what;
        BalanceRequest request;
        QString refusal;
        BalanceRun::Box box;
        int buttons;
    };
    // Bounds compare as text: 4011 sorts above 401 because it continues it, and the 5 used below
    // sorts above 401 although it is the smaller number.
    const auto analytic = [](const char* lower, const char* upper) {
        return ofKind(BalanceKind::Analytic, QString::fromLatin1(lower),
                      QString::fromLatin1(upper));
    };
    BalanceRequest reversed = yearRequest();
    reversed.start = QDate(2025, 1, 1);
    BalanceRequest oneDay = yearRequest();
    oneDay.start = oneDay.end;
    // Breaks the range rule and the date rule at once, so the refusal it gets shows which check
    // comes first: the range.
    BalanceRequest both = analytic("5", "401");
    both.start = QDate(2025, 1, 1);
    // Range and dates are valid here, which leaves the grouping length as the one thing to refuse;
    // the copies below keep that.
    BalanceRequest letters = analytic("0", "9");
    letters.groupingLength = QStringLiteral("3a");
    BalanceRequest negative = letters;
    negative.groupingLength = QStringLiteral("-1");
    BalanceRequest tooLong = letters;
    // One more than 32767, the largest signed 16-bit value.
    tooLong.groupingLength = QStringLiteral("32768");
    BalanceRequest empty = letters;
    empty.groupingLength.clear();
    // An upper bound of 0 sorts below 4111, so this request would be refused if the range were
    // checked for the clients' kind.
    BalanceRequest partner = ofKind(BalanceKind::Clients, QStringLiteral("4111"),
                                    QStringLiteral("0"));  // the upper bound is not read
    const Case cases[] = {
        {"analytic 4011 above 401", analytic("4011", "401-Furnizori"), kLimit,
         BalanceRun::Box::System, 0},
        {"analytic equal bounds", analytic("401", "401"), {}, BalanceRun::Box::Program, 0},
        {"partner kinds take no range", partner, {}, BalanceRun::Box::Program, 0},
        {"start after end", reversed, kDates, BalanceRun::Box::Program, 0},
        {"start on the end", oneDay, {}, BalanceRun::Box::Program, 0},
        {"range before dates", both, kLimit, BalanceRun::Box::System, 0},
        {"grouping with letters", letters, kNumeric, BalanceRun::Box::Program,
         platform::kMsgExclamation},
        {"negative grouping", negative, kNumeric, BalanceRun::Box::Program,
         platform::kMsgExclamation},
        {"grouping beyond 16 bits", tooLong, kNumeric, BalanceRun::Box::Program,
         platform::kMsgExclamation},
        {"empty grouping counts 0", empty, {}, BalanceRun::Box::Program, 0},
    };
    for (const Case& c : cases) {
        AccountBounds bounds;
        const BalanceRun run = reports::prepareBalance(c.request, bounds);
        EXPECT_EQ(run.refusal, c.refusal) << c.what;
        EXPECT_EQ(run.refusalBox, c.box) << c.what;
        EXPECT_EQ(run.refusalButtons, c.buttons) << c.what;
    }
    AccountBounds bounds;
    // An empty box is accepted as 0 and does not fall back on the 3 of the basic request; with a
    // length of 0 the balance query returns no rows.
    EXPECT_EQ(reports::prepareBalance(empty, bounds).query.groupingLength, 0);
}

// Each kind option's texts and locks.
TEST(BalanceRequest, KindOptionsSetTheAccountBoxes) {
    // The roots go clients, suppliers, debtors, creditors. The first two options show their root
    // and store it as the lower bound; the other two show a range closed by Z characters and leave
    // the bound alone.
    const reports::PartnerRoots roots{QStringLiteral("4111"), QStringLiteral("401"),
                                      QStringLiteral("461"), QStringLiteral("462")};
    struct Case {
        BalanceKind kind;
        const char* controls;  // lower|enabled|highlighted|upper|enabled|highlighted|n|enabled|sort
        const char* root;      // the lower bound after the choice
    };
    const Case cases[] = {
        {BalanceKind::Synthetic, "0-Start Cont|0|0|7ZZZZZZZZZZZZZ-End Cont|0|0|3|0|1", "x"},
        {BalanceKind::Analytic, "0-Start cont|1|1|9ZZZZZZZZZZZZZZZ-End Cont|1|1|12|1|0", "x"},
        {BalanceKind::Clients, "4111|1|1|9ZZZZZZZZZZZZZZZ-End Cont|0|1|3|0|0", "4111"},
        {BalanceKind::Suppliers, "401|1|1|9ZZZZZZZZZZZZZZZ-End Cont|0|0|3|0|0", "401"},
        {BalanceKind::Debtors, "461-Start|0|0|461ZZZZZZZZZZZZZ-End|0|0|3|0|0", "x"},
        {BalanceKind::Creditors, "462-Start|0|0|462ZZZZZZZZZZZZZ-End|0|0|3|0|0", "x"},
    };
    for (const Case& c : cases) {
        // Neither x nor y is a root or a box text, so a bound that selectKind writes can be told
        // from one it leaves. The upper one stays y for each kind.
        AccountBounds bounds{QStringLiteral("x"), QStringLiteral("y")};
        // The 12 is a grouping length that the analytic option alone shows, in an enabled box; the
        // other options show a locked 3.
        const reports::KindControls k = reports::selectKind(c.kind, roots, 12, bounds);
        const QStringList shown{
            k.lowerText,    QString::number(k.lowerEnabled),    QString::number(k.lowerHighlighted),
            k.upperText,    QString::number(k.upperEnabled),    QString::number(k.upperHighlighted),
            k.groupingText, QString::number(k.groupingEnabled), QString::number(k.sortEnabled)};
        EXPECT_EQ(shown.join(QLatin1Char('|')), QString::fromLatin1(c.controls));
        EXPECT_EQ(bounds.lower, QString::fromLatin1(c.root));
        EXPECT_EQ(bounds.upper, QStringLiteral("y"));
    }
}

TEST(BalanceRequest, MessagesAndDefaults) {
    EXPECT_EQ(reports::emptyBalanceMessage(QDate(2024, 1, 1), QDate(2024, 12, 31)),
              QStringLiteral("Nu exista inregistrari in perioada 01.01.2024 - 31.12.2024"));
    // The earlier of the two dates wins: 5 June 2024 here, since the year's end lies after it, and
    // 31 December 2023 in the next call.
    EXPECT_EQ(data::initialEndDate(QDate(2024, 12, 31), QDate(2024, 6, 5)), QDate(2024, 6, 5));
    EXPECT_EQ(data::initialEndDate(QDate(2023, 12, 31), QDate(2024, 6, 5)), QDate(2023, 12, 31));
    // The cut is at the first hyphen, so a second one in the name changes nothing; without a
    // hyphen the whole text is the code.
    EXPECT_EQ(reports::codePart(QStringLiteral("401-Furnizori-interni")), QStringLiteral("401"));
    EXPECT_EQ(reports::codePart(QStringLiteral("401")), QStringLiteral("401"));
}
