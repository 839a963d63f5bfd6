#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>
#include <variant>

#include "data/DatabaseAccess.h"
#include "platform/db/ShapedRecordset.h"

// Late-payment penalties: per partner, its open debts past their due date with the part
// their payments leave unpaid, the days late and the penalty.
namespace settlement {

// A run of the penalties computation.
struct PenaltyRequest {
    QDate date;                    // D: penalties run up to this day
    std::optional<qint64> client;  // one partner, or every one
    double companyRate = 0;        // percent per day when the partner has none
};

// A run that is refused: the message, its icon; the partner list takes the focus.
struct PenaltyRefusal {
    QString message;
    int icon = 0;
};

// The request of a run, or the refusal of a ticked "Client " box whose chosen value is no
// partner code (none chosen, or not a whole number).
std::variant<PenaltyRequest, PenaltyRefusal> penaltyRequest(const QDate& date, bool oneClient,
                                                            const QVariant& client,
                                                            double companyRate);

// The debts of a run, ordered by partner name (RO_NOCASE), partner, due date and document:
// NUME, TERT, Doc, DataScad, NrZilePenalizare, Sold, Penalizare. A document is a partner's lines
// on one account under one reference (data::cheieReferintaSql; a line without MARCA under its
// DOC), those dated up to D that were open at the end of D (data::conditieLinieDeschisaLa): its
// debt is its positive debits, by due day; a credit, or a negative debit (a credit note in red),
// pays it on its own day, and a negative credit takes a payment back. What the document has paid
// at the end of a day pays its earliest due day first, its undated debt last; a debt dated after
// its due day is due on its own day. A debt of a due day before D is listed while what the
// payments up to D leave of it is above 0 at the ban, under the reference as its lines carry it.
// Days count whole days from the due day to D; the penalty is rate / 100 times the sum, over the
// days from the due day to the day before D, of what the payments up to each day leave of the
// debt; the rate is the partner's PROCPEN unless it is 0 or Null, then the company rate. Nothing
// is rounded. Every value is bound.
platform::db::ShapeStatement penaltyStatement(const PenaltyRequest& request);
// One parent row per partner (NUME, TERT, the sums Sold and Penalizare) over its lines in the
// chapter kPenaltyLines.
platform::db::Compute penaltyGrouping();
inline const QString kPenaltyLines = QStringLiteral("Detaliile");

// The run's rows through the hierarchical connection; a failure is reported by the data layer
// and gives null.
data::ShapedRecordsetPtr penaltyRows(const PenaltyRequest& request);

// The footers: the partner rows' sums as shown, each taken at two decimals.
struct PenaltyTotals {
    double sold = 0;
    double penalizare = 0;
};
PenaltyTotals penaltyTotals(const platform::db::ShapedRecordset& partners);

}  // namespace settlement
