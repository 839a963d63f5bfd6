#include "statements/Evaluation.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "statements/EngineBalances.h"
#include "statements/EngineReads.h"

namespace statements {

namespace {

using platform::Variant;

// One record of a row in the user's result.
struct Record {
    const FormRow* row;
    std::optional<double> opening;
    std::optional<double> end;
};

Variant stored(std::optional<double> value) { return value ? Variant(*value) : Variant::null(); }

Record shown(const FormRow& row, const RowValues& values) {
    return {&row, shownValue(values.opening, row.positiveOnly),
            shownValue(values.end, row.positiveOnly)};
}

// The rows' account values as they are stored, in whole lei, so that a total is the sum of the
// values its rows show.
QHash<std::int64_t, RowValues> inWholeLei(const FormDefinition& form,
                                          const QHash<std::int64_t, RowValues>& values) {
    QHash<std::int64_t, RowValues> shown;
    for (const FormRow& row : form.rows)
        if (const auto found = values.constFind(row.id); found != values.constEnd())
            shown.insert(row.id, {wholeLei(found->opening, row.positiveOnly),
                                  wholeLei(found->end, row.positiveOnly)});
    return shown;
}

// Each row's records: one from its row links and one from its accounts when it has either (one
// when both give the same values), else one without values.
std::vector<Record> evaluate(const FormDefinition& form,
                             const QHash<std::int64_t, RowValues>& values) {
    const QHash<std::int64_t, RowValues> accounts = inWholeLei(form, values);
    std::vector<Record> records;
    for (const FormRow& row : form.rows) {
        const std::optional<RowValues> total = totalValues(row.id, form.rowLinks, accounts);
        const auto own = accounts.constFind(row.id);
        if (total) records.push_back(shown(row, *total));
        // A total's own accounts add a record only when they have a value.
        if (own != accounts.constEnd() && (!total || nonZero(*own))) {
            const RowValues detail{own->opening.value_or(0), own->end.value_or(0)};
            if (!total || total->opening != detail.opening || total->end != detail.end)
                records.push_back(shown(row, detail));
        }
        if (!total && own == accounts.constEnd()) records.push_back({&row, {}, {}});
    }
    return records;
}

// The constants' lines, by operator.
int constantLine(int op) { return op == 2 ? 80 : op == 3 ? 90 : op == 0 ? 100 : 110; }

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

QStringList evaluateForm(platform::db::Connection& db, const EvaluationRequest& request) {
    platform::db::Transaction transaction =
        atLine(50, [&] { return platform::db::Transaction(db); });
    FormDefinition form;
    std::vector<Record> records;
    QStringList leftOut;
    atLine(40, [&] {
        form = readForm(db, request.code);
        const QHash<QString, AccountBalance> balances = readBalances(db, request);
        records = evaluate(form, accountValues(form.accountLinks, balances));
        leftOut = leftOutAccounts(form.accountLinks, balances);
    });
    // The constants act on the values before they are stored.
    if (request.constants) applyConstants(records);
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
    return leftOut;
}

QString leftOutMessage(const QStringList& accounts) {
    if (accounts.isEmpty()) return {};
    return QStringLiteral("Conturi cu sold care nu intra in formular: ") +
           accounts.join(QStringLiteral(", "));
}

void RecalculFormular(platform::db::Connection& db, int code, const QString& user) {
    platform::db::Transaction transaction(db);
    db.execute(QStringLiteral("DELETE FROM VU_FORML WHERE UserName = ? AND CODE = ? AND ID_Row IN "
                              "(SELECT ID_Row FROM VU_FROW WHERE TRow = 'T')"),
               {user, code});
    // The sums take the user's stored rows beneath each total: the detail rows, the totals
    // being gone.
    db.execute(
        QStringLiteral(
            "INSERT INTO VU_FORML (CODE, NRow, DROW_BOLD, DROW, SOLDIN, SOLDSF, UserName, "
            "CODACPAS, NRow_Int, TRow, ID_Row) "
            "SELECT F.CODE, F.NRow, F.DROW_BOLD, F.DROW, "
            "CASE WHEN F.GetValoarePozitiva <> 0 AND S.SI < 0 THEN 0 ELSE coalesce(S.SI, 0) END, "
            "CASE WHEN F.GetValoarePozitiva <> 0 AND S.SF < 0 THEN 0 ELSE coalesce(S.SF, 0) END, "
            "?, NULL, F.NRow_INT, F.TRow, F.ID_Row FROM (SELECT RR.ID_ParentROW AS P, "
            "sum(CASE WHEN RR.IsPlus = 0 THEN -1 ELSE 1 END * L.SOLDIN) AS SI, "
            "sum(CASE WHEN RR.IsPlus = 0 THEN -1 ELSE 1 END * L.SOLDSF) AS SF "
            "FROM \"Randuri - Randuri\" RR JOIN VU_FORML L ON L.ID_Row = RR.ID_ChildROW "
            "WHERE L.UserName = ? GROUP BY RR.ID_ParentROW) S "
            "JOIN VU_FROW F ON F.ID_Row = S.P WHERE F.CODE = ?"),
        {user, user, code});
    transaction.commit();
}

}  // namespace statements
