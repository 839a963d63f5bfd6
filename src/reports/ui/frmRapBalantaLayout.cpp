/*
 * Creates the controls of the balance request window and arranges them in captioned frames. It
 * assigns all the control pointers of the class, which have no value before, so the constructor
 * calls it ahead of anything that uses them. The controls start without a parent; setting a layout
 * on a frame or on the window hands them over to it. Default values and signal handlers are left
 * to Form_Load and connectHandlers.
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
#include <QVBoxLayout>

#include "controls/ui/ButtonStrip.h"
#include "controls/ui/KeypadComma.h"
#include "controls/ui/Named.h"
#include "controls/ui/RequestControls.h"
#include "reports/ui/frmRapBalanta.h"

namespace reports {

namespace {

using controls::button;
using controls::named;

constexpr int kAccountCharacters = 22;

// Setting the layout makes the box the parent of the widgets in it. The box itself gets a parent
// when its own layout reaches the window.
QGroupBox* frame(const char* caption, QLayout* content) {
    auto* box = new QGroupBox(QString::fromLatin1(caption));
    box->setLayout(content);
    return box;
}

}  // namespace

void frmRapBalanta::buildControls() {
    // Each & marks an Alt key: N, L, E, Z, D and O for the kinds, V and U for the check boxes
    // further down. They all differ, so each key reaches one control; a new caption needs another
    // letter.
    optSintetica = named(new QRadioButton(QStringLiteral("Si&ntetica")), "optSintetica");
    optPartiala = named(new QRadioButton(QStringLiteral("Ana&litica")), "optPartiala");
    optClienti = named(new QRadioButton(QStringLiteral("Cli&enti")), "optClienti");
    optFurnizori = named(new QRadioButton(QStringLiteral("Furni&zori")), "optFurnizori");
    optDebitori = named(new QRadioButton(QStringLiteral(" &Debitori")), "optDebitori");
    optCreditori = named(new QRadioButton(QStringLiteral("Credit&ori")), "optCreditori");
    auto* kinds = new QVBoxLayout;
    // The order of this list is the order on screen. Radio buttons with the same parent exclude
    // one another, so these six form one choice, and the column options, placed in another frame,
    // form a second one.
    for (QRadioButton* option :
         {optSintetica, optPartiala, optClienti, optFurnizori, optDebitori, optCreditori})
        kinds->addWidget(option);
    // The stretch takes the spare height and keeps the options together at the top.
    kinds->addStretch(1);

    DTPickerdela = controls::dateBox(QStringLiteral("DTPickerdela"), QStringLiteral("dd/MM/yyyy"));
    DTPickerla = controls::dateBox(QStringLiteral("DTPickerla"), QStringLiteral("dd/MM/yyyy"));
    auto* period = new QHBoxLayout;
    period->addWidget(new QLabel(QStringLiteral("De la ")));
    period->addWidget(DTPickerdela);
    period->addWidget(new QLabel(QStringLiteral("la")));
    period->addWidget(DTPickerla);
    period->addStretch(1);

    cboContdela = controls::typedList("cboContdela", kAccountCharacters);
    cboContla = controls::typedList("cboContla", kAccountCharacters);
    QGridLayout* accounts =
        controls::rangeOf(cboContdela, cboContla, QStringLiteral("De la "), QStringLiteral("La"));

    ckbDeviza = named(new QCheckBox(QStringLiteral("Pentru De&viza")), "ckbDeviza");
    cboCodDeviza = controls::typedList("cboCodDeviza");
    ckbSoldInitiale = named(new QCheckBox(QStringLiteral("Sold&uri initiale")), "ckbSoldInitiale");
    txtNrCaractere = named(new QLineEdit, "txtNrCaractere");
    txtNrCaractere->setAlignment(Qt::AlignRight);
    controls::typeCommaFromKeypad(*txtNrCaractere);
    // Room for five digits and 12 pixels of margin: digits 7 pixels wide give 5 * 7 + 12 = 47.
    // This limits the width of the box, not the length of the text.
    txtNrCaractere->setMaximumWidth(
        txtNrCaractere->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    ChkCC = named(new QCheckBox, "ChkCC");
    cboCC = named(new QComboBox, "cboCC");
    TextCC = named(new QLineEdit, "TextCC");
    auto* conditions = new QGridLayout;
    conditions->addWidget(ckbDeviza, 0, 0);
    // The currency list spans columns 1 and 2, which the last row divides between the cost centre
    // list and its code.
    conditions->addWidget(cboCodDeviza, 0, 1, 1, 2);
    conditions->addWidget(ckbSoldInitiale, 1, 0);
    auto* grouping = new QHBoxLayout;
    grouping->addWidget(new QLabel(QStringLiteral("Nr Caractere Grupare")));
    grouping->addWidget(txtNrCaractere);
    conditions->addLayout(grouping, 1, 1, 1, 2, Qt::AlignRight);
    // The check box has no text of its own; its caption is this separate label beside it.
    auto* costCentreCaption = new QHBoxLayout;
    costCentreCaption->addWidget(ChkCC);
    costCentreCaption->addWidget(new QLabel(QStringLiteral(" Centru de Cost")));
    costCentreCaption->addStretch(1);
    conditions->addLayout(costCentreCaption, 2, 0);
    conditions->addWidget(cboCC, 2, 1);
    conditions->addWidget(TextCC, 2, 2);
    // Column 1 takes the spare width, so the cost centre list grows rather than the code box.
    conditions->setColumnStretch(1, 1);

    Opt4Col = named(new QRadioButton(QStringLiteral("Balanta cu 4 coloane")), "Opt4Col");
    Opt8Col = named(new QRadioButton(QStringLiteral("Balanta cu 8 coloane")), "Opt8Col");
    OptionDupaCont = named(new QCheckBox(QStringLiteral(" Sortare dupa Cont")), "OptionDupaCont");
    OptionDupaCont->setToolTip(
        QStringLiteral("Daca bifati ordinea este:Clasa, Subclasa,Cont;daca nu, ordinea "
                       "este:Cont,Subclasa,Clasa"));
    auto* options = new QVBoxLayout;
    options->addWidget(Opt4Col);
    options->addWidget(Opt8Col);
    options->addWidget(OptionDupaCont);

    cmdBalantaOK = button(QStringLiteral("cmdBalantaOK"), QStringLiteral("Ok"));
    cmdBalantaCancel = button(QStringLiteral("cmdBalantaCancel"), QStringLiteral("Iesire"));

    auto* right = new QVBoxLayout;
    right->addWidget(frame("Perioada", period));
    right->addWidget(frame("Conturi", accounts));
    auto* top = new QHBoxLayout;
    top->addWidget(frame("Tip Balanta", kinds));
    top->addLayout(right, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(frame("Conditii", conditions), 1);
    middle->addWidget(frame("Optiuni", options));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addWidget(controls::buttonStrip({cmdBalantaOK, cmdBalantaCancel}));
    // The window is held at the size its contents ask for, so the user cannot resize it, and it
    // follows if a control changes its size hint.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace reports
