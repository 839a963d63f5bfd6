/*
 * Marks or unmarks settlements in bulk up to a chosen date, from a small modeless dialog. The
 * constructor sets the date to the end of the fiscal year in force and connects "Ok" to the member
 * MarcareToate. That method reads the two inputs, opens its own connection from the login's
 * connection string and hands the work to the namespace function of the same name. The number it
 * gets back shapes the closing message; a platform::Error is reported instead.
 */
#include "settlement/ui/frmMarcareAuto.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/Named.h"
#include "data/FiscalYearInForce.h"
#include "data/LoginState.h"
#include "platform/WaitCursor.h"
#include "platform/db/Connection.h"
#include "settlement/AutomaticMarking.h"

namespace settlement {

// DTPanaLa and CheckDemarcare are created without a parent; the frame's layout gives them one, so
// they are deleted with the dialog.
frmMarcareAuto::frmMarcareAuto(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      DTPanaLa(controls::dateBox(QStringLiteral("DTPanaLa"))),
      CheckDemarcare(controls::named(new QCheckBox(QStringLiteral(" Demarcare")),
                                     QStringLiteral("CheckDemarcare"))),
      cmdOK(controls::button(QStringLiteral("cmdOK"), QStringLiteral("Ok"))),
      cmdCancel(controls::button(QStringLiteral("cmdCancel"), QStringLiteral("Iesire"),
                                 QStringLiteral("Inchidere fereastra"))) {
    setObjectName(QStringLiteral("frmMarcareAuto"));
    setWindowTitle(QStringLiteral("Marcare automata"));
    setModal(false);
    DTPanaLa->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPanaLa->setDate(data::fiscalYearInForce().last);

    auto* frame = new QGroupBox(QStringLiteral(" "));
    auto* fields = new QHBoxLayout(frame);
    auto* label = new QLabel(QStringLiteral(" Pana la data"));
    label->setBuddy(DTPanaLa);
    fields->addWidget(label);
    fields->addWidget(DTPanaLa);
    fields->addSpacing(12);
    fields->addWidget(CheckDemarcare);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(frame);
    layout->addWidget(controls::buttonStrip({cmdOK, cmdCancel}));
    cmdOK->setDefault(true);

    connect(cmdOK, &QPushButton::clicked, this, &frmMarcareAuto::MarcareToate);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
}

void frmMarcareAuto::MarcareToate() {
    const bool demarcare = CheckDemarcare->isChecked();
    const QDate panaLa = DTPanaLa->date();
    std::int64_t n = 0;
    try {
        // Both locals end with the try block, also when an error is thrown, so neither is alive
        // while a message is open.
        const platform::WaitCursor wait;
        platform::db::Connection db(platform::db::pathFromConnectionString(data::StrConexiune));
        // The qualifier is needed: inside the class the bare name finds this member, which takes
        // no arguments.
        n = settlement::MarcareToate(db, panaLa, demarcare);
    } catch (const platform::Error& error) {
        controls::AfiseazaEroare(error, QStringLiteral("MarcareToate"), platform::ObjectKind::Form,
                                 QStringLiteral("frmPrelMMa"));
        return;
    }
    const MesajMarcare mesaj = mesajMarcareAutomata(demarcare, n);
    controls::AfiseazaMesaj(mesaj.text, mesaj.butoane);
}

}  // namespace settlement
