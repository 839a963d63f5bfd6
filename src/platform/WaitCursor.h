#pragma once

namespace platform {

// Shows the wait cursor for its lifetime; the previous cursor comes back when it ends,
// whichever way the scope is left.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace platform
