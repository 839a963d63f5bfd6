#pragma once

#include <QString>
#include <QWidget>

#include "controls/PagedQueryModel.h"
#include "platform/db/Connection.h"

class QLabel;
class QPushButton;

namespace controls {
class ConditionEditor;
class GridView;
class extTDBGrid;
}  // namespace controls

namespace platform {
class Error;
}

namespace journal {

// "Inregistrari": the journal lines searched with the condition at the top, in a grid that
// sorts and groups them with the totals of the amounts below; commands on the note of the
// current row and the listing of the selected rows. A maximised child of the main window.
class frmLinii : public QWidget {
    Q_OBJECT

public:
    explicit frmLinii(QWidget* parent = nullptr);

    // Runs the search again with the condition now set.
    void Ref();

    controls::ConditionEditor* QueryBuilder1;
    controls::GridView* TDBGrid1;
    controls::extTDBGrid* extTDBGrid1;
    QWidget* picButtons;
    QPushButton* cmdUp;
    QPushButton* cmdDown;
    QLabel* lblNoInreg;
    QPushButton* cmdCauta;
    QPushButton* cmdStornare;
    QPushButton* cmdDelete;
    QPushButton* cmdTransfera;
    QPushButton* cmdListare;
    QPushButton* cmdClose;

private:
    void buildControls();
    void Form_Load();
    void GetFieldsProperties();
    void sizeColumns();
    void IncarcaInregistrariRecente();
    void showRows(const controls::PagedQueryModel::Query& query);
    void cmdCauta_Click();
    void sortBy(int sortType, const QString& procedure);
    void cmdStornare_Click();
    void cmdDelete_Click();
    void cmdTransfera_Click();
    void cmdListare_Click();
    void cmdClose_Click();
    // The footers: the totals of all rows, or of the selected rows.
    void GetTotal();
    void TotalSelectie();
    void showZeroTotals();
    void showCount();
    void standOn(int row);
    void reportModelError(const platform::Error& error) const;

    controls::PagedQueryModel* rs;
    platform::db::Connection connection_;  // the window's, for the condition's value lists
    QString shownCondition_;               // the display text of the condition of the rows shown
    bool readingTotals_ = false;           // a model error is one of the totals
};

}  // namespace journal
