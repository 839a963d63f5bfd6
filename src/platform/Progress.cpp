#include "platform/Progress.h"

#include <utility>

namespace platform {

namespace {

ProgressDisplay* installed = nullptr;

}  // namespace

ProgressDisplay* setProgressDisplay(ProgressDisplay* display) {
    return std::exchange(installed, display);
}

Progress::Progress(QString title, int total) : title_(std::move(title)), total_(total) {}

Progress::~Progress() {
    if (installed && done_ >= 0) installed->close();
}

void Progress::step(const QString& text) {
    ++done_;
    if (installed) installed->show(title_, text, done_, total_);
}

void Progress::detail(const QString& text) {
    if (installed && done_ >= 0) installed->show(title_, text, done_, total_);
}

}  // namespace platform
