/*
 * Creates the controls of the frmRapScadentar window, keeps them in its members and arranges them
 * in five group boxes stacked above a strip with two buttons. Each group is built in the same
 * order: the box, its controls, then a layout installed on the box, which makes the box the parent
 * of what is added to it. The helpers at the top serve that pattern. The code has to run once per
 * window, before anything uses the members, because a Qt widget accepts only one layout.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "controls/ui/ButtonStrip.h"
#include "controls/ui/ComboFill.h"
#include "controls/ui/Named.h"
#include "controls/ui/RequestControls.h"
#include "controls/ui/WideListCombo.h"
#include "controls/ui/WindowLook.h"
#include "settlement/ui/frmRapScadentar.h"

namespace settlement {

namespace {

using controls::named;

// The box is returned without a parent and gets one when it is added to a layout; a box left out
// of the layouts would not be deleted with the window.
QGroupBox* frame(const char* name, const QString& caption) {
    return named(new QGroupBox(caption), QString::fromLatin1(name));
}

// The margins go left, top, right, bottom. On a grid, setSpacing sets both the horizontal and the
// vertical gap.
void tighten(QLayout* layout) {
    layout->setContentsMargins(8, 4, 8, 6);
    layout->setSpacing(4);
}

// Takes the field as an argument, so the field must be created before its label.
QLabel* caption(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

void frmRapScadentar::buildControls() {
    controls::setWhiteBackground(*this);

    fraTerti = frame("fraTerti", QStringLiteral("Filtrare Terti"));
    optToti = named(new QRadioButton(QStringLiteral("Toti")), "optToti");
    optDetalii = named(new QRadioButton(QStringLiteral("Detalii")), "optDetalii");
    frmDetalii = frame("frmDetalii", QString());
    // These five are check boxes in spite of their prefix, so several kinds can be ticked
    // together, unlike the two radio buttons above.
    optFurnizori = named(new QCheckBox(QStringLiteral("Furnizori")), "optFurnizori");
    optClienti = named(new QCheckBox(QStringLiteral("Clienti")), "optClienti");
    optPersonal = named(new QCheckBox(QStringLiteral("Personal")), "optPersonal");
    optCreditori = named(new QCheckBox(QStringLiteral("Creditori")), "optCreditori");
    optDebitori = named(new QCheckBox(QStringLiteral("Debitori")), "optDebitori");
    auto* kinds = new QGridLayout(frmDetalii);
    tighten(kinds);
    kinds->addWidget(optFurnizori, 0, 0);
    kinds->addWidget(optClienti, 0, 1);
    kinds->addWidget(optPersonal, 0, 2);
    kinds->addWidget(optCreditori, 1, 0);
    kinds->addWidget(optDebitori, 1, 1);
    chkDetalii = named(new QCheckBox(QStringLiteral("Fara Detalii")), "chkDetalii");
    chkDetaliiMarca = named(new QCheckBox(QStringLiteral("Detalii Marca")), "chkDetaliiMarca");
    auto* partners = new QGridLayout(fraTerti);
    tighten(partners);
    partners->addWidget(optToti, 0, 0);
    partners->addWidget(optDetalii, 1, 0, Qt::AlignTop);
    // Starts at row 0, column 1 and is two rows high, so the kinds stand beside both radio buttons
    // and row 2 stays free for the two check boxes.
    partners->addWidget(frmDetalii, 0, 1, 2, 1);
    partners->addWidget(chkDetalii, 2, 0);
    partners->addWidget(chkDetaliiMarca, 2, 1);
    partners->setColumnStretch(1, 1);

    fraData = frame("fraData", QStringLiteral("Filtrare dupa Data"));
    // Qt makes radio buttons exclusive among those with the same parent. As children of fraData
    // these two form their own pair and do not disturb optToti and optDetalii.
    optEmitere = named(new QRadioButton(QStringLiteral("Data emitere")), "optEmitere");
    optScandenta = named(new QRadioButton(QStringLiteral("Data scadenta")), "optScandenta");
    DTPickerdela = controls::dateBox(QStringLiteral("DTPickerdela"), QStringLiteral("dd/MM/yyyy"));
    DTPickerla = controls::dateBox(QStringLiteral("DTPickerla"), QStringLiteral("dd/MM/yyyy"));
    auto* dates = new QGridLayout(fraData);
    tighten(dates);
    // Each radio button covers two columns, a label and its date field: 0 and 1 here, 2 and 3 for
    // the next one.
    dates->addWidget(optEmitere, 0, 0, 1, 2);
    dates->addWidget(optScandenta, 0, 2, 1, 2);
    dates->addWidget(caption(QStringLiteral("De la "), DTPickerdela), 1, 0);
    dates->addWidget(DTPickerdela, 1, 1);
    dates->addWidget(caption(QStringLiteral(" la "), DTPickerla), 1, 2, Qt::AlignRight);
    dates->addWidget(DTPickerla, 1, 3);
    // Column 4 holds no widget; it takes the spare width so that the dates stay together on the
    // left.
    dates->setColumnStretch(4, 1);

    fraClienti = frame("fraClienti", QStringLiteral("Clienti/Furnizori"));
    cboTertDeLa = controls::typedList("cboTertDeLa", 30);
    cboTertLa = controls::typedList("cboTertLa", 30);
    controls::installAutoComplete(*cboTertDeLa);
    controls::installAutoComplete(*cboTertLa);
    txtCod = named(new QLineEdit, "txtCod");
    txtCodTertAuxiliar = named(new QLineEdit, "txtCodTertAuxiliar");
    auto* names = new QGridLayout(fraClienti);
    tighten(names);
    names->addWidget(caption(QStringLiteral("De la"), cboTertDeLa), 0, 0);
    // Spans columns 1 to 3, which makes the lists as wide as the two code fields and the label
    // between them in row 2.
    names->addWidget(cboTertDeLa, 0, 1, 1, 3);
    names->addWidget(caption(QStringLiteral("la"), cboTertLa), 1, 0);
    names->addWidget(cboTertLa, 1, 1, 1, 3);
    names->addWidget(caption(QStringLiteral("Cod"), txtCod), 2, 0);
    names->addWidget(txtCod, 2, 1);
    names->addWidget(caption(QStringLiteral("Cod Auxiliar:"), txtCodTertAuxiliar), 2, 2);
    names->addWidget(txtCodTertAuxiliar, 2, 3);
    // Columns 1 and 3 have equal stretch, so the two code fields share the spare width evenly.
    names->setColumnStretch(1, 1);
    names->setColumnStretch(3, 1);

    fraOptiuni = frame("fraOptiuni", QStringLiteral("Optiuni"));
    // The & makes the letter after it the shortcut, here Alt+Z; ckbJurnal uses Alt+J, so a new
    // shortcut in this window needs another letter.
    ckbDeviza = named(new QCheckBox(QStringLiteral("Pentru Devi&za")), "ckbDeviza");
    cboCodDeviza = controls::typedList("cboCodDeviza", 12);
    chkFacturiNeonorate =
        named(new QCheckBox(QStringLiteral("Numai facturi neonorate")), "chkFacturiNeonorate");
    chkCC = named(new QCheckBox(QStringLiteral("Centru de cost ")), "chkCC");
    cboCC = named(new controls::WideListCombo(20), "cboCC");
    chkCodSucursala = named(new QCheckBox(QStringLiteral("Cod Sucursala ")), "chkCodSucursala");
    txtCodSucursala = named(new QLineEdit, "txtCodSucursala");
    // The field starts disabled while its check box chkCodSucursala can be used from the start.
    txtCodSucursala->setEnabled(false);
    auto* options = new QGridLayout(fraOptiuni);
    tighten(options);
    options->addWidget(ckbDeviza, 0, 0);
    options->addWidget(cboCodDeviza, 0, 1);
    options->addWidget(chkFacturiNeonorate, 1, 0, 1, 2);
    options->addWidget(chkCC, 2, 0);
    options->addWidget(cboCC, 2, 1);
    options->addWidget(chkCodSucursala, 3, 0);
    options->addWidget(txtCodSucursala, 3, 1);
    options->setColumnStretch(1, 1);

    fraJurnal = frame("fraJurnal", QStringLiteral("Jurnal"));
    ckbJurnal = named(new QCheckBox(QStringLiteral("Pt. &Jurnalul")), "ckbJurnal");
    cboJurnalVanzare = controls::typedList("cboJurnalVanzare", 20);
    auto* journal = new QHBoxLayout(fraJurnal);
    tighten(journal);
    journal->addWidget(ckbJurnal);
    journal->addWidget(cboJurnalVanzare, 1);

    cmdJurnalOK = controls::button(QStringLiteral("cmdJurnalOK"), QStringLiteral("Ok"));
    cmdJurnalOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    cmdJurnalCancel = controls::button(QStringLiteral("cmdJurnalCancel"), QStringLiteral("Iesire"));
    cmdJurnalCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(6);
    // The order of this list is the order of the groups from top to bottom.
    for (QGroupBox* box : {fraTerti, fraData, fraClienti, fraOptiuni, fraJurnal})
        layout->addWidget(box);
    // Takes the height left over, which keeps the groups together and the buttons at the bottom
    // edge.
    layout->addStretch(1);
    layout->addWidget(controls::buttonStrip({cmdJurnalOK, cmdJurnalCancel}));
    // At 15 twips to a pixel, 6645 / 15 = 443 and 8730 / 15 = 582. The size is fixed, so a control
    // added above must fit into it.
    setFixedSize(443, 582);  // 6645 x 8730 twips
}

}  // namespace settlement
