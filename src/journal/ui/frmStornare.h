#pragma once

#include <QDialog>
#include <functional>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace journal {

// "Stornare": the reversal of the note NdiDeStornat, in red or black, under a date and document
// number of its own. Shown modally by the entries browser, whose Ref() it is given: after a
// reversal, or when the note has gone meanwhile, it refreshes the browser and closes. A reversal
// that takes a till below 0 is written only on "Da" (data::confirmaSoldCasa).
class frmStornare : public QDialog {
    Q_OBJECT
public:
    explicit frmStornare(std::function<void()> ref, QWidget* parent = nullptr);

    QLabel* lblNDI;
    QDateEdit* dtpDataInr;
    QLineEdit* txtDoc;
    QGroupBox* fraStornare;
    QRadioButton* optRosu;
    QRadioButton* optNegru;
    QPushButton* cmdStornare;
    QPushButton* cmdClose;

private:
    void cmdStornare_Click();

    long ndi_;  // NdiDeStornat as the window loads
    std::function<void()> ref_;
};

}  // namespace journal
