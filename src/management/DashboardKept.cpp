// The ageing's pass from the kept partner documents (Vu_DOCUMENTE_TERT): the documents open at
// the date, those its later lines touch, each partner's accounts, beside the few lines the table
// leaves out.
#include <sqlite3.h>

#include <QStringList>
#include <map>
#include <set>
#include <tuple>

#include "data/OpenLines.h"
#include "data/PeriodSplit.h"
#include "management/DashboardPass.h"
#include "platform/db/Recordset.h"

namespace management::detail {

namespace {

using platform::db::Params;

// The kept documents hold the lines of these accounts, less the reopening lines.
bool keptAccount(const QString& root) { return root.startsWith(QLatin1Char('4')); }

// Copied, since SQLite's own column text is gone at the next step or reset.
std::string text(sqlite3_stmt* row, int column) { return std::string(columnText(row, column)); }

// "?, ?, ..." for the values, which are added to the parameters.
QString valuesIn(const std::vector<QString>& values, Params& params) {
    // The values are appended in the order of their marks, so call this at the point where the
    // statement's text reaches the list.
    QStringList marks;
    for (const QString& value : values) {
        params.push_back(value);
        marks << QStringLiteral("?");
    }
    return marks.join(QStringLiteral(", "));
}

// A first day counts only before `end`, the day after the dashboard's date; ISO text compares in
// time order. For the date 2024-03-31, `end` is "2024-04-01", and a first credit on 2024-04-02
// gives none: at the date there was no credit yet.
std::optional<std::string> dayBefore(sqlite3_stmt* row, int column, const std::string& end) {
    if (sqlite3_column_type(row, column) == SQLITE_NULL) return std::nullopt;
    std::string day = text(row, column);
    if (day >= end) return std::nullopt;
    return day;
}

std::int64_t partnerOf(std::int64_t tert) { return tert == 0 ? kNoPartner : tert; }

// The lines after the date, by partner (0 none) and folded account, and by reference too.
struct Later {
    // Sums of debit less credit, with or without a reference; the folded key joins spellings that
    // differ in letter case.
    std::map<std::pair<std::int64_t, std::string>, double> accounts;
    struct Document {
        std::string cont;  // as a line has it
        double amount = 0;
        bool read = false;
    };
    std::map<std::tuple<std::int64_t, std::string, std::string>, Document> documents;

