/*
 * Collects a date and a closing method and hands them to GenerareNotaInchidere in a single call.
 * The constructor fills in both, so "Ok" has something to work with even if the user touches
 * nothing. The result of that call decides the window's fate: true closes it, false leaves it open
 * with the choices as they were.
 */
#include "closing/ui/frmPrelInchid.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "closing/ExpenseClosing.h"
#include "closing/ui/ImportantNote.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "platform/Error.h"

namespace closing::ui {

namespace {

using controls::button;
using controls::named;

}  // namespace

frmPrelInchid::frmPrelInchid(QWidget* parent)
    : QWidget(parent),
      Label1(named(new QLabel(QStringLiteral("Important !")), QStringLiteral("Label1"))),
      Text1(named(new QPlainTextEdit(QStringLiteral(
                      "Operatia de inchidere va genera un document intern  in tabela de "
                      "inregistrari care va contine \ninregistrari de soldare a conturilor de "
                      "cheltuieli si venituri si stabilire  a profitului/pierderii.  ")),
                  QStringLiteral("Text1"))),
      Frame1(named(new QGroupBox(QStringLiteral("Optiuni")), QStringLiteral("Frame1"))),
      DTPicker1(named(new QDateEdit(QDate::currentDate()), QStringLiteral("DTPicker1"))),
      optInchid{named(new QRadioButton(QStringLiteral("Rulaje")), QStringLiteral("optInchid_0")),
                named(new QRadioButton(QStringLiteral("Sold")), QStringLiteral("optInchid_1"))},
      cmdOK(button(QStringLiteral("cmdOK"), QStringLiteral("Ok"),
                   QStringLiteral("Generare nota de stabilire a profitului sau  pierderii. "))),
      cmdCancel(button(QStringLiteral("cmdCancel"), QStringLiteral("Iesire"),
                       QStringLiteral("Inchidere fereastra"))) {
    setObjectName(QStringLiteral("frmPrelInchid"));
    setWindowTitle(QStringLiteral("Inchidere cheltuieli/venituri"));

    QFont heading(QStringLiteral("Arial"));
    heading.setPointSizeF(13.5);
    heading.setBold(true);
    // Has to come before importantHeading, which keeps the family and size it finds on the label.
    Label1->setFont(heading);
    importantHeading(*Label1, HeadingColour::LightRed);
    explanationBox(*Text1);

    try {
        DTPicker1->setDate(proposedClosingDate());
    } catch (const platform::Error&) {
        // Today stays; "Ok" reports what cannot be read.
    }
    DTPicker1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPicker1->setCalendarPopup(true);
    optInchid[0]->setToolTip(QStringLiteral(
        "Inchidere cont de profit si pierdere cu rulajul debitor al conturilor de cheltuieli si "
        "cu rulajul creditor al conturilor de venit."));
    optInchid[1]->setToolTip(QStringLiteral(
        "Inchidere cont de profit si pierdere direct cu soldul conturilor de cheltuieli si de "
        "venit."));
    // One option is chosen from the start, so cmdOK_Click never meets a window with neither button
    // checked.
    optInchid[0]->setChecked(true);

    // Adding the radio buttons to this layout makes them children of Frame1, and sibling radio
    // buttons exclude each other: picking "Sold" clears "Rulaje".
    auto* options = new QGridLayout(Frame1);
    options->addWidget(named(new QLabel(QStringLiteral("Pana la data")), QStringLiteral("Label2")),
                       0, 0);
    options->addWidget(DTPicker1, 0, 1);
    options->addWidget(optInchid[0], 1, 0);
    options->addWidget(optInchid[1], 1, 1);
    // The empty third column takes the spare width, which keeps the date and the options together
    // at the left.
    options->setColumnStretch(2, 1);

    layOutNoteWindow(*this, *Label1, *Text1, {Frame1}, {cmdOK, cmdCancel});

    connect(cmdOK, &QPushButton::clicked, this, &frmPrelInchid::cmdOK_Click);
    controls::closeOnExit(this, cmdCancel);
}

// keepFixedBorder sees each event first, but returns nothing that is used here, so the event goes
// on to QWidget in every case.
bool frmPrelInchid::event(QEvent* event) {
    controls::keepFixedBorder(this, event);
    return QWidget::event(event);
}

// Testing the second button is enough, because the two exclude each other: if "Sold" is not
// checked, the method is "Rulaje".
void frmPrelInchid::cmdOK_Click() {
    if (GenerareNotaInchidere(DTPicker1->date(), optInchid[1]->isChecked() ? ClosingOption::Sold
                                                                           : ClosingOption::Rulaje))
        controls::closeWindow(this);
}

}  // namespace closing::ui
