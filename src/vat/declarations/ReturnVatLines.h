#pragma once

#include <QDate>
#include <vector>

#include "platform/db/Connection.h"
#include "vat/declarations/ReturnTurnover.h"

namespace vat::declarations {

// The conditions of the indexes of the lines the return reads one by one, word for word, so that
// a statement that says them is served by them: LiniiDecontTva, the lines of the collected and
// deductible VAT accounts of the general chart; LiniiStorno, the black reversals.
inline const QString kConditieLiniiDecontTva =
    QStringLiteral("(CONT LIKE '4426%' OR CONT LIKE '4427%')");
inline const QString kConditieLiniiStorno = QStringLiteral("EXPL = 'STORNO'");

// The collected and deductible VAT accounts' turnovers of the lines dated from `de` to before
// `dupa`, each line placed by what its note does (rulajePerioada), appended to `out`.
void rulajeTva(platform::db::Connection& db, const QDate& de, const QDate& dupa,
               const CitireRulaje& citire, std::vector<RulajCont>& out);

}  // namespace vat::declarations
