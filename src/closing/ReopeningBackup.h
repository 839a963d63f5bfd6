#pragma once

#include <QDateTime>

#include "closing/YearReopening.h"

// The copy of the company file that the year reopening keeps of the closed year.
namespace closing {

// Copies the company file into the backup folder (made when missing) under its backup name for
// `moment`, with "_2", "_3", ... when a copy already has it; run under the reopening's write
// lock, before anything is written. Gives the message to show once the transaction has ended.
// A copy that cannot be made raises ReopeningStopped: "Calea introdusa nu este valida" when the
// folder cannot be made, else the "Salvare" box with the error and the step that failed.
ReopeningMessage salveazaCopia(const QDateTime& moment = QDateTime::currentDateTime());

}  // namespace closing
