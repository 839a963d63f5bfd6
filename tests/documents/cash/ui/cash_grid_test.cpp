#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "CashWindowFixture.h"
#include "documents/cash/ui/CashCommands.h"
#include "platform/MessageCodes.h"
#include "shell/ui/ShellCommands.h"
#include "shell/ui/frmMain.h"

namespace {

using namespace cashtest;
using CashGrid = CashWindowTest;

// What a click on a cell of a line opens or refuses: the partners that suit the account, no
// partner before an account, no reference before a partner, a partner's open references or
// the message that it has none; a personnel advance offers no references.
TEST_F(CashGrid, CellsOfALine) {
    struct Case {
        const char* name;
        const char* account;
        const char* partner;  // chosen before the click; none when empty
        int column;
        QStringList partners;  // lstTerti's items when it is shown
        bool references;       // lstRefSuma shown
        QStringList messages;
    };
    const Case cases[] = {
        {"no account", "", "", kNumeTert, {}, false, {"Va rugam selectati contul !|16|Dureska"}},
        {"supplier", "401", "", kNumeTert, {"BETA SA "}, false, {}},
        {"client", "4111", "", kNumeTert, {"ALFA SRL "}, false, {}},
        {"cash", "5311", "", kNumeTert, {}, false, {}},
        {"reference before the partner",
         "4111",
         "",
         kMarca,
         {},
         false,
         {"Va rugam selectati tert !|16|Dureska"}},
        {"open reference", "401", "BETA SA", kMarca, {}, true, {}},
        {"no open reference",
         "4111",
         "ALFA SRL",
         kMarca,
         {},
         false,
         {"Nu exista facturi pentru aceasta societate !|64|Dureska"}},
    };
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, MARCA, TERT, COD) "
        "VALUES (1, 1, '2026-03-01', '401', 0, 300, 'F3', 2, 'LEI')"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.execute(QStringLiteral("DELETE FROM vu_Casa"));
        cash::frmCasa& form = open();
        if (*c.account) chooseAccount(0, QString::fromLatin1(c.account));
        if (*c.partner) choosePartner(0, QString::fromLatin1(c.partner));
        messages();
        clickCell(0, c.column);
        EXPECT_EQ(messages(), c.messages);
        EXPECT_EQ(form.lstTerti->isVisible(), !c.partners.isEmpty());
        if (!c.partners.isEmpty()) {
            QStringList items;
            for (int i = 0; i < form.lstTerti->count(); ++i) items << form.lstTerti->itemText(i);
            EXPECT_EQ(items, c.partners);
        }
        EXPECT_EQ(form.lstRefSuma->isVisible(), c.references);
        window.reset();
    }
}

// An amount is typed only on a numbered line (the account list numbers it), and a number; typing
// one side empties the other.
// A click in the partner cell of a personnel advance leaves no reference list to open.
TEST_F(CashGrid, AmountsAndAdvances) {
    db.execute(QStringLiteral(
        "INSERT INTO vu_Casa (CONT, PLATA, INCASARE, UserName) VALUES ('627', 0, 0, 'ana')"));
    cash::frmCasa& form = open();
    table()->setCurrentIndex(model()->index(0, kPlata));
    table()->edit(model()->index(0, kPlata));
    EXPECT_EQ(testsupport::openEditor(table()), nullptr);
    chooseAccount(0, QStringLiteral("542"));
    typeCell(0, kIncasare, QStringLiteral("150"));
    typeCell(0, kPlata, QStringLiteral("abc"));
    EXPECT_EQ(messages(), QStringList{"Va rugam introduceti o valoare numerica !|16|Dureska"});
    QTest::keyClick(testsupport::openEditor(table()), Qt::Key_Escape);
    typeCell(0, kPlata, QStringLiteral("40"));
    form.TDBGrid1->commitRow();
    EXPECT_EQ(stored(), QStringList{"1|542|-|-|40|0|-|1"});
    EXPECT_EQ(form.txtSoldCreditor->text(), QStringLiteral("40,00"));

    // The partner cell of the advance turns off the reference list of the supplier line that
    // follows, until an account is chosen again.
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, MARCA, TERT, COD) "
        "VALUES (1, 1, '2026-03-01', '401', 0, 300, 'F3', 2, 'LEI')"));
    chooseAccount(1, QStringLiteral("401"));
    choosePartner(1, QStringLiteral("BETA SA"));
    clickCell(0, kNumeTert);
    clickCell(1, kMarca);
    EXPECT_FALSE(form.lstRefSuma->isVisible());
    chooseAccount(1, QStringLiteral("401"));
    clickCell(1, kMarca);
    EXPECT_TRUE(form.lstRefSuma->isVisible());
    EXPECT_EQ(messages(), QStringList());
}

