#pragma once

#include <QDate>
#include <QString>

#include "data/KeyAccounts.h"

namespace platform::db {
class Connection;
}

// A supplier with many documents, added to a benchmark company for the reference lists.
namespace bench {

inline constexpr int kSupplierInvoices = 10000;
inline constexpr int kSupplierLines = kSupplierInvoices * 4;  // invoice and payment, two each

struct Supplier {
    long code = 0;
    QString reference;  // an open one, paid in part
};

// Adds, as notes after the company's own, a supplier with 10,000 invoices on 401 over the 360
// days from July 2025 (one in four in EUR, at rates 4.90 to 4.99) and their payments by reference
// from the bank (a third paid in full and marked, the others in half), and the EUR rate 4.97 of
// `rateDay`.
Supplier addSupplier(platform::db::Connection& db, const QDate& rateDay);

// The company of the reference-list programs: made once per run outside the timed loops with
// the supplier added, a million lines in all, and logged in.
const Supplier& supplierCompany(const QString& fileName, const QDate& rateDay);

// The key roots the reference lists run with: 4111, 401, 404, 461, 462, 542.
const data::RadaciniConturi& supplierRoots();

}  // namespace bench
