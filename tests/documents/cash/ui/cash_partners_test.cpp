#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>

#include "CashWindowFixture.h"
#include "documents/cash/ui/CashCommands.h"
#include "masterdata/ui/frmTerti.h"
#include "shell/ui/frmMain.h"

namespace {

using namespace cashtest;
using CashPartners = CashWindowTest;

// In the main window: a double click on the empty partner list opens a new partner card, while
// leaving the list opens none; a partner added meanwhile is offered once the cash window is
// active again.
TEST_F(CashPartners, NewPartnerAndActivation) {
    shell::frmMain main({cash::commands()});
    main.resize(1280, 800);
    main.show();
    main.command(QStringLiteral("mnuCasa"))->trigger();
    QMdiSubWindow* child = main.mdiArea->activeSubWindow();
    ASSERT_TRUE(child);
    auto* form = qobject_cast<cash::frmCasa*>(child->widget());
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
    QTest::keyClick(form->lstTerti->view(), Qt::Key_Escape);  // the list closes
    form->lstTerti->setEditText(QString());
    QApplication::setActiveWindow(&main);  // the list's pop-up took it
    form->lstTerti->setFocus();
    form->txtFields[2]->setFocus();
    EXPECT_EQ(cards(), 0);
    EXPECT_EQ(form->lstTerti->count(), 1);  // clients only
    QTest::mouseDClick(form->lstTerti->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(cards(), 1);

    db.execute(QStringLiteral("INSERT INTO Vu_TER (COD, NUME, TIP) VALUES (3, 'GAMA', 'C')"));
    main.mdiArea->setActiveSubWindow(child);
    EXPECT_EQ(form->lstTerti->count(), 2);  // the clients' list again
    main.mdiArea->closeAllSubWindows();
    EXPECT_EQ(messages(), QStringList());
}

}  // namespace
