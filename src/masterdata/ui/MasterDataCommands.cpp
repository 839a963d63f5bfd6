#include "masterdata/ui/MasterDataCommands.h"

namespace masterdata {

controls::CommandTable commands() { return {}; }

}  // namespace masterdata
