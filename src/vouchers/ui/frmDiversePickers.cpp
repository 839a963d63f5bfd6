/*
 * Runs the three pickers that open over a grid cell, for accounts, partners and cost centres. A
 * deschide method prepares a picker and shows it over the current cell; pickerKey then turns keys
 * and clicks into a choice, and the accept methods check it and put it into the current line. The
 * partner query is kept between openings, so a reload fills the list for the same group of
 * partners. enterInTerti_ marks a partner choice made with Enter.
 */
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/CellPicker.h"
#include "controls/ui/EnterKey.h"
#include "controls/ui/GridView.h"
#include "data/ListFilling.h"
#include "masterdata/ui/DeschideTerti.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "vouchers/PartnerAccounts.h"
#include "vouchers/PartnerQuery.h"
#include "vouchers/ui/frmDiverse.h"

namespace vouchers {

namespace {

// The joined text looks like "401-Furnizori". Without ifnull, an account with no title would give
// a null text, since joining with NULL yields NULL. Accounts whose NeUtilizabil is null count as
// usable.
const QString kConturi = QStringLiteral(
    "SELECT CONT, CONT || '-' || ifnull(TITLU, '') AS CONT_TITLU FROM vu_PC "
    "WHERE COALESCE(NeUtilizabil, 0) = 0 ORDER BY CONT");

// Least widths in pixels, used where the grid column is narrower than the list needs.
constexpr int kLatimeCont = 420;
constexpr int kLatimeTerti = 320;
constexpr int kLatimeCentre = 220;

void umple(controls::CellPicker& picker, const QString& sql, const QString& listField,
           const QString& boundColumn) {
    // When the load gives no recordset, fill is not called and the picker is left as it was.
    if (const data::RecordsetPtr rows = data::LoadDataCombo(sql, listField, boundColumn))
        picker.fill(*rows, listField, boundColumn);
}

}  // namespace

// Partners and cost centres show a name and are bound to a code. Accounts are bound to the same
// joined text they show, so code reading boundText of lstCont gets number and title together.
void frmDiverse::incarcaListe() {
    umple(*lstTerti, interogareTerti_, QStringLiteral("NUME"), QStringLiteral("COD"));
    umple(*lstCont, kConturi, QStringLiteral("CONT_TITLU"), QStringLiteral("CONT_TITLU"));
    umple(*cboCentruCost, data::listaCentreCost(), QStringLiteral("TITLU"), QStringLiteral("COD"));
}

// Over the current cell: its left and top edges, at least `minWidth` wide.
QRect frmDiverse::dreptunghiCelula(int minWidth) const {
    // A 90 pixel column opens the account picker at 420, while a 500 pixel column keeps its 500.
    // The height never falls below what lstCont asks for, whichever picker is shown.
    QRect cell = TDBGrid1->currentCellRect();
    cell.setWidth(std::max(cell.width(), minWidth));
    cell.setHeight(std::max(cell.height(), lstCont->sizeHint().height()));
    return cell;
}

// Shown over the current cell; the window's watch over the open list goes before the list's
// own, so that it sees Enter and clicks first.
void frmDiverse::aratLista(controls::CellPicker* picker, int minWidth) {
    picker->showOver(dreptunghiCelula(minWidth));
    // Qt calls the filter installed last first, and installing the same one again moves it to the
    // front without doubling it. That is why this is repeated at each opening, after showOver. The
    // partner list is watched for keys on its view, the cost centres for the mouse on the
    // viewport, which receives the clicks.
    if (picker == lstTerti) lstTerti->view()->installEventFilter(this);
    if (picker == cboCentruCost) cboCentruCost->view()->viewport()->installEventFilter(this);
}

void frmDiverse::deschideCont(int row) {
    // A line that has an account opens with it already typed, in the joined form the list uses. A
    // line without one leaves the picker's text alone.
    if (areCont(row))
        lstCont->setEditText(camp(row, QStringLiteral("CONT")).textOrEmpty() + QLatin1Char('-') +
                             camp(row, QStringLiteral("EXPL")).textOrEmpty());
    aratLista(lstCont, kLatimeCont);
    ascundeListe(false, true, true, true);
}

void frmDiverse::deschideTerti(int row) {
    if (!areCont(row)) {
        controls::accepted(QStringLiteral("Va rugam selectati contul !"));
        return;
    }
    // The old text is cleared before the account is checked, so it goes even when the account
    // takes no partner and the picker stays closed.
    lstTerti->clearEditText();
    const QString cont = camp(row, QStringLiteral("CONT")).textOrEmpty();
    if (!ContDeschideTerti(cont, radacini_)) return;
    // Accounts that belong to a partner group replace the stored query and refill the list. With
    // no group found, the previous query and list stay in use.
    if (const std::optional<GrupTerti> grup = alegeGrupTerti(cont, radacini_)) {
        interogareTerti_ = interogareTerti(*grup);
        umple(*lstTerti, interogareTerti_, QStringLiteral("NUME"), QStringLiteral("COD"));
    }
    aratLista(lstTerti, kLatimeTerti);
    ascundeListe(true, false, true, true);
}

void frmDiverse::deschideCentre(int row) {
    // A line without an account opens no picker, but the last ascundeListe still runs.
    if (areCont(row)) {
        ascundeListe(true, true, false, false);
        aratLista(cboCentruCost, kLatimeCentre);
    }
    ascundeListe(true, false, false, true);
}

// Keys and clicks of the pickers: Enter accepts (the partner's without its explanation),
// Escape closes a picker whose list is closed; the partner picker opens a new partner on a
// double click while nothing is chosen; the cost centre is chosen by a double click on an item.
bool frmDiverse::pickerKey(QWidget* watched, QEvent* event) {
    // A true result means the event is used up here; false lets the widget handle it as usual.
    if (watched == cboCentruCost->view()->viewport()) {
        QAbstractItemView* view = cboCentruCost->view();
        // A combo box would normally choose the item and close its list on release. Swallowing the
        // release keeps the list open, so that a double click can follow.
        if (event->type() == QEvent::MouseButtonRelease) {
            const QModelIndex item =
                view->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            if (item.isValid()) view->setCurrentIndex(item);
            return true;  // a single click only points at an item
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            const QModelIndex item =
                view->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            if (!item.isValid()) return true;
            // The row must be set before the accept, which reads the code from boundText.
            cboCentruCost->setCurrentIndex(item.row());
            cboCentruCost->hidePopup();
            cboCentruCost_Accept();
            return true;
        }
        return false;
    }
    // The open list takes Enter as its shortcut.
    if (watched == lstTerti->view() &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        controls::isEnterKey(static_cast<QKeyEvent*>(event))) {
        // Only the flag is set here. Returning false lets the open list go on and make the choice
        // itself.
        enterInTerti_ = true;
        return false;
    }
    if (watched == lstTerti->lineEdit() && event->type() == QEvent::MouseButtonDblClick) {
        if (lstTerti->boundText().isEmpty()) masterdata::DeschideTerti(*this, QString());
        return true;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // For a text box the parent is its picker, and the cast further down relies on this.
    QWidget* picker = watched->parentWidget();
    if (key->key() == Qt::Key_Escape) {
        inchideLista(picker);
        return true;
    }
    if (!controls::isEnterKey(key)) return false;
    if (picker == cboCentruCost) {
        // Text that matches no cost centre is ignored: Enter is used up and nothing is written.
        if (cboCentruCost->matchesItem()) cboCentruCost_Accept();
        return true;
    }
    // The text of an item is chosen by the list itself (activated); any other is refused here.
    if (picker == lstTerti) enterInTerti_ = true;
    // This return leaves enterInTerti_ set; within this method only the path below clears it.
    if (auto* list = static_cast<controls::CellPicker*>(picker); list->matchesItem())
        return list->chooseMatchingItem();
    if (picker == lstCont)
        lstCont_Accept();
    else
        lstTerti_Accept(false);
    enterInTerti_ = false;
    return true;
}

void frmDiverse::lstCont_Accept() {
    const AlegereCont ales =
        alegeCont(lstCont->matchesItem(), lstCont->displayedText(), lstCont->boundText());
    // A refusal marked casetaSistem goes to the platform's message box and ends here. Otherwise
    // controls::accepted decides whether the account is written.
    if (ales.casetaSistem) {
        platform::Dialogs::instance().standardMessage(ales.refuz, platform::kMsgCritical);
        return;
    }
    if (controls::accepted(ales.refuz)) AdaugaCont(ales);
}

// The account goes into the current line with the next line and group numbers, and the line is
// written.
void frmDiverse::AdaugaCont(const AlegereCont& ales) {
    try {
        const int row = liniaCurenta();
        if (row < 0) return;
        // The namespace is spelled out because the member of the same name would hide the free
        // function. That function works out the values, and this method puts them into the row
        // before scrieLinia writes it.
        const ContPeLinie linie =
            vouchers::AdaugaCont(ales, camp(row, QStringLiteral("EXPL")), contoare_, radacini_);
        puneCont(row, linie.cont, linie.expl, linie.nrLinie);
        datPrimaryRS->setFieldValue(row, QStringLiteral("LINREF"), linie.linRef);
        ContCuTert = linie.contCuTert;
        scrieLinia(lstCont);
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(platform::errorText(e), platform::kMsgCritical,
                                QStringLiteral("AdaugaCont"));
    }
}

void frmDiverse::lstTerti_Accept(bool click) {
    if (!controls::accepted(refuzTert(lstTerti->matchesItem(), lstTerti->displayedText()))) return;
    AdaugaTert();
    // Only a click goes on to the explanation. It is built from NUMETERT, so the partner has to be
    // put into the line first.
    if (!click) return;
    const int row = TDBGrid1->currentRow();
    if (row < 0) return;
    if (const std::optional<QString> expl =
            explicatieDinTert(camp(row, QStringLiteral("NUMETERT"))))
        datPrimaryRS->setFieldValue(row, QStringLiteral("EXPL"), *expl);
}

void frmDiverse::AdaugaTert() {
    try {
        const int row = liniaCurenta();
        if (row < 0) return;
        // With no result the partner fields stay untouched, yet the line is still written below.
        if (const std::optional<TertPeLinie> tert =
                vouchers::AdaugaTert(camp(row, QStringLiteral("CONT")), lstTerti->boundText(),
                                     lstTerti->displayedText(), radacini_)) {
            puneTert(row, tert->cod, tert->nume);
        }
        scrieLinia(lstTerti);
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(platform::errorText(e), platform::kMsgCritical,
                                QStringLiteral("AdaugaTert"));
    }
}

void frmDiverse::cboCentruCost_Accept() {
    const int row = liniaCurenta();
    if (row < 0) return;
    // Unlike the account and partner, the cost centre only sets its field: scrieLinia is not
    // called here, and the picker is closed directly.
    datPrimaryRS->setFieldValue(row, QStringLiteral("CODBUG"), cboCentruCost->boundText());
    inchideLista(cboCentruCost);
}

}  // namespace vouchers
