#include "vat/declarations/ui/DeclarationCommands.h"

namespace vat::declarations {

controls::CommandTable commands() { return {}; }

}  // namespace vat::declarations
