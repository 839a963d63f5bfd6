#pragma once

#include <QString>

#include "platform/Error.h"
#include "platform/Variant.h"

namespace controls {

// The program's message box: shows the prompt in a new frmMsgBox with the buttons, icon,
// default button and help button that the code asks for (the system message box's codes)
// and returns the value of the pressed button, 1 to 7. An empty title means the product name.
// Empty captions mean the default captions. Shown through platform::Dialogs (on the screen by
// controls::ProgramDialogs); a responder's answer that is no button of the box (or is the help
// button) throws std::logic_error.
int AfiseazaMesaj(const platform::Variant& prompt, int buttons = 0,
                  const platform::Variant& title = platform::Variant(), int helpContext = 0,
                  const QString& caption1 = QString(), const QString& caption2 = QString(),
                  const QString& caption3 = QString(), const QString& caption4 = QString());

// The thin wrapper of a rule that returns its refusal text: shows a refusal in the program's
// message box with the critical icon (and `title`, empty for the product name) and gives false;
// gives true for the empty text, showing nothing.
bool accepted(const QString& refusal, const QString& title = QString());

// The thin wrapper of a rule that returns its question before a document is written: asks it
// with "Da" and "Nu" ("Nu" the default), the question icon and the default title, and gives
// whether "Da" was pressed; gives true for the empty text, asking nothing.
bool confirmed(const QString& question);

// A refusal the program raised (platform::kErrProgramMessage) is shown as its text alone, with
// the critical icon and the default title, and gives true; any other error gives false and
// shows nothing, so that the caller reports it in its numbered form.
bool AfiseazaRefuzProgram(const platform::Error& error);

// The standard error report: "Eroare <n> - <descr> in procedura <proc> din <kind> <object>
// Linia: <line>", with an OK button, no icon and the default title.
void AfiseazaEroare(const platform::Error& error, const QString& procedure,
                    platform::ObjectKind kind, const QString& object, int line = 0);

}  // namespace controls
