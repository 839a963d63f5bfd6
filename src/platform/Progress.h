#pragma once

#include <QString>

namespace platform {

// What shows a long task's progress: its title, the step under way and a bar over the steps.
// The windows library installs one (platform/ui/WidgetProgress.h); without one nothing is shown.
class ProgressDisplay {
public:
    virtual ~ProgressDisplay() = default;
    // Step `done` + 1 of `total` begins; `done` steps are finished.
    virtual void show(const QString& title, const QString& step, int done, int total) = 0;
    // Step `done` + 1 of `total` under way, `part` of its `parts` done; shown as the step unless
    // the display shows how far a step is.
    virtual void showPart(const QString& title, const QString& step, int done, int total, int part,
                          int parts) {
        (void)part;
        (void)parts;
        show(title, step, done, total);
    }
    virtual void close() = 0;
};

// Installs the display every Progress shows on (null: none); returns the one it replaces.
ProgressDisplay* setProgressDisplay(ProgressDisplay* display);

// A task's progress for its lifetime, in `total` steps: each step() shows the next one; the
// display closes when the object ends, whichever way the scope is left.
class Progress {
public:
    Progress(QString title, int total);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void step(const QString& text);
    // Shows `text` for the step under way, the steps done unchanged.
    void detail(const QString& text);
    // Shows how far the step under way is, `part` of `parts`, with its text last shown.
    void part(int part, int parts);

private:
    QString title_;
    QString text_;
    int total_;
    int done_ = -1;
};

}  // namespace platform
