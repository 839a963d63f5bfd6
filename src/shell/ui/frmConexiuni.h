#pragma once

#include <QWidget>
#include <vector>

#include "data/SessionRegistry.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace shell {

// The window "Utilizatori conectati": who has the company file open, read from the session
// registry when "Arata" is pressed. The administrator may remove the selected session from the
// list ("Eliminare", after a question), unless its program is seen running (refuzEliminare). A
// top-level window that deletes itself when closed; the main window makes a new one at every
// opening.
class frmConexiuni : public QWidget {
    Q_OBJECT
public:
    explicit frmConexiuni(QWidget* parent = nullptr);

    QListWidget* LstUsers;
    QLabel* lblUsers;
    QPushButton* cmConexiuni;
    QPushButton* cmdElimina;
    QPushButton* cmdIesire;

private:
    void cmConexiuni_Click();
    void cmdElimina_Click();
    void enableRemoval();

    std::vector<data::Session> shown_;  // the sessions of the list's lines, in their order
};

}  // namespace shell
