/*
 * Recomputes balances straight from the booked lines and demands that the balance query, the
 * partner list and the stored partner balances give the same figures. For the balances, one query
 * with its filters and period goes both to a plain summing SQL statement and to the reporting
 * function; both results are flattened to text, so row order, Null and number formatting are
 * compared along with the amounts. The partner test compares maps from partner code to balance
 * text instead. Both tests share one generated company, built once before the first of them. The
 * partner test rewrites the stored balances in it, which the summing statement does not read, so
 * the tests do not depend on their order.
 */
#include <gtest/gtest.h>

#include <QMap>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <memory>

#include "company/SyntheticCompany.h"
#include "data/OpenLines.h"
#include "masterdata/PartnerList.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "reports/BalanceQuery.h"
#include "support/LoggedInCompany.h"

using platform::db::Connection;
using platform::db::Params;
using reports::BalanceQuery;

namespace {

// Every row as its fields joined by "|", Null as "-".
QStringList texts(platform::db::Recordset r) {
    QStringList shown;
    for (; !r.eof(); r.moveNext()) {
        QStringList fields;
        // The marker keeps Null apart from 0, a difference the balance makes: its total sums stay
        // Null for a group with no line up to the period's end.
        for (int f = 0; f < r.fieldCount(); ++f)
            fields << (r.value(f).isNull() ? QStringLiteral("-") : r.value(f).toText());
        shown << fields.join(QLatin1Char('|'));
    }
    return shown;
}

// The balance as it was read before the kept totals served it: the partners' statement, every
// amount summed from the lines (those without partner on a row of their own), for both kinds.
QStringList balanceFromLines(Connection& db, const BalanceQuery& q) {
    const QString debit = q.inCurrency ? QStringLiteral("DEVDEBIT") : QStringLiteral("DEBIT");
    const QString credit = q.inCurrency ? QStringLiteral("DEVCREDIT") : QStringLiteral("CREDIT");
    // Values are bound by position, so they must be pushed in the order of the question marks in
    // the finished text: grouping length (accounts only), start, start again, day after the end,
    // account pattern (partners only), cost centre, currency, and last the account bounds. A
    // condition added to the SQL needs its value pushed at the matching place.
    Params params;
    if (!q.partners) params.push_back(q.groupingLength);
    // R: the opening note, the reopening lines dated up to the first day.
    params.insert(params.end(), {q.start.toString(Qt::ISODate), q.start.toString(Qt::ISODate),
                                 q.end.addDays(1).toString(Qt::ISODate)});
    // Gives each line a key, a reopening flag R, a period W (0 before the start, 1 inside, 2
    // after) and its two amounts, Null counted as 0. For 17.09.2025 to 30.06.2026, a line of 16
    // September gets W 0, one of 17 September W 1 and one of 1 July W 2. A reopening line of 17
    // September has R 1, but one of 18 September has R 0 and counts as an ordinary turnover.
    QString lines =
        QStringLiteral(
            "SELECT %1, (DOC IS NOT NULL AND lower(DOC) = 'redeschidere' AND DATAINR < date(?, "
            "'+1 day')), CASE WHEN DATAINR < ? THEN 0 WHEN DATAINR < ? THEN 1 ELSE 2 END, "
            "coalesce(%2, 0), coalesce(%3, 0) FROM Vu_LINII WHERE %4")
            .arg(q.partners ? QStringLiteral("TERT") : QStringLiteral("substr(CONT, 1, ?)"), debit,
                 credit,
                 q.partners ? QStringLiteral("CONT LIKE ? ESCAPE '\\'") : QStringLiteral("1"));
    if (q.partners) params.push_back(data::tiparPrefix(q.root));
    if (!q.costCentre.isEmpty()) {
        lines += QStringLiteral(" AND CODBUG = ?");
        params.push_back(q.costCentre);
    }
    // A currency balance takes only the lines of that one currency, since amounts of different
    // currencies cannot be added up.
    if (q.inCurrency) {
        lines += QStringLiteral(" AND COD = ?");
        params.push_back(q.currency);
    }
    // The turnovers before the start take the opening note of the first day, no turnover of it.
    const QString first = q.openingBalances ? QStringLiteral("R = 1")
                                            : QStringLiteral("(W = 0 OR (W = 1 AND R = 1))");
    // Take debits of 100 on 1 September, a reopening 40 on 17 September and 7 on 20 September,
    // with the start on the 17th. With opening balances SID is 40, otherwise 140; RD is 7 and TD
    // 147 both ways. So with opening balances TD can exceed SID plus RD, because ordinary lines
    // before the start enter only the total. TD and TC have no coalesce and stay Null when the
    // group has no line up to the end.
    const QString sums =
        QStringLiteral(
            "SELECT K, coalesce(round(sum(CASE WHEN %1 THEN D END), 4), 0) AS SID, "
            "coalesce(round(sum(CASE WHEN %1 THEN C END), 4), 0) AS SIC, "
            "coalesce(round(sum(CASE WHEN W = 1 AND R = 0 THEN D END), 4), 0) AS RD, "
            "coalesce(round(sum(CASE WHEN W = 1 AND R = 0 THEN C END), 4), 0) AS RC, "
            "round(sum(CASE WHEN W < 2 THEN D END), 4) AS TD, "
            "round(sum(CASE WHEN W < 2 THEN C END), 4) AS TC FROM S GROUP BY K")
            .arg(first);
    // The final balance stands on one side only: totals of 150 and 30 give SD 120 and SC 0. Null
    // totals give Null on both sides, not 0.
    const QString amounts = QStringLiteral(
        "A.SID AS SinD, A.SIC AS SinC, A.RD AS RcD, A.RC AS RcC, A.TD AS TD, A.TC AS TC, "
        "CASE WHEN A.TD IS NULL THEN NULL WHEN A.TD - A.TC > 0 THEN round(A.TD - A.TC, 4) "
        "ELSE 0 END AS SD, CASE WHEN A.TD IS NULL THEN NULL WHEN A.TD - A.TC < 0 "
        "THEN round(A.TC - A.TD, 4) ELSE 0 END AS SC");
    // The join drops keys that the master table does not know. It cannot match a Null key either,
    // so the lines without partner need the second SELECT to appear at all. For accounts, the
    // cut-off prefix must itself be an account of the chart: with length 3, lines on 4111 are
    // shown under 411.
    const QString master =
        q.partners ? QStringLiteral(
                         "M.COD AS Cod, %1, M.NUME AS Nume, M.CODVECHI AS CodTert FROM Vu_TER M "
                         "JOIN A ON M.COD = A.K UNION ALL SELECT NULL, %1, 'Fara tert', NULL "
                         "FROM A WHERE A.K IS NULL")
                   : QStringLiteral(
                         "M.CONT AS Cont, %1, M.TITLU AS Titlu FROM Vu_PC M JOIN A ON "
                         "M.CONT = A.K WHERE M.CONT >= ? AND M.CONT <= ?");
    if (!q.partners) params.insert(params.end(), {q.lowerAccount, q.upperAccount});
    // Rows with nothing but zeros or Nulls are left out. "Cod IS NULL" is 0 for real partners and
    // 1 for the row without partner, which therefore comes last. The texts are filled in by a
    // single arg call, so a percent mark inside an inserted part is not taken for a placeholder.
    return texts(db.query(
        QStringLiteral("WITH S (K, R, W, D, C) AS (%1), A AS (%2) SELECT * FROM (SELECT %3) "
                       "WHERE SinD <> 0 OR SinC <> 0 OR RcD <> 0 OR RcC <> 0 OR TD <> 0 "
                       "OR TC <> 0 OR SD <> 0 OR SC <> 0 ORDER BY %4")
            .arg(lines, sums, master.arg(amounts),
                 q.partners ? QStringLiteral("Cod IS NULL, Nume") : QStringLiteral("Cont")),
        params));
}

// A year of a bench company up to 20 June 2026, logged into, made once, with reopening lines
// added on dates through the year (copies of every tenth note's lines a month earlier) and the
// most used cost centre given to a quarter of the partner lines without one.
class BeforeAfter : public ::testing::Test {
protected:
    // The login comes first because the company is generated at its path; the connection is opened
    // only once the data is there.
    static void SetUpTestSuite() {
        login = std::make_unique<testsupport::LoggedInCompany>();
        bench::CompanyOptions o;
        o.output = login->company.path();
        o.templateFile = testsupport::templatePath();
        o.lines = 4000;
        o.partners = 40;
        o.until = QDate(2026, 6, 20);
        o.seed = 5;
        bench::makeCompany(o);
        Connection db(o.output);
        // Adding 1000000 gives the copies note numbers of their own and leaves the remainders by
        // 10 and by 4 as they were. DOC is written with a capital, so the copies count as
        // reopening lines only because the balance compares it in lower case.
        db.execute(QStringLiteral(
            "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, DOC, TERT, "
            "CODBUG, COD, DEVDEBIT, DEVCREDIT) SELECT NDI + 1000000, NRLINIE, "
            "date(DATAINR, '-1 month'), CONT, DEBIT, CREDIT, 'Redeschidere', TERT, CODBUG, COD, "
            "DEVDEBIT, DEVCREDIT FROM Vu_LINII WHERE NDI % 10 = 0"));
        // Runs after the copies are added, so they are counted and filled too; a copy and its
        // original are chosen alike. The update only adds lines to the leading cost centre, so the
        // same ranking in the test finds it again.
        db.execute(QStringLiteral(
            "UPDATE Vu_LINII SET CODBUG = (SELECT CODBUG FROM Vu_LINII WHERE CODBUG IS NOT NULL "
            "GROUP BY CODBUG ORDER BY count(*) DESC LIMIT 1) "
            "WHERE TERT IS NOT NULL AND CODBUG IS NULL AND NDI % 4 = 0"));
    }
    // Releases the company when the suite ends instead of leaving it to the destruction of statics
    // at program exit.
    static void TearDownTestSuite() { login.reset(); }

