#pragma once

#include <functional>

#include "journal/TransferTarget.h"

// After the entries browser has moved a note into an entry window's work tables it names the
// target; the program installs what to do then (reload that window when it is open).
namespace journal {

using TransferListener = std::function<void(TransferTarget)>;

// Replaces the listener; an empty one listens to nothing.
void setTransferListener(TransferListener listener);
// Tells the listener, when there is one.
void notifyTransfer(TransferTarget target);

}  // namespace journal
