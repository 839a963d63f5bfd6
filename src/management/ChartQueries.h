#pragma once

#include <QDate>
#include <QString>

#include "management/Chart.h"
#include "platform/db/Connection.h"

namespace management {

// What the window asks for: the kind, the chosen account (its code and the combo's text), the
// period (both days included) and the partner charts' minimum line amount.
struct ChartRequest {
    ChartKind kind = ChartKind::EvolutieCont;
    QString account;
    QString accountText;
    QDate start;
    QDate end;
    double minimum = 0;
};

// The company's key accounts.
struct ChartAccounts {
    QString suppliers;  // ContFurnizori
    QString clients;    // ContClienti
    int expenseClass = 6;
    int revenueClass = 7;
};

// The chart of the request from the journal lines; no categories when no line counts.
//  - "Evolutie cont": per month, the credit turnover of an account on the supplier root's first
//    two characters ("RulajCreditor"), else the debit turnover of one on the client root's
//    ("RulajDebitor"), both absolute, else the net movement ("Sold"); legend off.
//  - "Repartitie clasa": per account under the code, the credit turnover of the revenue class,
//    the debit turnover of the expense class or the net movement (one series "Cont").
//  - "Evolutie Cheltuieli / Venituri": per month with lines on either class, the expense class's
//    debits ("Cheltuieli") and the revenue class's credits ("Venituri"); legend on.
//  - "Repartitie Clienti" / "Furnizori": per account and partner name on the client / supplier
//    root's first two characters, the debits / credits of the lines above the minimum.
// Months are (year, month) in time order.
ChartDescription chartData(platform::db::Connection& db, const ChartRequest& request,
                           const ChartAccounts& accounts);

}  // namespace management
