/*
 * Builds each of three master data windows in turn, finds one line edit in it by object name and
 * checks that typing through the keypad helper leaves "4,5" there.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <functional>
#include <memory>

#include "masterdata/ui/frmCoteTVA.h"
#include "masterdata/ui/frmTerti.h"
#include "masterdata/ui/frmValute.h"
#include "platform/Dialogs.h"
#include "support/LoggedInCompany.h"
#include "support/ui/KeypadTyping.h"

// The keypad's decimal key types "," into the numeric boxes of the master data windows.
TEST(MasterDataKeypad, TheDecimalKeyTypesAComma) {
    testsupport::LoggedInCompany login;
    platform::ScriptedResponder responder;
    const struct {
        // A factory rather than a built window, so that each window exists only during its own
        // pass of the loop.
        std::function<std::unique_ptr<QWidget>()> open;
        const char* box;
    } cases[] = {
        {[] { return std::make_unique<masterdata::frmValute>(); }, "txtCurs"},
        {[] { return std::make_unique<masterdata::frmCoteTVA>(); }, "txtProcent"},
        {[] { return std::make_unique<masterdata::frmTerti>(); }, "TxtComision"},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<QWidget> window = c.open();
        auto* box = window->findChild<QLineEdit*>(QString::fromLatin1(c.box));
        // Stops before a null box reaches the typing helper, and names the box that was not found.
        ASSERT_TRUE(box) << c.box;
        EXPECT_EQ(testsupport::typedWithKeypadDecimal(box), QStringLiteral("4,5")) << c.box;
    }
}
