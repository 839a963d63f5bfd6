#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

#include "company/SyntheticCompany.h"
#include "vat/journals/VatFixture.h"

// A small company of the bench generator for the VAT journals: a year of invoices, payments and
// sundry notes up to June 2026, built over May 2026.
namespace vat_test {

inline constexpr int kLiniiSintetice = 3000;

inline void companieSintetica(const QString& path, std::uint64_t seed) {
    bench::CompanyOptions o;
    o.output = path;
    o.templateFile = testsupport::templatePath();
    o.lines = kLiniiSintetice;
    o.partners = 40;
    o.until = QDate(2026, 6, 20);
    o.seed = seed;
    o.cashTransfers = 30;
    bench::makeCompany(o);
}

// May 2026 of `utilizator`, one journal or (empty) every journal of the side.
inline vat::CerereJurnal cerereMai(vat::Parte parte, vat::Macheta macheta,
                                   const QString& utilizator, const QString& jurnal = {}) {
    vat::CerereJurnal c = VatCompany::cerere(parte, macheta);
    c.inceput = QDate(2026, 5, 1);
    c.sfarsit = QDate(2026, 5, 31);
    c.utilizator = utilizator;
    c.jurnal = jurnal;
    return c;
}

}  // namespace vat_test
