#pragma once

#include <QWidget>

#include "vat/declarations/D394Request.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vat::declarations::ui {

// "Declaratia 394": the declaration of purchases from and sales to VAT-registered partners.
// Since 2012 (CheckD394_2012) "OK" writes the XML file of the period with its text twin; with
// the era before 2012 chosen (CheckD394) it writes the semester's text and shows its printed
// summary. It opens on the period of the user's last VAT journal run. The era check boxes, and
// Check1/Check394, keep opposite values through their `toggled` handlers, as a change made by code
// raises them too. A new child of the main window at each opening, with a fixed border, on a white
// background; it stays open after a run.
class frmRapDec394 : public QWidget {
    Q_OBJECT

public:
    explicit frmRapDec394(QWidget* parent = nullptr);

    // " D394 dupa 01/01/2012"
    QGroupBox* Frame_2012;
    QCheckBox* CheckD394_2013;
    QCheckBox* CheckD394_2012;
    QDateEdit* DTPdela;
    QDateEdit* DTPla;
    // "D394 inainte de 01/01/2012"
    QGroupBox* fraData;
    QCheckBox* CheckD394;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QCheckBox* Check1;
    QCheckBox* Check394;
    // " D392", never shown
    QGroupBox* FrameD392;
    QCheckBox* CheckD392;
    QDateEdit* DTPickerdela;
    QDateEdit* DTPickerla;
    QLabel* Label;
    // " Declarant"
    QGroupBox* Framedeclarant;
    QLineEdit* TextNume;
    QLineEdit* TextPrenume;
    QLineEdit* TextFunctie;
    QPushButton* cmdCalcul;
    QPushButton* cmdAnulare;

    // The request as the controls stand, read once by "OK".
    CerereD394 cerere() const;

protected:
    bool event(QEvent* event) override;

private:
    void buildControls();
    void connectHandlers();
    void Form_Load();
    void cmdCalcul_Click();
};

}  // namespace vat::declarations::ui
