#include "journal/ui/JournalCommands.h"

#include "journal/ui/frmStergereNote.h"

namespace journal {

controls::CommandTable commands() {
    return {
        controls::windowCommand<frmStergereNote>("mnuStergereNote",
                                                 controls::WindowMode::NewModalOwned),
    };
}

}  // namespace journal
