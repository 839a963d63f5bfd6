#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>

#include "BankWindowFixture.h"
#include "documents/bank/ui/BankCommands.h"
#include "masterdata/ui/frmTerti.h"
#include "shell/ui/frmMain.h"

namespace {

using namespace banktest;
using BankPartners = BankWindowTest;

// In the main window: a double click on the empty partner list, or leaving it without a
// partner, opens a new partner card; a partner added meanwhile is offered once the bank window
// is active again, and so is a journal.
TEST_F(BankPartners, NewPartnerAndActivation) {
    shell::frmMain main({bank::commands()});
    main.resize(1280, 800);
    main.show();
    main.command(QStringLiteral("mnuBanca"))->trigger();
    QMdiSubWindow* bank = main.mdiArea->activeSubWindow();
    ASSERT_TRUE(bank);
    auto* form = qobject_cast<bank::frmBanca*>(bank->widget());
    ASSERT_TRUE(form);
    window.reset(form);
    const auto owned = qScopeGuard([this] { window.release(); });
    const auto cards = [&main] {
        int n = 0;
        for (QMdiSubWindow* w : main.mdiArea->subWindowList())
            n += qobject_cast<masterdata::frmTerti*>(w->widget()) != nullptr;
        return n;
    };

    chooseAccount(0, QStringLiteral("4111"));
    clickCell(0, kNumeTert);
    form->lstTerti->hidePopup();
    form->lstTerti->setEditText(QString());
    EXPECT_EQ(form->lstTerti->count(), 1);  // clients only
    QTest::mouseDClick(form->lstTerti->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(cards(), 1);

    main.mdiArea->setActiveSubWindow(bank);
    clickCell(0, kNumeTert);
    QTest::keyClick(form->lstTerti->view(), Qt::Key_Escape);  // the list closes
    form->lstTerti->setEditText(QString());
    QApplication::setActiveWindow(&main);  // the list's pop-up took it
    form->lstTerti->setFocus();
    form->txtFields[2]->setFocus();
    EXPECT_EQ(cards(), 2);

    db.execute(
        QStringLiteral("INSERT INTO Vu_TER (COD, NUME, TIP) VALUES (3, 'GAMA', 'C');"
                       "INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP) VALUES "
                       "('JA', 'Alta banca', '5125', 'B')"));
    main.mdiArea->setActiveSubWindow(bank);
    EXPECT_EQ(form->lstTerti->count(), 2);  // the clients' list again
    EXPECT_EQ(form->cboJurnalBanca->count(), 3);
    EXPECT_EQ(form->txtFields[3]->text(), QStringLiteral("JB"));  // the journal it showed
    main.mdiArea->closeAllSubWindows();
    EXPECT_EQ(messages(), QStringList());
}

}  // namespace
