/*
 * Seeds a benchmark company with one supplier, its invoices and their bank payments, and hands out
 * that supplier to the reference-list programs. The first call for the supplier gets the company,
 * inserts the rows through its own connection and then sets the login state; later calls return
 * the stored result.
 */
#include "support/Supplier.h"

#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "support/BenchRun.h"
#include "support/LoggedIn.h"

namespace bench {

Supplier addSupplier(platform::db::Connection& db, const QDate& rateDay) {
    Supplier s;
    s.code =
        static_cast<long>(db.scalar(QStringLiteral("SELECT max(COD) + 1 FROM Vu_TER")).toInt64());
    // Read once and then counted up in memory: invoice i takes this maximum plus 2i + 1 and its
    // payment plus 2i + 2, so the two lines of a note share a number.
    long ndi =
        static_cast<long>(db.scalar(QStringLiteral("SELECT max(NDI) FROM Vu_LINII")).toInt64());
    // One transaction spans all the inserts, so they cost a single commit and a failure part way
    // leaves no half-added supplier.
    platform::db::Transaction t(db);
    db.execute(
        QStringLiteral("INSERT INTO Vu_TER (COD, NUME, TIP) VALUES (?, 'Furnizor banca', 'F')"),
        {static_cast<long long>(s.code)});
    db.execute(
        QStringLiteral("INSERT OR IGNORE INTO vu_VAL2 (COD, DATA, CURS) VALUES ('EUR', ?, 4.97)"),
        {rateDay});
    const QString insert = QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, CREDIT, DEVDEBIT, "
        "DEVCREDIT, COD, CURS, DOC, MARCA, TERT, LITM) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?)");
    for (int i = 0; i < kSupplierInvoices; ++i) {
        const QString marca = QStringLiteral("BK%1").arg(i, 5, 10, QLatin1Char('0'));
        const QDate day = QDate(2025, 7, 1).addDays(i % 360);
        const bool eur = i % 4 == 0;
        // For i = 4 the rate is 4.94 and the amount 104 EUR, so 513.76 lei are owed and 256.88
        // paid; lei invoices keep rate 0.
        const double rate = eur ? 4.9 + (i % 10) / 100.0 : 0;
        const double amount = 100 + i % 900;  // in the invoice's money
        const double lei = eur ? amount * rate : amount;
        const bool full = i % 3 == 0;
        const double paid = full ? lei : lei / 2;
        const platform::Variant mark =
            full ? platform::Variant(QStringLiteral("A")) : platform::Variant::null();
        const QString cod = eur ? QStringLiteral("EUR") : QStringLiteral("LEI");
        const long long tert = s.code;
        ++ndi;
        db.execute(insert, {static_cast<long long>(ndi), 1, "JC", day, "401", 0.0, lei, 0.0,
                            eur ? amount : 0.0, cod, rate, marca, marca, tert, mark});
        db.execute(insert, {static_cast<long long>(ndi), 2, "JC", day, "371", lei, 0.0,
                            eur ? amount : 0.0, 0.0, cod, rate, marca, platform::Variant::null(),
                            platform::Variant::null(), platform::Variant::null()});
        ++ndi;
        const QDate payday = day.addDays(20);
        // The payment is booked in lei even for a EUR invoice; the shared reference, partner and
        // mark tie it to the invoice.
        db.execute(insert, {static_cast<long long>(ndi), 1, "JB", payday, "401", paid, 0.0, 0.0,
                            0.0, "LEI", 0.0, marca, marca, tert, mark});
        db.execute(insert, {static_cast<long long>(ndi), 2, "JB", payday, "5121", 0.0, paid, 0.0,
                            0.0, "LEI", 0.0, marca, platform::Variant::null(),
                            platform::Variant::null(), platform::Variant::null()});
        // Invoice 0 is paid in full, so this keeps BK00001.
        if (!full && s.reference.isEmpty()) s.reference = marca;
    }
    t.commit();
    return s;
}

const Supplier& supplierCompany(const QString& fileName, const QDate& rateDay) {
    // Initialised once: the arguments of later calls have no effect.
    static const Supplier s = [&] {
        // Leaves room for the 40,000 supplier lines, so 1,000,000 becomes 960,000 before they are
        // added.
        const BenchCompany& c =
            benchCompany(fileName, [](CompanyOptions& o) { o.lines -= kSupplierLines; });
        Supplier added;
        {
            platform::db::Connection db(c.path);
            added = addSupplier(db, rateDay);
        }
        logIn(c);
        return added;
    }();
    return s;
}

const data::RadaciniConturi& supplierRoots() {
    static const data::RadaciniConturi roots{QStringLiteral("4111"), QStringLiteral("401"),
                                             QStringLiteral("404"),  QStringLiteral("461"),
                                             QStringLiteral("462"),  QStringLiteral("542")};
    return roots;
}

}  // namespace bench
