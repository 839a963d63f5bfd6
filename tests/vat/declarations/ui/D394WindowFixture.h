#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include "data/ParametriSocietate.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "support/FiscalYear.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"
#include "support/ui/WindowFit.h"
#include "vat/declarations/D394Fixture.h"
#include "vat/declarations/ui/DeclarationCommands.h"
#include "vat/declarations/ui/frmRapDec394.h"

namespace d394windowtest {

using vat::declarations::ui::frmRapDec394;

// The main window with the declarations' commands over a company whose fiscal year is 2024,
// logged in as "ana" (typed with blanks), the program folder in a temporary folder; every
// dialog answered by the responder.
class D394Window : public ::testing::Test {
protected:
    D394Window() : db(login.company.path()) {
        qputenv("DURESKA_PROGRAM_DIR", programFolder.path().toUtf8());
        testsupport::setFiscalYear(login.company.path(), QDate(2024, 1, 1), QDate(2024, 12, 31));
        main.setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
        main.show();
    }
    ~D394Window() override {
        data::DataInceputExercitiu = inceput_;
        data::DataSfarsitExercitiu = sfarsit_;
        qunsetenv("DURESKA_PROGRAM_DIR");
    }

    frmRapDec394& open() {
        main.command(QStringLiteral("mnuDecl294"))->trigger();
        auto* w = qobject_cast<frmRapDec394*>(main.mdiArea->activeSubWindow()->widget());
        EXPECT_TRUE(w);
        return *w;
    }

    // Ticks of the era boxes and the enabled frames: "2012 D394 D392 | Frame_2012 fraData".
    static QString era(const frmRapDec394& w) {
        auto tick = [](const QCheckBox* box) {
            return box->isChecked() ? QStringLiteral("x") : QStringLiteral("-");
        };
        auto on = [](const QWidget* frame) {
            return frame->isEnabled() ? QStringLiteral("on") : QStringLiteral("off");
        };
        return tick(w.CheckD394_2012) + tick(w.CheckD394) + tick(w.CheckD392) + QLatin1Char(' ') +
               on(w.Frame_2012) + QLatin1Char(' ') + on(w.fraData);
    }

    static void declarant(frmRapDec394& w, const QString& nume, const QString& prenume,
                          const QString& functie) {
        w.TextNume->setText(nume);
        w.TextPrenume->setText(prenume);
        w.TextFunctie->setText(functie);
    }

    // The messages shown since the last call, "text|buttons|title" a line each.
    std::string mesaje() {
        return testsupport::takeMessages(responder).join(QLatin1Char('\n')).toStdString();
    }

    // The files under the program folder, relative to it, sorted.
    QStringList fisiere() const {
        QStringList gasite;
        QDirIterator it(programFolder.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) gasite << it.next().mid(programFolder.path().size() + 1);
        gasite.sort();
        return gasite;
    }

    // A partner of Vu_TER and a purchase from it in June 2024 under `utilizator`.
    void cumparare(int cod, const QString& codFiscal, const QString& utilizator) {
        db.execute(QStringLiteral("INSERT INTO Vu_TER (COD, NUME, CODFISCAL, CT) "
                                  "VALUES (?, ?, ?, 'RO')"),
                   {cod, QStringLiteral("P") + codFiscal, codFiscal});
        db.execute(QStringLiteral("INSERT INTO vu_jct_UE (UTILIZATOR, DATA, NUME, CODF, COL6, "
                                  "COL7) VALUES (?, ?, ?, ?, 100, 19)"),
                   {utilizator, QDate(2024, 6, 15), QStringLiteral("P") + codFiscal, codFiscal});
    }

    // Both of the user's journals last built for [de, la].
    void construieste(const QDate& de, const QDate& la) { d394_test::construieste(db, de, la); }

    QTemporaryDir programFolder;
    testsupport::LoggedInCompany login{QStringLiteral(" ana ")};
    platform::db::Connection db;
    platform::ScriptedResponder responder;
    shell::frmMain main{{vat::declarations::commands()}};

private:
    QDate inceput_ = data::DataInceputExercitiu;
    QDate sfarsit_ = data::DataSfarsitExercitiu;
};

}  // namespace d394windowtest
