/*
 * Shows the user's computed return rows in a grid whose model writes corrections back to the
 * database. Form_Load sets up the model and fills it once; after that the window is driven from
 * outside, through arataLuni for the caption and through shownTable and readAgain when the rows
 * are computed again. The model subclass adds one rule, worked out from the row's own values at
 * each call: which amount cells apply.
 */
#include "vat/declarations/ui/frmRapDeclarTVAModif.h"

#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/WriteThroughModel.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/GridView.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "controls/ui/WindowHost.h"
#include "controls/ui/WindowLook.h"
#include "data/LoginState.h"
#include "platform/Error.h"
#include "vat/declarations/ReturnShown.h"

namespace vat::declarations::ui {

namespace {

const QString kFormatStandardModif = QStringLiteral("Standard");

// The rows' grid: a cell that does not apply is shown "x" and is not edited, since no total
// would count what it was given.
class ModelDecont : public controls::WriteThroughModel {
public:
    using WriteThroughModel::WriteThroughModel;

    // Only the display role is replaced. Any other role, editing included, still gets what the
    // base model holds, so the "x" is never taken for a stored value.
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole && index.isValid() && nuSeAplica(index))
            return QStringLiteral("x");
        return WriteThroughModel::data(index, role);
    }

    // Takes away the editable flag alone and leaves the others as the base model gives them.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        const Qt::ItemFlags f = WriteThroughModel::flags(index);
        return index.isValid() && nuSeAplica(index) ? f & ~Qt::ItemIsEditable : f;
    }

private:
    // VAL is judged with Val_Acc and TVA with TVA_Acc, both read from the row by name although the
    // grid has no column for them, so the query must go on selecting them. NROW and DROW get an
    // empty flag name and never show "x". The cell's value counts as well as the flag, since
    // arataX takes both.
    bool nuSeAplica(const QModelIndex& index) const {
        const QString camp = columns()[static_cast<std::size_t>(index.column())].field;
        const QString flag = camp == QLatin1String("VAL")   ? QStringLiteral("Val_Acc")
                             : camp == QLatin1String("TVA") ? QStringLiteral("TVA_Acc")
                                                            : QString();
        return !flag.isEmpty() &&
               arataX(value(index.row(), index.column()), fieldValue(index.row(), flag));
    }
};

}  // namespace

frmRapDeclarTVAModif::frmRapDeclarTVAModif(QWidget* parent)
    : QWidget(parent),
      dbgDecTVA(controls::named(new controls::GridView, QStringLiteral("dbgDecTVA"))),
      cmdAnulare(controls::button(QStringLiteral("cmdAnulare"), QStringLiteral("Iesire"))) {
    setObjectName(QStringLiteral("frmRapDeclarTVAModif"));
    arataLuni(QString());
    controls::setWhiteBackground(*this);
    resize(1040, 600);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dbgDecTVA, 1);
    layout->addWidget(controls::buttonStrip({cmdAnulare}));
    connect(cmdAnulare, &QPushButton::clicked, this, &frmRapDeclarTVAModif::cmdAnulare_Click);
    // Comes last because it puts the model into the grid and may show an error naming this window,
    // so the object name must already be set.
    Form_Load();
}

bool frmRapDeclarTVAModif::event(QEvent* event) {
    controls::keepFixedBorder(this, event);
    return QWidget::event(event);
}

void frmRapDeclarTVAModif::Form_Load() {
    auto* model = new ModelDecont(this);
    // Kept before anything that can throw, so readAgain finds a model even when the first read
    // failed.
    model_ = model;
    const Qt::Alignment dreapta = Qt::AlignRight | Qt::AlignVCenter;
    model->setColumns({
        {.field = QStringLiteral("NROW"),
         .caption = QStringLiteral("Nr. rand"),
         .mask = QStringLiteral("General Number"),
         .alignment = dreapta,
         .readOnly = true},
        {.field = QStringLiteral("DROW"), .caption = QStringLiteral("Denumire"), .readOnly = true},
        {.field = QStringLiteral("VAL"),
         .caption = QStringLiteral("Valoare"),
         .mask = kFormatStandardModif,
         .alignment = dreapta},
        {.field = QStringLiteral("TVA"),
         .caption = QStringLiteral("TVA"),
         .mask = kFormatStandardModif,
         .alignment = dreapta},
    });
    model->setOptimisticLocking(true);
    dbgDecTVA->setModel(model);
    // Widths are counted in average characters to follow the font: at 6 pixels each they come to
    // 54, 672, 96 and 96, 918 in all, within the 1040 set for the window.
    const int litera = dbgDecTVA->table()->fontMetrics().averageCharWidth();
    dbgDecTVA->setDefaultColumnWidths({9 * litera, 112 * litera, 16 * litera, 16 * litera});
    try {
        // The connection is a member rather than a local, so it lasts as long as the window, past
        // this method, for the writes and the later requery. If opening or reading fails, the
        // error is shown and the window stays open without rows.
        db_ = platform::db::Connection(platform::db::pathFromConnectionString(data::StrConexiune));
        model->setRecordset(db_.query(kSqlCorectieDecont, {data::cheieUtilizator()}));
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("Form_Load"), platform::ObjectKind::Form,
                                 objectName());
    }
}

// The title is built from the fixed part each time, so a second call replaces the months instead
// of adding to them.
void frmRapDeclarTVAModif::arataLuni(const QString& luni) {
    const QString titlu = QStringLiteral("Modificare Decont TVA");
    setWindowTitle(luni.isEmpty() ? titlu : titlu + QStringLiteral(" - ") + luni);
}

// Must be the same name the return window passes to tableRecomputed, or this window would not be
// matched with the rows it shows.
QString frmRapDeclarTVAModif::shownTable() const { return kTabelDecont; }

// The rows as the last computation left them; an edit not yet written is dropped with the rows
// it was made on.
void frmRapDeclarTVAModif::readAgain() {
    // Done before the requery, so that no pending edit is left to meet the new rows.
    model_->revertRow();
    try {
        model_->requery();
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("Form_Load"), platform::ObjectKind::Form,
                                 objectName());
    }
}

// Back to the VAT return window.
void frmRapDeclarTVAModif::cmdAnulare_Click() {
    // The next call still uses this object to find its way to the menu command, so closing must
    // not destroy it at once.
    controls::closeWindow(this);
    controls::openCommandWindow(*this, QStringLiteral("mnuListareTVA"));
}

}  // namespace vat::declarations::ui
