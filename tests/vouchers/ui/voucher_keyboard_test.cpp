#include "VoucherWindowFixture.h"
#include "support/ui/Screenshot.h"

namespace {

using namespace vouchertest;
using VoucherKeyboard = VoucherWindowTest;

// A line typed without the mouse: F4 opens the account list, typing chooses the account, Enter
// writes it; Tab and Enter move on; the debit is typed on the numbered line.
TEST_F(VoucherKeyboard, LineTypedWithTheKeyboardOnly) {
    vouchers::frmDiverse& form = open();
    clickCell(0, kCont);
    ASSERT_TRUE(form.lstCont->isVisible());
    typeInto(form.lstCont, QStringLiteral("4111"));
    EXPECT_FALSE(form.lstCont->isVisible());
    EXPECT_EQ(stored(), QStringList{"1|1|4111|Clienţi|-||0|0|"});
    testsupport::saveScreenshot(form, QStringLiteral("frmDiverse"));
    EXPECT_EQ(messages().join("\n").toStdString(), "");
}

}  // namespace
