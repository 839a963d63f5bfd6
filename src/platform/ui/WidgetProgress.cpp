/*
 * Shows a task's progress in a single window, which display() builds on the first report and
 * updates on later ones; after close() the next report builds a new one.
 */
#include "platform/ui/WidgetProgress.h"

#include <QApplication>
#include <QProgressDialog>

namespace platform {

WidgetProgress::WidgetProgress() : previous_(setProgressDisplay(this)) {}

// Puts back the display that was installed before, so nested objects must be destroyed in reverse
// order of creation.
WidgetProgress::~WidgetProgress() { setProgressDisplay(previous_); }

void WidgetProgress::show(const QString& title, const QString& step, int done, int total) {
    display(title, step, done, total);
}

void WidgetProgress::showPart(const QString& title, const QString& step, int done, int total,
                              int part, int parts) {
    // Each step is divided into `parts`: step 2 of 5 at part 1 of 4 shows 9 of 20.
    display(title, step, done * parts + part, total * parts);
}

void WidgetProgress::display(const QString& title, const QString& step, int value, int maximum) {
    if (!dialog_) {
        dialog_ = std::make_unique<QProgressDialog>();
        dialog_->setCancelButton(nullptr);
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setMinimumDuration(0);
        // Otherwise reaching the maximum would reset and hide the window before close().
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
    }
    dialog_->setWindowTitle(title);
    dialog_->setLabelText(step);
    dialog_->setRange(0, maximum);
    dialog_->setValue(value);
    dialog_->show();
    // The step's work runs on this thread: paint the window before it goes on.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void WidgetProgress::close() { dialog_.reset(); }

}  // namespace platform
