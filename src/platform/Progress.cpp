/*
 * Passes a task's progress to the one installed display, which all tasks share; with none
 * installed, steps are still counted.
 */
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
    // The count starts at -1 and the first step makes it 0, so a task that never stepped closes
    // nothing.
    if (installed && done_ >= 0) installed->close();
}

void Progress::step(const QString& text) {
    ++done_;
    text_ = text;
    if (installed) installed->show(title_, text, done_, total_);
}

void Progress::detail(const QString& text) {
    text_ = text;
    if (installed && done_ >= 0) installed->show(title_, text, done_, total_);
}

void Progress::part(int part, int parts) {
    if (installed && done_ >= 0) installed->showPart(title_, text_, done_, total_, part, parts);
}

}  // namespace platform
