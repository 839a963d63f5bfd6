/*
 * Asks for a day and hands it to StergeNoteVechi(), which does the deletion. The constructor
 * builds the whole dialog: a warning beside a calendar, with the OK and cancel buttons below.
 * Nothing is kept between uses; the chosen day lives in the calendar until OK reads it.
 */
#include "journal/ui/frmStergereNote.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/ui/ButtonStrip.h"
#include "controls/ui/Named.h"
#include "controls/ui/WindowLook.h"
#include "journal/BulkDeletion.h"

namespace journal {

namespace {

using controls::button;
using controls::named;

// The width of the warning, in characters.
constexpr int kNoteCharacters = 26;

}  // namespace

frmStergereNote::frmStergereNote(QWidget* parent)
    : QDialog(parent),
      frmStergere(named(new QGroupBox, QStringLiteral("frmStergere"))),
      Frame1(named(new QGroupBox(QStringLiteral(" Important !")), QStringLiteral("Frame1"))),
      LabelNota(
          named(new QLabel(QStringLiteral("  Daca executati clik pe butonul OK, vor fi sterse "
                                          "definitiv inregistrarile a caror data este mai "
                                          "mica decat data selectata de dvs.")),
                QStringLiteral("LabelNota"))),
      dtData(named(new QCalendarWidget, QStringLiteral("dtData"))),
      cmdOk(button(QStringLiteral("cmdOk"), QStringLiteral("OK"))),
      cmdCancel(button(QStringLiteral("cmdCancel"), QStringLiteral("Anulare"))) {
    setObjectName(QStringLiteral("frmStergereNote"));
    setWindowTitle(QStringLiteral("Stergere Note Contabile"));
    // setWindowFlags() replaces all flags, so Qt::Dialog has to be repeated beside the hints.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    controls::setWhiteBackground(*this);

    auto* title = named(new QLabel(QStringLiteral(
                            "Va rog selectati data pana la care sa se stearga inregistrarile")),
                        QStringLiteral("Label"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    Frame1->setFont(bold);
    Frame1->setStyleSheet(QStringLiteral("QGroupBox::title { color: #800000; }"));
    LabelNota->setFont(font());
    LabelNota->setWordWrap(true);
    // Measured after the label's font is set, since the width depends on it: at an average of 7
    // pixels a character, 26 * 7 = 182 pixels.
    LabelNota->setMinimumWidth(LabelNota->fontMetrics().averageCharWidth() * kNoteCharacters);
    LabelNota->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With today preselected, pressing OK straight away passes today's date to the deletion.
    dtData->setSelectedDate(QDate::currentDate());

    auto* warning = new QVBoxLayout(Frame1);
    warning->addWidget(LabelNota);
    warning->addStretch(1);
    auto* inside = new QGridLayout(frmStergere);
    inside->addWidget(title, 0, 0, 1, 2);
    inside->addWidget(Frame1, 1, 0);
    inside->addWidget(dtData, 1, 1);

    auto* layout = new QVBoxLayout(this);
    // Ties the dialog to the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(frmStergere);
    layout->addWidget(controls::buttonStrip({cmdOk, cmdCancel}));

    // The dialog closes only if StergeNoteVechi() returns true; otherwise it stays open with the
    // chosen day, ready for another try.
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        if (StergeNoteVechi(dtData->selectedDate())) accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace journal
