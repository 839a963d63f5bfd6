#include "reports/ui/ReportCommands.h"

namespace reports {

controls::CommandTable commands() { return {}; }

}  // namespace reports
