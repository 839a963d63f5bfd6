/*
 * Shows the user's rows of a VAT journal work table in an editable grid, keeps numbers and footers
 * in step with the edits, and prints or exports the result. incarca picks the layout for the
 * journal's kind, opens the connection, numbers the rows and reads them into a new model; the
 * other methods work on the layout, connection and model it leaves in the members. The model's
 * hooks report written and deleted rows to cereActualizare, which queues one refresh of totals and
 * numbers. Listing commits the row being edited and runs that refresh at once.
 */
#include "vat/journals/ui/JournalGridWindow.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/AfiseazaMesaj.h"
#include "controls/WriteThroughModel.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/GridPrinting.h"
#include "controls/ui/GridView.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "controls/ui/WindowHost.h"
#include "controls/ui/WindowLook.h"
#include "data/ListingCopy.h"
#include "data/LoginState.h"
#include "data/Lookups.h"
#include "platform/Error.h"
#include "platform/Format.h"
#include "vat/journals/GridLayouts.h"
#include "vat/journals/JournalGridRules.h"

namespace vat::ui {

namespace {

using controls::button;
using controls::named;

// Serves both as the layout's mark of an amount column and as the format of the footer sums, so a
// column and its total go by the same name.
const QString kStandard = QStringLiteral("Standard");

// The layout's columns that the rows have. A field the table lacks (the sales journal's COL27)
// belongs to a hidden column that would stay empty: it is left out.
std::vector<controls::GridColumn> coloaneGrila(const MachetaGrila& macheta,
                                               const platform::db::Recordset& randuri) {
    std::vector<controls::GridColumn> coloane;
    for (const ColoanaGrila& c : macheta.coloane) {
        if (randuri.fieldIndex(c.camp) < 0) continue;
        controls::GridColumn coloana{c.camp, c.titlu, c.format};
        if (c.format == kStandard) coloana.alignment = Qt::AlignRight | Qt::AlignVCenter;
        // Dates, numbers and codes whole; the partner's name may be cut.
        coloana.shownWhole = c.format.isEmpty() && c.camp != QLatin1String("NUME");
        coloane.push_back(coloana);
    }
    return coloane;
}

// Screen widths, in characters: the partner's name wide, the amounts as "9.999.999,99".
int caractere(const QString& camp, const QString& format) {
    if (camp == QLatin1String("NUME")) return 28;
    if (camp == QLatin1String("CODF")) return 14;
    if (camp == QLatin1String("NRC")) return 5;
    return format == kStandard ? 13 : 11;
}

}  // namespace

FereastraJurnal::FereastraJurnal(const QString& nume, bool laIncasare, QWidget* parent)
    : QWidget(parent),
      lblTitluGrila(nullptr),
      grila(new controls::GridView),
      cmdListare(button(QStringLiteral("cmdListare"), QStringLiteral("&Listare"))),
      cmdAnulare(button(QStringLiteral("cmdAnulare"), QStringLiteral("Iesire"),
                        QStringLiteral("Inchide fereastra"))),
      laIncasare_(laIncasare) {
    setObjectName(nume);
    controls::openMaximised(this);
    controls::setWhiteBackground(*this);
    cmdAnulare->setShortcut(QKeySequence(Qt::ALT | Qt::Key_A));

    QTableView* tabel = grila->table();
    tabel->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tabel->verticalHeader()->show();
    tabel->horizontalHeader()->setSectionsMovable(true);
    grila->setAllowDelete(true);
    grila->setHeadingLines(10);

    QWidget* cuTitlu = controls::captionedGrid(QString(), grila);
    // The label is created inside captionedGrid, so the member stays null until this point.
    lblTitluGrila = named(cuTitlu->findChild<QLabel*>(), QStringLiteral("lblTitluGrila"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cuTitlu, 1);
    layout->addWidget(
        named(controls::buttonStrip({cmdListare, cmdAnulare}), QStringLiteral("picButtons")));

    connect(cmdListare, &QPushButton::clicked, this, &FereastraJurnal::cmdListare_Click);
    connect(cmdAnulare, &QPushButton::clicked, this, &FereastraJurnal::cmdAnulare_Click);
}

// Runs for a new window and again on an open one, so whatever the previous journal left (captions,
// model, pending refresh, footers) is replaced here.
void FereastraJurnal::incarca(const JurnalConstruit& jurnal) {
    jurnal_ = jurnal;
    // Only the address is kept, so the layout has to outlive the window's use of it.
    macheta_ = &machetaGrila(jurnal.tip, laIncasare_);
    setWindowTitle(laIncasare_ ? QStringLiteral("Perioada: ") + jurnal.perioada
                               : macheta_->titluFereastra);
    lblTitluGrila->setText(macheta_->titluGrila.value_or(QString()));
    lblTitluGrila->setVisible(macheta_->titluGrila.has_value());
    grila->setObjectName(macheta_->numeGrila);
    // A refresh still queued for the previous journal finds the flag down and returns without
    // touching the new one.
    actualizareCeruta_ = false;

    auto* model = new controls::WriteThroughModel(this);
    controls::WriteThroughModel::Hooks hooks;
    // The row index is ignored: the totals and the numbering are redone for the whole journal.
    hooks.afterUpdate = [this](int) { cereActualizare(); };
    // The new row gets the same user key that the query, the totals and the numbering are given.
    // The captured pointer is to the model that holds the hook.
    hooks.beforeInsert = [model](int row) {
        model->setFieldValue(row, QStringLiteral("UTILIZATOR"), data::cheieUtilizator());
    };
    hooks.afterDelete = [this](const std::vector<platform::Variant>&) { cereActualizare(); };
    model->setHooks(hooks);
    // The grid moves to the new model before the old one is deleted, so the view is not left
    // pointing at a deleted model. On the first load model_ is null and the delete does nothing.
    grila->setModel(model);
    delete model_;
    model_ = model;
    try {
        db_ = platform::db::Connection(platform::db::pathFromConnectionString(data::StrConexiune));
        // Numbering comes before the query, so the rows read below already carry their new
        // numbers.
        renumeroteazaJurnal(db_, *macheta_, data::cheieUtilizator());
        const InterogareSql interogare = interogareGrila(*macheta_, data::cheieUtilizator());
        platform::db::Recordset randuri = db_.query(interogare.sql, interogare.params);
        // The columns are chosen while the recordset is still here to be asked for its fields; it
        // is moved into the model two lines further on.
        std::vector<controls::GridColumn> coloane = coloaneGrila(*macheta_, randuri);
        model->setColumns(coloane);
        model->setRecordset(std::move(randuri));
        model->showNewRowLine();
        aranjeazaColoane(coloane);
    } catch (const platform::Error& e) {
        // A failed load leaves the window open with what was set so far and skips the totals.
        raporteaza(e, QStringLiteral("Form_Load"));
        return;
    }
    GetTotal();
}

// Widths, blank footers and the hidden columns.
void FereastraJurnal::aranjeazaColoane(const std::vector<controls::GridColumn>& coloane) {
    std::vector<int> latimi;
    const int litera = grila->table()->fontMetrics().averageCharWidth();
    for (int c = 0; c < static_cast<int>(coloane.size()); ++c) {
        // Clears the sums of the journal shown before; GetTotal fills them in after loading.
        grila->setFooterText(c, QString());
        // With an average character of 7 pixels, the partner's name gets 28 * 7 + 12 = 208 pixels
        // and an amount 13 * 7 + 12 = 103.
        latimi.push_back(caractere(coloane[c].field, coloane[c].mask) * litera + 12);
    }
    grila->setDefaultColumnWidths(latimi);
    // Sets the state both ways, because the same table view is kept across loads and a column
    // hidden by the last layout may have to show in this one.
    for (const ColoanaGrila& c : macheta_->coloane)
        if (const int coloana = model_->columnOfField(c.camp); coloana >= 0)
            grila->table()->setColumnHidden(coloana, c.ascunsa);
}

// The footers of the layout's totals; blank with no rows, also once the last row is deleted.
void FereastraJurnal::GetTotal() {
    try {
        // The sums come through the connection, not from the grid's cells, so an edit counts only
        // once its row is written.
        const auto totaluri = totaluriJurnal(db_, *macheta_, data::cheieUtilizator());
        if (totaluri.empty())
            for (const QString& camp : macheta_->totaluri)
                if (const int coloana = model_->columnOfField(camp); coloana >= 0)
                    grila->setFooterText(coloana, QString());
        for (const auto& [camp, suma] : totaluri)
            if (const int coloana = model_->columnOfField(camp); coloana >= 0)
                grila->setFooterText(coloana, platform::Format(platform::Variant(suma), kStandard));
    } catch (const platform::Error& e) {
        raporteaza(e, QStringLiteral("GetTotal"));
    }
}

// Numbers the rows 1 to n in the table and shows them, the current row kept.
void FereastraJurnal::RenumeroteazaNRC() {
    const QString cheie = QStringLiteral("ID");
    // Position and ID are both noted before the requery: the ID finds the document again if it
    // moved, the position is the fallback. The new row line has no document, so its ID stays Null.
    const int rand = grila->currentRow();
    const platform::Variant id = rand >= 0 && !model_->isNewRowLine(rand)
                                     ? model_->fieldValue(rand, cheie)
                                     : platform::Variant();
    try {
        renumeroteazaJurnal(db_, *macheta_, data::cheieUtilizator());
    } catch (const platform::Error& e) {
        // Goes on after the message, so that the grid is still read again from the table.
        raporteaza(e, QStringLiteral("RenumeroteazaNRC"));
    }
    model_->requery();
    if (rand < 0 || model_->rowCount() == 0) return;
    // The current document stays current where its date or number moved it.
    for (int r = 0; r < model_->rowCount() && !id.isNull(); ++r)
        if (!model_->isNewRowLine(r) && model_->fieldValue(r, cheie) == id)
            return grila->setCurrentRow(r);
    // Reached when the ID is Null or its row is gone. If row 4 was current and 4 rows remain,
    // min(4, 3) picks row 3, the last one.
    grila->setCurrentRow(std::min(rand, model_->rowCount() - 1));
}

// A row written or deleted: once the grid has done with it, the footers and the numbers follow
// the table.
void FereastraJurnal::cereActualizare() {
    // However many hooks fire before the event loop runs, one refresh is queued.
    if (actualizareCeruta_) return;
    actualizareCeruta_ = true;
    // Queued, because the refresh requeries the model and must not do so while the model is still
    // inside the hook that called. Qt drops the call if the window is destroyed first.
    QMetaObject::invokeMethod(this, &FereastraJurnal::actualizeaza, Qt::QueuedConnection);
}

void FereastraJurnal::actualizeaza() {
    if (!actualizareCeruta_) return;
    // Lowered before the work, so a change reported during the refresh can ask for another one.
    actualizareCeruta_ = false;
    GetTotal();
    RenumeroteazaNRC();
}

void FereastraJurnal::cmdListare_Click() {
    // A row that cannot be committed stops the listing, which would otherwise lack what is being
    // typed.
    if (!grila->commitRow()) return;
    // Called directly, since the listing needs the new numbers and totals now. With nothing
    // pending it returns at once, and a call already queued later finds the flag down.
    actualizeaza();
    try {
        if (laIncasare_ && macheta_->tabel == QLatin1String("vu_jct_UE")) {
            model_->requery();
            if (model_->rowCount() > 0) grila->setCurrentRow(0);
        }
        controls::GridPrintSettings setari;
        const QString firma = data::GetNumeFirma();
        setari.pageHeader = antetPagina(firma, *macheta_, jurnal_.perioada);
        setari.headerBold = true;
        setari.headerPointSize = 8.25;
        setari.headingsOnEveryPage = true;
        // The same 10 lines the constructor gives the grid's headings; change both together.
        setari.headingLines = 10;
        setari.caption = macheta_->titluGrila.value_or(QString());
        controls::printGrid(*grila, setari);
        // Reached only when printGrid returns without an error.
        data::saveListingHtml(controls::gridSnapshot(*grila, false), macheta_->fisierHtml,
                              controls::HtmlWrite::Replace,
                              {setari.caption, firma, jurnal_.perioada});
    } catch (const platform::Error& e) {
        raporteaza(e, QStringLiteral("cmdListare_Click"));
    }
}

// Needs a loaded journal: macheta_ is null until incarca has run.
QString FereastraJurnal::tabel() const { return macheta_->tabel; }

void FereastraJurnal::cmdAnulare_Click() {
    const QString constructor = macheta_->comandaConstructor;
    controls::closeWindow(this);
    controls::openCommandWindow(*this, constructor);
}

void FereastraJurnal::raporteaza(const platform::Error& error, const QString& procedura) {
    controls::AfiseazaEroare(error, procedura, platform::ObjectKind::Form, objectName());
}

}  // namespace vat::ui
