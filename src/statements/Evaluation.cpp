/*
 * Computes a statement form for one user and stores the result in VU_FORML, inside one
 * transaction. evaluateForm reads the form and balances, derives exact row values, rounds and
 * settles them, turns them into Records, applies constants if asked and then replaces the user's
 * rows. The order matters: totals are summed from settled whole-lei values, and constants touch
 * only the finished records, so they never enter a total. RecalculFormular later rebuilds stored
 * totals in SQL by similar rules, without the constants.
 */
#include "statements/Evaluation.h"

#include <algorithm>

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "statements/EngineBalances.h"
#include "statements/EngineReads.h"
#include "statements/StatutoryRounding.h"

namespace statements {

namespace {

using platform::Variant;

// One record of a row in the user's result.
struct Record {
    // Points into FormDefinition::rows, so the form must stay alive and its rows unmoved while
    // records are in use.
    const FormRow* row;
    std::optional<double> opening;
    std::optional<double> end;
};

// Absent is stored as NULL and not as 0, a difference RecalculFormular relies on when it counts
// values.
Variant stored(std::optional<double> value) { return value ? Variant(*value) : Variant::null(); }

Record shown(const FormRow& row, const RowValues& values) {
    return {&row, shownValue(values.opening, row.positiveOnly),
            shownValue(values.end, row.positiveOnly)};
}

// The rows' account values as they are stored, in whole lei.
QHash<std::int64_t, RowValues> inWholeLei(const FormDefinition& form,
                                          const QHash<std::int64_t, RowValues>& values) {
    QHash<std::int64_t, RowValues> shown;
    // A row without an account value gets no entry, which keeps it distinct from one rounded to 0:
    // 30 bani become a present 0, while a row that netted to nothing stays missing.
    for (const FormRow& row : form.rows)
        if (const auto found = values.constFind(row.id); found != values.constEnd())
            shown.insert(row.id, {wholeLei(found->opening, row.positiveOnly),
                                  wholeLei(found->end, row.positiveOnly)});
    return shown;
}

// Each row's records: one from its row links and one from its accounts when it has either (one
// when both give the same values), else one without values. A total is the sum of the values
// its rows show.
std::vector<Record> evaluate(const FormDefinition& form,
                             const QHash<std::int64_t, RowValues>& accounts) {
    std::vector<Record> records;
    for (const FormRow& row : form.rows) {
        // The lookup holds account values only, so a total linked to another total does not pick
        // up that one's linked sum.
        const std::optional<RowValues> total = totalValues(row.id, form.rowLinks, accounts);
        const auto own = accounts.constFind(row.id);
        if (total) records.push_back(shown(row, *total));
        // A total's own accounts add a record only when they have a value.
        if (own != accounts.constEnd() && (!total || nonZero(*own))) {
            // A row with account values shows 0 in a column that has none, as totalValues does, so
            // the comparison below sees numbers on both sides. A total of 500 and 700 with own
            // values 500 and 700 gives one record; own values 0 and 300 give a second record for
            // the same row.
            const RowValues detail{own->opening.value_or(0), own->end.value_or(0)};
            if (!total || total->opening != detail.opening || total->end != detail.end)
                records.push_back(shown(row, detail));
        }
        // Every row of the form gets at least one record, so headings and rows without values are
        // stored too.
        if (!total && own == accounts.constEnd()) records.push_back({&row, {}, {}});
    }
    return records;
}

// Whether the form links an account of the closed classes (their first digits).
bool readsClasses(const FormDefinition& form, const QStringList& classes) {
    // A link matches by how its code begins, so with a class "6" a link to 607 counts. Spaces
    // around the code are trimmed first, as a leading one would hide the digit.
    return std::any_of(
        form.accountLinks.begin(), form.accountLinks.end(), [&](const AccountLink& link) {
            return std::any_of(classes.begin(), classes.end(), [&](const QString& digit) {
                return link.account.trimmed().startsWith(digit);
            });
        });
}

// The constants' lines, by operator.
int constantLine(int op) { return op == 2 ? 80 : op == 3 ? 90 : op == 0 ? 100 : 110; }

// A row has one operator at most, so the order of the passes cannot change its result; it decides
// which step reports an error first. Rows with an empty op or one outside kConstantOrder match no
// pass and keep their values.
void applyConstants(std::vector<Record>& records) {
    for (const int op : kConstantOrder)
        atLine(constantLine(op), [&] {
            for (Record& record : records) {
                if (record.row->op != op) continue;
                record.opening = withConstant(record.opening, op, record.row->constant);
                record.end = withConstant(record.end, op, record.row->constant);
            }
        });
}

}  // namespace

EvaluationNotes evaluateForm(platform::db::Connection& db, const EvaluationRequest& request) {
    // Begun before the first read, so that reading and writing fall in the same transaction.
    platform::db::Transaction transaction =
        atLine(50, [&] { return platform::db::Transaction(db); });
    // Declared outside the step's lambda because the records point into the form until the inserts
    // are done.
    FormDefinition form;
    std::vector<Record> records;
    EvaluationNotes notes;
    atLine(40, [&] {
        form = readForm(db, request.code);
        const data::ClosingAccounts closingAccounts = data::closingAccounts(db);
        const data::Closings closings = data::readClosings(db, closingAccounts);
        const QHash<QString, AccountBalance> balances = readBalances(db, request, closings);
        const QHash<std::int64_t, RowValues> exact = accountValues(form.accountLinks, balances);
        QHash<std::int64_t, RowValues> shown = inWholeLei(form, exact);
        // Needs both the exact and the rounded values, and must run before evaluate, or the totals
        // would be summed from unsettled figures.
        notes.roundingGaps = settleRounding(form, request.code, exact, shown);
        records = evaluate(form, shown);
        // The notes on accounts work from the balances and links, not from the rounded rows, so
        // rounding cannot hide a left-out account.
        notes.leftOut = leftOutAccounts(form.accountLinks, balances);
        notes.countedTwice = countedTwice(form, balances);
        if (request.code == kBalanceSheet)
            notes.openResult = openResult(balances, closingAccounts.classes);
        const QDate january(request.openingYear, 1, 1);
        const bool statutory = request.code == kBalanceSheet || request.code == kProfitAndLoss;
        // Other forms get this note only if they link a closed class, as unclear closing lines
        // matter to the values of those accounts.
        if (statutory || readsClasses(form, closingAccounts.classes))
            notes.unclearClosings =
                closingNotesNamed(data::unclearClosings(closings, request.first, request.last));
        // 1 January is kept out of the last range: a period from 1 January is examined from 2
        // January, one from 1 March from 1 March.
        if (statutory)
            notes.resultGap = resultGap(
                balances, closingAccounts,
                {data::carriedResult(closings, request.first, request.last),
                 request.first <= january,
                 data::resultMovedApart(closings, std::max(request.first, january.addDays(1)),
                                        request.last)});
    });
    // The constants act on the values before they are stored.
    if (request.constants) applyConstants(records);
    // Deletes by user and form before inserting, so rows since removed from the form disappear and
    // other users' results are untouched. Inserting first would delete the new rows as well.
    atLine(60, [&] {
        db.execute(QStringLiteral("DELETE FROM VU_FORML WHERE UserName = ? AND CODE = ?"),
                   {request.user, request.code});
    });
    atLine(70, [&] {
        for (const Record& r : records)
            db.execute(QStringLiteral("INSERT INTO VU_FORML (CODE, NRow, DROW_BOLD, DROW, SOLDIN, "
                                      "SOLDSF, UserName, CODACPAS, NRow_Int, TRow, ID_Row) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, NULL, ?, ?, ?)"),
                       {r.row->code, r.row->nrow, r.row->drowBold, r.row->drow, stored(r.opening),
                        stored(r.end), request.user, r.row->nrowInt, r.row->trow,
                        static_cast<long long>(r.row->id)});
    });
    atLine(120, [&] { transaction.commit(); });
    return notes;
}

// Works by a single UPDATE, so it adds and removes no rows: a total the user has no stored row for
// stays missing. Details are taken as stored, including corrections.
void RecalculFormular(platform::db::Connection& db, int code, const QString& user) {
    platform::db::Transaction transaction(db);
    // Each total's rows: those it links but for total rows, with the user's stored values.
    const QString rows = QStringLiteral(
        "FROM VU_FROW F LEFT JOIN \"Randuri - Randuri\" RR ON RR.ID_ParentROW = F.ID_Row "
        "LEFT JOIN VU_FROW C ON C.ID_Row = RR.ID_ChildROW AND (C.TRow IS NULL OR C.TRow <> 'T') "
        "LEFT JOIN VU_FORML L ON L.ID_Row = C.ID_Row AND L.UserName = ? "
        "WHERE F.CODE = ? AND F.TRow = 'T' GROUP BY F.ID_Row");
    // A null IsPlus counts as plus, as in yes(). A detail of 500 with plus and one of 200 with
    // minus give 300; a column without values gives 0 through coalesce.
    const QString sum =
        QStringLiteral("coalesce(sum(CASE WHEN RR.IsPlus = 0 THEN -1 ELSE 1 END * L.%1), 0)");
    // Without any value among its rows a total has none.
    const QString total = QStringLiteral(
        "CASE WHEN count(L.SOLDIN) + count(L.SOLDSF) = 0 THEN NULL "
        "WHEN F.GetValoarePozitiva <> 0 AND %1 < 0 THEN 0 ELSE %1 END");
    // The joined rows come before the outer conditions in the text, so user and code are bound
    // first for the join and its filter, then for the rows to update. The left joins keep a total
    // that has no usable rows, and its count of 0 sets both columns to NULL. For a positive-only
    // total, 200 less 500 is stored as 0, not -300.
    db.execute(QStringLiteral("UPDATE VU_FORML SET SOLDIN = S.SI, SOLDSF = S.SF FROM "
                              "(SELECT F.ID_Row AS R, %1 AS SI, %2 AS SF %3) S WHERE "
                              "VU_FORML.ID_Row = S.R AND VU_FORML.UserName = ? AND "
                              "VU_FORML.CODE = ?")
                   .arg(total.arg(sum.arg(QStringLiteral("SOLDIN"))),
                        total.arg(sum.arg(QStringLiteral("SOLDSF"))), rows),
               {user, code, user, code});
    transaction.commit();
}

}  // namespace statements
