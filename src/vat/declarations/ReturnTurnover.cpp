#include "vat/declarations/ReturnTurnover.h"

#include <QStringList>
#include <algorithm>

#include "data/OpenLines.h"
#include "data/PeriodSplit.h"
#include "data/VatClosingNote.h"
#include "platform/db/Recordset.h"
#include "vat/CustomsAccounts.h"

namespace vat::declarations {

using data::subConturiSql;

namespace {

// The condition that the line under `alias` is on a partner account.
QString contTertSql(const QString& alias, platform::db::Params& params) {
    params.insert(params.end(),
                  {data::tiparPrefix(vat::kClasaTerti), data::tiparPrefix(vat::kDecontariStat)});
    return QStringLiteral("(%1.CONT LIKE ? ESCAPE '\\' AND %1.CONT NOT LIKE ? ESCAPE '\\')")
        .arg(alias);
}

// The condition that the line under `alias` is of the class vu_PAR's `coloana` names (CHELT,
// VENIT); none when it is unset.
QString dinClasaSql(const QString& alias, const char* coloana) {
    return QStringLiteral("%1.CONT LIKE (SELECT nullif(trim(%2), '') FROM vu_PAR) || '%'")
        .arg(alias, QLatin1String(coloana));
}

// The condition that the note of the line "s" has no partner: no line with one, none on a
// partner account.
QString faraPartenerSql(platform::db::Params& params) {
    return QStringLiteral(
               "NOT EXISTS (SELECT 1 FROM Vu_LINII p WHERE p.NDI = s.NDI AND (p.TERT IS NOT NULL "
               "OR %1))")
        .arg(contTertSql(QStringLiteral("p"), params));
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

// The lines the turnovers read one by one: black reversals and the program's VAT closing note,
// the debits of collected and the credits of deductible VAT, the collected VAT credited in red,
// the debits of deductible VAT without a partner, and the lines of VAT payable or receivable of
// either chart. Word for word the
// condition of the index LiniiDecontTva, which only then serves it; a company whose VAT accounts
// are not those of the general chart (4427, 4426) gets their other side added, read without it.
QString liniiCititeSql(const CitireRulaje& c, platform::db::Params& params) {
    QString sql = QStringLiteral(
                      "EXPL = 'STORNO' OR DOC = '%1' OR EXPL = '%2' OR (CONT LIKE '4427%' AND "
                      "DEBIT <> 0) OR (CONT LIKE '4427%' AND CREDIT < 0) OR (CONT LIKE '4426%' AND "
                      "CREDIT <> 0) OR (CONT LIKE '4426%' AND DEBIT <> 0 AND TERT IS NULL) OR "
                      "CONT LIKE '4423%' OR CONT LIKE '4424%' OR CONT LIKE '23233%' OR "
                      "CONT LIKE '23234%'")
                      .arg(data::kDocInchidereTva, data::kExplInchidereTva);
    const auto adauga = [&](const QString& cont, const QString& general, const char* latura) {
        if (cont.isEmpty() || data::contInchidereTva(general, cont)) return;
        sql +=
            QStringLiteral(" OR (CONT LIKE ? ESCAPE '\\' AND %1 <> 0)").arg(QLatin1String(latura));
        params.push_back(data::tiparPrefix(cont.left(4)));
    };
    adauga(c.contTvaVanzare, QStringLiteral("4427"), "DEBIT");
    adauga(c.contTvaCumparare, QStringLiteral("4426"), "CREDIT");
    return sql;
}

// The condition that `coloana` is one the closing brings to zero against `contTva`; "0" for none.
QString contTvaSql(const QString& contTva, platform::db::Params& params,
                   const QString& coloana = QStringLiteral("CONT")) {
    return subConturiSql(
        contTva.isEmpty() ? std::vector<QString>{} : std::vector<QString>{contTva.left(4)}, params,
        coloana);
}

// The condition that the line "s" is of a compensation of collected and deductible VAT: its note
// moves both, and the line is typed in red or its note is the red reversal of an earlier one
// typed in red, of VAT lines alone, each the negation of a line of that note on its account.
QString compensareSql(const CitireRulaje& c, platform::db::Params& params) {
    const auto tva = [&](const QString& cont) {
        return contTvaSql(cont, params, QStringLiteral("o.CONT"));
    };
    QString sql = QStringLiteral(
                      "(EXISTS (SELECT 1 FROM Vu_LINII o WHERE o.NDI = s.NDI AND %1) AND EXISTS "
                      "(SELECT 1 FROM Vu_LINII o WHERE o.NDI = s.NDI AND %2) AND (DEBIT < 0 OR ")
                      .arg(tva(c.contTvaVanzare))
                      .arg(tva(c.contTvaCumparare));
    sql += QStringLiteral(
               "CREDIT < 0 OR (NOT EXISTS (SELECT 1 FROM Vu_LINII o WHERE o.NDI = "
               "s.NDI AND NOT (%1 OR %2)) AND ")
               .arg(tva(c.contTvaVanzare))
               .arg(tva(c.contTvaCumparare));
    return sql +
           QStringLiteral(
               "EXISTS (SELECT 1 FROM Vu_LINII q WHERE q.CONT = s.CONT AND q.DEBIT = "
               "-s.DEBIT AND q.CREDIT = -s.CREDIT AND (q.DEBIT < 0 OR q.CREDIT < 0) AND "
               "q.NDI <> s.NDI AND q.DATAINR <= s.DATAINR AND NOT EXISTS (SELECT 1 FROM "
               "Vu_LINII o WHERE o.NDI = s.NDI AND NOT EXISTS (SELECT 1 FROM Vu_LINII r "
               "WHERE r.NDI = q.NDI AND r.CONT = o.CONT AND r.DEBIT = -o.DEBIT AND r.CREDIT = "
               "-o.CREDIT))))))");
}

// The WITH clause of `semne`, the lines of the accounts read that are read one by one, dated
// from `zi` to before `dupa`, each with its marks: those of the index (n), the other lines of the
// notes among them that move VAT payable or receivable (inchise), the other lines of the
// accounts by rate.
QString liniiSemnateSql(const CitireRulaje& c, const QString& zi, const QString& dupa,
                        platform::db::Params& params) {
    const QString coloane =
        QStringLiteral("NDI, DATAINR, CONT, COTATVA, DEBIT, CREDIT, EXPL, DOC, TVA_LINREF, TERT");
    params.insert(params.end(), {zi, dupa});
    QString sql = QStringLiteral(
                      "WITH n AS (SELECT rowid AS r, %1 FROM Vu_LINII WHERE DATAINR >= ? AND "
                      "DATAINR < ? AND CONT IS NOT NULL AND (%2)), ")
                      .arg(coloane, liniiCititeSql(c, params));
    sql += QStringLiteral("inchise AS (SELECT NDI FROM n WHERE %1), ")
               .arg(subConturiSql({data::contTvaDePlata(c.tipPlanConturi),
                                   data::contTvaDeRecuperat(c.tipPlanConturi)},
                                  params));
    sql += QStringLiteral("linii AS (SELECT %1 FROM n WHERE %2")
               .arg(coloane, conturiCititeSql(c.conturi, params));
    params.insert(params.end(), {zi, dupa});
    sql += QStringLiteral(
               " UNION ALL SELECT %1 FROM Vu_LINII WHERE NDI IN (SELECT NDI FROM inchise) AND "
               "DATAINR >= ? AND DATAINR < ? AND rowid NOT IN (SELECT r FROM n) AND %2")
               .arg(coloane, conturiCititeSql(c.conturi, params));
    // The collected VAT of the notes that debit deductible VAT on a line without a partner, which
    // a compensation's reversal typed by hand leaves outside the index.
    sql += QStringLiteral(
               " UNION ALL SELECT %1 FROM Vu_LINII WHERE NDI IN (SELECT NDI FROM n WHERE %2 AND "
               "DEBIT > 0 AND TERT IS NULL) AND DATAINR >= ? AND DATAINR < ? AND ")
               .arg(coloane, contTvaSql(c.contTvaCumparare, params));
    params.insert(params.end(), {zi, dupa});
    sql += QStringLiteral("rowid NOT IN (SELECT r FROM n) AND %1 AND ")
               .arg(contTvaSql(c.contTvaVanzare, params));
    sql += QStringLiteral("NOT coalesce(NDI IN (SELECT NDI FROM inchise), 0) AND NOT %1")
               .arg(subConturiSql(c.peCote, params));
    if (!c.peCote.empty()) {
        params.insert(params.end(), {zi, dupa});
        sql += QStringLiteral(
                   " UNION ALL SELECT %1 FROM Vu_LINII WHERE DATAINR >= ? AND DATAINR < ? AND "
                   "%2 AND rowid NOT IN (SELECT r FROM n) AND NOT coalesce(NDI IN (SELECT NDI "
                   "FROM inchise), 0)")
                   .arg(coloane, subConturiSql(c.peCote, params));
        sql += QStringLiteral(" AND %1").arg(conturiCititeSql(c.conturi, params));
    }
    // The marks: an account by rate, a closing note's line, a black reversal's, a VAT line and
    // its side; a VAT line's note is sought for a partner, revenue or expense account
    // (contrapartida) only when the line is on the other side or a black reversal's, once.
    sql += QStringLiteral(
               "), semne AS MATERIALIZED (SELECT s.*, CASE WHEN (colectata OR deductibila) AND "
               "NOT inchidere AND (negru OR inversa) THEN EXISTS (SELECT 1 FROM Vu_LINII p WHERE "
               "p.NDI = s.NDI AND (%1 OR %2 OR %3)) END AS contrapartida, ")
               .arg(contTertSql(QStringLiteral("p"), params),
                    dinClasaSql(QStringLiteral("p"), "CHELT"),
                    dinClasaSql(QStringLiteral("p"), "VENIT"));
    // In a note without a partner, a debit of deductible VAT is VAT paid at customs when the note
    // credits an account that pays it.
    const QStringList plati = conturiPlataVama();
    const QString vama =
        subConturiSql({plati.begin(), plati.end()}, params, QStringLiteral("p.CONT"));
    sql += QStringLiteral(
               "CASE WHEN deductibila AND NOT inchidere AND NOT coalesce(negru, 0) AND DEBIT <> 0 "
               "AND TERT IS NULL THEN EXISTS (SELECT 1 FROM Vu_LINII p WHERE p.NDI = s.NDI AND "
               "p.CREDIT <> 0 AND %1) AND %2 ELSE 0 END AS importat, ")
               .arg(vama, faraPartenerSql(params));
    // A VAT adjustment is, in a note without a partner or a base line (outside classes 4 and 5,
    // tied to it or on its side), a line of deductible VAT against an expense or of a
    // compensation of collected and deductible VAT: the reversal of an adjustment, whoever typed
    // it and whatever its text, is one too, on the side it reverses.
    const QString faraPartener = faraPartenerSql(params);
    sql +=
        QStringLiteral(
            "CASE WHEN (colectata OR deductibila) AND NOT inchidere AND %1 AND NOT EXISTS "
            "(SELECT 1 FROM Vu_LINII p WHERE p.NDI = s.NDI AND substr(p.CONT, 1, 1) NOT IN "
            "('4', '5') AND (p.TVA_LINREF = s.TVA_LINREF OR (s.DEBIT <> 0 AND p.DEBIT <> 0) OR "
            "(s.CREDIT <> 0 AND p.CREDIT <> 0))) THEN (deductibila AND EXISTS (SELECT 1 FROM "
            "Vu_LINII p WHERE p.NDI = s.NDI AND %2)) OR %3 ELSE 0 "
            "END AS regularizata ")
            .arg(faraPartener, dinClasaSql(QStringLiteral("p"), "CHELT"), compensareSql(c, params));
    sql += QStringLiteral(
               "FROM (SELECT v.*, (colectata AND DEBIT <> 0) OR (deductibila AND CREDIT <> 0) AS "
               "inversa FROM (SELECT linii.*, %1 AS pe, coalesce(NDI IN (SELECT NDI FROM inchise) "
               "OR DOC = ? OR EXPL = ?, 0) AS inchidere, EXPL = 'STORNO' AND DEBIT >= 0 AND "
               "CREDIT >= 0 AS negru, ")
               .arg(subConturiSql(c.peCote, params));
    params.insert(params.end(), {data::kDocInchidereTva, data::kExplInchidereTva});
    sql += QStringLiteral("%1 AS colectata, ").arg(contTvaSql(c.contTvaVanzare, params));
    sql += QStringLiteral("%1 AS deductibila FROM linii) v) s) ")
               .arg(contTvaSql(c.contTvaCumparare, params));
    return sql;
}

}  // namespace

std::vector<RulajCont> rulajePerioada(platform::db::Connection& db, const QDate& de,
                                      const QDate& la, const CitireRulaje& citire) {
    Q_ASSERT(de.day() == 1 && la.day() == la.daysInMonth());
    platform::db::Params params;
    QString sql = liniiSemnateSql(citire, de.toString(Qt::ISODate),
                                  la.addDays(1).toString(Qt::ISODate), params);
    // Columns: the sums, the black reversals (of notes of VAT accounts alone), the closing
    // notes' sides, the sides of the VAT lines of notes that also move a partner, revenue or
    // expense account, the VAT paid at customs, the base its note's lines give it and the VAT
    // whose note gives none, the sides of the VAT adjustments.
    params.insert(params.end(), {data::isoMonth(de), data::isoMonth(la)});
    sql += QStringLiteral(
               "SELECT CONT, cota, cotaNota, sum(D), sum(C), sum(S), sum(SV), sum(KD), sum(KC), "
               "sum(ND), sum(NC), sum(ID), sum(IB), sum(IF), sum(RD), sum(RC) FROM (SELECT CONT, "
               "NULL AS cota, NULL AS cotaNota, DEBIT AS D, CREDIT AS C, 0 AS S, 0 AS SV, 0 AS KD, "
               "0 AS KC, 0 AS ND, 0 AS NC, 0 AS ID, 0 AS IB, 0 AS IF, 0 AS RD, 0 AS RC "
               "FROM Vu_RULAJE WHERE rowid IN "
               "(SELECT rowid FROM Vu_RULAJE WHERE LUNA >= ? AND LUNA <= ? AND "
               "CONT IS NOT NULL AND NOT %1")
               .arg(subConturiSql(citire.peCote, params));
    sql += QStringLiteral(" AND %1)").arg(conturiCititeSql(citire.conturi, params));
    // The base of a VAT line: its note's lines of its TVA_LINREF outside classes 4 and 5.
    const QString bazaLinii = QStringLiteral(
        "(SELECT sum(b.DEBIT - b.CREDIT) FROM Vu_LINII b WHERE b.NDI = s.NDI AND b.TVA_LINREF = "
        "s.TVA_LINREF AND substr(b.CONT, 1, 1) NOT IN ('4', '5'))");
    sql +=
        QStringLiteral(
            " UNION ALL SELECT CONT, CASE WHEN pe THEN COTATVA END, CASE WHEN pe AND contrapartida "
            "AND inversa THEN round(100 * (s.DEBIT - s.CREDIT) / nullif(%1, 0), 2) END, "
            "CASE WHEN pe THEN DEBIT ELSE 0 END, "
            "CASE WHEN pe THEN CREDIT ELSE 0 END, CASE WHEN negru THEN DEBIT + CREDIT ELSE 0 END, "
            "CASE WHEN negru AND NOT contrapartida AND NOT regularizata THEN DEBIT + CREDIT ELSE 0 "
            "END, CASE WHEN "
            "inchidere THEN DEBIT ELSE 0 END, CASE WHEN inchidere THEN CREDIT ELSE 0 END, CASE "
            "WHEN contrapartida AND NOT regularizata THEN DEBIT ELSE 0 END, CASE WHEN "
            "contrapartida AND NOT regularizata THEN CREDIT ELSE 0 END, CASE WHEN importat THEN "
            "DEBIT ELSE 0 END, CASE WHEN importat THEN coalesce(%1, 0) ELSE 0 END, CASE WHEN "
            "importat AND %1 IS NULL THEN DEBIT ELSE 0 END, CASE WHEN regularizata THEN DEBIT "
            "ELSE 0 END, CASE WHEN regularizata THEN CREDIT ELSE 0 END FROM semne s) GROUP BY "
            "CONT COLLATE NOCASE, cota, cotaNota")
            .arg(bazaLinii);

    std::vector<RulajCont> out;
    for (platform::db::Recordset r = db.query(sql, params); !r.eof(); r.moveNext()) {
        RulajCont rc;
        rc.cont = r.value(0).toText();
        if (!r.value(1).isNull()) rc.cota = r.value(1).toDouble();
        if (!r.value(2).isNull()) rc.cotaNota = r.value(2).toDouble();
        const double debit = r.value(3).toDouble();
        const double credit = r.value(4).toDouble();
        const double inversat = r.value(5).toDouble();
        const double inversatTva = r.value(6).toDouble();
        // Outside the closing notes, the black reversals of notes of VAT accounts alone on the
        // side they reverse.
        const double debitTva = debit - r.value(7).toDouble() - inversatTva;
        const double creditTva = credit - r.value(8).toDouble() - inversatTva;
        const double debitNetat = r.value(9).toDouble();
        const double creditNetat = r.value(10).toDouble();
        rc.import = {r.value(11).toDouble(), r.value(12).toDouble(), r.value(13).toDouble()};
        const double debitRegularizat = r.value(14).toDouble();
        const double creditRegularizat = r.value(15).toDouble();
        if (data::contInchidereTva(rc.cont, citire.contTvaVanzare)) {
            rc.rulaj.debit = debitTva - debitNetat - debitRegularizat;
            rc.rulaj.credit = creditTva - debitNetat - creditRegularizat;
            rc.regularizare = creditRegularizat - debitRegularizat;
        } else if (data::contInchidereTva(rc.cont, citire.contTvaCumparare)) {
            rc.rulaj.debit = debitTva - creditNetat - rc.import.tva - debitRegularizat;
            rc.rulaj.credit = creditTva - creditNetat - creditRegularizat;
            rc.regularizare = debitRegularizat - creditRegularizat;
        } else {
            rc.rulaj.debit = debit - inversat;
            rc.rulaj.credit = credit - inversat;
        }
        rc.rulaj.sold = debit - credit;
        out.push_back(rc);
    }
    return out;
}

}  // namespace vat::declarations
