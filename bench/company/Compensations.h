#pragma once

#include <deque>
#include <map>
#include <unordered_map>
#include <utility>

#include "Ledger.h"

namespace bench {

// What the lei invoices of partners who are both clients and suppliers leave to be settled by
// compensation, and the compensations planned: each a voucher 401 = 4111 that settles a sale
// and a purchase of one partner against each other.
struct Compensations {
    // A partner's documents with a part set aside, oldest first.
    struct Waiting {
        std::deque<int> sales;
        std::deque<int> purchases;
    };
    std::unordered_map<int, Waiting> waiting;     // by partner
    std::unordered_map<int, Cents> left;          // by document: what is still to compensate
    std::multimap<int, std::pair<int, int>> due;  // by day: a sale and a purchase
};

}  // namespace bench
