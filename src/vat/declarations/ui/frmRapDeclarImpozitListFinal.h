#pragma once

#include <QString>
#include <QWidget>

#include "platform/db/Connection.h"

class QDateEdit;
class QPushButton;

namespace controls {
class GridView;
class WriteThroughModel;
}  // namespace controls

namespace platform {
class Error;
}

namespace vat::declarations::ui {

// "Completare Declaratie de Impozit": the month of declaration 100 (at first that of the fiscal
// year in force, as the report windows propose it), the user's 34 amounts with their total in
// the footer and the 16 payment rows every user shares, each cell written into its table as it is
// edited (what is no amount refused, and an amount beyond the largest one with a message naming
// it; an emptied amount 0); "Sume la 0" (cmdCalcul) sets the amounts back to 0, asking first when
// one is typed, "Stergere" re-creates the payment rows, "Listare" previews the printed form and
// " Export TXT" writes its file and says where. A child window of the main window with a fixed
// border.
class frmRapDeclarImpozitListFinal : public QWidget {
    Q_OBJECT

public:
    explicit frmRapDeclarImpozitListFinal(QWidget* parent = nullptr);

    QDateEdit* LunaAn;
    controls::GridView* dbgDecIMP;
    controls::GridView* grdImpozit;
    QPushButton* cmdCalcul;
    QPushButton* cmdListare;
    QPushButton* cmdExport;
    QPushButton* CmdReset;
    QPushButton* cmdAnulare;

protected:
    bool event(QEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    void cmdCalcul_Click();
    void pSetGrdImpozit(bool reface);
    void arataTotal();
    void cmdListare_Click();
    void pExport();
    void raporteaza(const platform::Error& eroare, const QString& procedura);

    QString utilizator_;
    platform::db::Connection db_;
    controls::WriteThroughModel* sume_;
    controls::WriteThroughModel* plati_;
};

}  // namespace vat::declarations::ui
