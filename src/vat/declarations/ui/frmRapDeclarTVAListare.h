#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTimer;

namespace vat::declarations {
struct RezultatActualizare;
}

namespace vat::declarations::ui {

// "Decont TVA": the VAT return of the month, or of the quarter ending with it, computed into the
// user's rows ("Calcul", refused while the pro rata is no number), corrected in a new correction
// window at each "Modificare" (named after the months of the last "Calcul") and printed on the
// layout of form 300 ("Listare", after the totals are computed again and a warning naming the
// rated accounts with turnover no row reads). After a computation "Modificare" and "Listare"
// wait behind a countdown. A child of the main window with a fixed border, on a white
// background.
class frmRapDeclarTVAListare : public QWidget {
    Q_OBJECT

public:
    explicit frmRapDeclarTVAListare(QWidget* parent = nullptr);

    QDateEdit* LunaAn;
    QLineEdit* txtProrata;
    QCheckBox* CheckTrim;
    QPushButton* cmdCalcul;
    QPushButton* cmdActualizare;
    QPushButton* cmdListare;
    QPushButton* cmdAnulare;
    // The countdown's step, a second; tests shorten it.
    QTimer* tmrAsteptare;

protected:
    bool event(QEvent* event) override;

private:
    void cmdCalcul_Click();
    void cmdActualizare_Click();
    void cmdListare_Click();
    // The second pass's messages, as the run and the printout show them.
    void arataActualizare(const RezultatActualizare& rezultat);
    // "5" to "0" on "Modificare" and "Listare", disabled, under the hourglass; then their
    // captions back, enabled.
    void AsteptareCalcul();
    void pasAsteptare();

    int pas_ = -1;  // the number shown; -1 when no countdown runs
    QString luni_;  // of the rows of the last "Calcul" (luniDecont); empty before
};

}  // namespace vat::declarations::ui
