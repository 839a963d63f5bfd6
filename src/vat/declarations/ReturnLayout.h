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
    platform::Variant nrow;  // Null for a row without a number
    QString tip;             // TROW: "D" detail, "T" total, exactly
};

struct MachetaDecont {
    std::vector<RandMacheta> randuri;  // by NROW
    // Each row number's operands in the order of the table; Null fields read as empty texts.
    std::map<std::int64_t, std::vector<OperandDecont>> operanzi;

    const std::vector<OperandDecont>& operanziRand(int nrow) const;
};

MachetaDecont citesteMacheta(platform::db::Connection& db);

}  // namespace vat::declarations
