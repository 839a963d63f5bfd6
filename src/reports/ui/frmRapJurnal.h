#pragma once

#include <QWidget>

#include "reports/JournalListing.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;

namespace reports {

// "Listare Jurnal": asks for a journal, a period, lei or one currency and a font size, and
// lists the journal note by note in a preview, as many times as asked. A child window of the
// main window, opened on the fiscal year (up to today).
class frmRapJurnal : public QWidget {
    Q_OBJECT
public:
    explicit frmRapJurnal(QWidget* parent = nullptr);

    QGroupBox* fraJurnal;
    QComboBox* cboCodJurnal;
    QCheckBox* ckbDeviza;
    QComboBox* cboCodDeviza;
    QGroupBox* fraData;
    QLabel* lblDela;
    QDateEdit* DTPickerdela;
    QLabel* lblPanala;
    QDateEdit* DTPickerla;
    QGroupBox* fratipjurnal;
    QLabel* lblFont;
    QComboBox* cbxFont;
    QPushButton* cmdJurnalOK;
    QPushButton* cmdJurnalCancel;

    // The controls as the listing reads them.
    JournalListingRequest request() const;
    void cmdJurnalOK_Click();

protected:
    bool event(QEvent* event) override;

private:
    void Form_Load();
    void ckbDeviza_Click();
};

}  // namespace reports
