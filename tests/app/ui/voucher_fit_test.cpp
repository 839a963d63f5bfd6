/*
 * Checks that the voucher window and the two template windows reached from it fit the space they
 * open in. The first test measures the maximised voucher child against the client area. The second
 * seeds templates in the database, queues one scripted answer for each modal window, and starts
 * the chain with a click in the voucher window. Each answer measures its window against the screen
 * and saves a screenshot.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "app/ui/ProgramCommands.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"
#include "vouchers/ui/frmModelLista.h"

// The voucher window opens maximised and whole inside the client area of a main window filling
// the screen, with the program's icon.
TEST(VoucherWindow, FitsTheMainWindowsClientArea) {
    const testsupport::LoggedInCompany login;
    const platform::ScriptedResponder responder;
    shell::frmMain main(app::programCommands());
    main.setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
    main.show();
    QAction* diverse = main.command(QStringLiteral("mnumnuPrelDocmnuPrelDiverse"));
    ASSERT_TRUE(diverse->isEnabled());
    diverse->trigger();
    QMdiSubWindow* child = main.mdiArea->activeSubWindow();
    ASSERT_TRUE(child);
    EXPECT_TRUE(child->isMaximized());
    EXPECT_TRUE(testsupport::fitsInside(*child, main.mdiArea->viewport()->rect()));
    EXPECT_TRUE(testsupport::carriesProgramIcon(*child));
    EXPECT_FALSE(testsupport::saveScreenshot(*child, QStringLiteral("frmDiverse_main")).isEmpty());
    child->close();
    for (const platform::DialogRequest& r : responder.requests())
        ADD_FAILURE() << r.text.toStdString();
}

// The template list and a template shown from it, each modal at its own size, fit the screen.
TEST(VoucherWindow, TemplateWindowsFitTheScreen) {
    const testsupport::LoggedInCompany login;
    platform::db::Connection db(login.company.path());
    // All three detail rows belong to ID_Model 1 and balance: 1000 plus 19 % VAT of 190 on the
    // Plata side equals 1190 on the Incasare side. The second template has no rows.
    db.execute(QStringLiteral(
        "INSERT INTO Vu_Modele (Denumire, CODJurnal, Deviza) VALUES "
        "('Chirie birou', 'OD', 'EUR'), ('Incasare client', 'OD', '');"
        "INSERT INTO Vu_MOdele_Detalii (ID_Model, Cont, Expl, Tert, NumeTert, Marca, Plata, "
        "Incasare, CotaTva, CodBug, LinRef) VALUES "
        "(1, '612', 'Chirie luna curenta', Null, Null, '', 1000, 0, 19, 'CC1', 1), "
        "(1, '4426', 'TVA deductibila', Null, Null, '', 190, 0, 19, '', 1), "
        "(1, '401', 'Chirie luna curenta', 2, 'IMOBILIARE DUNAREA SRL', 'F 1024', 0, 1190, Null, "
        "'', 2)"));
    const QRect screen(QPoint(0, 0), testsupport::kScreenSize);
    platform::ScriptedResponder responder;
    QStringList shown;
    const auto checkAndSave = [&](QWidget& window) {
        // Shown here, before measuring, so that the checks and the screenshot work on a window
        // that is laid out.
        window.show();
        EXPECT_TRUE(testsupport::fitsInside(window, screen)) << window.objectName().toStdString();
        EXPECT_TRUE(testsupport::carriesProgramIcon(window));
        EXPECT_FALSE(testsupport::saveScreenshot(window, window.objectName()).isEmpty());
        shown << window.objectName();
    };
    // The answers are used in the order they are queued. This one clicks cmdVizualizare while the
    // list is still open, so the template window comes up nested inside it and takes the second
    // answer, which must therefore be queued already.
    responder.answerWith([&](const platform::DialogRequest&, QWidget* window) {
        checkAndSave(*window);
        qobject_cast<vouchers::frmModelLista*>(window)->cmdVizualizare->click();
        return platform::DialogAnswer{};
    });
    responder.answerWith([&](const platform::DialogRequest&, QWidget* window) {
        checkAndSave(*window);
        return platform::DialogAnswer{};
    });
    shell::frmMain main(app::programCommands());
    main.setGeometry(screen);
    main.show();
    main.command(QStringLiteral("mnumnuPrelDocmnuPrelDiverse"))->trigger();
    QMdiSubWindow* child = main.mdiArea->activeSubWindow();
    ASSERT_TRUE(child);
    child->findChild<QPushButton*>(QStringLiteral("cmdPreiaModel"))->click();
    // The checks inside the answers run only if the windows appear, so this list proves that both
    // did, the list before the template.
    EXPECT_EQ(shown, (QStringList{"frmModelLista", "frmModel"}));
    child->close();
}
