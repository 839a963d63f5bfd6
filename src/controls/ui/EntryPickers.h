#pragma once

#include <QObject>
#include <array>
#include <functional>

namespace controls {

class CellPicker;
class GridView;

// The keys and clicks of an entry window's cell pickers: the account picker, the partner picker
// and the cost-centre and treasury-code pickers. Enter or a click on an item chooses it (the
// partner's Enter told apart from its click), Enter on a text that is no item's is handed to the
// account or partner choice to refuse, Escape closes a picker whose list is closed, a double
// click on the partner picker with nothing chosen asks for a new partner, and a cost centre or
// treasury code is chosen by a click on an item of the open list or Enter on an item's text.
class EntryPickers : public QObject {
    Q_OBJECT

public:
    struct Actions {
        std::function<void()> chooseAccount;
        std::function<void(bool click)> choosePartner;
        std::function<void(int index)> chooseCode;  // 0 the cost centre, 1 the treasury code
        std::function<void()> newPartner;
        std::function<void(QWidget* picker)> close;
    };

    EntryPickers(QObject* parent, CellPicker* account, CellPicker* partner,
                 std::array<CellPicker*, 2> codes, Actions actions);

    // Shows the picker over the grid's current cell, at least `minWidth` wide; its watch goes
    // before the list's own, so that it sees Enter and clicks first.
    void showOver(GridView& grid, CellPicker* picker, int minWidth);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The widgets watched, kept from the start: a picker going with its window still sends
    // events while it is no longer whole.
    struct Watched {
        CellPicker* picker;
        QObject* edit;
        QObject* list;  // the open list's view, or its viewport for a code
    };
    Watched account_;
    Watched partner_;
    std::array<Watched, 2> codes_;
    Actions actions_;
    bool enterInPartner_ = false;  // Enter, not a click, chose in the partner picker's list
};

}  // namespace controls
