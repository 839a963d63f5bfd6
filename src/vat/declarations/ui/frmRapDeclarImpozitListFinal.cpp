/*
 * Runs the window of the tax declaration over two grids: sume_ holds the user's amounts, plati_
 * the payment rows. Both read through db_, which Form_Load opens and the window keeps. The
 * constructor makes the controls, then sets the hooks, then loads, so no record is shown before
 * its checks are in place. A typed amount is checked, taken by the model, written to its table a
 * moment later and then added up again for the footer. Listing and export work from db_ and not
 * from the grids, so they commit both grids first.
 */
#include "vat/declarations/ui/frmRapDeclarImpozitListFinal.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/WriteThroughModel.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/GridView.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "data/DatabaseAccess.h"
#include "data/FiscalYearInForce.h"
#include "data/LoginState.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Format.h"
#include "platform/MessageCodes.h"
#include "vat/declarations/DeclarationExport.h"
#include "vat/declarations/DeclarationLines.h"
#include "vat/declarations/DeclarationReport.h"
#include "vat/declarations/DeclarationRows.h"

namespace vat::declarations::ui {

namespace {

using controls::button;
using controls::named;

// The footer uses the same format as the amount cells, so the total reads like the figures above
// it.
const QString kFormatStandardLista = QStringLiteral("Standard");
const QString kFereastraLista = QStringLiteral("frmRapDeclarImpozitListFinal");
constexpr Qt::Alignment kDreapta = Qt::AlignRight | Qt::AlignVCenter;
// Must match the place of "Denumire" among the columns given to dbgDecIMP.
constexpr int kColoanaDenumire = 1;

// The amounts, each beside its line's name on the form (the whole caption as the tip).
class ModelSume : public controls::WriteThroughModel {
public:
    using WriteThroughModel::WriteThroughModel;

