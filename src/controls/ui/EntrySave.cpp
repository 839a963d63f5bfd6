/*
 * Runs the save command of an entry form and shows a check's refusal. Each step runs only if the
 * one before it let the save go on, and the form is made ready for the next document only after a
 * successful posting. A platform::Error from a step ends the run and is reported.
 */
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

#include "controls/AfiseazaMesaj.h"
#include "controls/WriteThroughModel.h"
#include "controls/ui/EntryForm.h"
#include "controls/ui/GridView.h"
#include "platform/Error.h"

namespace controls {

void EntryForm::cmdSalvare_Click() {
    try {
        // The grid's line must be written before the checks, which read the header for all later
        // steps.
        if (!TDBGrid1->commitRow() || !verificaSalvarea()) return;
        if (!confirmed(intrebareCurs())) {
            txtFields[1]->setFocus();
            return;
        }
        if (confirmed(intrebareProprie()) && confirmed(intrebareSoldCasa()) && posteaza())
            dupaPostare();
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("cmdSalvare_Click"));
    }
}

AntetSalvat EntryForm::antetSalvat() const {
    // Filled by position, and most values are strings, so two swapped ones would still compile.
    return {dtpDataInr->date(),     txtFields[3]->text(), txtFields[2]->text(),
            optValuta->isChecked(), txtFields[0]->text(), txtFields[1]->text()};
}

void EntryForm::aratRefuz(const QString& mesaj, int butoane, const QString& titlu, int linie,
                          bool randuriCitite, CampRefuzat camp) {
    // Requery first, so that the refused line is selected among the rows just read.
    if (randuriCitite) datPrimaryRS->requery();
    if (linie >= 0) TDBGrid1->setCurrentRow(linie);
    AfiseazaMesaj(mesaj, butoane, titlu.isEmpty() ? platform::Variant() : platform::Variant(titlu));
    switch (camp) {
        case CampRefuzat::DataInr:
            dtpDataInr->setFocus();
            break;
        case CampRefuzat::Jurnal:
            txtFields[3]->setFocus();
            break;
        case CampRefuzat::Document:
            txtFields[2]->setFocus();
            break;
        case CampRefuzat::CodValuta:
            txtFields[0]->setFocus();
            break;
        case CampRefuzat::Curs:
            txtFields[1]->setFocus();
            break;
        case CampRefuzat::Linie:
            TDBGrid1->table()->setFocus();
            break;
        case CampRefuzat::Niciunul:
            break;
    }
}

}  // namespace controls
