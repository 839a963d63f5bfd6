#include <gtest/gtest.h>

#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "support/TempCompany.h"
#include "vat/declarations/LayoutRules.h"

using platform::Variant;
using vat::declarations::kOperandNenumeric;
using vat::declarations::kRandFaraCelule;
using vat::declarations::refuzOperand;

// A total row takes row numbers only; an emptied operand is refused without a message; a detail
// row takes any text, looked up nowhere, unless neither of its cells applies.
TEST(LayoutRules, OperandCheck) {
    const Variant nul = Variant::null();
    const struct {
        Variant tip;
        Variant valAcc;
        Variant tvaAcc;
        Variant operand;
        std::optional<QString> refuz;
    } cases[] = {
        {"T", 1, 1, "5", std::nullopt},
        {"T", 1, 1, " 12 ", std::nullopt},
        {"T", 0, 0, "5", std::nullopt},
        {"T", 1, 1, "4426B", kOperandNenumeric},
        {"T", 1, 1, "44.26.1", kOperandNenumeric},
        {"T", 1, 1, nul, QString()},
        {"T", 1, 1, "  ", QString()},
        {"D", 1, 1, "4426B", std::nullopt},
        {"D", 1, 1, "9999", std::nullopt},
        {"D", 1, 0, "707", std::nullopt},
        {"D", 0, 1, "4427", std::nullopt},
        {"D", nul, 0, "707", std::nullopt},
        {"D", 0, 0, "707", kRandFaraCelule},
        {"D", 0, 0, nul, QString()},
        {"D", 1, 1, nul, QString()},
        {nul, 0, 0, "4427", std::nullopt},
        {nul, 1, 1, "", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(refuzOperand({c.tip, c.valAcc, c.tvaAcc}, c.operand), c.refuz)
            << c.tip.textOrEmpty().toStdString() << " " << c.valAcc.textOrEmpty().toStdString()
            << c.tvaAcc.textOrEmpty().toStdString() << " / "
            << c.operand.textOrEmpty().toStdString();
}

// A row number is a whole number of 16 bits; Null is left to the table.
TEST(LayoutRules, RowNumbers) {
    const struct {
        Variant numar;
        bool valid;
    } cases[] = {
        {Variant::null(), true}, {5, true},    {-32768, true}, {32767, true},
        {32768, false},          {1.5, false}, {"12", false},  {"abc", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vat::declarations::numarRandValid(c.numar), c.valid)
            << c.numar.textOrEmpty().toStdString();
}

// Only the table's refusal of a row without a number is the one the editor keeps quiet about.
TEST(LayoutRules, MissingRowNumberIsTold) {
    testsupport::TempCompany company;
    platform::db::Connection db(company.path());
    const auto refuz = [&](const QString& sql) {
        try {
            db.execute(sql);
        } catch (const platform::Error& e) {
            return vat::declarations::lipsesteNumarRand(e);
        }
        ADD_FAILURE() << sql.toStdString() << " was stored";
        return false;
    };
    EXPECT_TRUE(refuz(QStringLiteral("INSERT INTO VU_TROW (TROW) VALUES ('D')")));
    EXPECT_FALSE(refuz(QStringLiteral("INSERT INTO VU_TROW (NROW, TROW) VALUES (5, 'D')")));
    db.execute(QStringLiteral("CREATE TEMP TABLE ALT (NROW INTEGER NOT NULL)"));
    EXPECT_FALSE(refuz(QStringLiteral("INSERT INTO ALT (NROW) VALUES (NULL)")));
}
