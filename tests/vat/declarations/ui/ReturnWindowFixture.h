#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "data/DataEnv.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"
#include "support/ui/WindowFit.h"
#include "vat/declarations/ui/DeclarationCommands.h"
#include "vat/declarations/ui/frmRapDeclarTVAListare.h"

namespace returnwindowtest {

// The main window filling the test screen with the VAT return window open, the company's
// layout the template's, the Data Environment on the company.
class ReturnWindowTest : public ::testing::Test {
protected:
    ReturnWindowTest() : db(login.company.path()) {
        data::DataEnvSocietate = std::make_unique<data::DataEnv>();
        data::DataEnvSocietate->setConnectionString(data::StrConexiune);
        main = new shell::frmMain({vat::declarations::commands()});
        main->setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
        main->show();
        main->openCommandWindow(QStringLiteral("mnuListareTVA"));
        window = qobject_cast<vat::declarations::ui::frmRapDeclarTVAListare*>(active());
    }
    ~ReturnWindowTest() override {
        main->close();
        delete main.data();
        data::DataEnvSocietate.reset();
    }

    QWidget* active() const {
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }

    // "Calcul" and its countdown, shortened, run to their end; what they asked is forgotten.
    void calcul() {
        window->tmrAsteptare->setInterval(0);
        window->cmdCalcul->click();
        for (int i = 0; i < 1000 && window->tmrAsteptare->isActive(); ++i)
            QCoreApplication::processEvents();
        responder.clear();
    }

    testsupport::LoggedInCompany login;
    platform::db::Connection db;
    platform::ScriptedResponder responder;
    QPointer<shell::frmMain> main;
    vat::declarations::ui::frmRapDeclarTVAListare* window = nullptr;
};

}  // namespace returnwindowtest
