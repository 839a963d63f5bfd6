#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "controls/MsgBoxLayout.h"
#include "platform/Variant.h"

class QLabel;
class QPushButton;

namespace platform {
class MessageText;
}

namespace controls {

// The program's message box window. setMessage lays it out for one message, the prompt wrapped
// within three quarters of the screen's width and scrolling past its fifteenth line; a button press
// stores the button's value in BtnPressed and closes the box; the help button (value -1)
// and F1 open the program's help (showHelp) at the box's help context and leave the box open.
class frmMsgBox : public QDialog {
    Q_OBJECT

public:
    explicit frmMsgBox(QWidget* parent = nullptr);

    // Lays the box out for a prompt and a message-box code, with the box's own font.
    void setMessage(const QString& prompt, int buttons, const QString& title, int helpContext,
                    const std::array<QString, 4>& captions);
    const MsgBoxLayout& layout() const { return layout_; }

    // Number of buttons: writing it copies the first button (size, font, caption, picture)
    // into new, hidden buttons, or removes the buttons past the new count.
    int nButtons() const { return static_cast<int>(cmdBtn.size()); }
    void setNButtons(int n);

    // The value of the button that closed the box; Empty until then.
    const platform::Variant& BtnPressed() const { return btnPressed_; }

    // While true, a close that is not a button press is accepted only through a cancel button.
    bool bMessageBoxExt = false;

    int helpContext() const { return helpContext_; }

public slots:
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void press(QPushButton* button);
    QPushButton* cancelButton() const;

    std::vector<QPushButton*> cmdBtn;
    QLabel* imgMsg;
    platform::MessageText* scrMsg;  // the prompt, scrolling when long
    QLabel* lblMsg;
    platform::Variant btnPressed_;
    int helpContext_ = 0;
    MsgBoxLayout layout_;
};

}  // namespace controls
