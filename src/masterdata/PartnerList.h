#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

// The partner list of the partners window, apart from its widgets: the partners with their live
// balance and their employer's name, deletion, and the recomputation of the stored balances.
// Each statement runs on the company file named by StrConexiune.
namespace masterdata {

// The list's columns in order: COD to CONTBANCAR, SOLD, CodTert to PROCPEN, Reprezentant,
// Angajator, Contract, CODAngajator, ID_Angajator to CT.
const QStringList& partnerListColumns();

// The list as a disconnected snapshot, ordered by name: the partners that meet the condition
// (for " Where " on the list, "" for all), each with SOLD, the sum of DEBIT minus CREDIT of all
// its journal lines rounded to two decimals (Null without lines), and the employer's name and
// code, read from the partner totals Vu_RULAJE_TERT. The condition is applied before any
// balance is summed, so a narrow one sums only the totals of the partners it finds. Errors go
// to the caller.
platform::db::Recordset partnerList(const QString& condition = QString(),
                                    const platform::db::Params& params = {});
// The list of the one partner of that code (empty when there is none).
platform::db::Recordset onePartnerList(long long code);

// Shows a written partner in the list without reading it again: the row of its COD, or a new
// row, takes the written columns and the employer's name (Angajator, with CODAngajator); the
// cursor is left on it.
void showWrittenPartner(platform::db::Recordset& list,
                        const std::vector<std::pair<QString, platform::Variant>>& written,
                        const QString& employerName);

// The row one step forward or back from `current` in a list of `count` rows, or the refusal
// "Sunteti pozitionat pe ultimul  tert!" / "... primul  tert!" when the step would pass an end
// or no row is current.
struct ListStep {
    int row = -1;
    QString refusal{};
};
ListStep stepInList(int current, int count, bool forward);
// The first or last row; error 3021 when the list is empty.
int endOfList(int count, bool last);

// The question asked before a partner is deleted.
QString deletePartnerQuestion(const QString& name);
// Deletes the partner unless journal lines use it, the test and the deletion in one write
// transaction: the refusal, "" once deleted. Errors go to the caller.
QString deletePartner(long long code);

// "Solduri": stores in SOLD of every partner with lines on class 4 accounts the sum of their
// DEBIT minus CREDIT, rounded to two decimals, from the partner totals; other partners keep
// theirs. One statement in one write transaction; errors go to the caller with nothing changed.
void recomputeStoredBalances();

}  // namespace masterdata
