/*
 * Drives the cash register report window through its real controls, found by object name, over the
 * company of the fixture. The fixture fills the program-wide data values before a test creates its
 * window, because the window takes its opening period and account from them, and empties them
 * afterwards. One test reads the opening state, the currency box's reaction to the tick and the
 * tab order. The other presses the Ok button and reads the printed fields from the previewed page,
 * or the refusal from the responder.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>

#include "data/ParametriSocietate.h"
#include "documents/cash/report/RegisterFixture.h"
#include "documents/cash/report/ui/frmRapRegCasa.h"
#include "support/FiscalYear.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"

namespace {

// The window over the fixture's company, on the fiscal year 2024 with the cash account 5311, the
// program's report commands at hand.
class RegisterDialog : public cashreporttest::RegisterFixture {
protected:
    RegisterDialog() {
        // The base class is complete by now, so its company exists and its path can be used for
        // both the fiscal year and the connection below.
        testsupport::setFiscalYear(logged.company.path(), QDate(2024, 1, 1), QDate(2024, 12, 31));
        data::ContCasa = QStringLiteral("5311");
        data::DataEnvSocietate = std::make_unique<data::DataEnv>();
        data::DataEnvSocietate->setConnectionString(
            testsupport::connectionText(logged.company.path()));
    }
    ~RegisterDialog() override {
        // This body runs before the base class is destroyed, so the shared connection is dropped
        // while the company is still there. The values cleared after it are global and would
        // otherwise carry over into the next test of the same process.
        data::DataEnvSocietate.reset();
        data::DataInceputExercitiu = data::DataSfarsitExercitiu = QDate();
        data::ContCasa.clear();
    }

    template <typename Widget>
    static Widget* control(QWidget& window, const char* name) {
        // A control with the right name but another widget type is not found either. EXPECT is
        // used because ASSERT cannot return from a function that yields a value.
        auto* found = window.findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

TEST_F(RegisterDialog, OpensOnTheFiscalYearAndTheCashAccountInLei) {
    cash::report::frmRapRegCasa window;
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Listare Registru de Casa"));
    EXPECT_EQ(control<QGroupBox>(window, "fraData")->title(), QStringLiteral("Peri&oada"));
    EXPECT_EQ(control<QDateEdit>(window, "DTPickerdela")->date(), QDate(2024, 1, 1));
    EXPECT_EQ(control<QDateEdit>(window, "DTPickerla")->date(), QDate(2024, 12, 31));
    EXPECT_EQ(control<QComboBox>(window, "cboCont")->currentText(), QStringLiteral("5311"));
    auto* currency = control<QComboBox>(window, "cboCodDeviza");
    EXPECT_EQ(currency->currentText(), QStringLiteral("LEI"));
    EXPECT_FALSE(currency->isEnabled());
    // Index 0 matters beyond this test: the Ok test picks the euro by that position.
    EXPECT_EQ(currency->findText(QStringLiteral("EUR-EURO")), 0);

    auto* ticked = control<QCheckBox>(window, "ckbDeviza");
    // click() acts as the user does, so the window's own reaction runs. Ticking enables the list
    // and empties it, which forces a choice; unticking puts LEI back and locks it.
    ticked->click();
    EXPECT_TRUE(currency->isEnabled());
    EXPECT_EQ(currency->currentText(), QString());
    ticked->click();
    EXPECT_FALSE(currency->isEnabled());
    EXPECT_EQ(currency->currentText(), QStringLiteral("LEI"));

    // The period, then the account, the currency and the buttons.
    const QStringList natural = {"DTPickerdela", "DTPickerla", "cboCont",  "ckbDeviza",
                                 "cboCodDeviza", "cmdOK",      "cmdCancel"};
    QStringList order;
    // The focus chain is a ring, so the walk ends when it comes back to the window. It also passes
    // through widgets that are not in the list, which the name filter drops.
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
        if (natural.contains(w->objectName())) order << w->objectName();
    EXPECT_EQ(order, natural);
    EXPECT_TRUE(testsupport::fitsInside(window, QRect(QPoint(0, 0), testsupport::kScreenSize)));
    EXPECT_FALSE(testsupport::saveScreenshot(window, QStringLiteral("frmRapRegCasa")).isEmpty());
}

// "Ok" shows the register of the chosen account and currency as the controls stand, and the
// window stays for the next run; a ticked box without a currency is refused.
TEST_F(RegisterDialog, OkShowsTheRegisterOfTheControls) {
    cash::report::frmRapRegCasa window;
    window.show();
    control<QDateEdit>(window, "DTPickerdela")->setDate(QDate(2024, 3, 1));
    control<QDateEdit>(window, "DTPickerla")->setDate(QDate(2024, 3, 31));
    auto* ok = control<QPushButton>(window, "cmdOK");
    ok->click();
    const platform::report::Document* page = previewed();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(texts(*page, QStringLiteral("txtNrCrt")),
              (QStringList{"1", "0", "2", "3", "4", "5", "6"}));

    // Sets the text as if typed, without selecting an item; the page below still shows the bare
    // code 5314.
    control<QComboBox>(window, "cboCont")->setEditText(QStringLiteral("5314-Casa in valuta"));
    control<QCheckBox>(window, "ckbDeviza")->click();
    // Forgets earlier requests, so the count of one below belongs to this click alone.
    responder.clear();
    ok->click();
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.last().text, QStringLiteral("Selectati va rog o valuta"));

    control<QComboBox>(window, "cboCodDeviza")->setCurrentIndex(0);  // EUR-EURO
    responder.clear();
    ok->click();
    // Fetched again after the second run, since the earlier pointer belongs to the page of the
    // first.
    page = previewed();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(texts(*page, QStringLiteral("lblContCasa")), QStringList{"5314"});
    EXPECT_EQ(texts(*page, QStringLiteral("txtSold")), (QStringList{"140,00", "110,00"}));
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
