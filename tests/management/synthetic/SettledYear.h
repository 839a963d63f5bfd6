#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

#include "company/SyntheticCompany.h"
#include "support/TempCompany.h"

namespace dashboardtest {

// A year of a bench company up to `until`, 40 partners of which three have every account settled.
inline void makeSettledYear(const QString& path, int lines, const QDate& until,
                            std::uint64_t seed) {
    bench::CompanyOptions o;
    o.output = path;
    o.templateFile = testsupport::templatePath();
    o.lines = lines;
    o.partners = 40;
    o.settledPartners = 3;
    o.until = until;
    o.seed = seed;
    bench::makeCompany(o);
}

}  // namespace dashboardtest
