#pragma once

#include <QString>

namespace platform {

// Codes of the system message box; a code adds one button set, one icon and one default button
// (and the help button).
inline constexpr int kMsgOkOnly = 0;
inline constexpr int kMsgOkCancel = 1;
inline constexpr int kMsgAbortRetryIgnore = 2;
inline constexpr int kMsgYesNoCancel = 3;
inline constexpr int kMsgYesNo = 4;
inline constexpr int kMsgRetryCancel = 5;

inline constexpr int kMsgCritical = 16;
inline constexpr int kMsgQuestion = 32;
inline constexpr int kMsgExclamation = 48;
inline constexpr int kMsgInformation = 64;

inline constexpr int kMsgDefaultButton1 = 0;
inline constexpr int kMsgDefaultButton2 = 256;
inline constexpr int kMsgDefaultButton3 = 512;
inline constexpr int kMsgDefaultButton4 = 768;

inline constexpr int kMsgHelpButton = 16384;

// The value a message box returns for the button pressed.
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerCancel = 2;
inline constexpr int kAnswerAbort = 3;
inline constexpr int kAnswerRetry = 4;
inline constexpr int kAnswerIgnore = 5;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

// The title of the boxes refusing a typed value.
inline const QString kTitluValidare = QStringLiteral("Validare");

}  // namespace platform
