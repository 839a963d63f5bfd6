#include "vat/declarations/ReturnLayout.h"

#include "platform/db/Recordset.h"

namespace vat::declarations {

const std::vector<OperandDecont>& MachetaDecont::operanziRand(int nrow) const {
    static const std::vector<OperandDecont> niciunul;
    const auto it = operanzi.find(nrow);
    return it == operanzi.end() ? niciunul : it->second;
}

MachetaDecont citesteMacheta(platform::db::Connection& db) {
    MachetaDecont m;
    platform::db::Recordset randuri =
        db.query(QStringLiteral("SELECT NROW, TROW FROM VU_TROW ORDER BY NROW"));
    for (; !randuri.eof(); randuri.moveNext())
        m.randuri.push_back({randuri.value(0), randuri.value(1).textOrEmpty()});
    platform::db::Recordset operanzi =
        db.query(QStringLiteral("SELECT NROW, OPER_NR, SEMN, PERIOADA, CD FROM VU_TDES "
                                "WHERE NROW IS NOT NULL ORDER BY NROW, rowid"));
    for (; !operanzi.eof(); operanzi.moveNext())
        m.operanzi[operanzi.value(0).toInt64()].push_back(
            {operanzi.value(1).textOrEmpty(), operanzi.value(2).textOrEmpty(),
             operanzi.value(3).textOrEmpty(), operanzi.value(4).textOrEmpty()});
    return m;
}

}  // namespace vat::declarations
