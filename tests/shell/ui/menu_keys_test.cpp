#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "controls/ui/EntryWindow.h"
#include "data/LoginState.h"
#include "platform/Settings.h"
#include "shell/ui/ShellCommands.h"
#include "shell/ui/frmMain.h"

namespace {

// The main window, active, for a user of type 0 and no stored placement.
class MenuKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* key : {"MainLeft", "MainTop", "MainWidth", "MainHeight"})
            platform::settings::saveSetting(QStringLiteral("Dureska"), QStringLiteral("Settings"),
                                            QLatin1String(key), QString());
        data::TipUtilizatorCurent = 0;
        const controls::CommandTable purchase{
            controls::routineCommand("mnumnuPrelDocmnuPrelCumparare", [this] { ++purchases; })};
        main = new shell::frmMain({shell::commands(), purchase});
        main->show();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    }
    void TearDown() override { delete main.data(); }

    // A child with the entries browser's buttons, opened as a command opens one.
    void openBrowser() {
        main->openWindow(controls::WindowMode::NewChild, QString(), [this] {
            auto* window = new QWidget;
            auto* layout = new QVBoxLayout(window);
            for (const char* caption : {"Ca&utare", "&Stornare", "Tra&nsfer", "&Listare"}) {
                auto* button = new QPushButton(QString::fromLatin1(caption));
                layout->addWidget(button);
                clicks.emplace_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
            }
            QPushButton* save = controls::saveButton();
            layout->addWidget(save);
            clicks.emplace_back(std::make_unique<QSignalSpy>(save, &QPushButton::clicked));
            return window;
        });
        ASSERT_TRUE(main->mdiArea->activeSubWindow());
    }

    // The widget with the focus; the main window where the focus stayed with a menu closed.
    QWidget* focus() const {
        QWidget* shown = QApplication::focusWidget();
        return shown && shown->isVisible() ? shown : main.data();
    }

    // The menu that the keys opened, closed again; null when none opened.
    QString openedMenu() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return QString();
        const QString name = menu->objectName();
        menu->close();
        return name;
    }

    QPointer<shell::frmMain> main;
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    int purchases = 0;  // "Culegeri > Cumparare" chosen
};

}  // namespace

// A menu's letter opens the menu though a button of the active child has it too; the child's
// buttons answer the other letters and their own keys ("Salvare": Ctrl+S).
TEST_F(MenuKeysTest, MenuLettersOpenTheMenusAndTheChildKeepsTheOtherKeys) {
    openBrowser();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifier modifier;
        int button;  // -1: none, the menu opens
        const char* menu;
    } cases[] = {
        {Qt::Key_S, Qt::AltModifier, -1, "mnuFile"},
        {Qt::Key_U, Qt::AltModifier, 0, ""},
        {Qt::Key_N, Qt::AltModifier, 2, ""},
        {Qt::Key_L, Qt::AltModifier, 3, ""},
        {Qt::Key_S, Qt::ControlModifier, 4, ""},
        {Qt::Key_T, Qt::AltModifier, -1, "mnumnuTabele"},
        {Qt::Key_C, Qt::AltModifier, -1, "mnumnuPrelDoc"},
        {Qt::Key_I, Qt::AltModifier, -1, "mnuIntretinere"},
        {Qt::Key_S, Qt::AltModifier, -1, "mnuFile"},
    };
    std::vector<int> expected(clicks.size(), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifier).toString().toStdString());
        QTest::keyClick(focus(), c.key, c.modifier);
        if (c.button >= 0) ++expected[static_cast<std::size_t>(c.button)];
        for (std::size_t i = 0; i < clicks.size(); ++i)
            EXPECT_EQ(clicks[i]->count(), expected[i]) << i;
        EXPECT_EQ(openedMenu(), QLatin1String(c.menu));
    }
}

// F10, or Alt alone, opens the first menu, with a child open or not; "Societate > Iesire"
// ends the program from the keyboard.
TEST_F(MenuKeysTest, F10OrAltAloneOpensTheMenuAndIesireIsReached) {
    QTest::keyClick(focus(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(openedMenu(), QStringLiteral("mnuFile"));
    openBrowser();
    QTest::keyClick(focus(), Qt::Key_F10);
    EXPECT_EQ(openedMenu(), QStringLiteral("mnuFile"));
    QTest::keyClick(focus(), Qt::Key_Alt);
    EXPECT_EQ(openedMenu(), QStringLiteral("mnuFile"));
    for (const auto& spy : clicks) EXPECT_EQ(spy->count(), 0);

    const QSignalSpy exit(main->command(QStringLiteral("mnuFileExit")), &QAction::triggered);
    QTest::keyClick(focus(), Qt::Key_F10);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_TRUE(menu);
    QTest::keyClick(menu, Qt::Key_I);
    EXPECT_EQ(exit.count(), 1);
    EXPECT_FALSE(main && main->isVisible());
}

// A menu opened from the keyboard, with a child open or not, has its first enabled item active:
// Alt+C and Enter choose "Cumparare"; F10 and Alt alone stand on "Creare".
TEST_F(MenuKeysTest, AMenuOpenedFromTheKeyboardHasItsFirstItemActive) {
    for (const bool child : {false, true}) {
        SCOPED_TRACE(child ? "with a child" : "without a child");
        if (child) openBrowser();
        QTest::keyClick(focus(), Qt::Key_C, Qt::AltModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        ASSERT_TRUE(menu->activeAction());
        EXPECT_EQ(menu->activeAction()->objectName(), "mnumnuPrelDocmnuPrelCumparare");
        const int before = purchases;
        QTest::keyClick(menu, Qt::Key_Return);
        EXPECT_EQ(purchases, before + 1);
        EXPECT_FALSE(QApplication::activePopupWidget());

        for (const Qt::Key key : {Qt::Key_F10, Qt::Key_Alt}) {
            QTest::keyClick(focus(), key);
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            ASSERT_TRUE(menu->activeAction());
            EXPECT_EQ(menu->activeAction()->objectName(), "mnuFilemnuSocCre");
            menu->close();
        }
    }
}
