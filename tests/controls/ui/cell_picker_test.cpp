#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "controls/ui/CellPicker.h"
#include "platform/db/Connection.h"
#include "support/TempCompany.h"

using controls::CellPicker;

namespace {

// A picker over three accounts in a window.
struct AccountPicker {
    AccountPicker() : connection(company.path()), picker(&window) {
        picker.fill(connection.query(QStringLiteral(
                        "SELECT '401' AS CONT, '401-FURNIZORI' AS TEXT UNION ALL SELECT "
                        "'4111', '4111-CLIENTI' UNION ALL SELECT '4118', '4118-CLIENTI INCERTI'")),
                    QStringLiteral("TEXT"), QStringLiteral("CONT"));
        window.resize(400, 300);
    }
    // Shows the window, active, recording in `chosen` the text of each item chosen.
    void showRecordingChoices() {
        window.show();
        QApplication::setActiveWindow(&window);
        QObject::connect(&picker, &QComboBox::activated,
                         [this](int item) { chosen << picker.itemText(item); });
    }
    testsupport::TempCompany company;
    platform::db::Connection connection;
    QWidget window;
    CellPicker picker;
    QStringList chosen;
};

}  // namespace

// The bound text follows the item whose text is typed, letter case and blanks around it ignored,
// and nothing else.
TEST(CellPicker, AnswersForTheTypedText) {
    AccountPicker p;
    const struct {
        const char* typed;
        bool matches;
        const char* bound;
    } cases[] = {
        {"4111-CLIENTI", true, "4111"},
        {"4111-clienti", true, "4111"},
        {"4118-Clienti Incerti", true, "4118"},
        {"4111", false, ""},
        {"4111-CLIENTI ", true, "4111"},
        {" 4111-clienti  ", true, "4111"},
        {"4111 ", true, "4111"},
        {"411 ", true, "4111"},
        {"4111 -CLIENTI", false, ""},
        {" ", false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        p.picker.setEditText(QString::fromUtf8(c.typed));
        EXPECT_EQ(p.picker.displayedText(), QString::fromUtf8(c.typed));
        EXPECT_EQ(p.picker.matchesItem(), c.matches) << c.typed;
        EXPECT_EQ(p.picker.boundText(), QString::fromUtf8(c.bound)) << c.typed;
    }
}

// A partner's name typed without its diacritics is that partner's; an item spelt as typed goes
// before one that differs in diacritics only.
TEST(CellPicker, AnswersForANameTypedWithoutDiacritics) {
    AccountPicker p;
    p.picker.fill(p.connection.query(QStringLiteral(
                      "SELECT 1 AS COD, 'ȘTEFAN SA' AS NUME UNION ALL SELECT 2, 'STEFAN SA' "
                      "UNION ALL SELECT 3, 'ȚARA NOUĂ'")),
                  QStringLiteral("NUME"), QStringLiteral("COD"));
    const struct {
        const char* typed;
        const char* bound;
    } cases[] = {
        {"ștefan sa", "1"}, {"stefan sa", "2"}, {"ŞTEFAN SA", "1"},
        {"tara noua", "3"}, {"tara nou", ""},
    };
    for (const auto& c : cases) {
        p.picker.setEditText(QString::fromUtf8(c.typed));
        EXPECT_EQ(p.picker.boundText(), QString::fromUtf8(c.bound)) << c.typed;
    }
}

// Shown over a cell it takes the cell's place, the focus and opens its list; typing then picks
// the first item that begins with the text.
TEST(CellPicker, ShownOverACellTakesTheFocusAndTypesAhead) {
    AccountPicker p;
    auto* other = new QLineEdit(&p.window);
    p.window.show();
    QApplication::setActiveWindow(&p.window);
    other->setFocus();
    EXPECT_FALSE(p.picker.isVisible());
    const QRect cell(40, 60, 120, 22);
    p.picker.showOver(cell);
    EXPECT_EQ(p.picker.geometry(), cell);
    EXPECT_TRUE(p.picker.isVisible());
    EXPECT_TRUE(p.picker.view()->isVisible());
    EXPECT_EQ(p.window.focusWidget(), &p.picker);  // the open list has the keyboard meanwhile

    p.picker.hidePopup();
    p.picker.setEditText(QString());
    QTest::keyClicks(p.picker.lineEdit(), QStringLiteral("411"));
    EXPECT_EQ(p.picker.displayedText(), QStringLiteral("4111-CLIENTI"));
    EXPECT_EQ(p.picker.boundText(), QStringLiteral("4111"));
}

// Typing in the open list writes the text as typed and moves the highlight to the first item
// that begins with it, letter case and diacritics ignored; each opening starts afresh.
TEST(CellPicker, OpenListTypesAheadWithoutDiacritics) {
    AccountPicker p;
    p.picker.fill(p.connection.query(QStringLiteral(
                      "SELECT 1 AS COD, 'SORIN' AS NUME UNION ALL SELECT 2, 'ȘTEFAN SA' "
                      "UNION ALL SELECT 3, 'ȚARA NOUĂ' UNION ALL SELECT 4, 'ȘTEFAN SRL'")),
                  QStringLiteral("NUME"), QStringLiteral("COD"));
    p.window.show();
    QApplication::setActiveWindow(&p.window);
    const struct {
        const char* typed;
        int row;
    } cases[] = {{"st", 1}, {"ta", 2}, {"s", 0}, {"ss", -1}, {"stefan sr", 3}, {"x", -1}};
    for (const auto& c : cases) {
        p.picker.setCurrentIndex(-1);
        p.picker.showOver(QRect(40, 60, 120, 22));
        QTest::keyClicks(p.picker.view(), QString::fromLatin1(c.typed));
        EXPECT_EQ(p.picker.displayedText(), QString::fromLatin1(c.typed));
        EXPECT_EQ(p.picker.view()->currentIndex().row(), c.row) << c.typed;
        p.picker.hidePopup();
    }
}

// A code typed with a blank after it, into the open list or the closed box, is the item the code
// begins; Enter takes it.
TEST(CellPicker, BlankAfterATypedCodeIsIgnored) {
    AccountPicker p;
    p.showRecordingChoices();
    QStringList& chosen = p.chosen;
    p.picker.showOver(QRect(40, 60, 120, 22));
    QTest::keyClicks(p.picker.view(), QStringLiteral("4111 "));
    EXPECT_EQ(p.picker.view()->currentIndex().row(), 1);
    QTest::keyClick(p.picker.view(), Qt::Key_Return);
    EXPECT_EQ(chosen, QStringList{"4111-CLIENTI"});

    p.picker.setEditText(QString());
    QTest::keyClicks(p.picker.lineEdit(), QStringLiteral("4118 "));
    EXPECT_EQ(p.picker.boundText(), QStringLiteral("4118"));
    EXPECT_TRUE(p.picker.chooseMatchingItem());
    EXPECT_EQ(chosen, (QStringList{"4111-CLIENTI", "4118-CLIENTI INCERTI"}));
    EXPECT_EQ(p.picker.displayedText(), QStringLiteral("4118-CLIENTI INCERTI"));
    EXPECT_FALSE(p.picker.chooseMatchingItem());  // the item's text: the box's own Enter takes it
}

// Over an item that is not the first, typed text shows as typed, Backspace takes its last
// character back, and Enter chooses the highlighted item; Enter on a text that begins no item's
// closes the list and reaches the text box, as Enter typed there would.
TEST(CellPicker, OpenListEnterChoosesTheHighlightedItem) {
    AccountPicker p;
    p.showRecordingChoices();
    QStringList& chosen = p.chosen;
    int entersInText = 0;
    struct EnterCounter : QObject {
        int& count;
        explicit EnterCounter(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress &&
                static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return)
                ++count;
            return false;
        }
    } counter(entersInText);
    p.picker.lineEdit()->installEventFilter(&counter);

    p.picker.showOver(QRect(40, 60, 120, 22));
    EXPECT_EQ(p.picker.displayedText(), QStringLiteral("401-FURNIZORI"));
    QTest::keyClicks(p.picker.view(), QStringLiteral("4112"));
    EXPECT_EQ(p.picker.displayedText(), QStringLiteral("4112"));
    EXPECT_EQ(p.picker.view()->currentIndex().row(), -1);
    QTest::keyClick(p.picker.view(), Qt::Key_Backspace);
    EXPECT_EQ(p.picker.displayedText(), QStringLiteral("411"));
    EXPECT_EQ(p.picker.view()->currentIndex().row(), 1);
    QTest::keyClick(p.picker.view(), Qt::Key_Return);
    EXPECT_EQ(chosen, QStringList{"4111-CLIENTI"});
    EXPECT_EQ(p.picker.displayedText(), QStringLiteral("4111-CLIENTI"));
    EXPECT_EQ(p.picker.boundText(), QStringLiteral("4111"));
    EXPECT_FALSE(p.picker.view()->isVisible());
    EXPECT_EQ(entersInText, 0);

    p.picker.showOver(QRect(40, 60, 120, 22));
    QTest::keyClicks(p.picker.view(), QStringLiteral("5"));
    QTest::keyClick(p.picker.view(), Qt::Key_Return);
    EXPECT_EQ(chosen.size(), 1);
    EXPECT_EQ(entersInText, 1);
    EXPECT_FALSE(p.picker.view()->isVisible());
    EXPECT_EQ(p.picker.displayedText(), QStringLiteral("5"));
}

