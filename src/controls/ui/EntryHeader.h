#pragma once

#include <QString>
#include <array>

class QComboBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace controls {

// The header of a bank or cash document, named as the windows name them: "Data" (dd/MM/yyyy),
// "Nr. Document" (12 characters), the locked journal code with its journal list hidden beside
// it, the lei or currency option in a frame, the currency list, code and "Curs" shown only for
// a currency document, and "Sold" with its button. Laid out in a grid whose columns from
// kFreeColumn on are the window's.
struct EntryHeader {
    static constexpr int kFreeColumn = 10;

    QWidget* frame;
    QGridLayout* grid;
    QDateEdit* dtpDataInr;
    // 0 the currency code, 1 the rate ("0"), 2 the document number, 3 the journal code.
    std::array<QLineEdit*, 4> txtFields;
    QComboBox* journals;
    QGroupBox* fraMoneda;
    QRadioButton* optLei;  // set
    QRadioButton* optValuta;
    QComboBox* cboCodDevizaDenumire;
    QLabel* lblCurs;
    QLineEdit* txtSoldBanca;
    QPushButton* CmdSold;
};

// `journals` names the journal list; `lei` and `valuta` are the options' captions. The text
// widths follow the font of `window`.
EntryHeader entryHeader(const QWidget& window, const QString& journals, const QString& lei,
                        const QString& valuta);

}  // namespace controls
