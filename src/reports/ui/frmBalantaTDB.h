#pragma once

#include <QDialog>
#include <memory>

#include "platform/db/Recordset.h"

namespace controls {
class GridView;
class RecordsetModel;
}  // namespace controls

namespace reports {

// One computed trial balance on screen. The request sets, in this order, TipBalanta,
// SolduriInitiale, NrColoaneBalanta, titlu, Interval and Recordset, then shows it modally.
class frmBalantaTDB : public QDialog {
    Q_OBJECT
public:
    explicit frmBalantaTDB(QWidget* parent = nullptr);
    ~frmBalantaTDB() override;

    void setTipBalanta(int kind);
    void setSolduriInitiale(bool opening);
    void setNrColoaneBalanta(int layout);  // 1: 4 amount columns, 2: 8
    void setTitlu(const QString& title);
    void setInterval(const QString& period);
    void setRecordset(platform::db::Recordset rows);

    controls::GridView* TDBGrid1;

private:
    int tipBalanta_ = 3;
    bool solduriInitiale_ = false;
    int nrColoane_ = 2;
    QString titlu_;
    QString interval_;
    std::unique_ptr<controls::RecordsetModel> model_;
};

}  // namespace reports
