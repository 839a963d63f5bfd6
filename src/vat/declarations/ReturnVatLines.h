#pragma once

#include <QDate>
#include <vector>

#include "platform/db/Connection.h"
#include "vat/declarations/ReturnTurnover.h"

namespace vat::declarations {

// The index of the lines the return reads one by one: word for word its condition, so that a
// statement that says it is served by it.
inline const QString kConditieLiniiDecontTva =
    QStringLiteral("(CONT LIKE '4426%' OR CONT LIKE '4427%' OR EXPL = 'STORNO')");

// The collected and deductible VAT accounts' turnovers of the lines dated from `de` to before
// `dupa`, each line placed by what its note does (rulajePerioada), appended to `out`.
void rulajeTva(platform::db::Connection& db, const QDate& de, const QDate& dupa,
               const CitireRulaje& citire, std::vector<RulajCont>& out);

}  // namespace vat::declarations
