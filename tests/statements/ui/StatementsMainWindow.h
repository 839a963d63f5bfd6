#pragma once

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "data/DataEnv.h"
#include "data/ParametriSocietate.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "statements/ui/StatementCommands.h"
#include "support/FiscalYear.h"
#include "support/LoggedInCompany.h"
#include "support/ui/WindowFit.h"

namespace testsupport {

// The main window with the statement commands over a template company, the fiscal year 2024,
// printing through the company's Data Environment.
class StatementsMainWindow : public ::testing::Test {
protected:
    StatementsMainWindow() : db(login.company.path()) {
        data::ClasaCheltuieli = 6;
        data::ClasaVenituri = 7;
        setFiscalYear(login.company.path(), QDate(2024, 1, 1), QDate(2024, 12, 31));
        data::DataEnvSocietate = std::make_unique<data::DataEnv>();
        data::DataEnvSocietate->setConnectionString(data::StrConexiune);
        main = new shell::frmMain({statements::commands()});
        main->setGeometry(QRect(QPoint(0, 0), kScreenSize));
        main->show();
    }
    ~StatementsMainWindow() override {
        main->close();
        delete main.data();
        data::DataEnvSocietate.reset();
        data::DataInceputExercitiu = data::DataSfarsitExercitiu = QDate();
    }

    // The window the command opened or brought forward; null when it is no `Window`.
    template <typename Window>
    Window* open(const QString& command) {
        main->openCommandWindow(command);
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        return sub ? qobject_cast<Window*>(sub->widget()) : nullptr;
    }

    LoggedInCompany login;
    platform::db::Connection db;
    platform::ScriptedResponder responder;
    QPointer<shell::frmMain> main;
};

}  // namespace testsupport
