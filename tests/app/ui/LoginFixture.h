/*
 * Fixture for tests of the login window, with helpers to fill its folder, log in and read back the
 * grid and the messages. SetUp points the program at a temporary folder through the environment
 * and clears the login globals; TearDown undoes the folder settings and clears the globals again.
 * Those globals outlive a test, which is why they are reset on both sides.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <memory>

#include "app/ui/frmLogin.h"
#include "data/LoginState.h"
#include "data/Registry.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "support/TempCompany.h"

// A program folder of its own, no stored databases folder and an empty login state; every
// dialog is answered by the scripted responder.
class LoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(programDir.isValid());
        qputenv("DURESKA_PROGRAM_DIR", programDir.path().toUtf8());
        qputenv("DURESKA_NO_SPLASH_WAIT", "1");
        data::SalveazaCaleBazeDate(QString());
        resetLoginState();
    }
    void TearDown() override {
        // Leaves the temporary folder in case the test made it current, before programDir deletes
        // it; some systems refuse to remove a current folder.
        QDir::setCurrent(startFolder);
        resetLoginState();
        qunsetenv("DURESKA_PROGRAM_DIR");
    }

    static void resetLoginState() {
        for (QString* text :
             {&data::CaleBazeDate, &data::NumeBazaDate, &data::StrConexiune, &data::NumeSocietate,
              &data::DenumireSocietate, &data::NumeUtilizator, &data::NumeUtilizatorAfisat})
            text->clear();
        data::TipUtilizatorCurent = 0;
        data::DenumireSocietateNoua = QStringLiteral("00");
    }

    QString programFolder() const { return programDir.path() + QLatin1Char('/'); }

    // QFile::copy does not overwrite, so a second call with the same folder and name fails. The
    // copy also takes over the source's permissions, hence the owner's write right is set
    // explicitly.
    static void putTemplate(const QString& folder,
                            const QString& name = QStringLiteral("Tavelo.mdb")) {
        ASSERT_TRUE(QFile::copy(testsupport::templatePath(), folder + name));
        QFile::setPermissions(folder + name, QFile::ReadOwner | QFile::WriteOwner);
    }

    static platform::Variant scalar(const QString& path, const QString& sql) {
        return platform::db::Connection(path).scalar(sql);
    }

    // click() runs the connected slots before it returns, so a test can check the result on the
    // next line. It does nothing while the button is disabled.
    static void confirm(app::frmLogin& login, const QString& user, const QString& password) {
        login.txtUserName->setText(user);
        login.txtPassword->setText(password);
        login.cmdOK->click();
    }

    // The grid's rows as "COD|DENUMIRE|NUMEBD".
    static QStringList gridRows(const app::frmLogin& login) {
        const QAbstractItemModel* model = login.TDBGrid1->model();
        QStringList rows;
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            // An empty cell still gets its separator, so a row without a name reads like
            // "01||Tavelo01.mdb".
            for (int c = 0; c < model->columnCount(); ++c)
                cells << model->index(r, c).data().toString();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }

    // The texts come in the order the dialogs were asked for.
    QStringList messageTexts() const {
        QStringList texts;
        for (const platform::DialogRequest& r : responder.requests()) texts << r.text;
        return texts;
    }

    QTemporaryDir programDir;
    // Read when the fixture is constructed, before SetUp and the test body can change the current
    // folder.
    const QString startFolder = QDir::currentPath();
    platform::ScriptedResponder responder;
};
