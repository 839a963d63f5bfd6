/*
 * Reads the layout's rows and operands straight from their tables, with no ordering of its own.
 */
#include "vat/declarations/LayoutRows.h"

namespace vat::declarations {

platform::db::Recordset randuriMacheta(platform::db::Connection& db) {
    return db.query(QStringLiteral("SELECT * FROM VU_TROW"));
}

platform::db::Recordset operanziRand(platform::db::Connection& db,
                                     const platform::Variant& numarRand) {
    return db.query(QStringLiteral("SELECT * FROM VU_TDES WHERE VU_TDES.NROW = ?"), {numarRand});
}

bool randCuOperanzi(platform::db::Connection& db, const platform::Variant& numarRand) {
    // A Null number returns before any query runs. Null and blank OPER_NR both count as naming
    // nothing, so a row with only such operands gives false.
    return !numarRand.isNull() &&
           db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM VU_TDES WHERE NROW = ? AND "
                                    "trim(ifnull(OPER_NR, '')) <> '')"),
                     {numarRand})
               .toBool();
}

}  // namespace vat::declarations
