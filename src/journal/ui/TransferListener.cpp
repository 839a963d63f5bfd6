/*
 * Holds one listener for the whole program in a function-local static, created on first use, and
 * passes targets to it.
 */
#include "journal/ui/TransferListener.h"

namespace journal {

namespace {

TransferListener& listener() {
    static TransferListener installed;
    return installed;
}

}  // namespace

void setTransferListener(TransferListener installed) { listener() = std::move(installed); }

void notifyTransfer(TransferTarget target) {
    if (listener()) listener()(target);
}

}  // namespace journal
