#include <QAbstractItemView>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/CellPicker.h"
#include "controls/ui/ChoiceCombo.h"
#include "controls/ui/CodeBox.h"
#include "controls/ui/ComboFill.h"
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

// Keys that move a closed list's choice, which here only open the list; in a list that cannot be
// typed into, Home, End and typed characters (which look an entry up) too.
bool movesChoice(const QKeyEvent* key, bool fixedList) {
    switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        case Qt::Key_Home:
        case Qt::Key_End:
            return fixedList;
        default:
            break;
    }
    return fixedList && !key->text().isEmpty() && key->text().front().isPrint() &&
           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// The keys that would move a closed list's choice open it instead; the wheel does nothing there.
// True when the event is taken.
bool opensInsteadOfMoving(QComboBox* list, QEvent* event) {
    const bool wheel = event->type() == QEvent::Wheel;
    if (!wheel && (event->type() != QEvent::KeyPress ||
                   !movesChoice(static_cast<QKeyEvent*>(event), !list->isEditable())))
        return false;
    if (list->view()->isVisible()) return false;
    if (!wheel) list->showPopup();
    return true;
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
            controls::setListText(*list, aratat);
            continue;
        }
        const QString cod = caseta(campul(p))->text();
        if (cod.isEmpty()) continue;
        const Restaurare restaurare = interogareRestaurare(p, cod);
        controls::setListText(*list, data::GetTextDataCombo(restaurare.sql, restaurare.params));
    }
}

// A pick writes the chosen entry's code into the box beside the picker; an account code shorter
// than three characters is refused and the box keeps its code. False when nothing was written.
bool FereastraFactura::alege(Picker p) {
    controls::CellPicker* list = picker(p);
    const int item = list->currentIndex();
    if (item < 0) return false;
    const QString cod = list->itemData(item).toString();
    if (p == Picker::Cont && !controls::accepted(refuzCont(cod))) {
        codCont_->follow();  // the picker goes back to the box's account
        return false;
    }
    caseta(campul(p))->setText(cod);
    list->lineEdit()->setCursorPosition(0);  // a long entry shows its start, the code
    return true;
}

// Enter picks the entry whose text the picker shows and moves on (the cost centre is picked only
// by a click in its list); other text is no pick. The keys and the wheel that would move a closed
// list's choice open the list instead.
bool FereastraFactura::pickerKey(controls::CellPicker* p, QEvent* event) {
    if (p->view()->isVisible()) return false;
    if (opensInsteadOfMoving(p, event)) return true;
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!controls::isEnterKey(key)) return false;
    if (p != cboCentruCost && p->matchesItem()) {
        p->setCurrentIndex(p->matchingItem());
        if (alege(p == cboJurnal ? Picker::Jurnal : p == cboCont ? Picker::Cont : Picker::Partener))
            focusNextChild();
    }
    return true;
}

bool FereastraFactura::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cboTVA) return opensInsteadOfMoving(cboTVA, event);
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
