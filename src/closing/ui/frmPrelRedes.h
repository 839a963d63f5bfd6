#pragma once

#include <QDate>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace closing::ui {

// "Redeschidere Exercitiu Financiar": the year reopening at the end of the current fiscal year,
// read when the window opens; "Ok" runs the checks, the copy of the company file and the write
// of the new year, and is disabled when that date cannot be read. A child window of the main window
// with a fixed border; it closes once the year is reopened.
class frmPrelRedes : public QWidget {
    Q_OBJECT

public:
    explicit frmPrelRedes(QWidget* parent = nullptr);

    QLabel* Label1;
    QPlainTextEdit* Text1;
    QLabel* Label2;
    QLabel* lblData;
    QCheckBox* chkCompSold;
    QLabel* lblStare;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

protected:
    bool event(QEvent* event) override;

private:
    void Form_Load();
    void cmdOK_Click();

    QDate closingDate_;
};

}  // namespace closing::ui
