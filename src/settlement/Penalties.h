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
// NUME, TERT, Doc, DataScad, NrZilePenalizare, Sold, Penalizare. A debt is the sum of a
// partner's lines of one document (DOC) and one due day, the lines with a partner, open by
// data::conditieLinieDeschisa and without credit, of any account; the document's payments are
// the credits of the partner's open lines whose MARCA equals its DOC. They pay its earliest due
// day first, its lines without due date last; a debt is listed while what they leave of it is
// above 0 and its due day lies before D. Days count whole days from the due day to D; the
// penalty is days x rate x remainder / 100, the rate being the partner's PROCPEN unless it is 0
// or Null, then the company rate. Nothing is rounded. Every value is bound.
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
