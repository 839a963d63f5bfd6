#pragma once

#include <QWidget>

class QDateEdit;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace closing::ui {

// "Inchidere cheltuieli/venituri": closes the expense and revenue accounts up to the chosen
// date into the profit and loss account, by their turnovers ("Rulaje") or their net result
// ("Sold"), proposing the end of the last month not closed. The main window's single child with
// a fixed border; it closes once a note is written.
class frmPrelInchid : public QWidget {
    Q_OBJECT

public:
    explicit frmPrelInchid(QWidget* parent = nullptr);

    QLabel* Label1;
    QPlainTextEdit* Text1;
    QGroupBox* Frame1;  // "Optiuni"
    QDateEdit* DTPicker1;
    QRadioButton* optInchid[2];  // "Rulaje", "Sold"
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

protected:
    bool event(QEvent* event) override;

private:
    void cmdOK_Click();
};

}  // namespace closing::ui
