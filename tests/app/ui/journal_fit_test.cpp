#include <gtest/gtest.h>

#include <QAction>

#include "app/ui/ProgramCommands.h"
#include "data/LoginState.h"
#include "journal/ui/frmStornare.h"
#include "platform/Dialogs.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"

using platform::DialogAnswer;
using platform::DialogRequest;

namespace {

const QRect kScreen(QPoint(0, 0), testsupport::kScreenSize);

void checkAndSave(QWidget& window) {
    window.show();
    EXPECT_TRUE(testsupport::fitsInside(window, kScreen));
    EXPECT_TRUE(testsupport::carriesProgramIcon(window));
    EXPECT_FALSE(testsupport::saveScreenshot(window, window.objectName()).isEmpty());
}

}  // namespace

// The modal windows of the general journal, at their own size, fit on the screen.
TEST(JournalWindows, FitTheScreen) {
    const testsupport::LoggedInCompany login;
    platform::ScriptedResponder responder;
    QString shown;
    responder.answerWith([&](const DialogRequest&, QWidget* window) {
        checkAndSave(*window);
        shown = window->objectName();
        return DialogAnswer{};
    });
    shell::frmMain main(app::programCommands());
    main.setGeometry(kScreen);
    main.show();
    main.command(QStringLiteral("mnuStergereNote"))->trigger();
    EXPECT_EQ(shown, QStringLiteral("frmStergereNote"));

    data::NdiDeStornat = 1234;
    journal::frmStornare reversal([] {});
    checkAndSave(reversal);
    data::NdiDeStornat = 0;
}
