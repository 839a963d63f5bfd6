#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLineEdit>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "controls/ui/Named.h"
#include "platform/Dialogs.h"
#include "support/Messages.h"
#include "support/QStringPrint.h"
#include "support/ui/DateBoxClicks.h"

namespace {

const QString kRefused =
    QStringLiteral("Va rugam introduceti o data calendaristica valida !|16|Dureska");

// A window with a date box and a box after it, shown and active, the date box without the focus.
class DateBoxWindow : public ::testing::Test {
protected:
    void open(const QString& format, const QDate& date) {
        window = std::make_unique<QWidget>();
        box = controls::dateBox(QStringLiteral("box"), format, date);
        after = controls::named(new QLineEdit, QStringLiteral("after"));
        auto* ok = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_O), window.get());
        QObject::connect(ok, &QShortcut::activated, [this] { okDates << box->date(); });
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(box);
        layout->addWidget(after);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        after->setFocus();
        changes = std::make_unique<QSignalSpy>(box, &QDateEdit::dateChanged);
    }

    void clickAt(int position) { testsupport::clickInside(*box, position); }

    // The dates the box changed to, each once (Enter tells the date again).
    QList<QDate> changed() {
        QList<QDate> dates;
        for (const QList<QVariant>& change : *changes)
            if (dates.isEmpty() || dates.last() != change.at(0).toDate())
                dates << change.at(0).toDate();
        changes->clear();
        return dates;
    }

    platform::ScriptedResponder responder;
    std::unique_ptr<QWidget> window;
    QLineEdit* after = nullptr;
    QDateEdit* box = nullptr;
    QList<QDate> okDates;  // the box's date at each Alt+O
    std::unique_ptr<QSignalSpy> changes;
};

struct Entry {
    const char* format;
    QDate start;
    int click;  // the place clicked in the text
    const char* keys;
    QDate date;           // the box's date after Enter
    QList<QDate> change;  // the dates it changed to
    bool refused;
};

}  // namespace

// After a single click digits replace the section clicked and go on to the next; the box takes
// the date the whole entry shows and only that (never a neighbouring date on the way), and a text
// that shows no date is refused on Enter, the box showing its previous date again.
TEST_F(DateBoxWindow, TakesTheDateTyped) {
    const QDate nov30(2026, 11, 30);
    const QDate dec31(2026, 12, 31);
    const Entry entries[] = {
        {"dd/MM/yyyy", nov30, 0, "31122026", dec31, {dec31}, false},
        {"dd.MM.yyyy", nov30, 1, "31.12.2026", dec31, {dec31}, false},
        {"dd/MM/yyyy", nov30, 0, "31", nov30, {}, true},
        {"dd/MM/yyyy", nov30, 0, "31022026", nov30, {}, true},
        {"dd/MM/yyyy", nov30, 4, "12", QDate(2026, 12, 30), {QDate(2026, 12, 30)}, false},
        {"dd/MM/yyyy", nov30, 8, "2025", QDate(2025, 11, 30), {QDate(2025, 11, 30)}, false},
        {"dd/MM/yyyy", nov30, 7, "25", nov30, {}, true},
        {"dd/MM/yyyy",
         QDate(2024, 2, 29),
         0,
         "3103",
         QDate(2024, 3, 31),
         {QDate(2024, 3, 31)},
         false},
        {"dd/MM/yyyy", nov30, 0, "5", QDate(2026, 11, 5), {QDate(2026, 11, 5)}, false},
        {"dd/MM/yyyy", nov30, 0, "1", QDate(2026, 11, 1), {QDate(2026, 11, 1)}, false},
        {"MM/yyyy",
         QDate(2026, 11, 1),
         0,
         "122025",
         QDate(2025, 12, 1),
         {QDate(2025, 12, 1)},
         false},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(std::string(e.format) + " " + e.start.toString().toStdString() + " <- " +
                     e.keys);
        open(QString::fromLatin1(e.format), e.start);
        clickAt(e.click);
        EXPECT_TRUE(box->hasFocus());
        QTest::keyClicks(box, QString::fromLatin1(e.keys));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->date(), e.date);
        EXPECT_EQ(box->text(), e.date.toString(QString::fromLatin1(e.format)));
        EXPECT_EQ(changed(), e.change);
        EXPECT_EQ(testsupport::takeMessages(responder),
                  e.refused ? QStringList{kRefused} : QStringList());
    }
}

