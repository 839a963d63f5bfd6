#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <memory>

#include "controls/AfiseazaMesaj.h"
#include "controls/Help.h"
#include "controls/ui/frmMsgBox.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"

using controls::frmMsgBox;

namespace {

// A box laid out for a code and shown as AfiseazaMesaj shows it, without a modal loop.
std::unique_ptr<frmMsgBox> shownBox(int code, int helpContext = 0) {
    auto box = std::make_unique<frmMsgBox>();
    box->setMessage("Salvati & inchideti?", code, "Titlu", helpContext, {});
    box->bMessageBoxExt = true;
    box->show();
    box->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(box.get()));
    return box;
}

QPushButton* boxButton(const frmMsgBox& box, int i) {
    return box.findChild<QPushButton*>(QStringLiteral("cmdBtn%1").arg(i));
}

TEST(frmMsgBox, ShowsTheLayoutInPixels) {
    const auto box = shownBox(16 + 1);
    const controls::MsgBoxLayout& l = box->layout();
    EXPECT_EQ(box->size(), QSize(qRound(l.clientWidth / 15.0), qRound(l.clientHeight / 15.0)));
    EXPECT_EQ(box->windowTitle(), "Titlu");
    EXPECT_EQ(box->findChild<QLabel*>("lblMsg")->text(), "Salvati & inchideti?");
    const auto* icon = box->findChild<QLabel*>("imgMsg");
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(icon->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(box->nButtons(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(boxButton(*box, i)->isVisible());
        EXPECT_FALSE(boxButton(*box, i)->icon().isNull());
        EXPECT_EQ(boxButton(*box, i)->width(), boxButton(*box, 0)->width());
    }
    EXPECT_EQ(boxButton(*box, 1)->property("value").toInt(), 2);
}

TEST(frmMsgBox, FitsTheScreenWithTheProgramsIcon) {
    const auto box = shownBox(32 + 3);
    EXPECT_TRUE(testsupport::fitsInside(*box, QRect(QPoint(0, 0), testsupport::kScreenSize)));
    EXPECT_TRUE(testsupport::carriesProgramIcon(*box));
    EXPECT_TRUE(testsupport::hasTitleAndCloseOnly(*box));
    EXPECT_FALSE(testsupport::saveScreenshot(*box, QStringLiteral("frmMsgBox")).isEmpty());
}

TEST(frmMsgBox, CloseIsRefusedWithoutACancelButtonAndGivesTwoWithOne) {
    const auto noCancel = shownBox(4);
    EXPECT_FALSE(noCancel->close());
    EXPECT_TRUE(noCancel->isVisible());
    EXPECT_TRUE(noCancel->BtnPressed().isEmpty());

    const auto withCancel = shownBox(35);
    EXPECT_TRUE(withCancel->close());
    EXPECT_EQ(withCancel->BtnPressed().toInt(), 2);
    EXPECT_EQ(withCancel->result(), 2);

    // Before the box is armed every close is accepted.
    frmMsgBox unarmed;
    unarmed.setMessage("x", 0, "", 0, {});
    unarmed.show();
    EXPECT_TRUE(unarmed.close());
}

// Escape answers as "Anulare" would, "Nu" where the box has no "Anulare", and "OK" where that is
// the only answer; a box with none of them stays open.
TEST(frmMsgBox, EscapeAnswersCancelOrNo) {
    const struct {
        int code;
        int answer;  // 0: the box stays open
    } cases[] = {
        {0, platform::kAnswerOk},       // OK
        {16384, platform::kAnswerOk},   // OK, help
        {1, platform::kAnswerCancel},   // OK, Anulare
        {2, 0},                         // Abandon, Reincearca, Ignora
        {3, platform::kAnswerCancel},   // Da, Nu, Anulare
        {4 + 32, platform::kAnswerNo},  // Da, Nu
        {5, platform::kAnswerCancel},   // Reincearca, Anulare
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto box = shownBox(c.code);
        QTest::keyClick(box.get(), Qt::Key_Escape);
        EXPECT_EQ(box->isVisible(), c.answer == 0);
        EXPECT_EQ(box->BtnPressed().isEmpty(), c.answer == 0);
        if (c.answer != 0) {
            EXPECT_EQ(box->BtnPressed().toInt(), c.answer);
        }
    }

    // Escape is no close request: it does nothing even before the box is armed.
    frmMsgBox unarmed;
    unarmed.setMessage("x", 2, "", 0, {});
    unarmed.show();
    QTest::keyClick(&unarmed, Qt::Key_Escape);
    EXPECT_TRUE(unarmed.isVisible());
}

TEST(frmMsgBox, DefaultButtonHasTheFocusAndTheTabOrderWraps) {
    const auto box = shownBox(3 + 512);
    EXPECT_EQ(QApplication::focusWidget(), boxButton(*box, 2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), boxButton(*box, 0));

    const auto beyondLast = shownBox(1 + 768);
    EXPECT_EQ(QApplication::focusWidget(), boxButton(*beyondLast, 0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(beyondLast->BtnPressed().toInt(), 1);
}

TEST(frmMsgBox, HelpButtonAndF1OpenTheHelpAtTheBoxContextAndKeepTheBoxOpen) {
    QStringList opened;
    const controls::HelpLauncherScope viewer([&opened](const QString& file, int helpContext) {
        opened << file + QLatin1Char('@') + QString::number(helpContext);
    });
    const auto box = shownBox(16384, 1207);
    boxButton(*box, 1)->click();
    QTest::keyClick(box.get(), Qt::Key_F1);
    EXPECT_EQ(opened, QStringList(2, controls::helpFile() + QStringLiteral("@1207")));
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->BtnPressed().isEmpty());
}

TEST(frmMsgBox, ModalBoxReturnsThePressedButton) {
    ASSERT_EQ(platform::Dialogs::instance().responder(), nullptr);
    QString title;
    QTimer::singleShot(0, [&title] {
        auto* box = qobject_cast<frmMsgBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no modal message box";
            return;
        }
        title = box->windowTitle();
        boxButton(*box, 1)->click();
    });
    EXPECT_EQ(controls::AfiseazaMesaj("Continuati?", 36), 7);
    EXPECT_EQ(title, platform::productName());
}

}  // namespace

// The standard message box on the screen, shown by the program's dialogs that the window tests'
// main installs, answers Escape alike; a box of one button closes by it.
TEST(StandardMessageBox, EscapeAnswersCancelOrNo) {
    const struct {
        int buttons;
        int answer;
    } cases[] = {
        {platform::kMsgYesNo, platform::kAnswerNo},
        {platform::kMsgYesNoCancel, platform::kAnswerCancel},
        {platform::kMsgOkCancel, platform::kAnswerCancel},
        {platform::kMsgOkOnly, platform::kAnswerOk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buttons);
        bool leftOpen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box) return;
            QTest::keyClick(box, Qt::Key_Escape);
            leftOpen = box->isVisible();
            if (leftOpen) box->findChildren<QPushButton*>().front()->click();
        });
        EXPECT_EQ(platform::Dialogs::instance().standardMessage(QStringLiteral("Continuati ?"),
                                                                c.buttons, QStringLiteral("T")),
                  c.answer);
        EXPECT_FALSE(leftOpen);
    }
}

