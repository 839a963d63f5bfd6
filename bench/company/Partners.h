#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "Random.h"

namespace platform::db {
class Connection;
}

namespace bench {

// Partner kinds as Vu_TER.TIP holds them.
enum class PartnerKind : char {
    Client = 'C',
    Supplier = 'F',
    Mixed = 'M',
    Person = 'P',
    Debtor = 'D',
    Creditor = 'R'
};

struct Partner {
    int code = 0;
    PartnerKind kind = PartnerKind::Client;
    QString name;
    bool vatPayer = false;
};

// Writes `count` partners with codes 1 to count, every kind among the first six, added to the
// file on days before `firstDay`. Names are unique without regard to letter case and marks.
std::vector<Partner> writePartners(platform::db::Connection& connection, Random& random, int count,
                                   const QDate& firstDay);

}  // namespace bench
