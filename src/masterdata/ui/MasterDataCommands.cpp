/*
 * Builds the table that ties the master-data command names to the windows they open. Windows with
 * a class of their own go through windowCommand; the two code lists share the class frmCentreCost,
 * so codeListCommand fills in their commands by hand.
 */
#include "masterdata/ui/MasterDataCommands.h"

#include "masterdata/ui/frmCentreCost.h"
#include "masterdata/ui/frmCoteTVA.h"
#include "masterdata/ui/frmJurnale.h"
#include "masterdata/ui/frmPC.h"
#include "masterdata/ui/frmReasociere.h"
#include "masterdata/ui/frmTerti.h"
#include "masterdata/ui/frmValute.h"

namespace masterdata {

namespace {

using controls::windowCommand;
using controls::WindowMode;

// The code window of one list: one instance per list, whose kind is set as it is made.
controls::Command codeListCommand(const char* name, const QString& tipcc) {
    controls::Command c;
    c.name = QString::fromLatin1(name);
    c.mode = WindowMode::SingleChild;
    // The command name in the key keeps the two lists apart: "frmCentreCost/mnuBugete" and
    // "frmCentreCost/mnuTrezorerie" differ, though the class is the same.
    c.key = QStringLiteral("frmCentreCost/") + c.name;
    // Captured by value, as the function runs long after the caller's string is gone.
    c.create = [tipcc] { return new frmCentreCost(tipcc); };
    return c;
}

}  // namespace

controls::CommandTable commands() {
    return {
        windowCommand<frmPC>("mnumnuTabelemnuTabConturi", WindowMode::SingleChild),
        windowCommand<frmReasociere>("mnuReasociereCont", WindowMode::SingleWindowOwned),
        windowCommand<frmTerti>("mnumnuTabelemnuPrelTerti", WindowMode::SingleChild),
        windowCommand<frmValute>("mnumnuTabelemnuPrelValuta", WindowMode::SingleChild),
        windowCommand<frmJurnale>("mnumnuTabelemnuPrelJurnale", WindowMode::SingleChild),
        windowCommand<frmCoteTVA>("mnumnuTabelemnuTabTVA", WindowMode::SingleChild),
        codeListCommand("mnuBugete", QStringLiteral(" ")),
        codeListCommand("mnuTrezorerie", QStringLiteral("T")),
    };
}

}  // namespace masterdata
