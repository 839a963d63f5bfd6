#include "management/ui/ManagementCommands.h"

namespace management {

controls::CommandTable commands() { return {}; }

}  // namespace management
