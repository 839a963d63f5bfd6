#include <gtest/gtest.h>

#include "documents/invoices/Invoice.h"

namespace {

// The entry an invoice takes at a rate: its own account's at that rate, else with no account the
// first at the rate; none for a rate or an account the list does not hold, nor for the empty
// list's entry.
TEST(VatEntry, EntryOfTheRate) {
    const QStringList list{"4426.21_21", "4428_21", "4426.11_11", "4426_9,5"};
    const struct {
        const char* account;
        double rate;
        std::optional<int> entry;
    } cases[] = {
        {"", 21, 0},         {"4428", 21, 1}, {"", 11, 2},      {"", 9.5, 3},
        {"4426.21", 11, {}}, {"", 19, {}},    {"4426", 21, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(invoices::intrareLaCota(list, QString::fromLatin1(c.account), c.rate), c.entry)
            << c.account << " at " << c.rate;
    EXPECT_EQ(invoices::intrareLaCota({"0_Nu exista inregistrari !"}, QString(), 0), std::nullopt);
}

}  // namespace
