#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "management/Chart.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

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

// The company's key accounts; an empty parameter gives an empty root or class 0.
struct ChartAccounts {
    QString suppliers;  // ContFurnizori
    QString clients;    // ContClienti
    int expenseClass = 0;
    int revenueClass = 0;
};

// The statement of a chart and how its rows read: a category per row from the first column (a
// "yyyy-MM" month when `months`), then a column per series.
struct ChartStatement {
    QString sql;
    platform::db::Params params;
    QStringList series;
    bool months = false;
    QString title;
    std::optional<bool> legend;
};

// The statement of the request over the journal lines (the expenses and revenues and the partner
// spreads over the kept totals where they give the same sums):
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
ChartStatement chartStatement(const ChartRequest& request, const ChartAccounts& accounts);

// The chart of the statement's rows, from the first; an empty amount counts nothing. No
// categories without rows.
ChartDescription chartFromRows(const ChartStatement& statement,
                               const platform::db::Recordset& rows);

}  // namespace management
