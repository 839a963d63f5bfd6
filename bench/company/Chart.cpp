/*
 * Extends the chart of accounts in vu_PC with numbered analytic accounts and keeps every code in
 * memory under an integer index. Chart::write does all the inserting and returns the filled chart;
 * the lookups then turn a code, a random draw or a partner number into such an index without
 * touching the database.
 */
#include "Chart.h"

#include <stdexcept>

#include "VatRates.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace bench {

using platform::db::Connection;

const std::vector<const char*> kExpenseAccounts = {
    "6021", "6022", "6024", "6028", "603",  "604", "605", "607",  "611",  "612",
    "613",  "614",  "621",  "622",  "623",  "624", "625", "626",  "627",  "628",
    "635",  "641",  "646",  "6581", "6588", "665", "666", "6811", "6813", "601"};
const std::vector<const char*> kRevenueAccounts = {"701", "704",  "706", "707",
                                                   "708", "7588", "765", "766"};

namespace {

constexpr int kTitleLength = 40;

struct Group {
    const char* code;
    int count;
    // Width of the zero-padded suffix: 4111 with 600 and 5 gives 4111.00001 to 4111.00600.
    int digits;
};

// Partner, treasury and stock accounts with their analytic accounts.
constexpr Group kGroups[] = {{"4111", 600, 5}, {"401", 400, 5}, {"461", 40, 5},
                             {"462", 40, 5},   {"5121", 4, 2},  {"5124", 2, 2},
                             {"5311", 2, 2},   {"5314", 1, 2},  {"371", 40, 3}};
constexpr int kExpenseAnalytics = 6;
constexpr int kRevenueAnalytics = 6;

}  // namespace

Chart Chart::write(Connection& connection) {
    Chart chart;
    QHash<QString, QString> titles;
    auto existing = connection.query(QStringLiteral("SELECT CONT, TITLU FROM vu_PC ORDER BY CONT"));
    for (; !existing.eof(); existing.moveNext()) {
        const QString code = existing.value(0).toText();
        chart.add(code);
        titles.insert(code, existing.value(1).toText());
    }
    const QString insert =
        QStringLiteral("INSERT INTO vu_PC (CONT, TITLU, CODBUG) VALUES (?, ?, '')");
    auto addAnalytic = [&](const QString& parent, const QString& suffix) {
        const QString code = parent + QLatin1Char('.') + suffix;
        // The parent's title is cut so that the whole stays within kTitleLength: a five-digit
        // suffix and its space leave 34 characters of it.
        const QString title =
            titles.value(parent).left(kTitleLength - suffix.size() - 1) + QLatin1Char(' ') + suffix;
        connection.execute(insert, {code, title});
        // Only accounts made here are listed under their parent; those read from the table above
        // are found by code alone.
        chart.analytics_[parent].push_back(chart.add(code));
    };
    auto addNumbered = [&](const QString& parent, int count, int digits) {
        for (int i = 1; i <= count; ++i)
            addAnalytic(parent, QStringLiteral("%1").arg(i, digits, 10, QLatin1Char('0')));
    };
    for (const Group& group : kGroups)
        addNumbered(QLatin1String(group.code), group.count, group.digits);
    for (const char* code : kExpenseAccounts)
        addNumbered(QLatin1String(code), kExpenseAnalytics, 2);
    for (const char* code : kRevenueAccounts)
        addNumbered(QLatin1String(code), kRevenueAnalytics, 2);
    // VAT accounts get one analytic account per rate, named after it, but those of the template.
    for (const char* vat : {"4426", "4427", "4428"})
        for (std::size_t rate = 0; rate < kVatRates.size(); ++rate) {
            const QString code = vatAccountOf(vat, rate);
            // An account already in the table must not be inserted twice. Otherwise the part after
            // the first dot serves as the suffix, from which addAnalytic builds the code again.
            if (!chart.index_.contains(code))
                addAnalytic(QLatin1String(vat), code.section(QLatin1Char('.'), 1));
        }
    return chart;
}

int Chart::add(const QString& code) {
    // The index is the position in codes_, which only grows here, so indexes handed out earlier
    // stay valid.
    const int account = static_cast<int>(codes_.size());
    codes_.push_back(code);
    index_.insert(code, account);
    return account;
}

int Chart::account(const QString& code) const {
    const auto it = index_.constFind(code);
    if (it == index_.constEnd()) throw std::logic_error("no account " + code.toStdString());
    return *it;
}

const std::vector<int>& Chart::analytics(const QString& code) const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::vector<int> none;
    const auto it = analytics_.constFind(code);
    return it == analytics_.constEnd() ? none : *it;
}

// Falls back to the account itself when it has no analytic accounts, and so throws when the code
// is unknown too.
int Chart::pick(const QString& code, Random& random) const {
    const auto& under = analytics(code);
    if (under.empty()) return account(code);
    return under[static_cast<std::size_t>(random.below(static_cast<std::int64_t>(under.size())))];
}

// Partners count from 1 and wrap round: with 600 accounts under 4111, partner 601 shares the first
// one. The code must have analytic accounts, as there is no fallback like that of pick.
int Chart::ofPartner(const QString& code, int partner) const {
    const auto& under = analytics(code);
    return under[static_cast<std::size_t>(partner - 1) % under.size()];
}

}  // namespace bench
