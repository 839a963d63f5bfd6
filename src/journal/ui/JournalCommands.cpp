#include "journal/ui/JournalCommands.h"

namespace journal {

controls::CommandTable commands() { return {}; }

}  // namespace journal
