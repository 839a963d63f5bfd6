/*
 * Builds the header of a bank or cash document and hands it back as a struct of pointers. The
 * widgets are created first without parents, then set to the state of a lei document, and last
 * placed in a grid, which makes them children of the frame. The frame itself has no parent on
 * return, so the caller has to put it in its window. No handlers are connected here; whoever
 * receives the struct wires the options, lists and button.
 */
#include "controls/ui/EntryHeader.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "controls/ui/EntryWindow.h"
#include "controls/ui/KeypadComma.h"
#include "controls/ui/Named.h"

namespace controls {

namespace {

// The label has no parent until the grid's addWidget gives it to the frame.
QLabel* label(const QString& text, QWidget* buddy) {
    auto* l = new QLabel(text);
    l->setBuddy(buddy);
    return l;
}

}  // namespace

EntryHeader entryHeader(const QWidget& window, const QString& journals, const QString& lei,
                        const QString& valuta) {
    EntryHeader h;
    h.dtpDataInr = dateBox(QStringLiteral("dtpDataInr"));
    h.dtpDataInr->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The object names follow the array index, txtFields0 to txtFields3, so a name and its place
    // in the array must change together.
    for (int i = 0; i < 4; ++i)
        h.txtFields[i] = named(new QLineEdit, QStringLiteral("txtFields%1").arg(i));
    h.txtFields[0]->setReadOnly(true);
    h.txtFields[0]->setFocusPolicy(Qt::ClickFocus);  // the currency's code, shown beside its list
    h.txtFields[1]->setText(QStringLiteral("0"));
    h.txtFields[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    typeCommaFromKeypad(*h.txtFields[1]);
    h.txtFields[2]->setMaxLength(12);
    // Unlike the currency code above, this box keeps its default focus policy, so Tab still
    // reaches it although nothing can be typed in it.
    h.txtFields[3]->setReadOnly(true);
    h.txtFields[3]->setToolTip(QStringLiteral("F4 - lista jurnalelor"));
    h.journals = keepsPlace(named(new QComboBox, journals));
    h.journals->hide();
    h.fraMoneda = named(new QGroupBox, QStringLiteral("fraMoneda"));
    h.optLei = named(new QRadioButton(lei), QStringLiteral("optLei"));
    // Checked before any handler can be connected, so no click handler runs while the header is
    // half built.
    h.optLei->setChecked(true);
    h.optValuta = named(new QRadioButton(valuta), QStringLiteral("optValuta"));
    // The layout makes both options children of the group box; sharing that parent is what makes
    // them exclude each other.
    auto* moneda = new QHBoxLayout(h.fraMoneda);
    moneda->setContentsMargins(6, 2, 6, 2);
    moneda->addWidget(h.optLei);
    moneda->addWidget(h.optValuta);
    h.cboCodDevizaDenumire =
        keepsPlace(named(new QComboBox, QStringLiteral("cboCodDevizaDenumire")));
    h.lblCurs =
        keepsPlace(named(new QLabel(QStringLiteral("Curs")), QStringLiteral("lblFieldLabel3")));
    keepsPlace(h.txtFields[0]);
    keepsPlace(h.txtFields[1]);
    // Matches the lei option checked above: a new header starts without its currency boxes.
    setShown({h.cboCodDevizaDenumire, h.txtFields[0], h.lblCurs, h.txtFields[1]}, false);
    h.txtSoldBanca = readOnlyBox(QStringLiteral("txtSoldBanca"));
    h.txtSoldBanca->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    h.CmdSold = button(QStringLiteral("CmdSold"), QStringLiteral("Sold"),
                       QStringLiteral("Soldul contului asociat pe jurnalul selectat"));

    h.frame = new QWidget;
    h.grid = new QGridLayout(h.frame);
    QGridLayout* grid = h.grid;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(label(QStringLiteral("Data"), h.dtpDataInr), 0, 0);
    grid->addWidget(h.dtpDataInr, 0, 1);
    grid->addWidget(label(QStringLiteral("Nr. Document"), h.txtFields[2]), 0, 2);
    grid->addWidget(h.txtFields[2], 0, 3);
    grid->addWidget(label(QStringLiteral("Jurnal"), h.txtFields[3]), 0, 4);
    grid->addWidget(h.txtFields[3], 0, 5);
    grid->addWidget(h.journals, 0, 6, 1, 2);
    grid->addWidget(h.fraMoneda, 1, 0, 1, 2);
    grid->addWidget(h.cboCodDevizaDenumire, 1, 2, 1, 2);
    grid->addWidget(h.txtFields[0], 1, 4);
    grid->addWidget(h.lblCurs, 1, 5, Qt::AlignRight);
    grid->addWidget(h.txtFields[1], 1, 6);
    // The balance takes columns 8 and 9, the last ones used here, so a window's own widgets can
    // start at kFreeColumn, 10.
    grid->addWidget(label(QStringLiteral("Sold"), h.txtSoldBanca), 0, 8);
    grid->addWidget(h.txtSoldBanca, 0, 9);
    grid->addWidget(h.CmdSold, 1, 9);
    // Widths are counted in average characters plus 12 pixels. At 7 pixels a character the
    // document number gets 7 * 14 + 12 = 110 pixels, room for its 12 characters and a little over.
    const int chars = window.fontMetrics().averageCharWidth();
    h.txtFields[2]->setFixedWidth(chars * 14 + 12);
    h.txtFields[3]->setFixedWidth(chars * 8 + 12);
    h.txtFields[0]->setFixedWidth(chars * 6 + 12);
    h.txtFields[1]->setFixedWidth(chars * 10 + 12);
    h.txtSoldBanca->setFixedWidth(chars * 16 + 12);
    h.journals->setMinimumWidth(chars * 20);
    h.cboCodDevizaDenumire->setMinimumWidth(chars * 20);
    return h;
}

}  // namespace controls
