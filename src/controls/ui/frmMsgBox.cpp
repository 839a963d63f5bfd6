/*
 * Shows one message with its icon and buttons and records the answer that closed it. setMessage
 * measures the box's font, lets layoutMsgBox compute the places in twips, and applies them in
 * pixels to the picture, the prompt and the buttons, whose number setNButtons adjusts. Each button
 * then carries its answer in the property "value", which press and cancelButton read. A click ends
 * in press, Escape clicks the cancel button, and a close from the title bar arrives in reject.
 */
#include "controls/ui/frmMsgBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "controls/Help.h"
#include "controls/ui/WindowLook.h"
#include "platform/MessageCodes.h"
#include "platform/ui/MessageText.h"

// The pictures are compiled into the library; a static library registers them on demand
// (from the global namespace, where the resource's initialiser is declared).
static void registerPictures() {
    // A local static is initialised once, so the first box registers the pictures and later calls
    // do nothing.
    static const bool registered = [] {
        Q_INIT_RESOURCE(MsgBoxPictures);
        return true;
    }();
    (void)registered;
}

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kPictureGap = 4;  // pixels between a button's picture and its caption

// Rounds to the nearest pixel: 100 twips are 6.67 pixels and give 7.
int px(int twips) { return qRound(static_cast<double>(twips) / kTwipsPerPixel); }

// The size is the difference of the rounded edges, so that rectangles which touch in twips also
// touch in pixels. With left 10 and width 100 the edges fall on 1 and 7, giving a width of 6,
// although 100 twips alone round to 7.
QRect pixelRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(left + width) - px(left), px(top + height) - px(top));
}

// The pictures keep their documented file names as resource names; the images are XPM.
QPixmap picture(const QString& name) { return QPixmap(QStringLiteral(":/BMP/") + name, "XPM"); }

}  // namespace

