/*
 * Shows message text in a label inside a scroll area. showWrapped measures and breaks the text
 * with the label's own font, hands the lines to showLines, which sets the text and the scroll bar,
 * and then fixes the area's size to them.
 */
#include "platform/ui/MessageText.h"

#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <algorithm>

#include "platform/MessageWrap.h"

namespace platform {

int messageBoxMaxWidth(const QWidget& box) {
    return box.screen()->availableGeometry().width() * 3 / 4;
}

MessageText::MessageText(QWidget* parent) : QScrollArea(parent), label_(new QLabel) {
    setObjectName(QStringLiteral("scrMsg"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);  // the focus stays on the buttons
    setWidgetResizable(true);
    viewport()->setAutoFillBackground(false);
    label_->setObjectName(QStringLiteral("lblMsg"));
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(false);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label was made without a parent; the scroll area owns it from here.
    setWidget(label_);
    // Page Up and Page Down scroll a long text from the buttons.
    const std::pair<Qt::Key, QAbstractSlider::SliderAction> pages[] = {
        {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
        {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd}};
    // `action = action` copies the structured binding, which a lambda cannot capture by its plain
    // name before C++20.
    for (const auto& [key, action] : pages)
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this,
                [this, action = action] { verticalScrollBar()->triggerAction(action); });
}

void MessageText::showLines(const QString& text) {
    label_->setText(text);
    // n breaks make n + 1 lines: with a limit of 20, 19 breaks still fit and 20 bring the bar.
    setVerticalScrollBarPolicy(text.count(QLatin1Char('\n')) >= kMessageLinesShown
                                   ? Qt::ScrollBarAlwaysOn
                                   : Qt::ScrollBarAlwaysOff);
}

void MessageText::showWrapped(const QString& text, int maxWidth) {
    const QFontMetrics metrics = label_->fontMetrics();
    const MessageLines lines =
        messageLines(text, maxWidth, verticalScrollBar()->sizeHint().width(),
                     [&metrics](const QString& line) { return metrics.horizontalAdvance(line); });
    showLines(lines.lines.join(QLatin1Char('\n')));
    // One pixel is spare each way: 5 lines spaced 16 pixels give a height of 81.
    setFixedSize(lines.width + 1, lines.shown * metrics.lineSpacing() + 1);
}

}  // namespace platform
