#pragma once

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace controls {

// Geometry of the message box, in twips.
inline constexpr int kMsgBoxMargin = 200;
inline constexpr int kMsgBoxGap = 100;
inline constexpr int kMsgBoxButtonWidth = 1095;
inline constexpr int kMsgBoxButtonHeight = 375;
inline constexpr int kMsgBoxIconSize = 480;
// A caption fits when its text is at most this much narrower than the button.
inline constexpr int kMsgBoxCaptionPadding = 200;
inline constexpr int kMsgBoxHelpValue = -1;

// Text measures in the box's font, and the room on the screen, in twips.
struct MsgBoxMetrics {
    std::function<int(const QString&)> textWidth;  // one line
    int lineHeight = 0;
    int pictureWidth = 0;    // what a button's picture adds to its caption
    int maxWidth = 0;        // the widest the box may be; 0 for no limit
    int scrollBarWidth = 0;  // what the scroll bar of a text that scrolls takes
};

struct MsgBoxButton {
    int value = 0;  // 1 to 7, or -1 for the help button
    QString caption;
    QString picture;  // "OK.bmp" or "Iesire.bmp"
    int left = 0;
};

struct MsgBoxLayout {
    std::vector<MsgBoxButton> buttons;  // left to right
    int buttonWidth = kMsgBoxButtonWidth;
    int buttonHeight = kMsgBoxButtonHeight;
    int buttonTop = 0;

    bool hasIcon = false;
    QString iconName;  // "critical", "question", "exclamation", "information" or ""
    QString iconFile;  // "W95MBX01.ico" ... or ""
    int iconLeft = kMsgBoxMargin;
    int iconTop = kMsgBoxMargin;

    // The prompt's lines as shown, wrapped within the box's width, separated by '\n'. The label
    // shows at most platform::kMessageLinesShown of them; a longer text scrolls, its scroll bar
    // inside the label's width.
    QString labelText;
    bool labelScrolls = false;
    int labelLeft = kMsgBoxMargin;
    int labelTop = kMsgBoxMargin;
    int labelWidth = 0;
    int labelHeight = 0;

    int clientWidth = 0;
    int clientHeight = 0;

    int defaultIndex = 0;  // the button that has the focus first
    // The button Escape presses ("Anulare", else "Nu", else "OK"), -1 for none.
    int cancelIndex = -1;

    int defaultValue() const { return buttons[defaultIndex].value; }
    int cancelValue() const { return cancelIndex < 0 ? 0 : buttons[cancelIndex].value; }
};

// Lays out a message box for a prompt and a code of the system message box (button set,
// icon, default button, help flag). Empty captions take the default captions. Every button
// gets the width of the widest caption (with its picture) that does not fit the standard button.
// The prompt wraps so that the box keeps within the metrics' maximum width.
MsgBoxLayout layoutMsgBox(const QString& prompt, int buttons,
                          const std::array<QString, 4>& captions, const MsgBoxMetrics& metrics);

}  // namespace controls
