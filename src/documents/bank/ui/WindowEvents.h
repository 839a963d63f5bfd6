#pragma once

#include <QDateEdit>
#include <QLineEdit>
#include <QTableView>

#include "controls/AfiseazaMesaj.h"
#include "controls/WriteThroughModel.h"
#include "controls/ui/GridView.h"
#include "platform/Variant.h"

class QComboBox;
class QWidget;

// What the bank and cash windows do alike with their header.
namespace bank {

// "Sold": the balance of the journal's account up to the entry date, in lei or, while the
// currency list shows, in its currency; without a journal "Va rog selectati un jurnal". A
// failure is reported for cmdSold_Click of `window`.
void cmdSold_Click(QWidget& window, const QLineEdit& jurnal, const QDateEdit& dataInr,
                   const QComboBox& valute, QLineEdit& sold);

// A save check's refusal (RefuzBanca or RefuzCasa): the grid shows the lines as the checks read
// them (empty amounts as 0) and stands on the refused line, the message is shown, and the focus
// goes to the box or the grid refused.
struct CampuriRefuz {
    controls::WriteThroughModel* linii;
    controls::GridView* grila;
    QDateEdit* dataInr;
    QLineEdit* document;
    QLineEdit* curs;
};
template <class Refuz>
void aratRefuz(const Refuz& refuz, const CampuriRefuz& campuri) {
    using Focus = decltype(refuz.focus);
    if (refuz.randuriCitite) campuri.linii->requery();
    if (refuz.linie >= 0) campuri.grila->setCurrentRow(refuz.linie);
    controls::AfiseazaMesaj(refuz.mesaj, refuz.butoane,
                            refuz.titlu.isEmpty() ? platform::Variant() : refuz.titlu);
    switch (refuz.focus) {
        case Focus::DataInr:
            campuri.dataInr->setFocus();
            break;
        case Focus::Document:
            campuri.document->setFocus();
            break;
        case Focus::Curs:
            campuri.curs->setFocus();
            break;
        case Focus::Linie:
            campuri.grila->table()->setFocus();
            break;
        case Focus::Niciunul:
            break;
    }
}

}  // namespace bank
