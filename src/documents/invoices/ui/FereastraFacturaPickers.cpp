#include <QAbstractItemView>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/CellPicker.h"
#include "controls/ui/EnterKey.h"
#include "data/DatabaseAccess.h"
#include "data/ListFilling.h"
#include "data/ParametriSocietate.h"
#include "documents/invoices/PickerRules.h"
#include "documents/invoices/ui/FereastraFactura.h"
#include "masterdata/ui/DeschideTerti.h"

namespace invoices {

namespace {

constexpr Picker kPickere[] = {Picker::Jurnal, Picker::Cont, Picker::Partener, Picker::CentruCost};

Camp campul(Picker p) {
    switch (p) {
        case Picker::Jurnal:
            return Camp::JURNAL;
        case Picker::Cont:
            return Camp::CONT;
        case Picker::Partener:
            return Camp::TERT;
        case Picker::CentruCost:
            break;
    }
    return Camp::CODBUG;
}

// Keys that move a closed list's choice, which here only open the list.
bool movesChoice(const QKeyEvent* key) {
    return key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_PageUp ||
           key->key() == Qt::Key_PageDown;
}

}  // namespace

// Fills the data-bound pickers. At the load each shows the text of the code in its box, or
// nothing; on a refresh each keeps the text it shows.
void FereastraFactura::incarcaPickere(bool pastreazaText) {
    for (Picker p : kPickere) {
        controls::CellPicker* list = picker(p);
        const QString aratat = list->currentText();
        const SursaPicker sursa = sursaPicker(v.tip, p, data::ClasaVenituri);
        if (const data::RecordsetPtr rows =
                data::LoadDataCombo(sursa.sql, sursa.campLista, sursa.coloanaLegata, sursa.params))
            list->fill(*rows, sursa.campLista, sursa.coloanaLegata);
        list->setCurrentIndex(-1);
        if (pastreazaText) {
            list->setEditText(aratat);
            continue;
        }
        const QString cod = caseta(campul(p))->text();
        if (cod.isEmpty()) continue;
        const Restaurare restaurare = interogareRestaurare(p, cod);
        list->setEditText(data::GetTextDataCombo(restaurare.sql, restaurare.params));
    }
}

// A pick writes the chosen entry's code into the box beside the picker; an account code shorter
// than three characters is refused and the box keeps its code. False when nothing was written.
bool FereastraFactura::alege(Picker p) {
    controls::CellPicker* list = picker(p);
    const int item = list->currentIndex();
    if (item < 0) return false;
    const QString cod = list->itemData(item).toString();
    if (p == Picker::Cont && !controls::accepted(refuzCont(cod))) return false;
    caseta(campul(p))->setText(cod);
    return true;
}

// Enter picks the entry whose text the picker shows and moves on (the cost centre is picked only
// by a click in its list); other text is no pick. The keys and the wheel that would move a closed
// list's choice open the list instead.
bool FereastraFactura::pickerKey(controls::CellPicker* p, QEvent* event) {
    if (p->view()->isVisible()) return false;
    if (event->type() == QEvent::Wheel) return true;
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (movesChoice(key)) {
        p->showPopup();
        return true;
    }
    if (!controls::isEnterKey(key)) return false;
    if (p != cboCentruCost && p->matchesItem()) {
        p->setCurrentIndex(p->matchingItem());
        if (alege(p == cboJurnal ? Picker::Jurnal : p == cboCont ? Picker::Cont : Picker::Partener))
            focusNextChild();
    }
    return true;
}

bool FereastraFactura::eventFilter(QObject* watched, QEvent* event) {
    for (Picker p : kPickere) {
        controls::CellPicker* list = picker(p);
        if (watched == list || watched == list->lineEdit()) return pickerKey(list, event);
    }
    for (int c = 0; c < kNumarCampuri; ++c)
        if (watched == caseta(static_cast<Camp>(c))) return casetaKey(static_cast<Camp>(c), event);
    if ((watched == dtpDataInr || watched == DTPicker1) && event->type() == QEvent::KeyPress &&
        controls::isEnterKey(static_cast<QKeyEvent*>(event))) {  // Enter leaves a date as Tab does
        focusNextChild();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// The partners window, on the partner picked or, with none, ready for a new partner.
void FereastraFactura::cmdTert_Click() {
    masterdata::DeschideTerti(*this, cboPartener->boundText());
}

}  // namespace invoices
