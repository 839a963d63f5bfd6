#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "data/DatabaseAccess.h"
#include "platform/db/ShapedRecordset.h"

// The invoice follow-up's query: per partner its references, per reference its lines, each
// level with its debit, credit and balance. One filter restricts all three levels, so a
// reference and a partner add up exactly the lines shown under them.
//
// Contract as the partner situation's: builders that only compose, every typed text bound, and
// a run that reports its failure and returns null.
namespace settlement {

inline const QString kFollowUpReferences = QStringLiteral("cmdMarca");
inline const QString kFollowUpLines = QStringLiteral("cmdDetalii");

struct FollowUpRequest {
    bool byDueDate = false;  // the period on DATASCAD; otherwise on DATAINR
    QDate start;             // both days included
    QDate end;
    QString kind;  // "C", "F" or empty for every kind
    QString firstName;
    QString lastName;
    bool openOnly = false;
    QString currency;  // empty: every line in lei; otherwise that code's lines in the currency
    std::optional<QString> journal;
};

// The partners (cmdTest): Nume, Tert, Debitul, Creditul, SOLD, ordered by name; each with its
// references (cmdMarca): Tert, Marca, Debitul, Creditul, SOLD; each with its lines
// (cmdDetalii): CONT, DOC, DATAINR, DATASCAD, EXPL, DEBIT, CREDIT (DEVDEBIT, DEVCREDIT in a
// currency), SOLD, LITM, Marca, Tert. References are compared by their key
// (data::cheieReferinta); a line without reference stands under the reference with the empty
// Marca. With openOnly only the lines open at the end date (data::conditieLinieDeschisaLa).
struct FollowUpStatements {
    platform::db::ShapeStatement partners;
    std::vector<platform::db::Relate> levels;
};
FollowUpStatements followUpStatements(const FollowUpRequest& request);

// The follow-up read on the hierarchical connection, all levels from one state of the file;
// errors raise to the caller.
data::ShapedRecordsetPtr runFollowUpQuery(const FollowUpRequest& request);

}  // namespace settlement