    static QString path() { return login->company.path(); }

    static std::unique_ptr<testsupport::LoggedInCompany> login;
};

std::unique_ptr<testsupport::LoggedInCompany> BeforeAfter::login;

// Every kind, currency, cost centre, first pair and period gives the rows the lines give.
TEST_F(BeforeAfter, BalanceRowsAsFromTheLines) {
    Connection db(path());
    // Cutting accounts to the longest length in the chart leaves each of them whole, which makes
    // the balance analytic.
    const int longest = db.scalar(QStringLiteral("SELECT max(length(CONT)) FROM Vu_PC")).toInt();
    const QString costCentre =
        db.scalar(QStringLiteral("SELECT CODBUG FROM Vu_LINII WHERE CODBUG IS NOT NULL "
                                 "GROUP BY CODBUG ORDER BY count(*) DESC LIMIT 1"))
            .toText();
    // Chosen among the lines of 4111 so that the client balance in currency has something to show.
    const QString currency =
        db.scalar(QStringLiteral("SELECT COD FROM Vu_LINII WHERE CONT LIKE '4111%' AND COD <> "
                                 "'LEI' GROUP BY COD ORDER BY count(*) DESC LIMIT 1"))
            .toText();
    // An empty value would switch its filter off, and the case would silently repeat the one in
    // lei.
    ASSERT_FALSE(costCentre.isEmpty());
    ASSERT_FALSE(currency.isEmpty());

    const struct {
        const char* what;
        bool partners;
        QString root;
        int groupingLength;
    } kinds[] = {
        {"synthetic", false, {}, 3},
        {"analytic", false, {}, longest},
        {"clients 4111", true, QStringLiteral("4111"), 3},
        {"suppliers 401", true, QStringLiteral("401"), 3},
    };
    const struct {
        const char* what;
        QString currency;
        QString costCentre;
    } filters[] = {
        {"lei", {}, {}},
        {"currency", currency, {}},
        {"cost centre", {}, costCentre},
    };
    // The periods differ in whether they start or end on a month boundary. In the reversed one, 20
    // March to 10 January, the start is tested first: lines up to 19 March are "before", later
    // ones "after", and no line falls inside, so the current turnovers are 0.
    const struct {
        const char* what;
        QDate start;
        QDate end;
    } periods[] = {
        {"whole year", QDate(2025, 7, 1), QDate(2026, 6, 30)},
        {"start inside a month", QDate(2025, 9, 17), QDate(2026, 6, 30)},
        {"end inside a month", QDate(2025, 10, 1), QDate(2026, 3, 11)},
        {"both inside one month", QDate(2026, 2, 5), QDate(2026, 2, 20)},
        {"a single day", QDate(2026, 4, 14), QDate(2026, 4, 14)},
        {"first of a month to the end of another", QDate(2025, 11, 1), QDate(2026, 1, 31)},
        {"both inside, months apart", QDate(2025, 8, 9), QDate(2026, 5, 22)},
        {"reversed, both inside months", QDate(2026, 3, 20), QDate(2026, 1, 10)},
    };

    // Collects names such as "synthetic/lei" for which the lines gave rows at least once. Two
    // empty lists compare equal, so without this a combination could pass all its periods with no
    // data; 4 kinds by 3 filters must give 12 names.
    QSet<QString> withRows;
    for (const auto& kind : kinds)
        for (const auto& filter : filters)
            for (const bool opening : {true, false})
                for (const auto& period : periods) {
                    BalanceQuery q;
                    q.partners = kind.partners;
                    q.root = kind.root;
                    q.groupingLength = kind.groupingLength;
                    // The bounds are compared as text: "0" sorts before and "9ZZZ..." after the
                    // accounts made of digits, so none of these is cut off. The partner statement
                    // does not use them.
                    q.lowerAccount = QStringLiteral("0");
                    q.upperAccount = QStringLiteral("9ZZZZZZZZZZZZZZZ");
                    q.inCurrency = !filter.currency.isEmpty();
                    q.currency = filter.currency;
                    q.costCentre = filter.costCentre;
                    q.openingBalances = opening;
                    q.start = period.start;
                    q.end = period.end;
                    const QString label =
                        QStringLiteral("%1, %2, %3, %4")
                            .arg(QLatin1String(kind.what), QLatin1String(filter.what),
                                 opening ? QStringLiteral("opening balances")
                                         : QStringLiteral("turnovers before"),
                                 QLatin1String(period.what));
                    SCOPED_TRACE(label.toStdString());
                    const QStringList expected = balanceFromLines(db, q);
                    EXPECT_EQ(texts(reports::balanceRows(db, q)), expected);
                    if (!expected.isEmpty())
                        withRows.insert(QLatin1String(kind.what) + QLatin1Char('/') +
                                        QLatin1String(filter.what));
                }
    // No kind and filter compared only empty balances.
    EXPECT_EQ(static_cast<std::size_t>(withRows.size()), std::size(kinds) * std::size(filters));
}

// The partner list's live balance and the stored balances are the sums of the partner's lines.
TEST_F(BeforeAfter, PartnerBalancesAsFromTheLines) {
    Connection db(path());
    // Expects the partner code in the first column and the balance in the second; Null, the sum
    // over no lines, becomes "-".
    const auto byPartner = [](platform::db::Recordset r) {
        QMap<long long, QString> out;
        for (; !r.eof(); r.moveNext())
            out.insert(r.value(0).toInt64(),
                       r.value(1).isNull() ? QStringLiteral("-") : r.value(1).toText());
        return out;
    };
    // Subtracts within each line, so a line with one side Null adds nothing here, whereas the
    // stored form further down sums each side by itself. Lines on every account count.
    const QMap<long long, QString> live = byPartner(db.query(QStringLiteral(
        "SELECT T.COD, (SELECT round_half_even(sum(L.DEBIT - L.CREDIT), 2) FROM Vu_LINII L "
        "WHERE L.TERT = T.COD) FROM Vu_TER T")));
    // Guards against comparing mostly missing balances: more than 10 partners must have one.
    ASSERT_GT(std::count_if(live.begin(), live.end(),
                            [](const QString& sold) { return sold != QStringLiteral("-"); }),
              10);
    QMap<long long, QString> listed;
    for (platform::db::Recordset list = masterdata::partnerList(); !list.eof(); list.moveNext()) {
        const platform::Variant sold = list.value(QStringLiteral("SOLD"));
        listed.insert(list.value(QStringLiteral("COD")).toInt64(),
                      sold.isNull() ? QStringLiteral("-") : sold.toText());
    }
    // The maps must have the same keys as well, so a partner missing from the list, or one too
    // many, fails too.
    EXPECT_EQ(listed, live);

    // Must be read before the recomputation, as it keeps the old balances of partners without a
    // line on an account starting with 4. The inner "TERT IS NOT NULL" is essential: a single Null
    // in the list would make NOT IN true for no partner, and the map would be empty.
    const QMap<long long, QString> before = byPartner(
        db.query(QStringLiteral("SELECT COD, SOLD FROM Vu_TER WHERE COD NOT IN (SELECT TERT FROM "
                                "Vu_LINII WHERE TERT IS NOT NULL AND CONT LIKE '4%')")));
    masterdata::recomputeStoredBalances();
    // Only accounts starting with 4 enter the stored balance, unlike the live one. A partner
    // without such lines gets "-" here, which the insert below overwrites with its earlier
    // balance.
    QMap<long long, QString> stored = byPartner(db.query(QStringLiteral(
        "SELECT T.COD, (SELECT round_half_even(sum(L.DEBIT) - sum(L.CREDIT), 2) FROM Vu_LINII L "
        "WHERE L.TERT = T.COD AND substr(L.CONT, 1, 1) = '4') FROM Vu_TER T")));
    stored.insert(before);  // a partner without such lines keeps its balance
    EXPECT_EQ(byPartner(db.query(QStringLiteral("SELECT COD, SOLD FROM Vu_TER"))), stored);
}

}  // namespace
