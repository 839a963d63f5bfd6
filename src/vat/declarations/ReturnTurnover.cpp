#include "vat/declarations/ReturnTurnover.h"

#include <QStringList>
#include <algorithm>

#include "data/OpenLines.h"
#include "data/PeriodSplit.h"
#include "data/VatClosingNote.h"
#include "platform/db/Recordset.h"

namespace vat::declarations {

namespace {

// The condition that CONT is one of `conturi` or under one, its patterns appended to `params`;
// "0" for none.
QString subConturiSql(const std::vector<QString>& conturi, platform::db::Params& params) {
    QStringList conditii;
    for (const QString& cont : conturi) {
        conditii << QStringLiteral("CONT LIKE ? ESCAPE '\\'");
        params.push_back(data::tiparPrefix(cont));
    }
    return conditii.isEmpty()
               ? QStringLiteral("0")
               : QLatin1Char('(') + conditii.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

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

// The lines a turnover nets: the black reversals and the VAT closing note. Word for word the
// condition of the index LiniiNetareTva, which only then serves it.
QString liniiNetareSql() {
    return QStringLiteral("EXPL = 'STORNO' OR DOC = '%1' OR EXPL = '%2'")
        .arg(data::kDocInchidereTva, data::kExplInchidereTva);
}

}  // namespace

std::vector<RulajCont> rulajePerioada(platform::db::Connection& db, const QDate& de,
                                      const QDate& la, const CitireRulaje& citire) {
    Q_ASSERT(de.day() == 1 && la.day() == la.daysInMonth());
    // Columns: the sums, the black reversals, the VAT closing note's sides. The monthly totals
    // come in the table's order and the lines by date, the order the sums add them in.
    platform::db::Params params{data::isoMonth(de), data::isoMonth(la)};
    QString sql = QStringLiteral(
                      "SELECT CONT, cota, sum(D), sum(C), sum(S), sum(KD), sum(KC) FROM ("
                      "SELECT CONT, NULL AS cota, DEBIT AS D, CREDIT AS C, 0 AS S, 0 AS KD, "
                      "0 AS KC FROM Vu_RULAJE WHERE rowid IN (SELECT rowid FROM Vu_RULAJE WHERE "
                      "LUNA >= ? AND LUNA <= ? AND CONT IS NOT NULL AND NOT %1")
                      .arg(subConturiSql(citire.peCote, params));
    sql += QStringLiteral(" AND %1)").arg(conturiCititeSql(citire.conturi, params));
    const QString peCote = subConturiSql(citire.peCote, params);
    params.insert(params.end(), {de.toString(Qt::ISODate), la.addDays(1).toString(Qt::ISODate)});
    const QString conturi = conturiCititeSql(citire.conturi, params);
    // Every line of the accounts by rate; of the others, those the turnover nets.
    QString linii = liniiNetareSql();
    if (!citire.peCote.empty())
        linii += QStringLiteral(" OR ") + subConturiSql(citire.peCote, params);
    sql += QStringLiteral(
               " UNION ALL SELECT CONT, CASE WHEN pe THEN COTATVA END, CASE WHEN pe THEN DEBIT "
               "ELSE 0 END, CASE WHEN pe THEN CREDIT ELSE 0 END, CASE WHEN EXPL = 'STORNO' AND "
               "DEBIT >= 0 AND CREDIT >= 0 THEN DEBIT + CREDIT ELSE 0 END, CASE WHEN inchidere "
               "THEN DEBIT ELSE 0 END, CASE WHEN inchidere THEN CREDIT ELSE 0 END FROM (SELECT "
               "CONT, COTATVA, DEBIT, CREDIT, EXPL, %1 AS pe, (DOC = '%2' OR EXPL = '%3') AS "
               "inchidere FROM Vu_LINII WHERE DATAINR >= ? AND DATAINR < ? AND CONT IS NOT NULL "
               "AND %4 AND (%5))) GROUP BY CONT COLLATE NOCASE, cota")
               .arg(peCote, data::kDocInchidereTva, data::kExplInchidereTva, conturi, linii);

    std::vector<RulajCont> out;
    for (platform::db::Recordset r = db.query(sql, params); !r.eof(); r.moveNext()) {
        RulajCont rc;
        rc.cont = r.value(0).toText();
        if (!r.value(1).isNull()) rc.cota = r.value(1).toDouble();
        const double debit = r.value(2).toDouble();
        const double credit = r.value(3).toDouble();
        const double inversat = r.value(4).toDouble();
        // Outside the VAT closing note.
        const double debitIn = debit - r.value(5).toDouble();
        const double creditIn = credit - r.value(6).toDouble();
        rc.rulaj.debit = data::contInchidereTva(rc.cont, citire.contTvaCumparare)
                             ? debitIn - creditIn
                             : debit - inversat;
        rc.rulaj.credit = data::contInchidereTva(rc.cont, citire.contTvaVanzare)
                              ? creditIn - debitIn
                              : credit - inversat;
        rc.rulaj.sold = debit - credit;
        out.push_back(rc);
    }
    return out;
}

}  // namespace vat::declarations
