#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <cstdint>

#include "company/SyntheticCompany.h"
#include "support/TempCompany.h"

// A small company of the bench generator for the VAT return and declaration 394, one per seed: a
// year of notes up to 20 June 2026.
namespace vat_test {

inline std::int64_t bani(double lei) { return std::llround(lei * 100); }

class DeclaratiiSintetice : public ::testing::TestWithParam<std::uint64_t> {
protected:
    void SetUp() override {
        bench::CompanyOptions o;
        o.output = path();
        o.templateFile = testsupport::templatePath();
        o.lines = 3000;
        o.partners = 40;
        o.until = QDate(2026, 6, 20);
        o.seed = GetParam();
        bench::makeCompany(o);
    }
    QString path() const { return dir.filePath(QStringLiteral("Sintetic.mdb")); }

    QTemporaryDir dir;
};

}  // namespace vat_test
