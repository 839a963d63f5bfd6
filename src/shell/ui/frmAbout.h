#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace shell {

// The about box: the program's name and version over a background picture.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* Label2;  // the notice line; a click shows the credits, a double click the notice
    QPushButton* cmdOK;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace shell
