#pragma once

#include <QHash>
#include <QString>
#include <vector>

#include "Random.h"

namespace platform::db {
class Connection;
}

namespace bench {

// The chart of accounts of the company: the template's accounts and the analytic accounts
// added under them. Accounts are known by their index in codes.
class Chart {
public:
    // Adds the analytic accounts to the template's chart in vu_PC.
    static Chart write(platform::db::Connection& connection);

    const QString& code(int account) const { return codes_[static_cast<std::size_t>(account)]; }
    int account(const QString& code) const;  // the index of an existing code
    // The analytic accounts under a code, in code order; empty when it has none.
    const std::vector<int>& analytics(const QString& code) const;
    // One of the analytic accounts under a code, or the code itself when it has none.
    int pick(const QString& code, Random& random) const;
    // The analytic account of a partner code among those under an account.
    int ofPartner(const QString& code, int partner) const;
    int size() const { return static_cast<int>(codes_.size()); }

private:
    int add(const QString& code);

    std::vector<QString> codes_;
    QHash<QString, int> index_;
    QHash<QString, std::vector<int>> analytics_;
};

// The synthetic accounts that carry the expense and revenue analytic accounts.
extern const std::vector<const char*> kExpenseAccounts;
extern const std::vector<const char*> kRevenueAccounts;

}  // namespace bench
