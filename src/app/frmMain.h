#pragma once

#include <QMainWindow>

namespace app {

// The program's main window; its caption names the company.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
};

}  // namespace app
