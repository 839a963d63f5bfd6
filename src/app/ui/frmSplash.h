#pragma once

#include <QWidget>

namespace app {

// The start-up picture: a fixed window without title-bar buttons, centred on the screen.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace app
