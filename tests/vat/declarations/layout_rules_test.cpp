#include <gtest/gtest.h>

#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "support/TempCompany.h"
#include "vat/declarations/LayoutRules.h"

using platform::Variant;
using vat::declarations::kOperandNenumeric;
using vat::declarations::refuzOperand;

// A total row takes row numbers only; an emptied operand is refused without a message; a detail
// row takes any text, looked up nowhere.
TEST(LayoutRules, OperandCheck) {
    const struct {
        Variant tip;
        Variant operand;
        std::optional<QString> refuz;
    } cases[] = {
        {"T", "5", std::nullopt},          {"T", " 12 ", std::nullopt},
        {"T", "4426B", kOperandNenumeric}, {"T", "44.26.1", kOperandNenumeric},
        {"T", Variant::null(), QString()}, {"T", "  ", QString()},
        {"D", "4426B", std::nullopt},      {"D", "9999", std::nullopt},
        {"D", Variant::null(), QString()}, {Variant::null(), "4427", std::nullopt},
        {Variant::null(), "", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(refuzOperand(c.tip, c.operand), c.refuz)
            << c.tip.textOrEmpty().toStdString() << " / " << c.operand.textOrEmpty().toStdString();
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
