#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

namespace shell {

// The window "Utilizatori conectati": who has the company file open, read from the session
// registry when "Arata" is pressed. A top-level window that deletes itself when closed; the
// main window makes a new one at every opening.
class frmConexiuni : public QWidget {
    Q_OBJECT
public:
    explicit frmConexiuni(QWidget* parent = nullptr);

    QListWidget* LstUsers;
    QLabel* lblUsers;
    QPushButton* cmConexiuni;
    QPushButton* cmdIesire;

private:
    void cmConexiuni_Click();
};

}  // namespace shell
