/*
 * Ties three menu command names to the report window classes, each registered in single-child
 * mode. The names serve as keys, so they stay exactly as spelled.
 */
#include "reports/ui/ReportCommands.h"

#include "reports/ui/frmRapBalanta.h"
#include "reports/ui/frmRapJurnal.h"
#include "reports/ui/frmRapRJ.h"

namespace reports {

controls::CommandTable commands() {
    return {
        controls::windowCommand<frmRapBalanta>("mnumnuRapmnuRapBalanta",
                                               controls::WindowMode::SingleChild),
        controls::windowCommand<frmRapRJ>("mnuRapRJ", controls::WindowMode::SingleChild),
        controls::windowCommand<frmRapJurnal>("mnumnuRapmnuRapJurnale",
                                              controls::WindowMode::SingleChild),
    };
}

}  // namespace reports
