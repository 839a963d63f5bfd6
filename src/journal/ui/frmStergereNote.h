#pragma once

#include <QDialog>

class QCalendarWidget;
class QGroupBox;
class QLabel;
class QPushButton;

namespace journal {

// "Stergere Note Contabile": deletes every journal line dated before the chosen day, after a copy
// of the company file. A new modal window at each choice of the menu item.
class frmStergereNote : public QDialog {
    Q_OBJECT
public:
    explicit frmStergereNote(QWidget* parent = nullptr);

    QGroupBox* frmStergere;
    QGroupBox* Frame1;
    QLabel* LabelNota;
    QCalendarWidget* dtData;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
};

}  // namespace journal