// Tab takes what Enter would take: the open list's highlighted item, chosen as by Enter there,
// or the item the closed box shows, which is the window's to take on the Enter handed to the box;
// then it moves on to the next control. An open list with nothing highlighted only closes.
TEST(CellPicker, TabTakesWhatEnterWouldTake) {
    AccountPicker p;
    auto* next = new QLineEdit(&p.window);
    QWidget::setTabOrder(&p.picker, next);
    p.window.show();
    QApplication::setActiveWindow(&p.window);
    QStringList chosen;
    QObject::connect(&p.picker, &QComboBox::activated,
                     [&](int item) { chosen << p.picker.itemText(item); });
    // The Enters the closed box is handed, with the text it shows.
    struct EnterWatch : QObject {
        QStringList& shown;
        explicit EnterWatch(QStringList& s) : shown(s) {}
        bool eventFilter(QObject* box, QEvent* event) override {
            if (event->type() == QEvent::KeyPress &&
                static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return)
                shown << static_cast<QComboBox*>(box)->currentText();
            return false;
        }
    };
    QStringList entered;
    EnterWatch watch(entered);
    p.picker.installEventFilter(&watch);
    const struct {
        const char* name;
        bool open;
        const char* typed;
        const char* chosen;   // from the open list
        const char* entered;  // handed to the closed box
    } cases[] = {
        {"open list, highlighted item", true, "411", "4111-CLIENTI", ""},
        {"open list, no item highlighted", true, "5", "", ""},
        {"closed box showing an item", false, "4118", "", "4118-CLIENTI INCERTI"},
        {"closed box showing no item's text", false, "5", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        chosen.clear();
        entered.clear();
        p.picker.setCurrentIndex(-1);
        p.picker.showOver(QRect(40, 60, 120, 22));
        QWidget* keys = p.picker.view();
        if (!c.open) {
            p.picker.hidePopup();
            p.picker.setEditText(QString());
            keys = &p.picker;
        }
        QTest::keyClicks(keys, QString::fromLatin1(c.typed));
        QTest::keyClick(keys, Qt::Key_Tab);
        EXPECT_FALSE(p.picker.view()->isVisible());
        EXPECT_EQ(chosen.join(QLatin1Char('/')), QString::fromLatin1(c.chosen));
        EXPECT_EQ(entered.join(QLatin1Char('/')), QString::fromLatin1(c.entered));
        EXPECT_EQ(p.window.focusWidget(), next);
    }
}
