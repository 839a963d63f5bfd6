/*
 * Builds a command that runs a routine, its mode left at None.
 */
#include "controls/ui/CommandTable.h"

namespace controls {

Command routineCommand(const char* name, std::function<void()> routine) {
    Command c;
    c.name = QString::fromLatin1(name);
    c.run = std::move(routine);
    return c;
}

}  // namespace controls
