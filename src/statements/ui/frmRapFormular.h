#pragma once

#include <QWidget>

class QDateEdit;
class QGroupBox;
class QPushButton;

namespace statements::ui {

// What sets the balance sheet window apart from the profit and loss window.
struct StatementWindow {
    QString name;     // the window's object name
    QString caption;  // its title
    int code = 0;     // the form
};

// A statement form for one period: "Calcul" evaluates it into the user's rows (without the
// rows' constants, the opening from the first day's year; a failure reported naming
// InsertBilantInTemp of frmModifFormular), "Modificare" corrects the detail
// rows in frmModifFormular, computes the totals again and prints, "Listare" prints the last
// evaluation, "Iesire" closes. The period opens on the company's fiscal year. The main
// window's single child with a fixed border.
class frmRapFormular : public QWidget {
    Q_OBJECT

public:
    frmRapFormular(const StatementWindow& window, QWidget* parent);

    const int CodFormular;
    QGroupBox* Frame1;  // "Perioada"
    QDateEdit* DTPickerdela;
    QDateEdit* DTPickerla;
    QPushButton* cmdRecalcul;
    QPushButton* cmdModificare;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

protected:
    bool event(QEvent* event) override;

private:
    void cmdRecalcul_Click();
    void cmdModificare_Click();
    void cmdOK_Click();
};

// "Listare Bilant": the balance sheet, form 10.
class frmRapBilant : public frmRapFormular {
    Q_OBJECT

public:
    explicit frmRapBilant(QWidget* parent = nullptr);
};

// "Contul de Profit si Pierdere": the profit and loss account, form 20.
class frmRapCPP : public frmRapFormular {
    Q_OBJECT

public:
    explicit frmRapCPP(QWidget* parent = nullptr);
};

}  // namespace statements::ui
