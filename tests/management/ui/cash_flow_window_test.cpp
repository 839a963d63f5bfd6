/*
 * Drives the cash flow window from the main menu to its closing, with a scripted responder
 * standing in for the user. The test seeds a company database with one treasury receipt and one
 * payment, sets the fiscal year, and registers a handler that receives the window when the menu
 * action opens it. Inside the handler the report is run for the whole year and again from March,
 * and the previews are read back from the same responder. The connection environment and the
 * fiscal year dates are globals, so they have to be set before the menu action and are reset at
 * the end.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <algorithm>
#include <memory>

#include "data/DataEnv.h"
#include "data/ParametriSocietate.h"
#include "management/ui/ManagementCommands.h"
#include "management/ui/frmRapCashFlow.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "support/FiscalYear.h"
#include "support/LoggedInCompany.h"
#include "support/QStringPrint.h"
#include "support/ReportTexts.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"

using management::ui::frmRapCashFlow;
using platform::DialogAnswer;
using platform::DialogRequest;

namespace {

// "Cash &Flow" opens the window on the fiscal year 2024; it runs the report as many times as
// asked, staying open, until "Iesire".
TEST(CashFlowWindow, RunsThePeriodsAskedUntilClosed) {
    const testsupport::LoggedInCompany login;
    platform::db::Connection db(login.company.path());
    db.execute(QStringLiteral("INSERT INTO vu_cc (COD, TITLU, TIP) VALUES ('T1', 'Clienti', 'T')"));
    // The receipt of 40 falls in February and the payment of 15 in May, so a start date of 1 March
    // puts one before the period and one inside it.
    db.execute(
        QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, "
                       "CODTREZO) VALUES (1, 1, '2024-02-10', '5311', 40, 0, 'T1'), "
                       "(2, 1, '2024-05-10', '5311', 0, 15, 'T1')"));
    data::DataEnvSocietate = std::make_unique<data::DataEnv>();
    data::DataEnvSocietate->setConnectionString(data::StrConexiune);
    testsupport::setFiscalYear(login.company.path(), QDate(2024, 1, 1), QDate(2024, 12, 31));

    platform::ScriptedResponder responder;
    bool ranTwice = false;
    // The handler returns a DialogAnswer, so it uses EXPECT checks with its own early return: the
    // ASSERT macros return void and would not compile here.
    responder.answerWith([&](const DialogRequest& request, QWidget* window) {
        auto* form = qobject_cast<frmRapCashFlow*>(window);
        EXPECT_NE(form, nullptr);
        if (!form) return DialogAnswer{};
        EXPECT_EQ(request.title, QStringLiteral("Cash Flow"));
        EXPECT_EQ(form->fraData->title(), QStringLiteral("Peri&oada"));
        EXPECT_EQ(form->lblDatadela->text(), QStringLiteral("De la"));
        EXPECT_EQ(form->lblDatapanala->text(), QStringLiteral("la"));
        EXPECT_EQ(form->cmdOK->text(), QStringLiteral("Ok"));
        EXPECT_EQ(form->cmdCancel->text(), QStringLiteral("Iesire"));
        EXPECT_EQ(form->DTPickerdela->date(), QDate(2024, 1, 1));
        EXPECT_EQ(form->DTPickerla->date(), QDate(2024, 12, 31));
        EXPECT_EQ(form->DTPickerdela->displayFormat(), QStringLiteral("dd/MM/yyyy"));
        EXPECT_EQ(form->DTPickerla->displayFormat(), QStringLiteral("dd/MM/yyyy"));
        EXPECT_TRUE(form->DTPickerdela->isEnabled() && form->DTPickerla->isEnabled());
        form->show();
        testsupport::saveScreenshot(*form, QStringLiteral("frmRapCashFlow"));
        // The spy starts before the first click, so its count covers each finish signal from the
        // runs as well as the one from leaving.
        const QSignalSpy closed(form, &QDialog::finished);

        form->cmdOK->click();
        const platform::report::Document* year = testsupport::lastPreview(responder);
        EXPECT_NE(year, nullptr);
        if (year) {
            // The February line brings in 40 and the May line is a payment, so the receipts read
            // 40,00 and then 0,00.
            EXPECT_EQ(testsupport::controlTexts(*year, QStringLiteral("txtIncasari")),
                      (QStringList{"40,00", "0,00"}));
        }
        form->DTPickerdela->setDate(QDate(2024, 3, 1));
        form->cmdOK->click();
        const platform::report::Document* fromMarch = testsupport::lastPreview(responder);
        EXPECT_NE(fromMarch, nullptr);
        if (fromMarch) {
            // With the start moved to 1 March, the February receipt is no longer in the period and
            // turns into the opening balance of 40,00.
            EXPECT_EQ(testsupport::controlTexts(*fromMarch, QStringLiteral("lblSoldAnterior")),
                      QStringList{"40,00"});
            EXPECT_EQ(testsupport::controlTexts(*fromMarch, QStringLiteral("lblContextLucru")),
                      QStringList{"De la: 01.03.2024   la: 31.12.2024"});
        }
        // Both runs are done and the window has not finished; the count goes to 1 on "Iesire"
        // alone.
        EXPECT_EQ(closed.count(), 0);
        ranTwice = true;

        form->cmdCancel->click();
        EXPECT_EQ(closed.count(), 1);
        return DialogAnswer{};
    });

    {
        // The inner scope destroys the main window before the data environment is reset below.
        shell::frmMain main({management::commands()});
        main.setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
        main.show();
        QAction* item = main.command(QStringLiteral("mnuCashFlow"));
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isEnabled());
        EXPECT_EQ(item->text(), QStringLiteral("Cash &Flow"));
        item->trigger();
        // The flag is read straight after the trigger, so this holds only if the window has been
        // opened and answered before trigger() returns.
        EXPECT_TRUE(ranTwice);
        // The responder records requests of other kinds too, so the previews are counted by kind:
        // one for the year, one from March.
        const std::size_t previews = static_cast<std::size_t>(std::count_if(
            responder.requests().begin(), responder.requests().end(),
            [](const DialogRequest& r) { return r.kind == DialogRequest::Kind::Preview; }));
        EXPECT_EQ(previews, 2u);
    }

    // These globals outlive the test; the null dates keep 2024 from leaking into a later one.
    data::DataEnvSocietate.reset();
    data::DataInceputExercitiu = data::DataSfarsitExercitiu = QDate();
}

}  // namespace
