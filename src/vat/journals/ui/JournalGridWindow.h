#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "platform/db/Connection.h"
#include "vat/journals/ui/JournalWindows.h"

class QLabel;
class QPushButton;

namespace controls {
class GridView;
class WriteThroughModel;
struct GridColumn;
}  // namespace controls

namespace platform {
class Error;
}

namespace vat {
struct MachetaGrila;
}

namespace vat::ui {

// A built VAT journal in the grid of its layout: the user's rows of the work table, edited in
// place (each row written when it is left, a new row taking the user), the column totals in the
// footer, "Listare" to print the grid after page setup and preview and to write it as HTML in the
// program folder, "Iesire" to close it and bring the journal's dialog forward. After a row is
// written or deleted the footers and the numbers "Nr. Crt" follow the table. A maximised child of
// the main window, on a white background.
class FereastraJurnal : public QWidget {
    Q_OBJECT

public:
    // Loads the journal as at a first loading: the rows, the kind, the captions, the period, the
    // footers blank until the totals are computed.
    void incarca(const JurnalConstruit& jurnal);
    // The work table it shows.
    QString tabel() const;

    QLabel* lblTitluGrila;      // the caption above the grid, hidden when the layout has none
    controls::GridView* grila;  // named after the layout's grid ("TDB", "TDBC_TVAINC", ...)
    QPushButton* cmdListare;
    QPushButton* cmdAnulare;

protected:
    // A window of VAT on collection (`laIncasare`) or of the journals.
    FereastraJurnal(const QString& nume, bool laIncasare, QWidget* parent);

private:
    void aranjeazaColoane(const std::vector<controls::GridColumn>& coloane);
    void GetTotal();
    void RenumeroteazaNRC();
    void cereActualizare();
    void actualizeaza();
    void cmdListare_Click();
    void cmdAnulare_Click();
    void raporteaza(const platform::Error& error, const QString& procedura);

    const bool laIncasare_;
    JurnalConstruit jurnal_;
    const MachetaGrila* macheta_ = nullptr;
    platform::db::Connection db_;
    controls::WriteThroughModel* model_ = nullptr;
    bool actualizareCeruta_ = false;
};

}  // namespace vat::ui
