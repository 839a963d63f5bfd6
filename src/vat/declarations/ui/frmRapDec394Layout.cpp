/*
 * Creates the controls of the 394 window, gives them their starting values and stacks their frames
 * in one column. It runs before connectHandlers, so the values set here raise none of the window's
 * handlers and must already fit together. Form_Load comes last and puts the real dates into the
 * boxes. The widgets are made without a parent; the layouts give them one, which also makes the
 * window their owner.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/ui/ButtonStrip.h"
#include "controls/ui/Named.h"
#include "controls/ui/WindowLook.h"
#include "vat/declarations/ui/frmRapDec394.h"

namespace vat::declarations::ui {

namespace {

using controls::named;

// Callers pass a `ticked` that suits the box's opposite, since no handler corrects it yet: Check1
// starts true and Check394 false, CheckD394_2012 true and CheckD394 false.
QCheckBox* checkBox(const char* name, const QString& caption, bool ticked) {
    auto* box = named(new QCheckBox(caption), QString::fromLatin1(name));
    box->setChecked(ticked);
    return box;
}

// The buddy must exist before its label is made. None of the texts holds an "&", so the link gives
// no shortcut key.
QLabel* caption(const char* name, const QString& text, QWidget* buddy) {
    auto* label = named(new QLabel(text), QString::fromLatin1(name));
    label->setBuddy(buddy);
    return label;
}

// "De la" and "la" with their date boxes, on one row of `grid`.
void addPeriod(QGridLayout& grid, int row, QDateEdit* dela, QDateEdit* la, const char* labelDela,
               const char* labelLa) {
    grid.addWidget(caption(labelDela, QStringLiteral("De la"), dela), row, 0);
    grid.addWidget(dela, row, 1);
    grid.addWidget(caption(labelLa, QStringLiteral("la"), la), row, 2, Qt::AlignRight);
    grid.addWidget(la, row, 3);
    // Column 4 holds no date box and takes the spare width, which keeps the dates at the left. The
    // check boxes above a period span 5 columns for the same reason.
    grid.setColumnStretch(4, 1);
}

// A declarant's text box, on the tooltip background.
QLineEdit* textBox(const char* name) {
    auto* box = named(new QLineEdit, QString::fromLatin1(name));
    // Starts from the box's own palette and replaces only the background role, so text and
    // selection colours stay as they were.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
    box->setPalette(palette);
    return box;
}

}  // namespace

void frmRapDec394::buildControls() {
    controls::setWhiteBackground(*this);

    Frame_2012 = named(new QGroupBox(QStringLiteral(" D394 dupa 01/01/2012")), "Frame_2012");
    CheckD394_2013 = checkBox("CheckD394_2013", QStringLiteral("  Conform OPANAF 3806/2013"), true);
    CheckD394_2012 =
        checkBox("CheckD394_2012", QStringLiteral("  Conform OPANAF 3596/19.12.2011"), true);
    DTPdela = controls::dateBox(QStringLiteral("DTPdela"));
    DTPla = controls::dateBox(QStringLiteral("DTPla"));
    // Widgets added to this layout become children of Frame_2012, so disabling the frame disables
    // its dates and check boxes too.
    auto* dupa2012 = new QGridLayout(Frame_2012);
    dupa2012->addWidget(CheckD394_2013, 0, 0, 1, 5);
    dupa2012->addWidget(CheckD394_2012, 1, 0, 1, 5);
    addPeriod(*dupa2012, 2, DTPdela, DTPla, "lblDatadela", "lblDatapanala");

    fraData = named(new QGroupBox(QStringLiteral("D394 inainte de 01/01/2012")), "fraData");
    CheckD394 = checkBox("CheckD394", QStringLiteral(" "), false);
    Option1 = named(new QRadioButton(QStringLiteral(" Semestrul 1")), "Option1");
    Option2 = named(new QRadioButton(QStringLiteral(" Semestrul 2")), "Option2");
    // One option has to be ticked from the start: cerere() asks Option1 alone, so with neither
    // ticked it would report the second semester.
    Option1->setChecked(true);
    Check1 = checkBox("Check1", QStringLiteral(" Generare fisier de raportat"), true);
    Check1->setToolTip(QStringLiteral("Bifati daca doriti sa se genereze fisier de raportat."));
    Check394 =
        checkBox("Check394", QStringLiteral(" Generare format pentru aplicatia MF, D394 "), false);
    Check394->setToolTip(QStringLiteral(
        "Bifati daca doriti sa se genereze fisier de restaurat in aplicatia MF, D394"));
    auto* inainte = new QGridLayout(fraData);
    // CheckD394 lies inside the frame that is disabled while CheckD394_2012 is ticked. The user
    // gets here by unticking CheckD394_2012, whose handler ticks this box and enables the frame.
    inainte->addWidget(CheckD394, 0, 0);
    inainte->addWidget(Option1, 0, 1);
    inainte->addWidget(Option2, 0, 2);
    inainte->addWidget(Check1, 1, 1, 1, 2);
    inainte->addWidget(Check394, 2, 1, 1, 2);
    inainte->setColumnStretch(3, 1);

    FrameD392 = named(new QGroupBox(QStringLiteral(" D392")), "FrameD392");
    CheckD392 = checkBox("CheckD392", QStringLiteral(" "), false);
    DTPickerdela = controls::dateBox(QStringLiteral("DTPickerdela"));
    DTPickerla = controls::dateBox(QStringLiteral("DTPickerla"));
    auto* d392 = new QGridLayout(FrameD392);
    d392->addWidget(CheckD392, 0, 0, 1, 5);
    addPeriod(*d392, 1, DTPickerdela, DTPickerla, "lblD392dela", "lblD392la");
    // An explicit hide outlasts the showing of the window, and a hidden frame takes no room in the
    // layout. CheckD392 still exists, as the handler of CheckD394 sets it.
    FrameD392->hide();

    Label = named(new QLabel(QStringLiteral(
                      "Inainte de a lista aceaste Declaratii, va rugam listati Jurnale de "
                      "cumparare cu TVA si Jurnale de vanzare cu TVA pentru perioada selectata. "
                      "Nu bifati TVA la incasare.")),
                  "Label");
    Label->setWordWrap(true);
    QPalette rosu = Label->palette();
    rosu.setColor(QPalette::WindowText, QColor(255, 128, 128));
    Label->setPalette(rosu);
    auto* linie = named(new QFrame, "Line");
    linie->setFrameShape(QFrame::HLine);

    Framedeclarant = named(new QGroupBox(QStringLiteral(" Declarant")), "Framedeclarant");
    TextNume = textBox("TextNume");
    TextPrenume = textBox("TextPrenume");
    TextFunctie = textBox("TextFunctie");
    auto* declarant = new QGridLayout(Framedeclarant);
    declarant->addWidget(caption("LabelNume", QStringLiteral(" Nume"), TextNume), 0, 0);
    declarant->addWidget(TextNume, 0, 1);
    declarant->addWidget(caption("LabelPrenume", QStringLiteral(" Prenume"), TextPrenume), 1, 0);
    declarant->addWidget(TextPrenume, 1, 1);
    declarant->addWidget(caption("LabelFunctie", QStringLiteral(" Functie"), TextFunctie), 2, 0);
    declarant->addWidget(TextFunctie, 2, 1);

    cmdCalcul = controls::button(QStringLiteral("cmdCalcul"), QStringLiteral("OK"),
                                 QStringLiteral("Initializare sume datorate"));
    cmdAnulare = controls::button(QStringLiteral("cmdAnulare"), QStringLiteral("Iesire"));

    auto* layout = new QVBoxLayout(this);
    // The window takes the size its contents ask for and can't be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Frame_2012);
    layout->addWidget(fraData);
    layout->addWidget(FrameD392);
    layout->addWidget(Label);
    layout->addWidget(linie);
    layout->addWidget(Framedeclarant);
    layout->addWidget(controls::buttonStrip({cmdCalcul, cmdAnulare}));
    // The notice wraps at a width of its own, so the window's size does not hang on its height.
    constexpr int kLatimeAnunt = 380;
    // The height is computed here, once the label has its text and wrapping and, as a child, the
    // window's font.
    Label->setFixedSize(kLatimeAnunt, Label->heightForWidth(kLatimeAnunt));
}

}  // namespace vat::declarations::ui
