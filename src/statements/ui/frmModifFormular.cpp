/*
 * Lets the user correct a form's evaluated rows in a grid, then has the form's totals computed
 * again. modificaFormular runs the dialog modally and afterwards opens a connection of its own for
 * the totals. Inside the dialog, one model joins the grid to the recordset, and its hook passes an
 * edited value through correctedValue, which either refuses it or gives the value to store. The
 * pending row is committed on closing, before the totals are computed. Database errors caught here
 * are shown as messages, and the flow goes on.
 */
#include "statements/ui/frmModifFormular.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/WriteThroughModel.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/GridView.h"
#include "controls/ui/Named.h"
#include "controls/ui/WindowLook.h"
#include "data/DataEnv.h"
#include "data/LoginState.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/ui/WidgetDialogs.h"
#include "statements/Correction.h"
#include "statements/Evaluation.h"

namespace statements::ui {

namespace {

using controls::named;

const QString kFereastra = QStringLiteral("frmModifFormular");
const QString kTipRand = QStringLiteral("TROW");

// The order matters twice: Form_Load lists the default widths in it, and the update hook finds a
// field by its position here.
std::vector<controls::GridColumn> coloane() {
    const Qt::Alignment dreapta = Qt::AlignRight | Qt::AlignVCenter;
    return {
        {.field = QStringLiteral("NROW"),
         .caption = QStringLiteral("Nr rand "),
         .mask = QStringLiteral("General Number"),
         .alignment = dreapta},
        {.field = kTipRand, .caption = QStringLiteral("Tip rand"), .readOnly = true},
        {.field = QStringLiteral("SOLDIN"),
         .caption = QStringLiteral("Sold inceput perioada"),
         .mask = QStringLiteral("General Number"),
         .alignment = dreapta},
        {.field = QStringLiteral("SOLDSF"),
         .caption = QStringLiteral("Sold final"),
         .mask = QStringLiteral("General Number"),
         .alignment = dreapta},
    };
}

}  // namespace

frmModifFormular::frmModifFormular(int codFormular, QWidget* parent)
    : QDialog(parent),
      CodFormular(codFormular),
      fraRand(named(new QGroupBox(QStringLiteral("Randuri")), QStringLiteral("fraRand"))),
      dgrModif(named(new controls::GridView, QStringLiteral("dgrModif"))),
      cmdOK(controls::button(QStringLiteral("cmdOK"), QStringLiteral("OK"))),
      cmdCancel(controls::button(QStringLiteral("cmdCancel"), QStringLiteral("I&esire"))),
      datPrimaryRS(new controls::WriteThroughModel(this)) {
    setObjectName(kFereastra);
    setWindowTitle(QStringLiteral("Modificare Formular"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    controls::setWhiteBackground(*this);
    setFixedSize(471, 479);

    auto* rand = new QVBoxLayout(fraRand);
    rand->addWidget(dgrModif);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraRand, 1);
    layout->addWidget(controls::buttonStrip({cmdOK, cmdCancel}));
    // Both buttons end in done(), which commits the pending row, so leaving with cmdCancel doesn't
    // undo a correction. They differ in the dialog's result alone, which modificaFormular doesn't
    // read.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    Form_Load();
}

void frmModifFormular::Form_Load() {
    datPrimaryRS->setColumns(coloane());
    // The hooks are in place before the rows arrive, so no edit can bypass the check.
    setHooks();
    dgrModif->setModel(datPrimaryRS);
    const int litera = dgrModif->table()->fontMetrics().averageCharWidth();
    // One width for each column of coloane(), in average characters: with 7 pixels a character,
    // the first column gets 70 pixels and the third 168.
    dgrModif->setDefaultColumnWidths({10 * litera, 9 * litera, 24 * litera, 18 * litera});
    try {
        // Held as a member so that the connection outlasts this method, while the model works on
        // the recordset opened through it.
        db_ = platform::db::Connection(platform::db::pathFromConnectionString(data::StrConexiune));
        datPrimaryRS->setRecordset(correctionRows(db_, CodFormular, data::NumeUtilizator));
    } catch (const platform::Error& e) {
        // After a failed read the constructor still completes, so the dialog opens all the same
        // once the message is closed.
        controls::AfiseazaEroare(e, QStringLiteral("Form_Load"), platform::ObjectKind::Form,
                                 kFereastra);
    }
}

void frmModifFormular::setHooks() {
    datPrimaryRS->setErrorHandler([](const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("dgrModif_BeforeUpdate"),
                                 platform::ObjectKind::Form, kFereastra);
    });
    controls::WriteThroughModel::Hooks hooks;
    // Called with the value about to go into a column. A refused value gets its message and false;
    // an accepted one is set here, in the form correctedValue gives it, before true is returned.
    hooks.beforeColumnUpdate = [this](int row, int column, const platform::Variant& value) {
        // The decision needs the row's own type as well as the value, since a total row refuses a
        // correction even when the value is a valid number.
        const CorrectedValue corectat =
            correctedValue(datPrimaryRS->fieldValue(row, kTipRand), value);
        switch (corectat.refusal) {
            case CorrectedValue::TotalRow:
                controls::AfiseazaMesaj(kNumaiDetaliu);
                return false;
            case CorrectedValue::NotNumeric:
                platform::Dialogs::instance().standardMessage(
                    kValoareNenumerica, platform::kMsgExclamation, platform::kTitluValidare);
                return false;
            case CorrectedValue::None:
                break;
        }
        // `column` is the index into coloane(): 2 sets SOLDIN, 3 sets SOLDSF.
        datPrimaryRS->setFieldValue(
            row, datPrimaryRS->columns()[static_cast<std::size_t>(column)].field, corectat.value);
        return true;
    };
    datPrimaryRS->setHooks(std::move(hooks));
}

// QDialog brings accept, reject and the title bar's close button here, so one commit covers them
// all. It has to come before QDialog::done, which ends the modal run and lets the totals be
// computed from the stored rows.
void frmModifFormular::done(int result) {
    dgrModif->commitRow();
    QDialog::done(result);
}

void modificaFormular(int code, QWidget* parent) {
    {
        // The inner block destroys the dialog, and its connection with it, before the
        // recalculation opens another.
        frmModifFormular modificare(code, parent);
        platform::execModal(modificare);
    }
    try {
        platform::db::Connection db(platform::db::pathFromConnectionString(data::StrConexiune));
        // Runs however the dialog was closed and whether or not a row was changed.
        RecalculFormular(db, code, data::NumeUtilizator);
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(platform::designerErrorReport(e, QStringLiteral("RecalculFormular"),
                                                              platform::ObjectKind::Module,
                                                              QStringLiteral("Module1")));
    }
}

}  // namespace statements::ui
