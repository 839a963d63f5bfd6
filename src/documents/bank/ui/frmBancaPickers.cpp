#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/CellPicker.h"
#include "controls/ui/GridView.h"
#include "data/ListFilling.h"
#include "documents/bank/Pickers.h"
#include "documents/bank/ui/frmBanca.h"
#include "masterdata/ui/DeschideTerti.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace bank {

namespace {

void umple(controls::CellPicker& picker, const QString& sql, const QString& listField,
           const QString& boundColumn) {
    if (const data::RecordsetPtr rows = data::LoadDataCombo(sql, listField, boundColumn))
        picker.fill(*rows, listField, boundColumn);
}

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

void frmBanca::incarcaListe() {
    umpleTerti();
    umple(*lstCont, listaConturi(), QStringLiteral("CONT_TITLU"), QStringLiteral("CONT_TITLU"));
    for (int i = 0; i < 2; ++i)
        umple(*cboCentruCost[i], listaCentreCost(i == 1), QStringLiteral("TITLU"),
              QStringLiteral("COD"));
}

void frmBanca::umpleTerti() {
    umple(*lstTerti, interogareTerti_, QStringLiteral("NUME"), QStringLiteral("COD"));
}

// Shown over the current cell, at least `minWidth` wide; the window's watch over the open list
// goes before the list's own, so that it sees Enter and clicks first.
void frmBanca::aratLista(controls::CellPicker* picker, int minWidth) {
    QRect cell = TDBGrid1->currentCellRect();
    cell.setWidth(std::max(cell.width(), minWidth));
    cell.setHeight(std::max(cell.height(), picker->sizeHint().height()));
    picker->showOver(cell);
    if (picker == lstTerti) lstTerti->view()->installEventFilter(this);
    for (controls::CellPicker* centre : cboCentruCost)
        if (picker == centre) centre->view()->viewport()->installEventFilter(this);
}

void frmBanca::inchideLista(QWidget* list) {
    list->hide();
    TDBGrid1->table()->setFocus();
}

// Keys and clicks of the pickers: Enter accepts (the partner's without its explanation),
// Escape closes a picker whose list is closed; the partner picker opens a new partner on a
// double click while nothing is chosen; a cost centre or treasury code is chosen by a click on
// an item of the open list.
bool frmBanca::pickerEvent(QWidget* watched, QEvent* event) {
    for (int i = 0; i < 2; ++i) {
        if (watched != cboCentruCost[i]->view()->viewport()) continue;
        if (event->type() != QEvent::MouseButtonRelease) return false;
        QAbstractItemView* view = cboCentruCost[i]->view();
        const QModelIndex item =
            view->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (!item.isValid()) return true;
        cboCentruCost[i]->setCurrentIndex(item.row());
        cboCentruCost[i]->hidePopup();
        cboCentruCost_Accept(i);
        return true;
    }
    // The open list takes Enter as its shortcut.
    if (watched == lstTerti->view() &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        isEnter(static_cast<QKeyEvent*>(event))) {
        enterInTerti_ = true;
        return false;
    }
    if (watched == lstTerti->lineEdit() && event->type() == QEvent::MouseButtonDblClick) {
        if (lstTerti->boundText().isEmpty()) masterdata::DeschideTerti(*this, QString());
        return true;
    }
    controls::CellPicker* picker = nullptr;
    for (controls::CellPicker* p : {lstCont, lstTerti, cboCentruCost[0], cboCentruCost[1]})
        if (watched == p->lineEdit()) picker = p;
    if (!picker || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        inchideLista(picker);
        return true;
    }
    if (!isEnter(key)) return false;
    for (int i = 0; i < 2; ++i) {
        if (picker != cboCentruCost[i]) continue;
        if (picker->matchesItem()) cboCentruCost_Accept(i);
        return true;
    }
    // The text of an item is chosen by the list itself (activated); any other is refused here.
    if (picker == lstTerti) enterInTerti_ = true;
    if (picker->matchesItem()) return false;
    if (picker == lstCont)
        lstCont_Accept();
    else
        lstTerti_Accept(false);
    enterInTerti_ = false;
    return true;
}

void frmBanca::lstCont_Accept() {
    const data::AlegereCont ales =
        alegeCont(lstCont->matchesItem(), lstCont->displayedText(), lstCont->boundText());
    if (ales.casetaSistem) {
        platform::Dialogs::instance().standardMessage(ales.refuz, platform::kMsgCritical);
        return;
    }
    if (controls::accepted(ales.refuz)) AdaugaCont(ales);
}

// The account goes into the current line with the next line number, and the line is written.
void frmBanca::AdaugaCont(const data::AlegereCont& ales) {
    try {
        const int row = liniaCurenta();
        if (row < 0) return;
        const ContPeLinie linie =
            bank::AdaugaCont(ales, camp(row, QStringLiteral("NUMETERT")), nrLinie_, radacini_);
        datPrimaryRS->setFieldValue(row, QStringLiteral("CONT"), linie.cont);
        if (linie.expl) datPrimaryRS->setFieldValue(row, QStringLiteral("EXPL"), *linie.expl);
        datPrimaryRS->setFieldValue(row, QStringLiteral("NRLINIE"), linie.nrLinie);
        ContCuTert = linie.contCuTert;
        datPrimaryRS->commitRow();
        inchideLista(lstCont);
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(
            platform::errorText(e), platform::kMsgCritical, QStringLiteral("AdaugaCont"));
    }
}

void frmBanca::lstTerti_Accept(bool click) {
    const RefuzTert refuz = refuzTert(lstTerti->matchesItem(), lstTerti->displayedText(), click);
    if (refuz.casetaSistem) {
        platform::Dialogs::instance().standardMessage(refuz.refuz, platform::kMsgCritical);
        return;
    }
    if (!controls::accepted(refuz.refuz)) return;
    AdaugaTert();
    if (!click) return;
    const int row = TDBGrid1->currentRow();
    if (row < 0) return;
    if (const std::optional<QString> expl =
            data::explicatieDinTert(camp(row, QStringLiteral("NUMETERT"))))
        datPrimaryRS->setFieldValue(row, QStringLiteral("EXPL"), *expl);
}

void frmBanca::AdaugaTert() {
    try {
        const int row = liniaCurenta();
        if (row < 0) return;
        if (const std::optional<data::TertPeLinie> tert =
                bank::AdaugaTert(camp(row, QStringLiteral("CONT")), lstTerti->boundText(),
                                 lstTerti->displayedText(), radacini_)) {
            datPrimaryRS->setFieldValue(row, QStringLiteral("TERT"), tert->cod);
            datPrimaryRS->setFieldValue(row, QStringLiteral("NUMETERT"), tert->nume);
        }
        datPrimaryRS->commitRow();
        inchideLista(lstTerti);
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(
            platform::errorText(e), platform::kMsgCritical, QStringLiteral("AdaugaTert"));
    }
}

// Cost centre (0) or treasury code (1) of the current line.
void frmBanca::cboCentruCost_Accept(int index) {
    const int row = liniaCurenta();
    if (row < 0) return;
    datPrimaryRS->setFieldValue(row,
                                index == 0 ? QStringLiteral("CODBUG") : QStringLiteral("CODTREZO"),
                                cboCentruCost[index]->boundText());
    inchideLista(cboCentruCost[index]);
}

}  // namespace bank
