#pragma once

#include "platform/Error.h"

namespace statements {

// A failed write or read with the numbered step that raised it, the "Linia:" of its report.
class StepError : public platform::Error {
public:
    StepError(const platform::Error& error, int line) : platform::Error(error), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

// Runs `step`, its error raised again with `line`; an inner step's error keeps its own line.
template <typename Step>
auto atLine(int line, Step&& step) {
    try {
        return step();
    } catch (const StepError&) {
        throw;
    } catch (const platform::Error& e) {
        throw StepError(e, line);
    }
}

// The line of a StepError, 0 for any other error.
inline int stepLine(const platform::Error& e) {
    const auto* step = dynamic_cast<const StepError*>(&e);
    return step ? step->line() : 0;
}

}  // namespace statements
