#pragma once

#include <QString>

#include "platform/Error.h"

namespace shell {

// An error of the structure upgrade and the routine it happened in, reported once the
// upgrade has been rolled back.
struct UpgradeFailure {
    platform::Error error;
    QString routine;
};

// Runs body; a platform::Error it raises leaves as an UpgradeFailure of routine. An
// UpgradeFailure of a deeper routine passes unchanged.
template <class Body>
void inRoutine(const QString& routine, Body&& body) {
    try {
        body();
    } catch (const platform::Error& error) {
        throw UpgradeFailure{error, routine};
    }
}

}  // namespace shell
