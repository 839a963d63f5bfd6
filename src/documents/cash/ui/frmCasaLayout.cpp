/*
 * Builds the cash window's own controls around those of the shared treasury window: the VAT
 * direction group in the header, the bottom bar, the VAT rate list and the tab order. The list is
 * a child of the grid and the tab order links controls from all these parts, so the grid must
 * exist before buildPickers, and every control named in ordineTab before that runs.
 */
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "controls/ui/ChoiceCombo.h"
#include "controls/ui/Named.h"
#include "documents/cash/ui/frmCasa.h"

namespace cash {

using controls::named;

// Beside the shared header: "Calcul TVA" with "Direct" and "Invers".
QWidget* frmCasa::buildHeader() {
    controls::EntryHeader h = treasuryHeader(QStringLiteral("cboRegistruCasa"),
                                             QStringLiteral("Lei:"), QStringLiteral("Valuta:"));
    cboRegistruCasa = h.journals;
    optFaraTVA = named(new QRadioButton(QStringLiteral("Direct")), QStringLiteral("optFaraTVA"));
    // One button has to start checked: cboContTVA_Click takes an unchecked "Direct" as "Invers".
    optFaraTVA->setChecked(true);
    optCuTVA = named(new QRadioButton(QStringLiteral("Invers")), QStringLiteral("optCuTVA"));
    fraCalcul = named(new QGroupBox(QStringLiteral("Calcul TVA")), QStringLiteral("fraCalcul"));
    auto* calcul = new QHBoxLayout(fraCalcul);
    calcul->setContentsMargins(6, 2, 6, 2);
    calcul->addWidget(optFaraTVA);
    calcul->addWidget(optCuTVA);
    h.grid->addWidget(fraCalcul, 0, controls::EntryHeader::kFreeColumn, 2, 1);
    h.grid->setColumnStretch(controls::EntryHeader::kFreeColumn + 1, 1);
    return h.frame;
}

QWidget* frmCasa::buildBottomBar() {
    return treasuryBottomBar(
        QStringLiteral(
            "Stergerea tuturor liniilor.Pentru a sterge o linie selectata, apasati tasta <DEL>"),
        QStringLiteral("Iesire"), QStringLiteral("Inchidere ferestra"));
}

// Beside the cost centre and treasury pickers: the VAT rate list.
void frmCasa::buildPickers() {
    TreasuryWindow::buildPickers();
    cboContTVA = named(new controls::ChoiceCombo(TDBGrid1), QStringLiteral("cboContTVA"));
    // Hidden until aratListaProprie lays it over a cell; otherwise it would appear together with
    // the grid.
    cboContTVA->hide();
}

void frmCasa::ordineTab() {
    const QList<QWidget*> order{
        dtpDataInr,           txtFields[2], txtFields[3], optLei,     optValuta,
        cboCodDevizaDenumire, txtFields[1], CmdSold,      optFaraTVA, optCuTVA,
        TDBGrid1->table(),    cmdSalvare,   cmdSterge,    cmdClose};
    // Each call links a neighbouring pair, so the 14 controls take 13 calls, made in list order.
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace cash