// A message of one line of 5,067 characters, one of 699 and one of many lines, in the program's
// box and in the system's: the box keeps within the screen with its buttons in sight, the text
// wrapped, and scrolling where it runs past fifteen lines; Page Down scrolls it.
TEST(MessageBoxes, LongMessagesKeepWithinTheScreen) {
    ASSERT_EQ(platform::Dialogs::instance().responder(), nullptr);
    const QString longLine = QStringList(724, QStringLiteral("401.01")).join(QLatin1Char(' '));
    const QString line = QStringList(100, QStringLiteral("401.01")).join(QLatin1Char(' '));
    const QString manyLines = QStringList(40, QStringLiteral("Contul 401")).join(QLatin1Char('\n'));
    const struct {
        bool program;
        const QString& text;
        bool scrolls;
        const char* picture;
    } cases[] = {
        {true, longLine, true, "frmMsgBox-long"},
        {true, line, false, "frmMsgBox-wrapped"},
        {true, manyLines, true, "frmMsgBox-lines"},
        {false, longLine, true, "SystemMessageBox-long"},
        {false, line, false, "SystemMessageBox-wrapped"},
        {false, manyLines, true, "SystemMessageBox-lines"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box) {
                ADD_FAILURE() << "no modal message box";
                return;
            }
            shown = true;
            QApplication::processEvents();  // the box takes its layout
            EXPECT_TRUE(
                testsupport::fitsInside(*box, QRect(QPoint(0, 0), testsupport::kScreenSize)));
            auto* text = box->findChild<QScrollArea*>(QStringLiteral("scrMsg"));
            EXPECT_TRUE(text && text->verticalScrollBar()->isVisible() == c.scrolls);
            if (text && c.scrolls) {
                QTest::keyClick(box, Qt::Key_PageDown);
                EXPECT_GT(text->verticalScrollBar()->value(), 0);
            }
            EXPECT_FALSE(testsupport::saveScreenshot(*box, QLatin1String(c.picture)).isEmpty());
            const auto buttons = box->findChildren<QPushButton*>();
            ASSERT_FALSE(buttons.isEmpty());
            buttons.front()->click();
        });
        if (c.program)
            controls::AfiseazaMesaj(c.text, platform::kMsgCritical);
        else
            platform::Dialogs::instance().standardMessage(c.text, platform::kMsgCritical);
        EXPECT_TRUE(shown);
    }
}
