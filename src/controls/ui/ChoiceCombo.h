#pragma once

#include <QComboBox>

namespace controls {

// A drop-down list whose choice is an item clicked or entered in its open list, or Enter on the
// closed box: `chosen` comes then, and never for an item reached on the closed box by the arrow
// keys, by typing or by the wheel, for which QComboBox's activated comes too.
class ChoiceCombo : public QComboBox {
    Q_OBJECT

public:
    explicit ChoiceCombo(QWidget* parent = nullptr);

signals:
    void chosen(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool moving_ = false;  // a key or the wheel moves the closed box's item
};

}  // namespace controls