    // What the lines after the date add to a document, which is then marked read.
    double take(std::int64_t tert, const std::string& cont, const std::string& reference) {
        const auto found = documents.find({tert, folded(cont), reference});
        if (found == documents.end()) return 0;
        // The mark tells the last loop of readKeptDocuments that this document is already in the
        // pass, so that it is not added twice.
        found->second.read = true;
        return found->second.amount;
    }
};

Later readLater(platform::db::Connection& db, const std::string& end) {
    Later later;
    // The reopening lines are left out because the kept sums do not hold them, and subtracting
    // them would skew the result. The test for a NULL DOC keeps lines without one: NOT over a NULL
    // comparison is NULL, which would drop them. The unary plus keeps an index on CONT from being
    // chosen for that condition.
    platform::db::Statement lines = platform::db::uncachedStatement(
        db, QStringLiteral("SELECT coalesce(TERT, 0), CONT, coalesce(%1, ''), DEBIT - CREDIT "
                           "FROM Vu_LINII WHERE DATAINR >= ? AND +CONT LIKE '4%' AND NOT "
                           "(DOC IS NOT NULL AND lower(DOC) = 'redeschidere')")
                .arg(data::referintaGrup())
                .toUtf8());
    lines.bind({QString::fromStdString(end)});
    while (lines.step()) {
        sqlite3_stmt* row = lines.get();
        const std::int64_t tert = sqlite3_column_int64(row, 0);
        const std::string cont = text(row, 1);
        const double amount = sqlite3_column_double(row, 3);
        later.accounts[{tert, folded(cont)}] += amount;
        std::string reference = text(row, 2);
        // Lines without a reference are kept by day, so they touch no earlier row and matter only
        // to the account's sum above.
        if (reference.empty()) continue;
        Later::Document& d = later.documents[{tert, folded(cont), std::move(reference)}];
        d.cont = cont;
        d.amount += amount;
    }
    return later;
}

// A document's row as the pass reads it: its sum at the date, its first days up to it.
PartnerLine documentAt(sqlite3_stmt* row, int first, std::string reference, double later,
                       const std::string& end) {
    // From `first` on, the columns must be the sum, the first debit day, the first credit day and
    // the first day of all. The kept sum covers later lines too, so these are taken off: 150.00
    // now with a later credit of 50.00 is 150 - (-50) = 200.00 at the date, 20000 bani. The last
    // column needs no cut, as the queries ask for a first day before `end`.
    PartnerLine line{text(row, first + 3), std::move(reference),
                     bani(sqlite3_column_double(row, first) - later),
                     dayBefore(row, first + 1, end), dayBefore(row, first + 2, end)};
    return line;
}

void addDocument(Pass& pass, const Accounts& accounts, std::int64_t tert, std::string_view cont,
                 const PartnerLine& line) {
    // An account in several partner categories adds its document to each. Memberships by account
    // root are left to readRootLines.
    for (const Membership& m : accounts.of(cont))
        if (m.partener) pass.documents[{partnerOf(tert), m.tip - 1}].push_back(line);
}

// The partners' balances over the accounts outside the table: whole months from the partner
// totals, the date's month up to the date from the lines.
void readOtherBalances(platform::db::Connection& db, const QDate& date, Pass& pass) {
    const data::PeriodSplit split = data::splitPeriod(std::nullopt, date);
    Params params;
    // Three ranges stand for "not class 4": below '4', from '5' on, and NULL, which no comparison
    // would match. Each has its own mark, hence the month three times in the parameters.
    QString sql = QStringLiteral(
        "SELECT TERT, DEBIT - CREDIT FROM Vu_RULAJE_TERT WHERE CONT < '4' AND LUNA < ? "
        "UNION ALL SELECT TERT, DEBIT - CREDIT FROM Vu_RULAJE_TERT WHERE CONT >= '5' AND LUNA < ? "
        "UNION ALL SELECT TERT, DEBIT - CREDIT FROM Vu_RULAJE_TERT WHERE CONT IS NULL AND "
        "LUNA < ?");
    params = {split.untilMonth, split.untilMonth, split.untilMonth};
    // The coalesce keeps lines with a NULL account, which the NOT would otherwise drop.
    // dayRangesSql appends its values after the three months, as its text follows theirs.
    if (!split.cutDays.isEmpty())
        sql += QStringLiteral(
                   " UNION ALL SELECT TERT, DEBIT - CREDIT FROM Vu_LINII WHERE "
                   "TERT IS NOT NULL AND NOT (coalesce(+CONT, '') LIKE '4%') AND ") +
               data::dayRangesSql(split.cutDays, params);
    platform::db::Statement rows = platform::db::uncachedStatement(db, sql.toUtf8());
    rows.bind(params);
    // Added to what the kept accounts and the reopening lines gave. fillAgeing names a partner
    // only when the whole balance rounds to other than 0.00, so an account left out or counted
    // twice could hide or show a name wrongly.
    while (rows.step())
        pass.balances[sqlite3_column_int64(rows.get(), 0)] += sqlite3_column_double(rows.get(), 1);
}

// The lines of the account roots' accounts: the class 4 ones from their kept rows, a day and side
// each, save the accounts that hold references; the others from their lines.
void readRootLines(platform::db::Connection& db, const QDate& date, const std::string& end,
                   const Accounts& accounts, const Intervals& intervals, Pass& pass) {
    // Accounts to be read line by line: those outside class 4 from the start, and the class 4 ones
    // found below to hold a reference.
    std::set<std::string> fromLines;  // folded
    for (const auto& [cont, members] : accounts.byAccount)
        for (const Membership& m : members)
            if (!m.partener && cont.front() != '4') fromLines.insert(cont);
    // The GLOB, wider than the roots, is the condition of the index of their rows.
    std::vector<QString> keptRoots;
    for (const auto& [tip, root] : accountRoots())
        if (keptAccount(root)) keptRoots.push_back(root);
    Params params;
    const QString inRoots = valuesIn(keptRoots, params);
    params.push_back(QString::fromStdString(end));
    platform::db::Statement rows = platform::db::uncachedStatement(
        db, QStringLiteral("SELECT CONT, REF, ZI, SUMA FROM Vu_DOCUMENTE_TERT WHERE "
                           "CONT GLOB '4[2345][1457]*' AND substr(CONT, 1, 3) IN (%1) AND "
                           "SEMN <> 2 AND ZI_PRIMA < ?")
                .arg(inRoots)
                .toUtf8());
    rows.bind(params);
    const std::size_t count = intervals.names.size();
    // Set aside rather than added at once: a later row may show that the account holds references,
    // and then all its amounts must come from the lines.
    std::vector<std::tuple<std::string, int, double>> days;  // folded account
    while (rows.step()) {
        sqlite3_stmt* row = rows.get();
        std::string cont = folded(text(row, 0));
        if (fromLines.count(cont)) continue;
        if (sqlite3_column_bytes(row, 1) > 0) {
            fromLines.insert(std::move(cont));
            continue;
        }
        days.emplace_back(std::move(cont), intervals.of(text(row, 2)),
                          sqlite3_column_double(row, 3));
    }
    for (const auto& [cont, interval, amount] : days) {
        // Checked again for accounts that joined `fromLines` after some of their days were
        // collected; adding those days would count them twice, here and from the lines.
        if (fromLines.count(cont) || interval < 0) continue;
        for (const Membership& m : accounts.of(cont))
            if (!m.partener) pass.root(m, count, interval).add(amount);
    }
    if (fromLines.empty()) return;
    std::vector<QString> lineAccounts;
    for (const std::string& cont : fromLines) lineAccounts.push_back(QString::fromStdString(cont));
    Params lineParams;
    const QString inAccounts = valuesIn(lineAccounts, lineParams);
    // Only kRoots is asked for, as balances and partner categories are filled elsewhere. Class 4
    // reopening lines are left out because readKeptDocuments has already read them with kRoots.
    // INDEXED BY makes the statement fail if the index Cont does not exist.
    readLines(db,
              QStringLiteral("SELECT CONT, TERT, DATAINR, DEBIT - CREDIT, MARCA, DOC, NDI, NRLINIE "
                             "FROM Vu_LINII INDEXED BY Cont WHERE CONT IN (%1) AND NOT (+CONT "
                             "LIKE '4%' AND DOC IS NOT NULL AND lower(DOC) = 'redeschidere') "
                             "ORDER BY rowid")
                  .arg(inAccounts)
                  .toUtf8(),
              lineParams, date, accounts, intervals, kRoots, pass);
}

}  // namespace

// Fills the pass from the kept documents, or returns false when they cannot serve; fillAgeing then
// reads every line into the same pass. Each refusal must therefore come before the first write to
// it, or amounts would count twice.
bool readKeptDocuments(platform::db::Connection& db, const DashboardRequest& request,
                       const Accounts& accounts, const Intervals& intervals, Pass& pass) {
    const DashboardRoots& roots = request.roots;
    // An empty root, which takes every account, fails this test too, since the table covers class
    // 4 alone.
    for (const QString& root : {roots.clienti, roots.furnizori, roots.debitori, roots.creditori})
        if (!keptAccount(root)) return false;
    // Asked first, because the queries that follow would raise an error on a missing table.
    if (db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND "
                                 "name = 'Vu_DOCUMENTE_TERT'"))
            .toInt() == 0)
        return false;
    if (db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Vu_DOCUMENTE_TERT "
                                 "WHERE NECONFORME <> 0)"))
            .toBool())
        return false;
    // The table's partner 0 stands for none: a partner of that code is read from the lines.
    if (db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Vu_LINII WHERE TERT = 0)")).toBool())
        return false;

    // The exclusive bound: a line with a time of day on the date itself still sorts before the
    // next day.
    const std::string end = request.date.addDays(1).toString(Qt::ISODate).toStdString();
    const QString endText = QString::fromStdString(end);
    // Read before the kept rows, whose sums run past the date: each is corrected by what this
    // holds.
    Later later = readLater(db, end);

    // Each partner's accounts: its balance, and its categories though every document is settled.
    // Zero lines without a reference age nothing: an account whose lines up to the date are all
    // such lines leaves its categories as they were.
    platform::db::Statement accountsRead = platform::db::uncachedStatement(
        db, QByteArrayLiteral("SELECT TERT, CONT, SUMA, ZI_DEBIT < ?1 OR ZI_CREDIT < ?1 FROM "
                              "Vu_DOCUMENTE_TERT WHERE SEMN = 2 AND ZI_PRIMA < ?1"));
    accountsRead.bind({endText});
    platform::db::Statement referenceRead = platform::db::uncachedStatement(
        db, QByteArrayLiteral("SELECT EXISTS (SELECT 1 FROM Vu_DOCUMENTE_TERT WHERE TERT = ? AND "
                              "REF > '' AND CONT = ? AND ZI_PRIMA < ?)"));
    while (accountsRead.step()) {
        sqlite3_stmt* row = accountsRead.get();
        const std::int64_t tert = sqlite3_column_int64(row, 0);
        const std::string cont = text(row, 1);
        if (tert != 0) {
            // The balance at the date: a kept sum of 500.00 with 120.00 of later lines gives
            // 380.00. Rows of partner 0 have no partner to carry a balance.
            const auto found = later.accounts.find({tert, folded(cont)});
            pass.balances[tert] +=
                sqlite3_column_double(row, 2) - (found == later.accounts.end() ? 0 : found->second);
        }
        bool ages = sqlite3_column_int(row, 3) != 0;
        for (const Membership& m : accounts.of(cont)) {
            if (!m.partener) continue;
            // The reference lookup runs only for an account in a partner category, and at most
            // once for it: a hit stays true for its other memberships, a miss ends the loop.
            if (!ages) {
                // SQLite refuses new values on a statement that has been stepped until it is
                // reset.
                sqlite3_reset(referenceRead.get());
                referenceRead.bind({qint64(tert), QString::fromStdString(cont), endText});
                ages = referenceRead.step() && sqlite3_column_int(referenceRead.get(), 0) != 0;
                if (!ages) break;
            }
            // Recorded even if documents follow: settle() adds its empty cell only where the
            // partner and category have none.
            pass.settled.insert({partnerOf(tert), m.tip - 1});
        }
    }

    // The documents open now, and those the lines after the date touch.
    platform::db::Statement open = platform::db::uncachedStatement(
        db, QByteArrayLiteral("SELECT TERT, CONT, REF, ZI, SUMA, ZI_DEBIT, ZI_CREDIT, ZI_PRIMA "
                              "FROM Vu_DOCUMENTE_TERT WHERE (round(SUMA, 2) <> 0 OR CONTURI <> 0) "
                              "AND SEMN <> 2 AND ZI_PRIMA < ?"));
    open.bind({endText});
    // This read and the two after it share out the documents: here those with a sum or CONTURI
    // other than 0, there those with both 0.
    while (open.step()) {
        sqlite3_stmt* row = open.get();
        const std::string cont = text(row, 1);
        if (accounts.of(cont).empty()) continue;
        const std::int64_t tert = sqlite3_column_int64(row, 0);
        std::string reference = text(row, 2);
        // Such a row is one day and side, so a first day before `end` puts it wholly within the
        // date and nothing later is taken off.
        if (reference.empty()) {
            addDocument(pass, accounts, tert, cont,
                        singleLine(text(row, 3), {}, bani(sqlite3_column_double(row, 4))));
            continue;
        }
        // Taken on a line of its own, because the call below moves the reference away.
        const double after = later.take(tert, cont, reference);
        addDocument(pass, accounts, tert, cont,
                    documentAt(row, 4, std::move(reference), after, end));
    }
    // Settled documents whose references the reopening lines carry.
    platform::db::Statement carried = platform::db::uncachedStatement(
        db, QStringLiteral(
                "SELECT d.SUMA, d.ZI_DEBIT, d.ZI_CREDIT, d.ZI_PRIMA, d.TERT, d.CONT, d.REF FROM "
                "(SELECT DISTINCT coalesce(TERT, 0) AS T, %1 AS R FROM Vu_LINII "
                "WHERE DOC = 'redeschidere' AND +CONT LIKE '4%' AND %1 <> '' AND "
                "DATAINR < ?) r JOIN Vu_DOCUMENTE_TERT d ON d.TERT = r.T AND d.REF = r.R AND "
                "d.ZI = '' AND d.SEMN = 0 WHERE d.ZI_PRIMA < ? AND round(d.SUMA, 2) = 0 AND "
                "d.CONTURI = 0")
                .arg(data::referintaGrup())
                .toUtf8());
    carried.bind({endText, endText});
    // The table lacks the reopening lines, so a document at 0 here may be open once its reopening
    // line is added. Its row goes in so that openDocuments, merging by reference, can date it by
    // its own first debit or credit. DISTINCT keeps two reopening lines of one reference from
    // adding it twice.
    while (carried.step()) {
        sqlite3_stmt* row = carried.get();
        const std::int64_t tert = sqlite3_column_int64(row, 4);
        const std::string cont = text(row, 5);
        std::string reference = text(row, 6);
        const double after = later.take(tert, cont, reference);
        addDocument(pass, accounts, tert, cont,
                    documentAt(row, 0, std::move(reference), after, end));
    }
    platform::db::Statement settledNow = platform::db::uncachedStatement(
        db, QByteArrayLiteral("SELECT SUMA, ZI_DEBIT, ZI_CREDIT, ZI_PRIMA FROM Vu_DOCUMENTE_TERT "
                              "WHERE TERT = ? AND REF = ? AND CONT = ? AND ZI = '' AND SEMN = 0 "
                              "AND ZI_PRIMA < ? AND round(SUMA, 2) = 0 AND CONTURI = 0"));
    // Documents at 0 now but moved after the date: an invoice of 500.00 in March, paid in April,
    // has the later sum -500.00, so at the end of March 0 - (-500) = 500.00 is open.
    for (const auto& [key, d] : later.documents) {
        if (d.read || accounts.of(d.cont).empty()) continue;
        const auto& [tert, cont, reference] = key;
        sqlite3_reset(settledNow.get());
        // The marks follow the statement, not the key: partner, reference, account, bound. The
        // account goes in as a line spells it, not folded.
        settledNow.bind({qint64(tert), QString::fromStdString(reference),
                         QString::fromStdString(d.cont), endText});
        // No row comes back for a document begun only after the date, and none is added.
        if (settledNow.step())
            addDocument(pass, accounts, tert, d.cont,
                        documentAt(settledNow.get(), 0, reference, d.amount, end));
    }

    // The class 4 reopening lines, absent from the kept sums, feed balances, partner categories
    // and roots alike. They may come after the documents, as openDocuments sorts by day itself.
    readLines(db,
              QByteArrayLiteral("SELECT CONT, TERT, DATAINR, DEBIT - CREDIT, MARCA, DOC, NDI, "
                                "NRLINIE FROM Vu_LINII WHERE DOC = 'redeschidere' AND "
                                "+CONT LIKE '4%' ORDER BY rowid"),
              {}, request.date, accounts, intervals, kBalances | kPartnerCategories | kRoots, pass);
    readRootLines(db, request.date, end, accounts, intervals, pass);
    readOtherBalances(db, request.date, pass);
    return true;
}

}  // namespace management::detail
