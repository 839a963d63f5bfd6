#pragma once

#include <QString>

namespace platform {
class Error;
}
namespace platform::db {
class Connection;
}

// What the forms designer's panels share: their window's name in error reports, their
// connection and their error report.
namespace statements::ui {

extern const QString kDesignerForm;  // "frmConfBilant"

// A new connection to the company the user logged into.
platform::db::Connection designerConnection();

// The program's message box with "Error <n> (<descr>) in procedure <procedure> of Form
// frmConfBilant Linia: <line>", the line a step error's own when it carries one.
void reportDesignerError(const platform::Error& e, const QString& procedure, int line = 0);

}  // namespace statements::ui
