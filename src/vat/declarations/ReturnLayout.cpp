/*
 * Loads the layout with two queries, rows and then operands, and answers from memory which
 * operands a row has and which accounts are read. The two are linked by row number only. Operand
 * order matters, because reading stops at the first empty one.
 */
#include "vat/declarations/ReturnLayout.h"

#include "platform/db/Recordset.h"
#include "vat/declarations/ReturnRows.h"

namespace vat::declarations {

const std::vector<OperandDecont>& MachetaDecont::operanziRand(int nrow) const {
    // The static empty list lets a reference be returned for a row without operands; a local one
    // would dangle.
    static const std::vector<OperandDecont> niciunul;
    const auto it = operanzi.find(nrow);
    return it == operanzi.end() ? niciunul : it->second;
}

std::vector<QString> MachetaDecont::conturiCitite(const QString& perioada,
                                                  const QString& cd) const {
    std::vector<QString> conturi;
    for (const RandMacheta& rm : randuri) {
        // The flag is tested before toInt64(), and citesteMacheta leaves it false for a Null NROW,
        // so no Null is converted.
        const auto ops = rm.citesteConturi ? operanzi.find(rm.nrow.toInt64()) : operanzi.end();
        if (ops == operanzi.end()) continue;
        for (const OperandDecont& op : ops->second) {
            // For operands 4427, 4428, empty, 4426 only the first two are considered. Duplicates
            // stay in the result.
            if (op.operand.isEmpty()) break;
            if (op.perioada == perioada && (cd.isEmpty() || op.cd == cd))
                conturi.push_back(op.operand);
        }
    }
    return conturi;
}

MachetaDecont citesteMacheta(platform::db::Connection& db) {
    MachetaDecont m;
    platform::db::Recordset randuri =
        db.query(QStringLiteral("SELECT NROW, TROW, VAL_ACC, TVA_ACC FROM VU_TROW ORDER BY NROW"));
    const auto seAplica = [](const platform::Variant& flag) {
        return !Celula{{}, flag}.nuSeAplica();
    };
    for (; !randuri.eof(); randuri.moveNext()) {
        const QString tip = randuri.value(1).textOrEmpty();
        const bool detaliu = tip == QLatin1String("D") && !randuri.value(0).isNull();
        const bool tva = detaliu && seAplica(randuri.value(3));
        // The last two values are true, true when VAT applies, true, false when only the amount
        // does, and false, false for any row that is not a numbered detail.
        m.randuri.push_back(
            {randuri.value(0), tip, tva || (detaliu && seAplica(randuri.value(2))), tva});
    }
    platform::db::Recordset operanzi =
        db.query(QStringLiteral("SELECT NROW, OPER_NR, SEMN, PERIOADA, CD FROM VU_TDES "
                                "WHERE NROW IS NOT NULL ORDER BY NROW, rowid"));
    // A Null OPER_NR becomes an empty text and so ends its row's list.
    for (; !operanzi.eof(); operanzi.moveNext())
        m.operanzi[operanzi.value(0).toInt64()].push_back(
            {operanzi.value(1).textOrEmpty(), operanzi.value(2).textOrEmpty(),
             operanzi.value(3).textOrEmpty(), operanzi.value(4).textOrEmpty()});
    return m;
}

}  // namespace vat::declarations
