#include "masterdata/ui/MasterDataCommands.h"

#include "masterdata/ui/frmValute.h"

namespace masterdata {

using controls::windowCommand;
using controls::WindowMode;

controls::CommandTable commands() {
    return {
        windowCommand<frmValute>("mnumnuTabelemnuPrelValuta", WindowMode::SingleChild),
    };
}

}  // namespace masterdata