    // The name is not a field of the recordset: columns 0 and 1 are both bound to NR, and this
    // override turns the number into words in column 1. A row with NR 5 shows 5 in the first
    // column and denumireRand(5) in the second, with descriereRand(5) as its tip. Every other role
    // and column goes to the base model.
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.column() != kColoanaDenumire ||
            (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return WriteThroughModel::data(index, role);
        const int nr = fieldValue(index.row(), QStringLiteral("NR")).toInt();
        return role == Qt::DisplayRole ? denumireRand(nr) : descriereRand(nr);
    }
};

// The columns are set before the model reaches the grid. `latimi` gives one width per column, in
// the same order. The model stays a child of the window, while the grid gets its parent from the
// layout.
controls::GridView* grila(const char* nume, controls::WriteThroughModel* model,
                          std::vector<controls::GridColumn> coloane, std::vector<int> latimi) {
    auto* g = named(new controls::GridView, QString::fromLatin1(nume));
    model->setColumns(std::move(coloane));
    model->setOptimisticLocking(true);
    g->setModel(model);
    g->setDefaultColumnWidths(std::move(latimi));
    return g;
}

// The amount column of either grid refuses an amount beyond the largest one, naming the limit.
controls::WriteThroughModel::Check sumaInLimiteDeclaratie(const controls::WriteThroughModel& model,
                                                          int coloana,
                                                          const platform::Variant& valoare) {
    // The column is recognised by its field and not by its position, as the amount is column 2 in
    // one grid and column 3 in the other. Case is ignored because one grid binds "VALOARE" and the
    // other "Valoare".
    const QString& camp = model.columns().at(static_cast<std::size_t>(coloana)).field;
    if (camp.compare(QLatin1String("VALOARE"), Qt::CaseInsensitive) != 0) return true;
    // An empty text means the amount is accepted. Otherwise the text is the message to show, and
    // the false returned below refuses the edit.
    const QString refuz = refuzSumaDeclaratie(valoare);
    if (refuz.isEmpty()) return true;
    controls::AfiseazaMesaj(refuz, platform::kMsgCritical);
    return false;
}

}  // namespace

// The models are made before the body runs because buildControls hands them to the grids. As
// children of the window they are destroyed with it.
frmRapDeclarImpozitListFinal::frmRapDeclarImpozitListFinal(QWidget* parent)
    : QWidget(parent), sume_(new ModelSume(this)), plati_(new controls::WriteThroughModel(this)) {
    setObjectName(kFereastraLista);
    setWindowTitle(QStringLiteral("Completare Declaratie de Impozit"));
    buildControls();

    controls::WriteThroughModel::Hooks hooks;
    hooks.beforeColumnUpdate = [this](int, int coloana, const platform::Variant& valoare) {
        return sumaInLimiteDeclaratie(*sume_, coloana, valoare);
    };
    // An amount goes into the table as soon as it is taken, and the footer follows the table.
    hooks.afterColumnUpdate = [this](int, int, const platform::Variant&) {
        // The hook is called while the model is still handling the edit, so the commit is queued
        // and runs once control is back in the event loop. With the window as its context, the
        // call is dropped if the window is gone by then.
        QMetaObject::invokeMethod(
            this, [this] { sume_->commitRow(); }, Qt::QueuedConnection);
    };
    // Follows the write of the row and not the edit of the cell, since the total is read from the
    // table.
    hooks.afterUpdate = [this](int) { arataTotal(); };
    sume_->setHooks(hooks);
    // Payments get the limit check alone. They have no footer, and no commit is queued after an
    // edit here; cmdListare_Click and pExport commit them before they read.
    controls::WriteThroughModel::Hooks hooksPlati;
    hooksPlati.beforeColumnUpdate = [this](int, int coloana, const platform::Variant& valoare) {
        return sumaInLimiteDeclaratie(*plati_, coloana, valoare);
    };
    plati_->setHooks(hooksPlati);
    // A click in "Data platii" opens its date box.
    connect(grdImpozit, &controls::GridView::postClick, this, [this](const QModelIndex& celula) {
        // The column is looked up by field, so the click still works if the columns are reordered.
        if (celula.isValid() && celula.column() == plati_->columnOfField(QStringLiteral("Data")))
            grdImpozit->table()->edit(celula);
    });
    connect(cmdCalcul, &QPushButton::clicked, this, [this] { cmdCalcul_Click(); });
    connect(cmdListare, &QPushButton::clicked, this, [this] { cmdListare_Click(); });
    connect(cmdExport, &QPushButton::clicked, this, [this] { pExport(); });
    connect(CmdReset, &QPushButton::clicked, this, [this] { pSetGrdImpozit(true); });
    controls::closeOnExit(this, cmdAnulare);
    Form_Load();
}

void frmRapDeclarImpozitListFinal::buildControls() {
    // Only month and year are shown, but the value is a full date, and its day goes along to
    // cerereDeclaratie.
    LunaAn =
        named(new QDateEdit(data::notBeforeYear(data::fiscalYearInForce(), QDate::currentDate())),
              QStringLiteral("LunaAn"));
    LunaAn->setDisplayFormat(QStringLiteral("MM/yyyy"));
    LunaAn->setCalendarPopup(true);
    // NR appears twice on purpose: once as the number, once as the column where ModelSume puts the
    // name. Both are read-only, which leaves the amount as the one cell to type in.
    dbgDecIMP = grila(
        "dbgDecIMP", sume_,
        {{QStringLiteral("NR"), QStringLiteral("Nr. Rand "), {}, {}, kDreapta, true},
         {.field = QStringLiteral("NR"), .caption = QStringLiteral("Denumire"), .readOnly = true},
         {QStringLiteral("VALOARE"),
          QStringLiteral("Suma datorata"),
          kFormatStandardLista,
          {},
          kDreapta}},
        {70, 560, 150});
    controls::GridColumn data{QStringLiteral("Data"), QStringLiteral("Data platii")};
    // Lets a payment row stand without a date.
    data.optionalDate = true;
    grdImpozit = grila("grdImpozit", plati_,
                       {{QStringLiteral("Index"), QStringLiteral("Nr."), {}, {}, kDreapta, true},
                        {QStringLiteral("ID_Index"), QStringLiteral("Tip Impozit")},
                        data,
                        {QStringLiteral("Valoare"),
                         QStringLiteral("Valoare"),
                         kFormatStandardLista,
                         {},
                         kDreapta}},
                       {50, 120, 160, 170});
    cmdCalcul = button(QStringLiteral("cmdCalcul"), QStringLiteral("Sume la 0"),
                       QStringLiteral("Initializare sume datorate"));
    cmdListare = button(QStringLiteral("cmdListare"), QStringLiteral("Listare"),
                        QStringLiteral("Listare formular"));
    cmdExport =
        button(QStringLiteral("cmdExport"), QStringLiteral(" Export TXT"),
               QStringLiteral("Generare fisier electronic pentru MF in subcatalogul DECLARATII"));
    CmdReset = button(QStringLiteral("CmdReset"), QStringLiteral("Stergere"),
                      QStringLiteral("Initializare caseta de impozite platite"));
    cmdAnulare = button(QStringLiteral("cmdAnulare"), QStringLiteral("Iesire"));

    auto* luna = named(new QGroupBox(QStringLiteral("Luna")), QStringLiteral("fraLuna"));
    auto* lunaLayout = new QHBoxLayout(luna);
    lunaLayout->addWidget(LunaAn);
    lunaLayout->addStretch();

    auto* dreapta = new QVBoxLayout;
    dreapta->addWidget(luna);
    dreapta->addWidget(grdImpozit, 1);
    auto* coloane = new QHBoxLayout;
    coloane->addWidget(dbgDecIMP, 1);
    coloane->addLayout(dreapta);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(coloane, 1);
    layout->addWidget(
        controls::buttonStrip({cmdListare, cmdExport, cmdAnulare}, {cmdCalcul, CmdReset}));
    dbgDecIMP->setMinimumWidth(480);
    grdImpozit->setMinimumWidth(500);
    resize(1040, 660);
}

// The border helper sees each event first; the answer to Qt is still the base class's.
bool frmRapDeclarImpozitListFinal::event(QEvent* event) {
    controls::keepFixedBorder(this, event);
    return QWidget::event(event);
}

// The user's key comes first because it selects the amounts, and asiguraSume runs before the query
// that reads them. After a failure the window stays open with the error shown, and neither the
// payments nor the total is tried, as both need the same connection.
void frmRapDeclarImpozitListFinal::Form_Load() {
    try {
        utilizator_ = data::cheieUtilizator();
        data::DeschideConexiune(db_);
        asiguraSume(db_, utilizator_);
        sume_->setRecordset(db_.query(kSqlSumeUtilizator, {utilizator_}));
    } catch (const platform::Error& e) {
        raporteaza(e, QStringLiteral("Form_Load"));
        return;
    }
    pSetGrdImpozit(false);
    arataTotal();
}

// The user's amounts back to 34 zero lines; when an amount is typed, only once the user agrees
// (default "Nu"), the edit being typed counted among them.
void frmRapDeclarImpozitListFinal::cmdCalcul_Click() {
    // Writes the edit in progress, so that the question below is based on it. If the write is
    // refused, nothing is reset.
    if (!dbgDecIMP->commitRow()) return;
    try {
        // An empty question means there is nothing to ask about, and the reset goes ahead at once.
        const QString intrebare = intrebareInitializareSume(db_, utilizator_);
        if (!intrebare.isEmpty() &&
            controls::AfiseazaMesaj(intrebare, platform::kMsgYesNo | platform::kMsgQuestion |
                                                   platform::kMsgDefaultButton2) !=
                platform::kAnswerYes)
            return;
        initializeazaSume(db_, utilizator_);
        // The reset changes the table behind the model's back, so the grid has to read it again.
        sume_->requery();
    } catch (const platform::Error& e) {
        raporteaza(e, QStringLiteral("cmdCalcul_Click"));
        return;
    }
    arataTotal();
}

// The 16 payment rows, re-created for "Stergere" (`reface`) or when the table holds another
// number of rows.
void frmRapDeclarImpozitListFinal::pSetGrdImpozit(bool reface) {
    // Drops an unfinished payment edit first, because the row it belongs to may be about to be
    // re-created.
    plati_->revertRow();
    try {
        asiguraPlati(db_, reface);
        // The query takes no user key, unlike the one for the amounts: the payment rows are common
        // to all users.
        plati_->setRecordset(db_.query(kSqlPlati));
    } catch (const platform::Error& e) {
        raporteaza(e, QStringLiteral("pSetGrdImpozit"));
    }
}

// The footer of the amounts: their total in the table, "Standard".
void frmRapDeclarImpozitListFinal::arataTotal() {
    try {
        // The total comes from totalSume and the table, so an amount typed but not yet written is
        // not in it.
        dbgDecIMP->setFooterText(
            sume_->columnOfField(QStringLiteral("VALOARE")),
            platform::Format(totalSume(db_, utilizator_), kFormatStandardLista));
    } catch (const platform::Error& e) {
        raporteaza(e, QStringLiteral("TotalSumeDatorate"));
    }
}

void frmRapDeclarImpozitListFinal::cmdListare_Click() {
    // If the amounts can't be written, the payments are not tried, and a refusal in either grid
    // stops the listing, so the form never shows figures older than those on screen.
    if (!dbgDecIMP->commitRow() || !grdImpozit->commitRow()) return;
    try {
        platform::Dialogs::instance().preview(
            previzualizareDeclaratie(db_, cerereDeclaratie(LunaAn->date())));
    } catch (const platform::Error& e) {
        raporteaza(e, QStringLiteral("cmdListare_Click"));
    }
}

void frmRapDeclarImpozitListFinal::pExport() {
    if (!dbgDecIMP->commitRow() || !grdImpozit->commitRow()) return;
    try {
        // Preparing and writing are separate steps: a refusal found while preparing is shown and
        // nothing is written. The closing message follows a completed write only, as an error in
        // scrieExport jumps past it.
        const FisierExport fisier = pregatesteExport(db_, cerereDeclaratie(LunaAn->date()));
        if (!fisier.refuz.isEmpty()) {
            controls::AfiseazaMesaj(fisier.refuz, platform::kMsgCritical);
            return;
        }
        scrieExport(fisier);
        controls::AfiseazaMesaj(exportTerminat(fisier), platform::kMsgInformation);
    } catch (const platform::Error& e) {
        raporteaza(e, QStringLiteral("pExport"));
    }
}

// `procedura` names the step that failed; the window's own name is added here for every caller.
void frmRapDeclarImpozitListFinal::raporteaza(const platform::Error& eroare,
                                              const QString& procedura) {
    controls::AfiseazaEroare(eroare, procedura, platform::ObjectKind::Form, kFereastraLista);
}

}  // namespace vat::declarations::ui
