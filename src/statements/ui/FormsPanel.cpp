#include "statements/ui/FormsPanel.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/ColumnWidthFile.h"
#include "controls/WriteThroughModel.h"
#include "controls/ui/GridView.h"
#include "controls/ui/Named.h"
#include "platform/MessageCodes.h"
#include "statements/DesignerForms.h"
#include "statements/ui/DesignerPanels.h"
#include "statements/ui/DesignerTree.h"

namespace statements::ui {

namespace {

using controls::button;
using controls::named;

constexpr int kNameLength = 100;

}  // namespace

FormsPanel::FormsPanel(QTreeWidget* tree, QWidget* parent)
    : QWidget(parent),
      grdFormulare(named(new controls::GridView, QStringLiteral("grdFormulare"))),
      frmFormularInsert(named(new QGroupBox, QStringLiteral("frmFormularInsert"))),
      txtCod(named(new QLineEdit, QStringLiteral("txtCod"))),
      txtFormular(named(new QLineEdit, QStringLiteral("txtFormular"))),
      cmdAdauga(button(QStringLiteral("cmdAdauga"), QStringLiteral("A&daugare"))),
      cmdStergeFormular(button(QStringLiteral("cmdStergeFormular"), QStringLiteral("Stergere"))),
      tree_(tree),
      rstFormulare(new controls::WriteThroughModel(this)) {
    setObjectName(QStringLiteral("pctFormulare"));
    txtFormular->setMaxLength(kNameLength);

    auto* insert = new QFormLayout(frmFormularInsert);
    insert->addRow(QStringLiteral("COD"), txtCod);
    insert->addRow(QStringLiteral("Formular"), txtFormular);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdAdauga);
    buttons->addWidget(cmdStergeFormular);
    insert->addRow(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grdFormulare, 1);
    layout->addWidget(frmFormularInsert);

    rstFormulare->setColumns({{QStringLiteral("CODE"), QStringLiteral("COD")},
                              {QStringLiteral("FORM"), QStringLiteral("Nume Formular")}});
    controls::WriteThroughModel::Hooks hooks;
    hooks.afterUpdate = [this](int row) { renameNode(row); };
    rstFormulare->setHooks(hooks);
    rstFormulare->setOptimisticLocking(true);
    try {
        db_ = designerConnection();
        rstFormulare->setRecordset(formsList(db_));
    } catch (const platform::Error& e) {
        reportDesignerError(e, QStringLiteral("Form_Load"));
    }
    grdFormulare->setModel(rstFormulare);
    grdFormulare->setColumnLocked(0);
    grdFormulare->setDefaultColumnWidths(
        {1500 / controls::kTwipsPerPixel, 4000 / controls::kTwipsPerPixel});

    connect(cmdAdauga, &QPushButton::clicked, this, &FormsPanel::cmdAdauga_Click);
    connect(cmdStergeFormular, &QPushButton::clicked, this, &FormsPanel::cmdStergeFormular_Click);
}

// The written name shown by the form's node; a form without a node keeps none.
void FormsPanel::renameNode(int row) {
    const int code = rstFormulare->fieldValue(row, QStringLiteral("CODE")).toInt();
    if (QTreeWidgetItem* node = findNode(tree_, formKey(code)))
        node->setText(0, rstFormulare->fieldValue(row, QStringLiteral("FORM")).textOrEmpty());
}

// A refused insert keeps both boxes.
void FormsPanel::cmdAdauga_Click() {
    const QString missing = missingFormFields(txtCod->text(), txtFormular->text());
    if (!missing.isEmpty()) {
        txtCod->setFocus();
        controls::AfiseazaMesaj(missing);
        return;
    }
    try {
        const int code = addForm(db_, txtCod->text(), txtFormular->text());
        addFormNode(tree_, code, txtFormular->text());
        rstFormulare->requery();
    } catch (const platform::Error& e) {
        reportDesignerError(e, QStringLiteral("cmdAdauga_Click"));
        return;
    }
    txtCod->clear();
    txtFormular->clear();
}

void FormsPanel::cmdStergeFormular_Click() {
    const int row = grdFormulare->currentRow();
    const platform::Variant code =
        row < 0 ? platform::Variant::null() : rstFormulare->fieldValue(row, QStringLiteral("CODE"));
    if (code.isNull()) {
        controls::AfiseazaMesaj(QStringLiteral("Va rog selectati un formular"),
                                platform::kMsgOkOnly | platform::kMsgInformation);
        return;
    }
    if (controls::AfiseazaMesaj(QStringLiteral("Sigur doriti sa stergeti formularul?"),
                                platform::kMsgYesNo | platform::kMsgDefaultButton2) !=
        platform::kAnswerYes)
        return;
    try {
        deleteForm(db_, code.toInt());
        removeNode(tree_, formKey(code.toInt()));
        rstFormulare->requery();
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("cmdStergeFormular_Click"),
                                 platform::ObjectKind::Form, kDesignerForm);
    }
}

}  // namespace statements::ui
