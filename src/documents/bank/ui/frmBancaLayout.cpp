/*
 * Fits the shared treasury header and bottom bar to the bank window and sets its tab order, which
 * runs over widgets of both and so needs them built first.
 */
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "documents/bank/ui/frmBanca.h"

namespace bank {

QWidget* frmBanca::buildHeader() {
    controls::EntryHeader h = treasuryHeader(QStringLiteral("cboJurnalBanca"),
                                             QStringLiteral("Lei"), QStringLiteral("Valuta"));
    // Loading and activation fill the list through this member, so it must be set before they run.
    cboJurnalBanca = h.journals;
    h.grid->setColumnStretch(controls::EntryHeader::kFreeColumn, 1);
    return h.frame;
}

QWidget* frmBanca::buildBottomBar() {
    return treasuryBottomBar(
        QStringLiteral(
            "Stergerea tuturor liniilor. Pentru a sterge o linie selectata, apasati tasta <DEL>"),
        QStringLiteral("Iesire"), QStringLiteral("Inchidere fereastra"));
}

void frmBanca::ordineTab() {
    const QList<QWidget*> order{dtpDataInr,        txtFields[2],         txtFields[3], optLei,
                                optValuta,         cboCodDevizaDenumire, txtFields[1], CmdSold,
                                TDBGrid1->table(), cmdSalvare,           cmdSterge,    cmdClose};
    // Each call links one pair, the date to txtFields[2], then txtFields[2] to txtFields[3];
    // starting at 1 gives every step a predecessor.
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace bank
