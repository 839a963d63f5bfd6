#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "platform/Variant.h"

namespace platform::db {
class Connection;
}

// A note the period-end operations prepare for the user to post: appended to the user's
// unfinished voucher (vu_Div, vu_Div2) in lei, journal "OD".
namespace vouchers {

struct StagedLine {
    int nrLinie = 0;
    QString cont;
    QString expl;
    double plata = 0;        // debit
    double incasare = 0;     // credit
    platform::Variant tert;  // partner code; Null without partner
    QString numeTert;        // Null when empty
    QString marca;           // Null when empty
};

// Appends `lines` to vu_Div as the user's (UserName bound), naming their columns, the others
// left empty, and stores the header through SalvareDiv2: JURNAL "OD", DOC `doc`, DATADOC
// `dataDoc`, CODVAL "LEI", CURS 0; the user's DATASCAD and TVAINC stay as they are. Runs in a
// write transaction on `db` that nests in the caller's, so the caller reads its checks and its
// amounts in the same transaction and commits them together. The caller tells the main window
// after its commit (journal::notifyTransfer). Errors go to the caller; nothing is then kept.
void stageNote(platform::db::Connection& db, const QString& utilizator,
               const std::vector<StagedLine>& lines, const QString& doc, const QDate& dataDoc);

}  // namespace vouchers
