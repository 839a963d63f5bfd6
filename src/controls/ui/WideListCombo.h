#pragma once

#include <QComboBox>

namespace controls {

// A combo as wide as a given number of characters, whatever its entries, for lists of long
// entries (account codes with their titles) in windows that must stay narrow. Its list opens
// wide enough to show the longest entry whole, and an editable box shows the start of a long
// entry (the code) unless the user is typing in it.
class WideListCombo : public QComboBox {
    Q_OBJECT
public:
    explicit WideListCombo(int characters, QWidget* parent = nullptr);

    void showPopup() override;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showStart();
};

}  // namespace controls
