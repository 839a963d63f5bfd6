#pragma once

#include <QScrollArea>

class QLabel;

namespace platform {

// The widest a message box may be on the screen it shows on: three quarters of the screen's
// width, in pixels.
int messageBoxMaxWidth(const QWidget& box);

// The text of a message box: its lines in a label (`lblMsg`) inside an area without a frame
// that scrolls the lines when they are more than kMessageLinesShown. The area takes no focus;
// Page Up and Page Down scroll it from anywhere in its window.
class MessageText : public QScrollArea {
    Q_OBJECT
public:
    explicit MessageText(QWidget* parent = nullptr);

    QLabel* label() const { return label_; }

    // Shows the lines of `text` (separated by '\n') as they stand.
    void showLines(const QString& text);
    // Shows `text` wrapped within `maxWidth` pixels (wrapMessage) and takes the size of its lines,
    // at most kMessageLinesShown of them, with the scroll bar where more are.
    void showWrapped(const QString& text, int maxWidth);

private:
    QLabel* label_;
};

}  // namespace platform
