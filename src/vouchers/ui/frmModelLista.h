#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

#include "platform/db/Connection.h"

class QPushButton;

namespace controls {
class GridView;
class RecordsetModel;
}  // namespace controls

namespace vouchers {

// "Lista Modele": the templates by name; one is shown ("Vizualizare"), deleted at once without a
// question ("Stergere") or chosen ("Transfer"). Shown modally by the voucher window, which reads
// the members below once it has closed.
class frmModelLista : public QDialog {
    Q_OBJECT

public:
    explicit frmModelLista(QWidget* parent = nullptr);

    // The current row's template; 0 when the list has no current row.
    std::int64_t ID_Model() const;
    // True after "Transfer"; false after "Anulare" or any other way of closing.
    bool IsOkPressed() const { return isOkPressed_; }
    // The current row's journal and currency, empty when it has none.
    QString CODJurnal() const;
    QString Deviza() const;

    controls::GridView* grdListaModele;
    QPushButton* cmdSterge;
    QPushButton* cmdVizualizare;
    QPushButton* cmdSelecteaza;
    QPushButton* cmdRenunta;

private:
    void Form_Load();
    void cmdVizualizare_Click();
    void cmdSterge_Click();
    QString textCurent(const QString& field) const;

    platform::db::Connection db_;
    controls::RecordsetModel* rs_;
    bool isOkPressed_ = false;
};

}  // namespace vouchers
