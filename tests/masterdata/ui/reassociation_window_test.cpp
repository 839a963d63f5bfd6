#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "masterdata/ui/MasterDataCommands.h"
#include "masterdata/ui/frmReasociere.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"

using masterdata::frmReasociere;

namespace {

// Three lines on 401 and a chart holding 4011; the main window with the master-data commands.
class ReassociationWindow : public ::testing::Test {
protected:
    ReassociationWindow() : db(login.company.path()) {
        db.execute(
            QStringLiteral("DELETE FROM Vu_LINII; INSERT INTO Vu_LINII (NDI, NRLINIE, CONT) VALUES "
                           "(1, 1, '401'), (1, 2, '401'), (2, 1, '401'), (2, 2, '5121');"
                           "INSERT INTO vu_PC (CONT, TITLU) VALUES ('4011', 'FURNIZORI INTERNI')"));
        main = new shell::frmMain({masterdata::commands()});
        main->show();
    }
    ~ReassociationWindow() override { delete main.data(); }

    frmReasociere* choose() {
        main->command(QStringLiteral("mnuReasociereCont"))->trigger();
        return main->findChild<frmReasociere*>();
    }

    // Each message shown since the last call as "text|buttons|title"; forgets them.
    QStringList messages() { return testsupport::takeMessages(responder); }

    testsupport::LoggedInCompany login;
    platform::db::Connection db;
    platform::ScriptedResponder responder;
    QPointer<shell::frmMain> main;
};

}  // namespace

// One fixed dialog above the main window, without minimise and maximise boxes; "Iesire" closes
// it and the menu makes a new one.
TEST_F(ReassociationWindow, TheMenuShowsOneSharedFixedDialog) {
    QPointer<frmReasociere> dialog = choose();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Reasociere Cont"));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_FALSE(dialog->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(choose(), dialog.data());
    EXPECT_EQ(main->findChildren<frmReasociere*>().size(), 1);

    dialog->cmdIesire->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog);
    EXPECT_TRUE(choose());
}

// The refusals, then the count of lines moved; the boxes keep what was typed. Enter in a box
// presses "OK".
TEST_F(ReassociationWindow, MovesTheLinesAndReportsTheirCount) {
    frmReasociere* dialog = choose();
    ASSERT_TRUE(dialog);
    QApplication::setActiveWindow(dialog);
    dialog->TextContV->setText(QStringLiteral("401"));
    for (const char* code : {"40", "4012"}) {
        dialog->TextContN->setText(QString::fromLatin1(code));
        dialog->cmdExport->click();
    }
    EXPECT_EQ(messages(),
              (QStringList{" Simbolul de cont trebuie sa fie de cel putin 3 caractere|16|Dureska",
                           " Acest cont nu exista in Planul de conturi|16|Dureska"}));

    dialog->TextContN->setText(QStringLiteral("4011"));
    dialog->TextContN->setFocus();
    QTest::keyClick(dialog->TextContN, Qt::Key_Return);
    EXPECT_EQ(messages(),
              QStringList{"Au fost actualizate 3 conturi in tabele Inregistrari|0|Dureska"});
    EXPECT_EQ(dialog->TextContV->text(), QStringLiteral("401"));
    EXPECT_EQ(dialog->TextContN->text(), QStringLiteral("4011"));
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE CONT = '4011'")).toInt64(),
        3);
}

// A write the file refuses is reported in the form's error text and moves nothing.
TEST_F(ReassociationWindow, AFailedUpdateMovesNothing) {
    db.execute(
        QStringLiteral("CREATE TRIGGER refuz BEFORE UPDATE ON Vu_LINII BEGIN SELECT "
                       "RAISE(ABORT, 'scriere refuzata'); END"));
    frmReasociere* dialog = choose();
    ASSERT_TRUE(dialog);
    dialog->TextContV->setText(QStringLiteral("401"));
    dialog->TextContN->setText(QStringLiteral("5121"));
    dialog->cmdExport->click();
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Eroare ")));
    EXPECT_TRUE(shown[0].endsWith(QStringLiteral(
        " - scriere refuzata in procedura cmdExport_Click din Form Dialog Linia: 0|0|Dureska")));
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE CONT = '401'")).toInt64(), 3);
}
