/*
 * Builds the main window, which deletes itself when closed; data::NumeSocietate must be set
 * earlier, since the caption is composed once.
 */
#include "app/frmMain.h"

#include "data/LoginState.h"

namespace app {

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tavelo Dureska") + QStringLiteral(" - ") + data::NumeSocietate);
    resize(433, 433);  // 6500 by 6500 twips
}

}  // namespace app
