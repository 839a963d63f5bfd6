#pragma once

#include <QWidget>
#include <array>

#include "shell/ParamSocFields.h"
#include "shell/ParamSocRows.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace shell {

class AsocieriConturiFrame;
class PlanConturiFrame;

// "Date despre societate": the company's identity row and parameters row of the open company,
// edited field by field and written by "Salvare". A child window of the main window; closing
// it reloads the program-wide company parameters, whether or not anything was saved.
class frmParamSoc : public QWidget {
    Q_OBJECT
public:
    // Builds the window and loads the rows of the company StrConexiune names.
    explicit frmParamSoc(QWidget* parent = nullptr);

    QTabWidget* SSTab1;
    // Tab "Societate": the identity boxes in the order of kInfoFields.
    std::array<QLineEdit*, kInfoFieldCount> Text1;
    QGroupBox* fraTipSocietate;
    QRadioButton* Option;
    QRadioButton* optSucursala;
    QLineEdit* txtEsteCentru;
    PlanConturiFrame* fraPlanConturi;  // optGeneral, optBugetar, optObstesc
    // Tab "Exercitiu", in the order of ExerciseDate.
    std::array<QDateEdit*, kDateCount> DTPicker1;
    // Tabs "Configurare1" and "Configurare2": pairs of a combo and its hidden field.
    std::array<QComboBox*, kClassCount> cboClasa;
    std::array<QLineEdit*, kClassCount> txtClasa;
    std::array<QComboBox*, kAccountCount> cboCont;
    std::array<QLineEdit*, kAccountCount> txtConfig;
    AsocieriConturiFrame* fraConturi;  // the revenue-account associations
    QLineEdit* txtAbatere;
    QCheckBox* chk;
    QLineEdit* txtProcPenalizare;
    QPushButton* cmdSalvare;
    QPushButton* cmdCancel;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    QWidget* buildSocietate();
    QWidget* buildExercitiu();
    QWidget* buildConfigurare1();
    QWidget* buildConfigurare2();
    void connectEditing();

    void Form_Load();
    void showRows();
    void bindCombos();
    void showListTexts();
    void planReplaced(int planKind);
    void InitCboCont(int planKind);
    // The save-time date rules: true when the dates may be written.
    bool DateValide();
    // "Salvare": writes the identity row, the dates and the parameters row.
    void cmdSalvare_Click();
    void cmdCancel_Click();
    FieldValues infoValues() const;
    FieldValues configValues() const;

    ExerciseDates pickerDates() const;
    void showDates(const ExerciseDates& dates);

    // The checks run when the user leaves a field; a refused value takes the focus back.
    bool cboCont_Validate(int index);
    bool Text1_Validate(int index);
    bool txtAbatere_Validate();
    bool txtProcPenalizare_Validate();
    bool DTPicker1_Validate(int index);

    // The code of the list entry the combo's text names; empty when none does.
    static QString boundCode(const QComboBox& combo);

    ParamSocRows rows_;
};

}  // namespace shell
