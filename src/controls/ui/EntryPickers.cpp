/*
 * Turns keys and clicks in four cell pickers into calls to the window's actions. Choices from the
 * account and partner lists arrive through the combo box's activated signal, while the event
 * filter handles the two code pickers, Escape, the double click and typed text that matches no
 * item. A flag carries one fact from the filter to the partner's activated handler: whether Enter
 * made the choice.
 */
#include "controls/ui/EntryPickers.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "controls/ui/CellPicker.h"
#include "controls/ui/EnterKey.h"
#include "controls/ui/GridView.h"

namespace controls {

// The codes are watched at the viewport of their list because mouse events are delivered there;
// the partner's list is watched at the view itself, which receives the keys.
EntryPickers::EntryPickers(QObject* parent, CellPicker* account, CellPicker* partner,
                           std::array<CellPicker*, 2> codes, Actions actions)
    : QObject(parent),
      account_{account, account->lineEdit(), account->view()},
      partner_{partner, partner->lineEdit(), partner->view()},
      codes_{Watched{codes[0], codes[0]->lineEdit(), codes[0]->view()->viewport()},
             Watched{codes[1], codes[1]->lineEdit(), codes[1]->view()->viewport()}},
      actions_(std::move(actions)) {
    connect(account, &QComboBox::activated, this, [this] { actions_.chooseAccount(); });
    // Enter sets the flag before the list emits activated, so here it means "not a click". It is
    // cleared at once, or the next click would pass for Enter.
    connect(partner, &QComboBox::activated, this, [this] {
        actions_.choosePartner(!enterInPartner_);
        enterInPartner_ = false;
    });
    // Keys reach a picker's text box first.
    for (const Watched& w : {account_, partner_, codes_[0], codes_[1]})
        w.edit->installEventFilter(this);
}

// The cell's rectangle is only ever enlarged: a cell 60 wide with minWidth 200 gives a picker 200
// wide, one 250 wide keeps its 250.
void EntryPickers::showOver(GridView& grid, CellPicker* picker, int minWidth) {
    QRect cell = grid.currentCellRect();
    cell.setWidth(std::max(cell.width(), minWidth));
    cell.setHeight(std::max(cell.height(), picker->sizeHint().height()));
    picker->showOver(cell);
    // Qt runs the filter installed last first, and installing one again moves it to the front, so
    // repeating this at each showing adds no second call.
    if (picker == partner_.picker) partner_.list->installEventFilter(this);
    for (const Watched& code : codes_)
        if (picker == code.picker) code.list->installEventFilter(this);
}

// Returning true stops the event here; returning false lets the widget and its list handle it as
// usual.
bool EntryPickers::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < 2; ++i) {
        if (watched != codes_[i].list) continue;
        if (event->type() != QEvent::MouseButtonRelease) return false;
        CellPicker* code = codes_[i].picker;
        QAbstractItemView* view = code->view();
        const QModelIndex item =
            view->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // A release below the last item chooses nothing, and the list does not see it either.
        if (!item.isValid()) return true;
        code->setCurrentIndex(item.row());
        // The list is closed before the action runs, so the action finds the item current and the
        // popup gone.
        code->hidePopup();
        actions_.chooseCode(i);
        return true;
    }
    // The open list takes Enter as its shortcut.
    if (watched == partner_.list &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        isEnterKey(static_cast<QKeyEvent*>(event))) {
        // Only noted, not consumed: the list must still get the key to choose its item and emit
        // activated.
        enterInPartner_ = true;
        return false;
    }
    if (watched == partner_.edit && event->type() == QEvent::MouseButtonDblClick) {
        if (partner_.picker->boundText().isEmpty()) actions_.newPartner();
        return true;
    }
    if (event->type() != QEvent::KeyPress) return false;
    CellPicker* picker = nullptr;
    for (const Watched& w : {account_, partner_, codes_[0], codes_[1]})
        if (watched == w.edit) picker = w.picker;
    if (!picker) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        actions_.close(picker);
        return true;
    }
    if (!isEnterKey(key)) return false;
    for (int i = 0; i < 2; ++i) {
        if (picker != codes_[i].picker) continue;
        // Enter on a text that is no code's item is swallowed without an action, leaving the
        // picker as it is.
        if (picker->matchesItem()) actions_.chooseCode(i);
        return true;
    }
    // The text of an item is chosen by the list itself (activated); any other is refused here.
    if (picker == partner_.picker) enterInPartner_ = true;
    if (picker->matchesItem()) return picker->chooseMatchingItem();
    if (picker == account_.picker)
        actions_.chooseAccount();
    else
        actions_.choosePartner(false);
    // This path called the choice directly, without activated, so the flag is cleared here.
    enterInPartner_ = false;
    return true;
}

}  // namespace controls
