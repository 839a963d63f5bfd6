#pragma once

#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "vouchers/Posting.h"

// The 20-line voucher that the posting and reopening benchmarks work on.
namespace bench {

// The first ten suppliers by code.
inline std::vector<platform::Variant> voucherSuppliers(platform::db::Connection& db) {
    std::vector<platform::Variant> suppliers;
    for (auto rows = db.query(QStringLiteral("SELECT COD FROM Vu_TER WHERE TIP = 'F' "
                                             "ORDER BY COD LIMIT 10"));
         !rows.eof(); rows.moveNext())
        suppliers.push_back(rows.value(0));
    return suppliers;
}

// The user's voucher: ten purchases, each an expense with its VAT rate on the debit and the
// supplier on the credit, in groups of two lines, each on its own reference.
inline void writeVoucherRows(platform::db::Connection& db,
                             const std::vector<platform::Variant>& suppliers, const QString& user) {
    platform::db::Transaction transaction(db);
    const QString insert = QStringLiteral(
        "INSERT INTO vu_Div (NRLINIE, CONT, EXPL, TERT, NUMETERT, MARCA, PLATA, INCASARE, "
        "COTATVA, DocExplicatie, LINREF, UserName) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const platform::Variant none = platform::Variant::null();
    for (int i = 0; i < 10; ++i) {
        const QString reference = QStringLiteral("FC%1").arg(i + 1);
        const double amount = 1190.0 + i;
        db.execute(insert, {2 * i + 1, QStringLiteral("628"), QStringLiteral("Servicii"), none,
                            none, none, amount, 0.0, 19, reference, i + 1, user});
        db.execute(insert, {2 * i + 2, QStringLiteral("401.00001"), QStringLiteral("Furnizor"),
                            suppliers[static_cast<std::size_t>(i)], QStringLiteral("Furnizor"),
                            reference, 0.0, amount, none, reference, i + 1, user});
    }
    transaction.commit();
}

// Its header: journal JD, document D15, in lei, on 30 June 2026.
inline vouchers::AntetSalvare voucherHeader() {
    vouchers::AntetSalvare antet;
    antet.dataInr = QDate(2026, 6, 30);
    antet.dataScadenta = QDate(2026, 7, 30);
    antet.jurnal = QStringLiteral("JD");
    antet.doc = QStringLiteral("D15");
    antet.curs = QStringLiteral("0");
    return antet;
}

}  // namespace bench
