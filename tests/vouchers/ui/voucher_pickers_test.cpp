#include <QAbstractItemView>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "VoucherWindowFixture.h"
#include "masterdata/ui/frmTerti.h"
#include "shell/ui/frmMain.h"
#include "vouchers/ui/VoucherCommands.h"

namespace {

using namespace vouchertest;
using VoucherPickers = VoucherWindowTest;

// The account picker refuses a text that is no item's in the system's box, and an account
// shorter than 3 characters in the program's; the partner picker writes the partner only on
// accounts that take one, and a click puts the partner's name into the explanation.
TEST_F(VoucherPickers, AccountsAndPartnersChosen) {
    vouchers::frmDiverse& form = open();
    clickCell(0, kCont);
    form.lstCont->hidePopup();
    form.lstCont->setEditText(QStringLiteral("9999"));
    QTest::keyClick(form.lstCont->lineEdit(), Qt::Key_Return);
    const QStringList refused = messages();
    ASSERT_EQ(refused.size(), 1);  // in the system's box, under the program's name
    EXPECT_TRUE(refused[0].startsWith(
        QStringLiteral("Contul 9999 nu exista in lista ! Contul nu se poate adauga !|16|")));
    EXPECT_FALSE(refused[0].endsWith(QStringLiteral("Dureska")));
    EXPECT_TRUE(form.lstCont->isVisible());
    form.lstCont->setEditText(QStringLiteral("10-Capital şi rezerve"));
    QTest::keyClick(form.lstCont->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(messages(), QStringList{"Va rugam selectati un cont corespunzator (minim 3 "
                                      "caractere) !|16|Dureska"});
    EXPECT_TRUE(stored().isEmpty());

    chooseAccount(0, QStringLiteral("4111"));
    clickCell(0, kNumeTert);
    const QAbstractItemView* list = form.lstTerti->view();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(form.lstTerti->count(), 1);  // clients only
    const QRect item = list->visualRect(list->model()->index(0, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_FALSE(form.lstTerti->isVisible());
    table()->setCurrentIndex(model()->index(1, kCont));
    EXPECT_EQ(stored(), QStringList{"1|1|4111|ALFA SRL A1|1||0|0|"});

    // 463 shares only its first two characters with the debtors' and creditors' roots: the
    // picker opens with the debtors' list, but the partner is not written.
    clickCell(1, kCont);
    form.lstCont->hidePopup();
    for (int i = 0; i < form.lstCont->count(); ++i)
        if (form.lstCont->itemText(i).startsWith(QStringLiteral("463-")))
            form.lstCont->setEditText(form.lstCont->itemText(i));
    QTest::keyClick(form.lstCont->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(cell(1, kCont), QStringLiteral("463"));
    clickCell(1, kNumeTert);
    ASSERT_TRUE(form.lstTerti->isVisible());
    typeInto(form.lstTerti, QStringLiteral("ALFA"));
    EXPECT_FALSE(form.lstTerti->isVisible());
    EXPECT_EQ(cell(1, kTert), QString());
    EXPECT_EQ(messages(), QStringList{});
}

// Typed into the open account list, the account shows as typed while the list points at the
// first account that begins with it; Enter writes the account pointed at.
TEST_F(VoucherPickers, TypedAccountShowsAsTypedAndEnterWritesTheFirstMatch) {
    vouchers::frmDiverse& form = open();
    clickCell(0, kCont);
    QAbstractItemView* list = form.lstCont->view();
    ASSERT_TRUE(list->isVisible());
    const auto firstBeginningWith = [&](const QString& typed) {
        for (int i = 0; i < form.lstCont->count(); ++i)
            if (form.lstCont->itemText(i).startsWith(typed)) return i;
        return -1;
    };
    const struct {
        const char* keys;
        const char* text;
    } typing[] = {{"62", "62"}, {"1", "621"}};
    for (const auto& t : typing) {
        QTest::keyClicks(list, QString::fromLatin1(t.keys));
        EXPECT_EQ(form.lstCont->lineEdit()->text(), QString::fromLatin1(t.text));
        EXPECT_EQ(list->currentIndex().row(), firstBeginningWith(QString::fromLatin1(t.text)));
        EXPECT_GT(list->currentIndex().row(), 0) << t.text;
    }
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(form.lstCont->isVisible());
    EXPECT_EQ(cell(0, kCont), QStringLiteral("621"));
    EXPECT_EQ(messages(), QStringList{});
}

// An account typed with a blank after its code, into the open list or the closed box, is taken.
TEST_F(VoucherPickers, AccountTypedWithABlankAfterItIsTaken) {
    vouchers::frmDiverse& form = open();
    chooseAccount(0, QStringLiteral("4111 "));
    EXPECT_EQ(messages(), QStringList{});
    EXPECT_EQ(cell(0, kCont), QStringLiteral("4111"));

    clickCell(1, kCont);
    form.lstCont->hidePopup();
    form.lstCont->setEditText(QString());
    QTest::keyClicks(form.lstCont->lineEdit(), QStringLiteral("5121 "));
    QTest::keyClick(form.lstCont->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(messages(), QStringList{});
    EXPECT_EQ(cell(1, kCont), QStringLiteral("5121"));
}

// The cost-centre list offers the cost centres, not the treasury codes; a single click in it only
// points at an item, a double click chooses it.
TEST_F(VoucherPickers, CostCentreByDoubleClick) {
    db.execute(
        QStringLiteral("INSERT INTO vu_cc (COD, TITLU, UTILIZABIL, TIP) VALUES "
                       "('CA1', 'Incasari casa', 'D', 'T'), ('T03', 'Plati', 'D', 'T')"));
    vouchers::frmDiverse& form = open();
    chooseAccount(0, QStringLiteral("5121"));
    clickCell(0, kCodBug);
    QAbstractItemView* list = form.cboCentruCost->view();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->model()->rowCount(), 1);
    const QPoint item = list->visualRect(list->model()->index(0, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(cell(0, kCodBug), QString());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item);
    EXPECT_FALSE(form.cboCentruCost->isVisible());
    EXPECT_EQ(cell(0, kCodBug), QStringLiteral("CC1"));
}

// In the main window: a double click on the empty partner picker opens a new partner card,
// and a partner added meanwhile is offered once the voucher window is active again.
TEST_F(VoucherPickers, NewPartnerFromThePickerAndActivation) {
    shell::frmMain main({vouchers::commands()});
    main.resize(1280, 800);
    main.show();
    main.command(QStringLiteral("mnumnuPrelDocmnuPrelDiverse"))->trigger();
    QMdiSubWindow* voucher = main.mdiArea->activeSubWindow();
    ASSERT_TRUE(voucher);
    auto* form = qobject_cast<vouchers::frmDiverse*>(voucher->widget());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->lstTerti->count(), 2);

    form->TDBGrid1->table()->setCurrentIndex(form->TDBGrid1->table()->model()->index(0, kCont));
    QTest::keyClick(form->TDBGrid1->table(), Qt::Key_F4);
    typeInto(form->lstCont, QStringLiteral("4111"));
    form->TDBGrid1->table()->setCurrentIndex(form->TDBGrid1->table()->model()->index(0, kNumeTert));
    QTest::keyClick(form->TDBGrid1->table(), Qt::Key_F4);
    form->lstTerti->hidePopup();
    form->lstTerti->setEditText(QString());
    EXPECT_EQ(form->lstTerti->count(), 1);  // clients only
    QTest::mouseDClick(form->lstTerti->lineEdit(), Qt::LeftButton);
    QMdiSubWindow* card = main.mdiArea->activeSubWindow();
    ASSERT_NE(card, voucher);
    EXPECT_TRUE(qobject_cast<masterdata::frmTerti*>(card->widget()));

    db.execute(QStringLiteral("INSERT INTO Vu_TER (COD, NUME, TIP) VALUES (3, 'GAMA', 'C')"));
    main.mdiArea->setActiveSubWindow(voucher);
    EXPECT_EQ(form->lstTerti->count(), 2);  // the clients' list again
    main.mdiArea->closeAllSubWindows();
    EXPECT_TRUE(messages().isEmpty());
}

}  // namespace
