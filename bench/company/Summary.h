/*
 * Declares the step that reduces a ledger to the figures of a CompanySummary.
 */
#pragma once

#include <vector>

#include "Chart.h"
#include "Ledger.h"
#include "Partners.h"
#include "SyntheticCompany.h"

namespace bench {

CompanySummary summarize(const Ledger& ledger, const Chart& chart,
                         const std::vector<Partner>& partners, const Period& period);

}  // namespace bench