namespace controls {

// lblMsg is taken from scrMsg, so the class must go on declaring scrMsg before it: members are
// initialised in the order of their declaration.
frmMsgBox::frmMsgBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      imgMsg(new QLabel(this)),
      scrMsg(new platform::MessageText(this)),
      lblMsg(scrMsg->label()) {
    registerPictures();
    setObjectName(QStringLiteral("frmMsgBox"));
    setWhiteBackground(*this);
    setFixedSize(px(3465), px(1140));

    imgMsg->setObjectName(QStringLiteral("imgMsg"));
    imgMsg->setGeometry(pixelRect(300, 240, kMsgBoxIconSize, kMsgBoxIconSize));

    // The pattern that setNButtons copies. From here on cmdBtn holds at least one button, which
    // setMessage relies on when it reads front().
    auto* first = new QPushButton(this);
    first->setObjectName(QStringLiteral("cmdBtn0"));
    first->setGeometry(pixelRect(2280, 600, kMsgBoxButtonWidth, kMsgBoxButtonHeight));
    connect(first, &QPushButton::clicked, this, [this, first] { press(first); });
    cmdBtn.push_back(first);
}

void frmMsgBox::setNButtons(int n) {
    // A count of 0 or less is raised to 1, so that the pattern button is never deleted.
    n = std::max(n, 1);
    while (nButtons() > n) {
        // Deleting a child also takes it off the dialog's list of children, so the dialog does not
        // delete it again.
        delete cmdBtn.back();
        cmdBtn.pop_back();
    }
    const QPushButton* first = cmdBtn.front();
    while (nButtons() < n) {
        auto* b = new QPushButton(this);
        // Read before push_back, nButtons() is the index of the new button: with one button
        // present, the next is named cmdBtn1.
        b->setObjectName(QStringLiteral("cmdBtn%1").arg(nButtons()));
        b->setGeometry(first->geometry());
        b->setFont(first->font());
        b->setText(first->text());
        b->setIcon(first->icon());
        b->setVisible(false);
        connect(b, &QPushButton::clicked, this, [this, b] { press(b); });
        cmdBtn.push_back(b);
    }
}

void frmMsgBox::setMessage(const QString& prompt, int buttons, const QString& title,
                           int helpContext, const std::array<QString, 4>& captions) {
    const QFontMetrics fm = fontMetrics();
    // A button shows its picture and a gap before the caption.
    const int pictureWidth = cmdBtn.front()->iconSize().width() + kPictureGap;
    // The metrics go in as twips, so each pixel measure is multiplied by 15: a line spacing of 16
    // pixels becomes 240.
    const MsgBoxMetrics metrics{
        [fm](const QString& text) { return fm.horizontalAdvance(text) * kTwipsPerPixel; },
        fm.lineSpacing() * kTwipsPerPixel, pictureWidth * kTwipsPerPixel,
        platform::messageBoxMaxWidth(*this) * kTwipsPerPixel,
        scrMsg->verticalScrollBar()->sizeHint().width() * kTwipsPerPixel};
    // Kept in the object because keyPressEvent later needs its cancelIndex.
    layout_ = layoutMsgBox(prompt, buttons, captions, metrics);
    const MsgBoxLayout& l = layout_;

    setFixedSize(px(l.clientWidth), px(l.clientHeight));
    imgMsg->setVisible(l.hasIcon);
    if (l.hasIcon) {
        imgMsg->setGeometry(pixelRect(l.iconLeft, l.iconTop, kMsgBoxIconSize, kMsgBoxIconSize));
        imgMsg->setPixmap(picture(l.iconFile));
    }
    scrMsg->showLines(l.labelText);
    scrMsg->setGeometry(pixelRect(l.labelLeft, l.labelTop, l.labelWidth, l.labelHeight));

    // The buttons must match the layout in number before the loop, which uses one index for both.
    setNButtons(static_cast<int>(l.buttons.size()));
    for (std::size_t i = 0; i < l.buttons.size(); ++i) {
        const MsgBoxButton& spec = l.buttons[i];
        QPushButton* b = cmdBtn[i];
        b->setProperty("value", spec.value);
        // Captions are plain text: "&" is no accelerator.
        b->setText(QString(spec.caption).replace(QLatin1Char('&'), QLatin1String("&&")));
        b->setIcon(picture(spec.picture));
        b->setGeometry(pixelRect(spec.left, l.buttonTop, l.buttonWidth, l.buttonHeight));
        b->setVisible(true);
    }

    // The tab order starts at the default button, which has the focus.
    const std::size_t n = cmdBtn.size();
    // defaultIndex must name one of the buttons, since it indexes cmdBtn directly below.
    const auto d = static_cast<std::size_t>(l.defaultIndex);
    // Chains the buttons round from the default one: with three buttons and default 1 the pairs
    // are 1 to 2 and 2 to 0, so Tab visits 1, 2, 0.
    for (std::size_t k = 0; k + 1 < n; ++k)
        setTabOrder(cmdBtn[(d + k) % n], cmdBtn[(d + k + 1) % n]);
    cmdBtn[d]->setFocus();

    setWindowTitle(title);
    helpContext_ = helpContext;
}

void frmMsgBox::press(QPushButton* button) {
    const int value = button->property("value").toInt();
    // Help returns before an answer is stored or done() is called, which is what keeps the box
    // open.
    if (value == kMsgBoxHelpValue) {
        showHelp(helpContext_);
        return;
    }
    // Stored as text, e.g. "6" for 6; ProgramDialogs::programMessage turns it back into a number
    // with toInt.
    btnPressed_ = QString::number(value);
    done(value);
}

// Gives null when no button has the cancel value, which reject takes as a ban on closing.
QPushButton* frmMsgBox::cancelButton() const {
    const auto it = std::find_if(cmdBtn.begin(), cmdBtn.end(), [](const QPushButton* b) {
        return b->property("value").toInt() == platform::kAnswerCancel;
    });
    return it == cmdBtn.end() ? nullptr : *it;
}

// QDialog also calls this for the title bar's close button. With bMessageBoxExt set, the close
// counts as the cancel answer if there is a cancel button; otherwise nothing happens and the box
// stays open. Without the flag the box closes and btnPressed_ is left as it was.
void frmMsgBox::reject() {
    if (!bMessageBoxExt) {
        QDialog::reject();
        return;
    }
    if (cancelButton()) {
        btnPressed_ = platform::kAnswerCancel;
        done(platform::kAnswerCancel);
    }
}

void frmMsgBox::keyPressEvent(QKeyEvent* event) {
    // Handled before QDialog sees the key, as its own handling would call reject. The click goes
    // through press like one of the mouse; a negative cancelIndex means that Escape does nothing.
    if (event->matches(QKeySequence::Cancel)) {
        if (layout_.cancelIndex >= 0)
            cmdBtn[static_cast<std::size_t>(layout_.cancelIndex)]->click();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        showHelp(helpContext_);
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace controls
