#pragma once

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QPushButton;

namespace settlement {

// "Marcare automata": settles every partner document balanced up to a date, or clears the marks
// up to it. A window of its own, modeless; it stays open after a run.
class frmMarcareAuto : public QDialog {
    Q_OBJECT

public:
    explicit frmMarcareAuto(QWidget* parent = nullptr);

    // The run of "Ok": the mode and the date read from the window, the marks written, the
    // outcome told.
    void MarcareToate();

    QDateEdit* DTPanaLa;
    QCheckBox* CheckDemarcare;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
};

}  // namespace settlement
