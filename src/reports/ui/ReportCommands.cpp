#include "reports/ui/ReportCommands.h"

#include "reports/ui/frmRapRJ.h"

namespace reports {

controls::CommandTable commands() {
    return {
        controls::windowCommand<frmRapRJ>("mnuRapRJ", controls::WindowMode::SingleChild),
    };
}

}  // namespace reports
