#pragma once

#include <QString>

// Moving every journal line of one account to another.
namespace masterdata {

struct Reassociation {
    QString refusal;      // empty when the lines were moved
    long long lines = 0;  // the lines moved
};

// Moves every line of Vu_LINII whose CONT is `oldCode` to `newCode`, both exactly as typed,
// lines of closed months too; nothing else changes. Refused with nothing written: a new code
// of fewer than 3 characters once trimmed, or one the chart of accounts lacks. The test and the
// update in one write transaction on the company file named by StrConexiune; database errors go
// to the caller with the lines unchanged.
Reassociation reassociate(const QString& oldCode, const QString& newCode);

// The message that reports the lines moved.
QString reassociationMessage(long long lines);

}  // namespace masterdata
