#include "LoginFixture.h"
#include "app/ui/frmSplash.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"

// The windows of the start-up, at their own size, fit on the screen; the login window has a
// close button and no minimise or maximise one.
TEST_F(LoginTest, StartUpWindowsFitTheScreen) {
    putTemplate(programFolder());
    const QRect screen(QPoint(0, 0), testsupport::kScreenSize);
    app::frmSplash splash;
    splash.show();
    EXPECT_TRUE(testsupport::fitsInside(splash, screen));
    EXPECT_FALSE(testsupport::saveScreenshot(splash, QStringLiteral("frmSplash")).isEmpty());

    app::frmLogin login;
    login.show();
    EXPECT_TRUE(testsupport::fitsInside(login, screen));
    EXPECT_TRUE(testsupport::carriesProgramIcon(login));
    EXPECT_TRUE(testsupport::hasTitleAndCloseOnly(login));
    EXPECT_FALSE(testsupport::saveScreenshot(login, QStringLiteral("frmLogin")).isEmpty());
}
