#pragma once

#include <memory>

#include "platform/Progress.h"

class QProgressDialog;

namespace platform {

// A long task's progress on the screen, in an application-modal window without a cancel button;
// installed for the object's lifetime.
class WidgetProgress : public ProgressDisplay {
public:
    WidgetProgress();
    ~WidgetProgress() override;
    WidgetProgress(const WidgetProgress&) = delete;
    WidgetProgress& operator=(const WidgetProgress&) = delete;

    void show(const QString& title, const QString& step, int done, int total) override;
    void showPart(const QString& title, const QString& step, int done, int total, int part,
                  int parts) override;
    void close() override;

private:
    void display(const QString& title, const QString& step, int value, int maximum);

    ProgressDisplay* previous_;
    std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace platform
