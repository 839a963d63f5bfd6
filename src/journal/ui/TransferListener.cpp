#include "journal/ui/TransferListener.h"

namespace journal {

namespace {

TransferListener& listener() {
    static TransferListener installed;
    return installed;
}

}  // namespace

void setTransferListener(TransferListener listener_) { listener() = std::move(listener_); }

void notifyTransfer(TransferTarget target) {
    if (listener()) listener()(target);
}

}  // namespace journal
