/*
 * Modal list of the stored templates, from which one can be opened, deleted or picked for
 * transfer. The constructor builds the window and loads the list, so it is filled before it is
 * shown. The grid's current row is the only selection there is: ID_Model, CODJurnal and Deviza
 * read it afresh on each call, for the buttons here as well as for the caller after closing.
 * IsOkPressed tells the caller whether that row was really chosen.
 */
#include "vouchers/ui/frmModelLista.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/RecordsetModel.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/GridView.h"
#include "controls/ui/Named.h"
#include "controls/ui/WindowLook.h"
#include "data/LoginState.h"
#include "platform/Error.h"
#include "platform/ui/WidgetDialogs.h"
#include "vouchers/Templates.h"
#include "vouchers/ui/frmModel.h"

namespace vouchers {

namespace {

using controls::button;
using controls::named;

// Widths of the columns, in characters.
constexpr int kColumnChars[] = {9, 36, 11, 8};

}  // namespace

// The title bar's close button runs neither of the two lambdas below, so isOkPressed_ then keeps
// its initial false.
frmModelLista::frmModelLista(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      grdListaModele(named(new controls::GridView, QStringLiteral("grdListaModele"))),
      cmdSterge(button(QStringLiteral("cmdSterge"), QStringLiteral("Stergere"))),
      cmdVizualizare(button(QStringLiteral("cmdVizualizare"), QStringLiteral("Vizualizare"))),
      cmdSelecteaza(button(QStringLiteral("cmdSelecteaza"), QStringLiteral("Transfer"))),
      cmdRenunta(button(QStringLiteral("cmdRenunta"), QStringLiteral("Anulare"))),
      db_(platform::db::pathFromConnectionString(data::StrConexiune)),
      rs_(new controls::RecordsetModel(this)) {
    setObjectName(QStringLiteral("frmModelLista"));
    setWindowTitle(QStringLiteral("Lista Modele"));
    controls::setWhiteBackground(*this);

    // ID_Model() reads its value by position, so the id must stay the first column. The journal,
    // currency and name are looked up by field name and may move, along with their entries in
    // kColumnChars.
    rs_->setColumns({{QStringLiteral("ID_Model"), QStringLiteral("ID_Model")},
                     {QStringLiteral("Denumire"), QStringLiteral("Denumire")},
                     {QStringLiteral("CODJurnal"), QStringLiteral("COD Jurnal")},
                     {QStringLiteral("Deviza"), QStringLiteral("Deviza")}});
    int width = 0;
    // With 7 pixels a character the four columns give 64 * 7 + 4 * 12 = 496, and the grid is made
    // 536 wide.
    for (const int chars : kColumnChars) width += chars * fontMetrics().averageCharWidth() + 12;
    grdListaModele->setFixedSize(width + 40, 300);

    auto* layout = new QVBoxLayout(this);
    // Ties the window to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(controls::captionedGrid(QStringLiteral("LISTA MODELE "), grdListaModele));
    layout->addWidget(
        controls::buttonStrip({cmdSelecteaza, cmdRenunta}, {cmdSterge, cmdVizualizare}));

    connect(cmdSterge, &QPushButton::clicked, this, &frmModelLista::cmdSterge_Click);
    connect(cmdVizualizare, &QPushButton::clicked, this, &frmModelLista::cmdVizualizare_Click);
    // The flag is set before accept(), so it is already right when the modal call returns.
    connect(cmdSelecteaza, &QPushButton::clicked, this, [this] {
        isOkPressed_ = true;
        accept();
    });
    connect(cmdRenunta, &QPushButton::clicked, this, [this] {
        isOkPressed_ = false;
        reject();
    });
    Form_Load();
}

// Setting the model comes before the widths, which need existing columns. A platform::Error is
// shown here and does not leave the constructor, so the window still opens when the load fails.
void frmModelLista::Form_Load() {
    try {
        rs_->setRecordset(listaModele(db_));
        grdListaModele->setModel(rs_);
        QTableView* table = grdListaModele->table();
        const int chars = table->fontMetrics().averageCharWidth();
        for (int column = 0; column < static_cast<int>(std::size(kColumnChars)); ++column)
            table->setColumnWidth(column, kColumnChars[column] * chars + 12);
        // Selecting the first row lets the buttons work at once; an empty list keeps no current
        // row.
        if (rs_->rowCount() > 0) grdListaModele->setCurrentRow(0);
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("Form_Load"), platform::ObjectKind::Form,
                                 objectName());
    }
}

// Both a missing row and a Null id give 0, which the button handlers take as nothing to do.
std::int64_t frmModelLista::ID_Model() const {
    const int row = grdListaModele->currentRow();
    if (row < 0) return 0;
    const platform::Variant id = rs_->value(row, 0);
    return id.isNull() ? 0 : id.toInt64();
}

// Gives an empty string when no row is current, and also when the field is Null.
QString frmModelLista::textCurent(const QString& field) const {
    const int row = grdListaModele->currentRow();
    if (row < 0) return QString();
    const platform::Variant value = rs_->fieldValue(row, field);
    return value.textOrEmpty();
}

QString frmModelLista::CODJurnal() const { return textCurent(QStringLiteral("CODJurnal")); }

QString frmModelLista::Deviza() const { return textCurent(QStringLiteral("Deviza")); }

// The template in its window, which may rename it; the list stays as it was.
void frmModelLista::cmdVizualizare_Click() {
    const std::int64_t id = ID_Model();
    if (id == 0) return;
    try {
        // IsNew stays false in this window, so its save button updates the template with this id
        // and never adds one. The header texts come from the list's row; only the lines are read
        // by the id.
        frmModel model(this);
        model.setIDModel(id);
        model.txtNume->setText(textCurent(QStringLiteral("Denumire")));
        model.setCODJurnal(CODJurnal());
        model.setDeviza(Deviza());
        platform::execModal(model);
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("cmdVizualizare_Click"),
                                 platform::ObjectKind::Form, objectName());
    }
}

// No question is asked.
void frmModelLista::cmdSterge_Click() {
    // Taken before the requery, since the row is needed afterwards to place the selection.
    const int row = grdListaModele->currentRow();
    const std::int64_t id = ID_Model();
    if (id == 0) return;
    try {
        stergeModel(db_, id);
        rs_->requery();
        // Keeps the selection at the same position, on the template that moved up. After deleting
        // row 4 of five rows, min(4, 3) selects row 3, the new last one; deleting row 1 selects
        // row 1 again.
        if (rs_->rowCount() > 0) grdListaModele->setCurrentRow(std::min(row, rs_->rowCount() - 1));
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("cmdSterge_Click"), platform::ObjectKind::Form,
                                 objectName());
    }
}

}  // namespace vouchers
