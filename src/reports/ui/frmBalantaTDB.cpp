#include "reports/ui/frmBalantaTDB.h"

#include <QVBoxLayout>

#include "controls/RecordsetModel.h"
#include "controls/ui/GridView.h"

namespace reports {

frmBalantaTDB::frmBalantaTDB(QWidget* parent)
    : QDialog(parent),
      TDBGrid1(new controls::GridView(this)),
      model_(std::make_unique<controls::RecordsetModel>()) {
    setObjectName(QStringLiteral("frmBalantaTDB"));
    TDBGrid1->setObjectName(QStringLiteral("TDBGrid1"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TDBGrid1);
    TDBGrid1->setModel(model_.get());
}

frmBalantaTDB::~frmBalantaTDB() = default;

void frmBalantaTDB::setTipBalanta(int kind) { tipBalanta_ = kind; }
void frmBalantaTDB::setSolduriInitiale(bool opening) { solduriInitiale_ = opening; }
void frmBalantaTDB::setNrColoaneBalanta(int layout) { nrColoane_ = layout; }
void frmBalantaTDB::setTitlu(const QString& title) {
    titlu_ = title;
    setWindowTitle(title);
}
void frmBalantaTDB::setInterval(const QString& period) { interval_ = period; }
void frmBalantaTDB::setRecordset(platform::db::Recordset rows) {
    model_->setRecordset(std::move(rows));
}

}  // namespace reports
