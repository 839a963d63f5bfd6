/*
 * Builds a small dialog with two account boxes and hands their text to reassociate() when OK is
 * clicked. The constructor creates the four public controls, lays them out and connects the
 * buttons. cmdExport_Click then passes the refusal it gets back through controls::accepted() and,
 * when that agrees, shows a message made from the result. The dialog keeps no state besides its
 * controls, and a platform::Error is reported in the handler instead of leaving it.
 */
#include "masterdata/ui/frmReasociere.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/Named.h"
#include "masterdata/Reassociation.h"
#include "platform/Error.h"

namespace masterdata {

namespace {

using controls::named;

QLineEdit* codeBox(const QString& name, const QString& toolTip) {
    auto* box = named(new QLineEdit, name);
    box->setToolTip(toolTip);
    // Room for about 20 average characters in the box's own font. This is a minimum width, not a
    // limit on the text.
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * 20);
    return box;
}

}  // namespace

frmReasociere::frmReasociere(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      TextContV(codeBox(QStringLiteral("TextContV"),
                        QStringLiteral("Cont existent in tabela Inregistrari"))),
      TextContN(codeBox(QStringLiteral("TextContN"),
                        QStringLiteral("Noul cont ce va apare in tabela Inregistrari"))),
      cmdExport(controls::button(QStringLiteral("cmdExport"), QStringLiteral("OK"))),
      cmdIesire(controls::button(QStringLiteral("cmdIesire"), QStringLiteral("Iesire"))) {
    setObjectName(QStringLiteral("frmReasociere"));
    setWindowTitle(QStringLiteral("Reasociere Cont"));
    setModal(false);

    auto* frame = new QGroupBox;
    auto* fields = new QFormLayout(frame);
    const auto label = [](const char* text, QWidget* buddy) {
        auto* l = new QLabel(QString::fromLatin1(text));
        l->setBuddy(buddy);
        return l;
    };
    fields->addRow(label(" Cont Vechi", TextContV), TextContV);
    fields->addRow(label(" Cont Nou", TextContN), TextContN);

    auto* layout = new QVBoxLayout(this);
    // The layout dictates the size, so the dialog still fits its contents if a caption or the font
    // changes.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(frame);
    layout->addWidget(controls::buttonStrip({cmdExport, cmdIesire}));
    // Enter in either box then works as a click on OK.
    cmdExport->setDefault(true);

    connect(cmdExport, &QPushButton::clicked, this, &frmReasociere::cmdExport_Click);
    connect(cmdIesire, &QPushButton::clicked, this, &QDialog::close);
}

void frmReasociere::cmdExport_Click() {
    try {
        const Reassociation done = reassociate(TextContV->text(), TextContN->text());
        if (controls::accepted(done.refusal))
            controls::AfiseazaMesaj(reassociationMessage(done.lines));
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("cmdExport_Click"), platform::ObjectKind::Form,
                                 QStringLiteral("Dialog"));
    }
}

}  // namespace masterdata
