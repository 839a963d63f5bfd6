#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

#include "platform/db/Connection.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace controls {
class GridView;
class RecordsetModel;
}  // namespace controls

namespace vouchers {

// "Modele": a template's name, journal and currency, and its lines. Shown modally by the voucher
// window to keep the user's voucher as a new template (IsNew), and by the template list to show
// one, which "Salvare" then only renames.
class frmModel : public QDialog {
    Q_OBJECT

public:
    explicit frmModel(QWidget* parent = nullptr);

    QString CODJurnal() const { return codJurnal_; }
    void setCODJurnal(const QString& cod);  // fills the journal box too
    QString Deviza() const { return deviza_; }
    void setDeviza(const QString& deviza);  // fills the currency box too
    // Saves the user's voucher as a new template at the first "Salvare"; false once it has.
    bool IsNew = false;
    std::int64_t IDModel() const { return idModel_; }
    void setIDModel(std::int64_t id);  // loads the template's lines into the grid

    QGroupBox* fraModel;
    QLineEdit* txtNume;
    QLineEdit* txtJurnal;
    QLineEdit* txtDeviza;
    QPushButton* cmdADd;
    controls::GridView* grdDetalii;
    QPushButton* cmdIesire;

private:
    void cmdADd_Click();
    void SetGrdDetalii();
    void latimiColoane();

    platform::db::Connection db_;
    QString utilizator_;
    controls::RecordsetModel* detalii_;
    QString codJurnal_;
    QString deviza_;
    std::int64_t idModel_ = 0;
};

}  // namespace vouchers