// A reference typed while the partner's references are listed is the line's, as typed, though
// it begins like the listed F3.
TEST_F(CashGrid, TypedReferenceStaysAsTyped) {
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, MARCA, TERT, COD) "
        "VALUES (1, 1, '2026-03-01', '401', 0, 300, 'F3', 2, 'LEI')"));
    cash::frmCasa& form = open();
    chooseAccount(0, QStringLiteral("401"));
    choosePartner(0, QStringLiteral("BETA SA"));
    clickCell(0, kMarca);
    ASSERT_TRUE(form.lstRefSuma->isVisible());
    testsupport::typeAtFocus(QStringLiteral("F31"));
    EXPECT_FALSE(form.lstRefSuma->isVisible());
    EXPECT_EQ(cell(0, kMarca), QStringLiteral("F31"));
    EXPECT_EQ(cell(0, kPlata), QStringLiteral("0,00"));
    EXPECT_EQ(messages(), QStringList());
}

// A reference typed where the partner has nothing open (FV1 paid) stays as typed, and the
// receipt is posted under it: in the program's window, by the user's keys and clicks alone. The
// message box is shown and closed with Enter, the window taking the focus back as the window
// manager gives it; Ctrl+S reaches "Salvare" through the main window (a window alone would click
// it only on the button's animation timer).
TEST_F(CashGrid, TypedReferenceWithNothingOpenIsPostedUnderIt) {
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, MARCA, TERT, COD) "
        "VALUES (1, 1, '2026-03-01', '4111', 500, 0, 'FV1', 1, 'LEI'), "
        "(2, 1, '2026-03-02', '4111', 0, 500, 'FV1', 1, 'LEI');"
        "INSERT INTO UTILIZATORI (NUME, TIP) VALUES ('ana', 0)"));
    shell::frmMain main({shell::commands(), cash::commands()});
    main.resize(1280, 800);
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    main.command(QStringLiteral("mnuCasa"))->trigger();
    auto* form = qobject_cast<cash::frmCasa*>(main.mdiArea->activeSubWindow()->widget());
    ASSERT_TRUE(form);
    window.reset(form);  // the fixture's helpers reach the window through it; the main window
    const auto owned = qScopeGuard([this] { window.release(); });  // owns it
    form->dtpDataInr->setDate(QDate(2026, 3, 10));
    form->txtFields[2]->setText(QStringLiteral("C 1"));
    chooseAccount(0, QStringLiteral("4111"));
    choosePartner(0, QStringLiteral("ALFA SRL"));
    QApplication::setActiveWindow(&main);  // the pickers' pop-ups took it
    const auto click = [this, &main](int column) {
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {},
                          table()->visualRect(model()->index(0, column)).center());
        QCoreApplication::processEvents();  // the click's list opens once the click is done
        // The window manager gives the main window the focus back once a box has gone.
        if (!QApplication::activeWindow()) QApplication::setActiveWindow(&main);
    };
    const auto keys = [](const QString& typed) {
        for (const QChar key : typed) QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
    };
    responder.answerWith([](const platform::DialogRequest&, QWidget* box) {
        qobject_cast<QDialog*>(box)->open();
        QApplication::setActiveWindow(box);
        box->focusWidget()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(box->isVisible());
        return platform::DialogAnswer{platform::kAnswerOk, {}, false};
    });

    click(kMarca);
    EXPECT_EQ(messages(), QStringList{"Nu exista facturi pentru aceasta societate !|64|Dureska"});
    EXPECT_EQ(QApplication::focusWidget(), table());
    keys(QStringLiteral("AV1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor takes Enter's text in the event loop
    EXPECT_EQ(cell(0, kMarca), QStringLiteral("AV1"));
    click(kIncasare);
    keys(QStringLiteral("500"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT ifnull(group_concat(CONT || ':' || ifnull(MARCA, "
                                       "'-') || ':' || DEBIT || ':' || CREDIT, ' '), '') FROM "
                                       "Vu_LINII WHERE NDI = 3"))
                  .toText(),
              QStringLiteral("4111:AV1:0.0:500.0 5311:AV1:500.0:0.0"));
    main.mdiArea->closeAllSubWindows();
}

}  // namespace
