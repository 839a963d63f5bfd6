#include "app/ui/ProgramCommands.h"

#include "journal/ui/JournalCommands.h"
#include "masterdata/ui/MasterDataCommands.h"
#include "reports/ui/ReportCommands.h"
#include "shell/ui/ShellCommands.h"
#include "vouchers/ui/VoucherCommands.h"

namespace app {

std::vector<controls::CommandTable> programCommands() {
    return {shell::commands(), masterdata::commands(), journal::commands(), vouchers::commands(),
            reports::commands()};
}

}  // namespace app
