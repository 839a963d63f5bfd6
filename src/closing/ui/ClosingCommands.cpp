#include "closing/ui/ClosingCommands.h"

namespace closing {

controls::CommandTable commands() { return {}; }

}  // namespace closing
