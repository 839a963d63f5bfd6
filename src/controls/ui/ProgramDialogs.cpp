/*
 * Lays out a frmMsgBox over the active window and returns the value of the button pressed. With a
 * responder, exec is not called here: the responder gets the box and a copy of the request bearing
 * the box's object name, and its answer is returned.
 */
#include "controls/ui/ProgramDialogs.h"

#include <QApplication>

#include "controls/ui/frmMsgBox.h"

namespace controls {

int ProgramDialogs::programMessage(const platform::ProgramMessage& m,
                                   const platform::DialogRequest& request,
                                   platform::Responder* responder) {
    frmMsgBox box(QApplication::activeWindow());
    box.setMessage(m.prompt, m.buttons, m.title, m.helpContext, m.captions);
    box.bMessageBoxExt = true;
    if (responder) {
        platform::DialogRequest r = request;
        r.objectName = box.objectName();
        return responder->respond(r, &box).value;
    }
    box.exec();
    return box.BtnPressed().toInt();
}

}  // namespace controls
