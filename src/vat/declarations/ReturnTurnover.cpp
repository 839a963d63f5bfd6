#include "vat/declarations/ReturnTurnover.h"

#include <algorithm>

#include "data/JournalTotals.h"
#include "data/OpenLines.h"
#include "data/PeriodSplit.h"
#include "platform/db/Recordset.h"
#include "vat/declarations/ReturnVatLines.h"

namespace vat::declarations {

using data::subConturiSql;

namespace {

// The condition that CONT may be under one of `conturi`, "1" when unset. Each is cut before its
// first character that has a letter case: LIKE folds only ASCII letters, the return compares
// accounts with Qt's case folding. Those under another are left to it.
QString conturiCititeSql(const std::optional<std::vector<QString>>& conturi,
                         platform::db::Params& params) {
    if (!conturi) return QStringLiteral("1");
    std::vector<QString> prefixe;
    for (const QString& cont : *conturi) {
        const auto litera = std::find_if(cont.begin(), cont.end(), [](QChar ch) {
            return ch.unicode() >= 0x80 || ch.isLetter();
        });
        prefixe.push_back(cont.left(static_cast<int>(litera - cont.begin())));
    }
    std::sort(prefixe.begin(), prefixe.end(),
              [](const QString& a, const QString& b) { return a.size() < b.size(); });
    std::vector<QString> radacini;
    for (const QString& prefix : prefixe)
        if (std::none_of(radacini.begin(), radacini.end(),
                         [&prefix](const QString& r) { return prefix.startsWith(r); }))
            radacini.push_back(prefix);
    return subConturiSql(radacini, params);
}

// The condition that the line is of an account read here: not a collected or deductible VAT
// account (rulajeTva reads those), under the accounts by rate (`peCote`) or not, and under
// `conturi` when set.
QString alteConturiSql(const CitireRulaje& c, bool peCote, platform::db::Params& params) {
    std::vector<QString> tva;
    for (const QString& cont : {c.contTvaVanzare, c.contTvaCumparare})
        if (!cont.isEmpty()) tva.push_back(cont.left(4));
    QString sql = QStringLiteral("NOT %1 AND ").arg(subConturiSql(tva, params));
    sql += (peCote ? QString() : QStringLiteral("NOT ")) + subConturiSql(c.peCote, params);
    return sql + QStringLiteral(" AND ") + conturiCititeSql(c.conturi, params);
}

// A black reversal's line: debit and credit exchanged, neither negative.
const QString kNegru = kConditieLiniiStorno + QStringLiteral(" AND DEBIT >= 0 AND CREDIT >= 0");

}  // namespace

std::vector<RulajCont> rulajePerioada(platform::db::Connection& db, const QDate& de,
                                      const QDate& la, const CitireRulaje& citire) {
    Q_ASSERT(de.day() == 1 && la.day() == la.daysInMonth());
    const QString zi = de.toString(Qt::ISODate);
    const QString dupa = la.addDays(1).toString(Qt::ISODate);
    // Columns: the sums, the opening note of the first day taken out (from the day totals), the
    // black reversals' amounts, taken off both sides, and the balance.
    platform::db::Params params{data::isoMonth(de), data::isoMonth(la)};
    QString sql = QStringLiteral(
        "SELECT CONT, cota, sum(D), sum(C), sum(S), sum(B) FROM (SELECT CONT, NULL AS cota, DEBIT "
        "AS D, CREDIT AS C, 0 AS S, DEBIT - CREDIT AS B FROM Vu_RULAJE WHERE LUNA >= ? AND LUNA <= "
        "? AND CONT IS NOT NULL AND ");
    sql += alteConturiSql(citire, false, params);
    params.push_back(zi);
    sql += QStringLiteral(
        " UNION ALL SELECT CONT, NULL, -DEBIT, -CREDIT, 0, 0 FROM Vu_RULAJE_ZI WHERE ZI = ? AND "
        "REDESCHIDERE = 1 AND CONT IS NOT NULL AND ");
    sql += alteConturiSql(citire, false, params);
    params.insert(params.end(), {zi, dupa});
    sql +=
        QStringLiteral(
            " UNION ALL SELECT CONT, NULL, 0, 0, DEBIT + CREDIT, 0 FROM Vu_LINII WHERE DATAINR >= "
            "? AND DATAINR < ? AND CONT IS NOT NULL AND %1 AND ")
            .arg(kNegru);
    sql += alteConturiSql(citire, false, params);
    if (!citire.peCote.empty()) {
        params.insert(params.end(), {zi, zi, zi, dupa});
        sql += QStringLiteral(
                   " UNION ALL SELECT CONT, COTATVA, CASE WHEN %2 THEN 0 ELSE DEBIT END, CASE WHEN "
                   "%2 THEN 0 ELSE CREDIT END, CASE WHEN %1 THEN DEBIT + CREDIT ELSE 0 END, DEBIT "
                   "- CREDIT FROM Vu_LINII WHERE DATAINR >= ? AND DATAINR < ? AND CONT IS NOT "
                   "NULL AND ")
                   .arg(kNegru, data::openingNoteSql({}, QStringLiteral("?")));
        sql += alteConturiSql(citire, true, params);
    }
    sql += QStringLiteral(") GROUP BY CONT COLLATE NOCASE, cota");

    std::vector<RulajCont> out;
    for (platform::db::Recordset r = db.query(sql, params); !r.eof(); r.moveNext()) {
        RulajCont rc;
        rc.cont = r.value(0).toText();
        if (!r.value(1).isNull()) rc.cota = r.value(1).toDouble();
        const double debit = r.value(2).toDouble();
        const double credit = r.value(3).toDouble();
        const double inversat = r.value(4).toDouble();
        rc.rulaj = {debit - inversat, credit - inversat, r.value(5).toDouble()};
        out.push_back(rc);
    }
    rulajeTva(db, de, la.addDays(1), citire, out);
    return out;
}

}  // namespace vat::declarations
