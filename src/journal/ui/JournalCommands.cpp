/*
 * Builds the journal's command table, pairing two menu names with their window types: the browser
 * as a single child, the deletion dialog as a new owned modal.
 */
#include "journal/ui/JournalCommands.h"

#include "journal/ui/frmLinii.h"
#include "journal/ui/frmStergereNote.h"

namespace journal {

controls::CommandTable commands() {
    return {
        controls::windowCommand<frmLinii>("mnumnuTabelemnuPrelInreg",
                                          controls::WindowMode::SingleChild),
        controls::windowCommand<frmStergereNote>("mnuStergereNote",
                                                 controls::WindowMode::NewModalOwned),
    };
}

}  // namespace journal
