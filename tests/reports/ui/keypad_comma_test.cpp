#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>

#include "platform/Dialogs.h"
#include "reports/ui/frmRapBalanta.h"
#include "reports/ui/frmRapRJ.h"
#include "support/LoggedInCompany.h"
#include "support/ui/KeypadTyping.h"

// The keypad's decimal key types "," into the number of characters of both report requests.
TEST(ReportRequestKeypad, TheDecimalKeyTypesAComma) {
    testsupport::LoggedInCompany login;
    platform::ScriptedResponder responder;
    reports::frmRapRJ journalRegister;
    EXPECT_EQ(testsupport::typedWithKeypadDecimal(journalRegister.txtNrCaractere),
              QStringLiteral("4,5"));
    reports::frmRapBalanta balance;
    balance.optPartiala->click();  // the analytic balance opens the box
    EXPECT_EQ(testsupport::typedWithKeypadDecimal(balance.txtNrCaractere), QStringLiteral("4,5"));
}
