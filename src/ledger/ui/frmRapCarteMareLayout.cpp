/*
 * Builds the widgets of the request window and arranges them in frames: kinds on the left,
 * accounts, journal and cost centres in the middle, options on the right, with the period and the
 * buttons below. Widgets are created without a parent and get one when their layout is installed,
 * so the steps that walk a frame's children or its layout come after the frame is filled. The
 * object names given here are what findChild() searches by. Entries, dates and check marks are set
 * elsewhere, after this has run.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "controls/ui/ButtonStrip.h"
#include "controls/ui/ComboFill.h"
#include "controls/ui/Named.h"
#include "controls/ui/RequestControls.h"
#include "controls/ui/WindowLook.h"
#include "ledger/ui/frmRapCarteMare.h"

namespace ledger {

namespace {

using controls::named;

// Shared by the account, journal, cost-centre and operation lists; the currency list uses 8 and
// the font list 2.
constexpr int kListCharacters = 18;

QGroupBox* frame(const char* name, const QString& caption) {
    return named(new QGroupBox(caption), QString::fromLatin1(name));
}

// A frame whose caption is bold while its controls keep the window's font.
void boldCaption(QGroupBox& box) {
    QFont bold = box.font();
    bold.setBold(true);
    box.setFont(bold);
    QFont normal = bold;
    normal.setBold(false);
    // A font set on a box passes down to its children, so each direct child gets the normal one
    // back explicitly, and deeper widgets inherit from it. Run this after the box is filled: a
    // child added later would turn bold.
    for (QWidget* child : box.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setFont(normal);
}

// Frames hold their controls close, so that the window keeps its size with every frame shown.
void tighten(QGroupBox& box) {
    // The box must already have its layout, since layout() is null without one.
    box.layout()->setContentsMargins(8, 2, 8, 4);
    box.layout()->setSpacing(3);
}

}  // namespace

void frmRapCarteMare::buildControls() {
    controls::setWhiteBackground(*this);

    frmOptiuni = frame("frmOptiuni", QStringLiteral("Tip"));
    optGlobala = named(new QRadioButton(QStringLiteral("&Globala")), "optGlobala");
    optPartiala = named(new QRadioButton(QStringLiteral("Partia&la")), "optPartiala");
    optUnjurnal = named(new QRadioButton(QStringLiteral("&Jurnal")), "optUnjurnal");
    optClienti = named(new QRadioButton(QStringLiteral("Clie&nti")), "optClienti");
    optFurnizori = named(new QRadioButton(QStringLiteral("Furni&zori")), "optFurnizori");
    optCC = named(new QRadioButton(QStringLiteral("Centre de cost")), "optCC");
    OptTR = named(new QRadioButton(QStringLiteral(" Cash Flow")), "OptTR");
    optOperatie = named(new QRadioButton(QStringLiteral("&Operatie")), "optOperatie");
    // Sharing one parent makes the radio buttons exclusive: checking one clears the others.
    auto* kinds = new QVBoxLayout(frmOptiuni);
    for (QRadioButton* option : {optGlobala, optPartiala, optUnjurnal, optClienti, optFurnizori,
                                 optCC, OptTR, optOperatie})
        kinds->addWidget(option);
    kinds->addStretch(1);
    // Hidden widgets take no room in the layout but still exist, so cmdCMOK_Click() can ask OptTR
    // for its state.
    OptTR->hide();
    optOperatie->hide();

    fraConturi = frame("fraConturi", QStringLiteral("Conturi"));
    cboContdela = controls::typedList("cboContdela", kListCharacters);
    cboContla = controls::typedList("cboContla", kListCharacters);
    fraConturi->setLayout(controls::rangeOf(cboContdela, cboContla));
    // Completion is installed on the two account lists only.
    controls::installAutoComplete(*cboContdela);
    controls::installAutoComplete(*cboContla);

    fraJurnal = frame("fraJurnal", QStringLiteral("J&urnal"));
    cboCodJurnal = controls::typedList("cboCodJurnal", kListCharacters);
    (new QHBoxLayout(fraJurnal))->addWidget(cboCodJurnal);

    frmCC = frame("frmCC", QStringLiteral("Centre de cost"));
    cboPrimCC = controls::typedList("cboPrimCC", kListCharacters);
    cboUltimCC = controls::typedList("cboUltimCC", kListCharacters);
    frmCC->setLayout(controls::rangeOf(cboPrimCC, cboUltimCC));

    fraOperatie = frame("fraOperatie", QStringLiteral("Operatie"));
    cboCodOperatieDeLa = controls::typedList("cboCodOperatieDeLa", kListCharacters);
    cboCodOperatieLa = controls::typedList("cboCodOperatieLa", kListCharacters);
    fraOperatie->setLayout(controls::rangeOf(cboCodOperatieDeLa, cboCodOperatieLa));
    // Hidden together with its lists, whose texts neither request function reads.
    fraOperatie->hide();

    fraDiverse = frame("fraDiverse", QStringLiteral("&Optiuni"));
    ckbDeviza = named(new QCheckBox(QStringLiteral("Pentru de&viza")), "ckbDeviza");
    cboCodDeviza = controls::typedList("cboCodDeviza", 8);
    ckbCumuliant = named(new QCheckBox(QStringLiteral("Cu cu&muli anteriori")), "ckbCumuliant");
    ckbAfisSoldPer =
        named(new QCheckBox(QStringLiteral("Afisare Solduri&/Perioada")), "ckbAfisSoldPer");
    ckbInregMarcate =
        named(new QCheckBox(QStringLiteral("Cu Inr&egistrari marcate")), "ckbInregMarcate");
    chkDetaliiCont = named(new QCheckBox(QStringLiteral("Detalii Cont")), "chkDetaliiCont");
    lblFont = named(new QLabel(QStringLiteral("&Dimensiune font")), "lblFont");
    cbxFont = controls::typedList("cbxFont", 2);
    // The label's "&D" shortcut needs a buddy: Alt+D then puts the focus in the font list.
    lblFont->setBuddy(cbxFont);
    auto* options = new QGridLayout(fraDiverse);
    options->addWidget(ckbDeviza, 0, 0);
    options->addWidget(cboCodDeviza, 0, 1);
    // The check boxes from here on span both columns; only the currency and font rows put a list
    // in the second.
    options->addWidget(ckbCumuliant, 1, 0, 1, 2);
    options->addWidget(ckbAfisSoldPer, 2, 0, 1, 2);
    options->addWidget(ckbInregMarcate, 3, 0, 1, 2);
    options->addWidget(chkDetaliiCont, 4, 0, 1, 2);
    options->addWidget(lblFont, 5, 0);
    options->addWidget(cbxFont, 5, 1, Qt::AlignLeft);
    // Row 6 is empty and takes the spare height, which keeps rows 0 to 5 together at the top.
    options->setRowStretch(6, 1);
    options->setColumnStretch(1, 1);

    fraData = frame("fraData", QStringLiteral("Perioada"));
    DTPickerdela = controls::dateBox(QStringLiteral("DTPickerdela"), QStringLiteral("dd/MM/yyyy"));
    DTPickerla = controls::dateBox(QStringLiteral("DTPickerla"), QStringLiteral("dd/MM/yyyy"));
    auto* period = new QHBoxLayout(fraData);
    period->addWidget(new QLabel(QStringLiteral("De la")));
    period->addWidget(DTPickerdela);
    period->addSpacing(24);
    period->addWidget(new QLabel(QStringLiteral("la")));
    period->addWidget(DTPickerla);
    period->addStretch(1);

    cmdCMOK = controls::button(QStringLiteral("cmdCMOK"), QStringLiteral("OK"));
    cmdCMOK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    cmdCMCancel = controls::button(QStringLiteral("cmdCMCancel"), QStringLiteral("Iesire"));
    cmdCMCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

    // The journal, cost-centre and operation frames are left out and keep a normal caption.
    for (QGroupBox* box : {frmOptiuni, fraDiverse, fraConturi, fraData}) boldCaption(*box);
    // Every frame has its layout by now, as tighten() requires. The hidden operation frame is
    // included.
    for (QGroupBox* box :
         {frmOptiuni, fraConturi, fraJurnal, frmCC, fraOperatie, fraDiverse, fraData})
        tighten(*box);

    auto* middle = new QVBoxLayout;
    middle->setSpacing(4);
    middle->addWidget(fraConturi);
    middle->addWidget(fraJurnal);
    middle->addWidget(frmCC);
    middle->addWidget(fraOperatie);
    // Takes up the height left when frmCC is hidden, so the account and journal frames stay at the
    // top for every kind.
    middle->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addWidget(frmOptiuni);
    // The stretch of 1 gives the spare width to the middle column; the kinds and the options keep
    // their natural width.
    columns->addLayout(middle, 1);
    columns->addWidget(fraDiverse);
    // Installing this layout on the window makes the frames its children, and from then on they
    // are shown, hidden and destroyed with it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(4);
    layout->addLayout(columns, 1);
    layout->addWidget(fraData);
    layout->addWidget(controls::buttonStrip({cmdCMOK, cmdCMCancel}));
    // At 15 twips to the pixel, 9600 / 15 = 640 and 5100 / 15 = 340. The size does not grow when
    // the cost-centre frame appears, so all the frames shown together have to fit in it.
    setFixedSize(640, 340);  // 9600 x 5100 twips
}

}  // namespace ledger
