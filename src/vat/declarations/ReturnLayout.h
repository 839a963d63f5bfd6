#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/Variant.h"
#include "platform/db/Connection.h"

// The VAT return's layout as both passes read it: VU_TROW and the operands of VU_TDES.
namespace vat::declarations {

struct OperandDecont {
    QString operand;   // OPER_NR: an account of a detail row, a row number of the others
    QString semn;      // SEMN
    QString perioada;  // PERIOADA
    QString cd;        // CD
};

struct RandMacheta {
    platform::Variant nrow;       // Null for a row without a number
    QString tip;                  // TROW: "D" detail, "T" total, exactly
    bool citesteConturi = false;  // a detail row with a cell that applies (a flag not 0)
    bool citesteCote = false;     // a detail row whose VAT cell applies
};

struct MachetaDecont {
    std::vector<RandMacheta> randuri;  // by NROW
    // Each row number's operands in the order of the table; Null fields read as empty texts.
    std::map<std::int64_t, std::vector<OperandDecont>> operanzi;

    const std::vector<OperandDecont>& operanziRand(int nrow) const;
    // The accounts the detail rows that read accounts name over `perioada` on the side `cd` (any
    // side when empty), each row's up to its first empty operand.
    std::vector<QString> conturiCitite(const QString& perioada, const QString& cd = {}) const;
};

MachetaDecont citesteMacheta(platform::db::Connection& db);

}  // namespace vat::declarations