// Leaving the box ends the typing as Enter does: a date is taken and the focus moves on (Tab
// from the year); no date is refused and the focus comes back to the box.
TEST_F(DateBoxWindow, LeavingTakesOrRefusesTheText) {
    open(QStringLiteral("dd.MM.yyyy"), QDate(2026, 11, 30));
    clickAt(0);
    QTest::keyClicks(box, QStringLiteral("3112"));
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(box->date(), QDate(2026, 12, 31));
    EXPECT_TRUE(after->hasFocus());
    EXPECT_TRUE(responder.requests().empty());

    clickAt(3);
    QTest::keyClicks(box, QStringLiteral("02"));
    EXPECT_EQ(box->text(), QStringLiteral("31.02.2026"));
    EXPECT_EQ(box->date(), QDate(2026, 12, 31));
    after->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(box->text(), QStringLiteral("31.12.2026"));
    EXPECT_EQ(testsupport::takeMessages(responder), QStringList{kRefused});
    QCoreApplication::processEvents();
    EXPECT_TRUE(box->hasFocus());
}

// A date outside the box's range is refused as no date is; the arrow keys move between the
// sections while typing and the keys of the toolkit step the section left.
TEST_F(DateBoxWindow, KeepsRangeAndSteps) {
    open(QStringLiteral("dd.MM.yyyy"), QDate(2026, 6, 15));
    box->setDateRange(QDate(2026, 1, 1), QDate(2026, 12, 31));
    clickAt(6);
    QTest::keyClicks(box, QStringLiteral("2027"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->date(), QDate(2026, 6, 15));
    EXPECT_EQ(testsupport::takeMessages(responder), QStringList{kRefused});

    clickAt(0);
    QTest::keyClicks(box, QStringLiteral("2"));
    QTest::keyClick(box, Qt::Key_Right);
    EXPECT_EQ(box->date(), QDate(2026, 6, 15));
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(box->date(), QDate(2026, 7, 2));
    EXPECT_TRUE(responder.requests().empty());
}

// A shortcut ends the typing first: what it runs reads the date typed, and a text of no date is
// refused without running it.
TEST_F(DateBoxWindow, ShortcutsSeeTheDateTyped) {
    open(QStringLiteral("dd.MM.yyyy"), QDate(2026, 11, 30));
    clickAt(0);
    QTest::keyClicks(box, QStringLiteral("3112"));
    QTest::keyClick(box, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(okDates, QList<QDate>{QDate(2026, 12, 31)});
    EXPECT_TRUE(responder.requests().empty());

    clickAt(0);
    QTest::keyClicks(box, QStringLiteral("31.11"));
    QTest::keyClick(box, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(okDates.size(), 1);
    EXPECT_EQ(box->text(), QStringLiteral("31.12.2026"));
    EXPECT_EQ(testsupport::takeMessages(responder), QStringList{kRefused});
}

// F4 and Alt+Down take the date typed and drop the calendar, as they drop a combo's list.
TEST_F(DateBoxWindow, KeysDropTheCalendar) {
    for (const QKeyCombination key :
         {QKeyCombination(Qt::Key_F4), QKeyCombination(Qt::AltModifier, Qt::Key_Down)}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        open(QStringLiteral("dd.MM.yyyy"), QDate(2026, 11, 30));
        clickAt(0);
        QTest::keyClicks(box, QStringLiteral("3112"));
        QTest::keyClick(box, key.key(), key.keyboardModifiers());
        EXPECT_EQ(box->date(), QDate(2026, 12, 31));
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_TRUE(popup);
        const auto* calendar = popup->findChild<QCalendarWidget*>();
        ASSERT_TRUE(calendar);
        EXPECT_EQ(calendar->selectedDate(), QDate(2026, 12, 31));
        popup->close();
    }
    EXPECT_TRUE(responder.requests().empty());
}
