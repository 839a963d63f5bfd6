/*
 * Checks the program's message box and error report without a user, by way of a ScriptedResponder
 * that receives the DialogRequest and supplies the answer. The responder has to exist before
 * AfiseazaMesaj or AfiseazaEroare is called; afterwards its last request tells what was shown. The
 * table test covers how a button code becomes buttons, pictures, icon, default and cancel value,
 * and also looks into the live frmMsgBox. The other tests cover the title, answers the box does
 * not offer, a Null prompt and the error report.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/frmMsgBox.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"

using controls::AfiseazaMesaj;
using controls::frmMsgBox;
using platform::DialogAnswer;
using platform::DialogRequest;
using platform::ScriptedResponder;

namespace {

// One button code with what the box must make of it. An empty icon means that the picture label
// stays hidden.
struct Row {
    int code;
    QString buttons;   // "caption=value" left to right
    QString pictures;  // of the buttons
    QString icon;
    QString iconFile;
    int defaultValue;
    // 0 in the rows for Abandon, Reincearca and Ignora, where no button has that value.
    int cancelValue;
    std::array<QString, 4> captions = {};
};

// Codes 257 and 769 show the buttons of code 1 but differ in the default: 257 gives the second
// button, value 2, while 769 gives the first, value 1. In the last row the default is the help
// button, and the empty second caption leaves "Nu" in place.
const Row kRows[] = {
    {0, "OK=1", "OK.bmp", "", "", 1, 1},
    {1, "OK=1 Anulare=2", "OK.bmp Iesire.bmp", "", "", 1, 2},
    {2, "Abandon=3 Reincearca=4 Ignora=5", "Iesire.bmp OK.bmp OK.bmp", "", "", 3, 0},
    {3, "Da=6 Nu=7 Anulare=2", "OK.bmp Iesire.bmp Iesire.bmp", "", "", 6, 2},
    {4, "Da=6 Nu=7", "OK.bmp Iesire.bmp", "", "", 6, 7},
    {5, "Reincearca=4 Anulare=2", "OK.bmp Iesire.bmp", "", "", 4, 2},
    {6, "Abandon=3 Reincearca=4 Ignora=5", "Iesire.bmp OK.bmp OK.bmp", "", "", 3, 0},
    {7, "Da=6 Nu=7 Anulare=2", "OK.bmp Iesire.bmp Iesire.bmp", "", "", 6, 2},
    {16, "OK=1", "OK.bmp", "critical", "W95MBX01.ico", 1, 1},
    {32, "OK=1", "OK.bmp", "question", "W95MBX02.ico", 1, 1},
    {35, "Da=6 Nu=7 Anulare=2", "OK.bmp Iesire.bmp Iesire.bmp", "question", "W95MBX02.ico", 6, 2},
    {36, "Da=6 Nu=7", "OK.bmp Iesire.bmp", "question", "W95MBX02.ico", 6, 7},
    {48, "OK=1", "OK.bmp", "exclamation", "W95MBX03.ico", 1, 1},
    {64, "OK=1", "OK.bmp", "information", "W95MBX04.ico", 1, 1},
    {80, "OK=1", "OK.bmp", "critical", "W95MBX01.ico", 1, 1},
    {257, "OK=1 Anulare=2", "OK.bmp Iesire.bmp", "", "", 2, 2},
    {769, "OK=1 Anulare=2", "OK.bmp Iesire.bmp", "", "", 1, 2},
    // The help button takes its position's default caption, or the caller's.
    {16384, "OK=1 Anulare=-1", "OK.bmp OK.bmp", "", "", 1, 1},
    {16386, "Abandon=3 Reincearca=4 Ignora=5 Ignora=-1", "Iesire.bmp OK.bmp OK.bmp Iesire.bmp", "",
     "", 3, 0},
    {16388 + 512,
     "Salvez=6 Nu=7 Ajutor=-1",
     "OK.bmp Iesire.bmp OK.bmp",
     "",
     "",
     -1,
     7,
     {"Salvez", "", "Ajutor"}},
};

QString describe(const std::vector<platform::DialogButton>& buttons) {
    QStringList out;
    for (const auto& b : buttons) out << b.caption + "=" + QString::number(b.value);
    return out.join(' ');
}

QString pictures(const controls::MsgBoxLayout& l) {
    QStringList out;
    for (const auto& b : l.buttons) out << b.picture;
    return out.join(' ');
}

// The window is examined inside the answering function, while the box exists; the request is
// compared after the call has returned.
TEST(AfiseazaMesaj, ButtonCodesGiveTheirButtonsIconAndDefaults) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.code);
        ScriptedResponder responder;
        // A default of -1 is the help button, which is no answer to the box. The script then gives
        // the first button instead, so the last row expects 6 ("Salvez") as the result.
        const bool answerable = row.defaultValue != -1;
        responder.answerWith([&](const DialogRequest& r, QWidget* window) {
            auto* box = qobject_cast<frmMsgBox*>(window);
            EXPECT_TRUE(box);
            // A failed EXPECT_TRUE does not leave the function, and the ASSERT macros cannot be
            // used in one that returns a value, so this return keeps a null box from being used
            // below.
            if (!box) return DialogAnswer{1, {}, false};
            EXPECT_EQ(pictures(box->layout()), row.pictures);
            EXPECT_EQ(box->layout().iconFile, row.iconFile);
            // isVisibleTo asks whether the label would show along with its box, so the check does
            // not depend on the box being on screen.
            EXPECT_EQ(box->findChild<QLabel*>("imgMsg")->isVisibleTo(box), !row.icon.isEmpty());
            EXPECT_EQ(box->nButtons(), static_cast<int>(r.buttonList.size()));
            return DialogAnswer{answerable ? r.defaultValue : r.buttonList[0].value, {}, false};
        });
        const int result =
            AfiseazaMesaj("Mesajul", row.code, platform::Variant(), 0, row.captions[0],
                          row.captions[1], row.captions[2], row.captions[3]);

        const DialogRequest& r = responder.last();
        EXPECT_EQ(r.kind, DialogRequest::Kind::ProgramMessage);
        EXPECT_EQ(r.objectName, "frmMsgBox");
        EXPECT_EQ(r.text, "Mesajul");
        EXPECT_EQ(r.title, platform::productName());
        EXPECT_EQ(r.buttons, row.code);
        EXPECT_EQ(describe(r.buttonList), row.buttons);
        EXPECT_EQ(r.icon, row.icon);
        EXPECT_EQ(r.defaultValue, row.defaultValue);
        EXPECT_EQ(r.cancelValue, row.cancelValue);
        EXPECT_EQ(result, answerable ? row.defaultValue : r.buttonList[0].value);
    }
}

// Counterpart of the table test, where a default-constructed Variant as the title gives the
// product name.
TEST(AfiseazaMesaj, KeepsTheCallersTitle) {
    ScriptedResponder responder;
    AfiseazaMesaj("Text", 0, "Balanta");
    EXPECT_EQ(responder.last().title, "Balanta");
}

TEST(AfiseazaMesaj, AnswerThatIsNoButtonOfTheBoxFailsTheScript) {
    ScriptedResponder responder;
    responder.answer(6);
    EXPECT_THROW(AfiseazaMesaj("Text", 1), std::logic_error);
    // -1 is refused although code 16384 does list a button with that value: help does not end the
    // box with an answer.
    responder.answer(-1);
    EXPECT_THROW(AfiseazaMesaj("Text", 16384), std::logic_error);
    responder.answer(2);  // no "Anulare" on a Da/Nu box
    EXPECT_THROW(AfiseazaMesaj("Text", 4), std::logic_error);
    responder.answerCancel();  // Escape there answers "Nu"
    EXPECT_EQ(AfiseazaMesaj("Text", 4), 7);
    responder.answerCancel();
    EXPECT_EQ(AfiseazaMesaj("Text", 3), 2);
}

// The error has to come before any box is requested, hence the check that the responder received
// nothing.
TEST(AfiseazaMesaj, NullPromptReachesTheCaller) {
    ScriptedResponder responder;
    try {
        AfiseazaMesaj(platform::Variant::null());
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), platform::kErrInvalidUseOfNull);
    }
    EXPECT_TRUE(responder.requests().empty());
}

// The expected text is built by the same standardErrorReport call, so what is tested is that the
// report reaches the box unaltered, not its wording.
TEST(AfiseazaEroare, ShowsTheStandardReportWithOkAndTheDefaultTitle) {
    ScriptedResponder responder;
    const platform::Error error(3021, "Nu exista inregistrarea curenta");
    controls::AfiseazaEroare(error, "cmdOK_Click", platform::ObjectKind::Form, "frmDiverse", 20);
    const DialogRequest& r = responder.last();
    EXPECT_EQ(r.text, platform::standardErrorReport(error, "cmdOK_Click",
                                                    platform::ObjectKind::Form, "frmDiverse", 20));
    EXPECT_EQ(r.buttons, 0);
    EXPECT_EQ(r.icon, "");
    EXPECT_EQ(describe(r.buttonList), "OK=1");
    EXPECT_EQ(r.title, platform::productName());
}

}  // namespace
