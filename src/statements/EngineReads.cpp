#include "statements/EngineReads.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace statements {

namespace {

using platform::Variant;

// A yes/no column: 0 is No, any other value or none is Yes.
bool yes(const Variant& v) { return v.isNull() || v.toInt64() != 0; }

}  // namespace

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
        if (!r.value(7).isNull() && !r.value(8).isNull()) {
            row.op = r.value(7).toInt();
            row.constant = r.value(8).toDouble();
        }
        row.positiveOnly = !r.value(9).isNull() && r.value(9).toInt64() != 0;
        form.rows.push_back(row);
    }

    // The links of rows that exist, from the form's totals.
    const QString totals = QStringLiteral(
        "FROM \"Randuri - Randuri\" RR JOIN VU_FROW P ON P.ID_Row = RR.ID_ParentROW "
        "JOIN VU_FROW C ON C.ID_Row = RR.ID_ChildROW WHERE P.CODE = ?");
    for (auto r = db.query(
             QStringLiteral("SELECT RR.ID_ParentROW, RR.ID_ChildROW, RR.IsPlus ") + totals, {code});
         !r.eof(); r.moveNext())
        form.rowLinks.push_back({r.value(0).toInt64(), r.value(1).toInt64(), yes(r.value(2))});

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

}  // namespace statements
