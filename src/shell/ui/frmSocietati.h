#pragma once

#include <QWidget>
#include <optional>

#include "data/CompanyListModel.h"
#include "shell/CompanyListEditor.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace shell {

// The company list window "Societati": adds a company (making its file from the template)
// and deletes one (with its file). Each change is written to Societat.xml at once. Meant as
// the one child window of the main window's area, with a fixed size.
class frmSocietati : public QWidget {
    Q_OBJECT
public:
    explicit frmSocietati(QWidget* parent = nullptr);

    QGroupBox* fraSocietate;
    QLineEdit* txtCod;
    QLineEdit* txtDenumire;
    QTableView* TDBGrid1;
    QPushButton* cmdAdauga;
    QPushButton* cmdSterge;
    QPushButton* cmdIesire;

protected:
    // Placed in a child frame, the window gives the frame a title and a close box only.
    bool event(QEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void afiseazaLista(int currentRow);

    void cmdAdauga_Click();
    void cmdSterge_Click();
    void cmdIesire_Click();

    // Empty when the list file could not be read: then nothing may change it.
    std::optional<CompanyListEditor> lista_;
    data::CompanyListModel model_;
};

}  // namespace shell
