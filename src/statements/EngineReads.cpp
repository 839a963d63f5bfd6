/*
 * Reads a form and the journal sums of its linked accounts from the database into structs that the
 * calculation can use without a connection. readForm fills a FormDefinition with three queries,
 * and readBalances takes a list of account links like the one it holds and sums their journal
 * lines in one grouped query. Null columns are settled here, each by its own rule, as yes, no or
 * absent.
 */
#include "statements/EngineReads.h"

#include <QSet>
#include <QStringList>
#include <cmath>

#include "data/ParametriSocietate.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace statements {

namespace {

using platform::Variant;
using platform::db::Params;

// Year first and fixed width, so these texts sort in date order and can serve as range bounds.
QString isoDay(QDate day) { return day.toString(QStringLiteral("yyyy-MM-dd")); }

// A yes/no column: 0 is No, any other value or none is Yes.
bool yes(const Variant& v) { return v.isNull() || v.toInt64() != 0; }

// SQL sum gives NULL when it met no value, which becomes absent, while lines that cancel out give
// a present 0. Rounding is needed because the product can fall just short: 0.29 * 100 is slightly
// under 29 in a double and truncation would give 28.
Value cents(const Variant& sum) {
    if (sum.isNull()) return std::nullopt;
    return std::llround(sum.toDouble() * 100);
}

}  // namespace

// The three queries share the form code, so a code without rows yields an empty definition rather
// than an error.
FormDefinition readForm(platform::db::Connection& db, int code) {
    FormDefinition form;
    for (auto r = db.query(QStringLiteral("SELECT ID_Row, CODE, NRow, DROW_BOLD, DROW, NRow_INT, "
                                          "TRow, ID_Operator, Constanta, GetValoarePozitiva "
                                          "FROM VU_FROW WHERE CODE = ?"),
                           {code});
         !r.eof(); r.moveNext()) {
        FormRow row;
        row.id = r.value(0).toInt64();
        row.code = r.value(1);
        row.nrow = r.value(2);
        row.drowBold = r.value(3);
        row.drow = r.value(4);
        row.nrowInt = r.value(5);
        row.trow = r.value(6);
        // Half a constant is ignored: unless operator and constant are both there, op stays empty
        // and applyConstants passes the row by.
        if (!r.value(7).isNull() && !r.value(8).isNull()) {
            row.op = r.value(7).toInt();
            row.constant = r.value(8).toDouble();
        }
        // Null means no here, the opposite of yes(), so a row shows negative values unless the
        // column says otherwise.
        row.positiveOnly = !r.value(9).isNull() && r.value(9).toInt64() != 0;
        form.rows.push_back(row);
    }

    // The links of rows that exist, from the form's totals.
    const QString totals = QStringLiteral(
        "FROM \"Randuri - Randuri\" RR JOIN VU_FROW P ON P.ID_Row = RR.ID_ParentROW "
        "JOIN VU_FROW C ON C.ID_Row = RR.ID_ChildROW WHERE P.CODE = ?");
    // Only the parent is tied to the form's code, so a total may link a row of another form. The
    // inner joins drop a link when either of its rows is gone.
    for (auto r = db.query(
             QStringLiteral("SELECT RR.ID_ParentROW, RR.ID_ChildROW, RR.IsPlus ") + totals, {code});
         !r.eof(); r.moveNext())
        form.rowLinks.push_back({r.value(0).toInt64(), r.value(1).toInt64(), yes(r.value(2))});

    // Takes the links of the form's own rows and of the rows its totals sum, hence the code bound
    // twice. The IN test returns a link once even when several totals sum its row, where a join
    // would repeat it and double its share. Tip's null state is passed separately, because
    // textOrEmpty alone would make a missing Tip look like the empty one that means Net.
    for (auto r =
             db.query(QStringLiteral("SELECT A.ID_ParentROW, A.Cont, A.IsPlus, A.Tip "
                                     "FROM \"Randuri - Conturi\" A JOIN VU_FROW F ON F.ID_Row = "
                                     "A.ID_ParentROW WHERE F.CODE = ? OR A.ID_ParentROW IN "
                                     "(SELECT RR.ID_ChildROW ") +
                          totals + QLatin1Char(')'),
                      {code, code});
         !r.eof(); r.moveNext())
        form.accountLinks.push_back({r.value(0).toInt64(), r.value(1).textOrEmpty(),
                                     yes(r.value(2)),
                                     sideOf(r.value(3).textOrEmpty(), r.value(3).isNull())});
    return form;
}

QHash<QString, AccountBalance> readBalances(platform::db::Connection& db,
                                            const std::vector<AccountLink>& links,
                                            const EvaluationRequest& request) {
    // Codes that differ only in letter case share one key and get one placeholder. marks and
    // accounts grow together, so the placeholders in the IN list match the values bound to them.
    QSet<QString> seen;
    QStringList marks;
    Params accounts;
    for (const AccountLink& link : links) {
        if (seen.contains(accountKey(link.account))) continue;
        seen.insert(accountKey(link.account));
        marks << QStringLiteral("?");
        accounts.push_back(link.account);
    }
    // Without linked accounts there is nothing to sum, so no query is run.
    if (accounts.empty()) return {};

    // In the period, except the lines of closing documents on the expense and revenue classes;
    // in the opening, the reopening document's lines of any date and the 1 January lines.
    const QString period = QStringLiteral(
        "(DATAINR >= ? AND DATAINR < ? AND NOT (coalesce(DOC LIKE '%INCHIDERE%', 0) "
        "AND (CONT LIKE ? OR CONT LIKE ?)))");
    const QString opening =
        QStringLiteral("(DOC = 'Redeschidere' OR (DATAINR >= ? AND DATAINR < ?))");
    const QDate january(request.openingYear, 1, 1);
    // The upper bound is the day after the last one, compared with "<": a period ending on 31
    // March runs to before 1 April, so entries carrying a time on the last day still count.
    const Params periodParams{isoDay(request.first), isoDay(request.last.addDays(1)),
                              QString::number(data::ClasaCheltuieli) + QLatin1Char('%'),
                              QString::number(data::ClasaVenituri) + QLatin1Char('%')};
    const Params openingParams{isoDay(january), isoDay(january.addDays(1))};

    // Placeholders are bound by position, so this order must follow the SQL text: the period and
    // opening conditions in the two sums, the account list, then both conditions again in the
    // WHERE clause. Changing the order of the text means changing it here too.
    Params params;
    for (const Params* part : std::initializer_list<const Params*>{
             &periodParams, &openingParams, &accounts, &periodParams, &openingParams})
        params.insert(params.end(), part->begin(), part->end());
    // Each CASE has no ELSE, so a line outside its condition adds NULL and not 0. That lets an
    // account with lines in only one of the two columns come back with NULL in the other.
    const QString sql = QStringLiteral(
                            "SELECT CONT, sum(CASE WHEN %1 THEN DEBIT - CREDIT END), "
                            "sum(CASE WHEN %2 THEN DEBIT - CREDIT END) FROM Vu_LINII "
                            "WHERE CONT IN (%3) AND (%1 OR %2) GROUP BY CONT")
                            .arg(period, opening, marks.join(QLatin1Char(',')));

    QHash<QString, AccountBalance> balances;
    for (auto r = db.query(sql, params); !r.eof(); r.moveNext())
        balances.insert(accountKey(r.value(0).textOrEmpty()),
                        {cents(r.value(2)), cents(r.value(1))});
    return balances;
}

}  // namespace statements
