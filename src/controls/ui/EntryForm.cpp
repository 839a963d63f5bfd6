#include "controls/ui/EntryForm.h"

#include <QTableView>

#include "controls/AfiseazaMesaj.h"
#include "controls/WriteThroughModel.h"
#include "controls/ui/CellList.h"
#include "controls/ui/CellPicker.h"
#include "controls/ui/EntryWindow.h"
#include "controls/ui/GridView.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "controls/ui/WindowLook.h"
#include "platform/Error.h"

namespace controls {

EntryForm::EntryForm(const QString& name, const QString& title, const QString& dbPath,
                     const QString& user, const QString& interogareTerti)
    : db_(dbPath), utilizator_(user), interogareTerti_(interogareTerti) {
    setObjectName(name);
    setWindowTitle(title);
    openMaximised(this);
}

EntryForm::~EntryForm() { releaseEntryGrid(*datPrimaryRS); }

bool EntryForm::load() {
    try {
        Form_Load();
    } catch (const platform::Error& e) {
        loadFailed(e);
        return false;
    }
    return true;
}

void EntryForm::loadFailed(const platform::Error& error) {
    reportError(error, QStringLiteral("Form_Load"));
}

void EntryForm::buildControls(QSize minimum, int refChars) {
    setWhiteBackground(*this);
    setMinimumSize(minimum);

    fraTop = named(buildHeader(), QStringLiteral("fraTop"));
    TDBGrid1 = named(new GridView, QStringLiteral("TDBGrid1"));
    datPrimaryRS = new WriteThroughModel(this);
    picBottom = named(buildBottomBar(), QStringLiteral("picBottom"));
    stackEntryWindow(*this, fraTop, TDBGrid1, picBottom);

    lstCont = named(new CellPicker(TDBGrid1), QStringLiteral("lstCont"));
    lstTerti = named(new CellPicker(TDBGrid1), QStringLiteral("lstTerti"));
    buildPickers();
    lstRefSuma = named(new CellList(TDBGrid1), QStringLiteral("lstRefSuma"));
    lstRefSuma->resize(fontMetrics().averageCharWidth() * refChars, fontMetrics().height() * 9);
    ordineTab();
}

void EntryForm::reload() {
    ascundeToateListele();
    reloadEntry(
        *TDBGrid1, *datPrimaryRS, [this] { citesteDocumentul(); },
        [this](const platform::Error& e) { reportError(e, QStringLiteral("Form_Load")); });
}

void EntryForm::reportError(const platform::Error& error, const QString& procedure) {
    AfiseazaEroare(error, procedure, platform::ObjectKind::Form, objectName());
}

bool EntryForm::event(QEvent* event) {
    onReactivation(this, event, [this] { Form_Activate(); });
    return QWidget::event(event);
}

platform::Variant EntryForm::camp(int row, const QString& field) const {
    return datPrimaryRS->fieldValue(row, field);
}

int EntryForm::liniaCurenta() { return currentEntryLine(*TDBGrid1, *datPrimaryRS); }

void EntryForm::inchideLista(QWidget* list) {
    list->hide();
    TDBGrid1->table()->setFocus();
}

}  // namespace controls
