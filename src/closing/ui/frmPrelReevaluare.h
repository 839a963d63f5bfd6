#pragma once

#include <QDate>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace closing::ui {

// "Reevaluare solduri in devize": revalues the balances of the fiscal year kept in the chosen
// currency at its rate of the chosen day, staging the note, dated the fiscal year's end, in the
// user's "Diverse" grid after telling both days (and asking, when a later rate is stored), and
// closes once the note is staged. A child window of the main window with a fixed border.
class frmPrelReevaluare : public QWidget {
    Q_OBJECT

public:
    explicit frmPrelReevaluare(QWidget* parent = nullptr);

    QLabel* Label1;
    QPlainTextEdit* Text1;
    QGroupBox* Frame2;
    QComboBox* cboCodDeviza;
    QDateEdit* DTPicker;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

protected:
    bool event(QEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void cmdOK_Click();

    // The period of the lines revalued, fixed when the window loads: the fiscal year.
    QDate inceput_;
    QDate sfarsit_;
};

}  // namespace closing::ui
