#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QComboBox;
class QLineEdit;

namespace controls {

class LeaveChecks;

// The code box beside the picker that fills it, taking a typed code as well. Leaving the box
// for anything but its picker checks the code as the picker would take it (typedCode, then
// `check`, a further refusal, empty when the code passes): a refused code is told with the
// critical icon and the focus comes back; a taken one is spelt as the picker has it. The
// picker follows the box: it stands on the entry of the box's code, or on none, also when the
// focus leaves it with a text typed and nothing chosen.
class CodeBox : public QObject {
public:
    using CodeOf = std::function<QString(int item)>;  // the code of the picker's entry
    using Check = std::function<QString(const QString& code)>;

    CodeBox(QLineEdit& box, QComboBox& picker, LeaveChecks& checks, const QString& what,
            CodeOf codeOf, Check check = {});

    // The picker on the entry of the box's code, or on none.
    void follow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool leave();
    int entryOf(const QString& code) const;

    QLineEdit& box_;
    QComboBox& picker_;
    QString what_;
    CodeOf codeOf_;
    Check check_;
};

}  // namespace controls
