#include <QDateEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

#include "VoucherWindowFixture.h"
#include "shell/ui/ShellCommands.h"
#include "shell/ui/frmMain.h"
#include "support/ui/Screenshot.h"

namespace {

using namespace vouchertest;
using VoucherKeyboard = VoucherWindowTest;

// A voucher typed without the mouse: F4 opens a cell's list, typing picks the item, Enter
// writes it; Enter and Tab move on; amounts are typed on numbered lines. Closed with "Iesire"
// and opened again on a new handle, as after a restart, the voucher is as it was left.
TEST_F(VoucherKeyboard, VoucherTypedWithTheKeyboardComesBackAsLeft) {
    vouchers::frmDiverse& form = open();
    QTest::keyClicks(form.txtFields[2], QStringLiteral("NC 7"));
    chooseAccount(0, QStringLiteral("4111"));
    EXPECT_FALSE(form.lstCont->isVisible());
    EXPECT_EQ(table()->currentIndex().column(), kCont);
    QTest::keyClick(table(), Qt::Key_Tab);
    QTest::keyClick(table(), Qt::Key_Tab);
    QTest::keyClick(table(), Qt::Key_Tab);
    QTest::keyClick(table(), Qt::Key_F4);  // the partner's list
    ASSERT_TRUE(form.lstTerti->isVisible());
    typeInto(form.lstTerti, QStringLiteral("ALFA"));
    typeCell(0, kPlata, QStringLiteral("119,5"));
    EXPECT_EQ(table()->currentIndex().column(), kIncasare);

    chooseAccount(1, QStringLiteral("704"));
    typeCell(1, kExpl, QStringLiteral("Servicii"));
    EXPECT_EQ(table()->currentIndex().column(), kTert);
    typeCell(1, kIncasare, QStringLiteral("119,5"));
    EXPECT_EQ(form.txtSoldDebitor->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form.txtSoldCreditor->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form.TDBGrid1->footerText(kPlata), QStringLiteral("119,50"));
    testsupport::saveScreenshot(form, QStringLiteral("frmDiverse"));

    form.dtpDataInr->setDate(QDate(2026, 3, 2));
    const QDate scadenta = form.DTPicker1->date();  // the entry date was never left
    form.cmdClose->click();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(stored(), (QStringList{"1|1|4111|Clienţi|1|NC 7|119,5|0|NC 7",
                                     "2|2|704|Servicii|-|-|0|119,5|NC 7"}));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT DOC || '|' || CODVAL || '|' || DATADOC FROM "
                                       "vu_Div2 WHERE UserName = 'ana'"))
                  .toText(),
              QStringLiteral("NC 7|LEI|2026-03-02"));

    window.reset();
    data::NumeUtilizator = QStringLiteral("ANA");  // the same user, in capitals
    vouchers::frmDiverse& again = open();
    EXPECT_EQ(model()->rowCount(), 3);  // and the new-row line
    EXPECT_EQ(cell(0, kCont) + QLatin1Char(' ') + cell(1, kCont), QStringLiteral("4111 704"));
    EXPECT_EQ(cell(0, kNumeTert), QStringLiteral("ALFA SRL A1"));
    EXPECT_EQ(again.txtFields[2]->text(), QStringLiteral("NC 7"));
    EXPECT_EQ(again.dtpDataInr->date(), QDate(2026, 3, 2));
    EXPECT_EQ(again.DTPicker1->date(), scadenta);
    EXPECT_EQ(again.TDBGrid1->footerText(kIncasare), QStringLiteral("119,50"));
    chooseAccount(2, QStringLiteral("5121"));
    EXPECT_EQ(cell(2, kNrLinie) + QLatin1Char('/') + cell(2, kLinRef), QStringLiteral("3/3"));
}

// A voucher keyed and posted without the mouse: Ctrl+Tab leaves the grid from the amount being
// typed, Tab goes on to "Salvare" (Ctrl+S), and Space there posts the voucher, the last amount
// included.
TEST_F(VoucherKeyboard, VoucherKeyedAndPostedWithoutTheMouse) {
    vouchers::frmDiverse& form = open();
    typeVoucher(form);
    clickCell(1, kNumeTert);
    typeInto(form.lstTerti, QStringLiteral("ALFA"));
    QApplication::setActiveWindow(&form);  // the pickers' pop-ups took it
    table()->setFocus();
    table()->setCurrentIndex(model()->index(1, kPlata));
    QTest::keyClick(table(), Qt::Key_1);  // opens the cell's editor, which takes the rest
    QWidget* editor = testsupport::openEditor(table());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("00"));
    QTest::keyClick(editor, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.cmdSoldare);
    QTest::keyClick(form.cmdSoldare, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form.cmdSalvare);
    EXPECT_EQ(form.cmdSalvare->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QTest::keyClick(form.cmdSalvare, Qt::Key_Space);

    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(CONT || ':' || DEBIT || ':' || CREDIT, "
                                       "' ') FROM (SELECT * FROM Vu_LINII ORDER BY NRLINIE)"))
                  .toText(),
              QStringLiteral("4111:100.0:0.0 704:0.0:100.0"));
    EXPECT_EQ(stored(), QStringList());
}

// In the main window, Alt+S opens the "Societate" menu over a half-typed voucher and posts
// nothing; Ctrl+S, named in the button's tip, posts it.
TEST_F(VoucherKeyboard, AltSOpensTheMenuAndCtrlSPosts) {
    vouchers::frmDiverse& typed = open();
    typeVoucher(typed);
    clickCell(1, kNumeTert);
    typeInto(typed.lstTerti, QStringLiteral("ALFA"));
    QPointer<shell::frmMain> main = new shell::frmMain({shell::commands()});
    main->resize(1280, 800);
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    main->openWindow(controls::WindowMode::NewChild, QString(),
                     [this] { return window.release(); });
    auto* form = qobject_cast<vouchers::frmDiverse*>(main->mdiArea->activeSubWindow()->widget());
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->cmdSalvare->toolTip().endsWith(QStringLiteral("(Ctrl+S)")));
    form->txtFields[2]->setFocus();
    const QString posted = QStringLiteral("SELECT COUNT(*) FROM Vu_LINII");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->objectName(), QStringLiteral("mnuFile"));
    EXPECT_FALSE(
        testsupport::saveScreenshot(*main, QStringLiteral("frmMain-AltS-Diverse")).isEmpty());
    menu->close();
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(db.scalar(posted).toInt(), 0);

    form->txtFields[2]->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(db.scalar(posted).toInt(), 2);
    delete main.data();
}

}  // namespace
