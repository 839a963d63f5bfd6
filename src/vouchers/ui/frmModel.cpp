/*
 * Window for one voucher template: its name, journal and currency over a read-only list of its
 * lines. The caller sets IsNew, the journal, the currency and the id before showing it, and those
 * setters fill the boxes and the grid. The save button then either stores a new template from the
 * user's voucher or updates the header of the one in idModel_. Every load of the lines goes
 * through SetGrdDetalii, which also puts the column widths back.
 */
#include "vouchers/ui/frmModel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/RecordsetModel.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/EntryWindow.h"
#include "controls/ui/GridView.h"
#include "controls/ui/Named.h"
#include "controls/ui/WindowLook.h"
#include "data/LoginState.h"
#include "platform/Error.h"
#include "vouchers/Templates.h"

namespace vouchers {

namespace {

using controls::button;
using controls::GridColumn;
using controls::named;
using controls::readOnlyBox;

// QLineEdit enforces this on typed and pasted text, and cuts text set from code to the same
// length.
constexpr int kNameLength = 50;

// The texts are turned into QString with fromLatin1, so they must stay within Latin-1. The width
// is counted in average characters, not pixels.
struct Coloana {
    const char* field;
    const char* caption;
    int chars;
    bool amount;
};

// The order here is the order in the grid: the constructor adds the model's columns from this
// table and latimiColoane uses the same index for the widths.
constexpr Coloana kColoane[] = {
    {"NRLINIE", "NRLINIE", 8, false},     {"CONT", "Cont", 10, false},
    {"EXPL", "Explicatie", 26, false},    {"TERT", "Tert", 6, false},
    {"NUMETERT", "Nume tert", 26, false}, {"MARCA", "Marca", 10, false},
    {"PLATA", "Debit", 12, true},         {"INCASARE", "Credit", 12, true},
    {"COTATVA", "Cota TVA", 8, false},    {"CODBUG", "Centru cost", 11, false},
    {"LINREF", "LINREF", 7, false}};

}  // namespace

// The database path and the user name are taken from the login state once, here, so a later change
// of login does not reach an open window.
frmModel::frmModel(QWidget* parent)
    : QDialog(parent),
      fraModel(named(new QGroupBox(QStringLiteral("MODEL ")), QStringLiteral("fraModel"))),
      txtNume(named(new QLineEdit, QStringLiteral("txtNume"))),
      txtJurnal(readOnlyBox(QStringLiteral("txtJurnal"))),
      txtDeviza(readOnlyBox(QStringLiteral("txtDeviza"))),
      cmdADd(button(QStringLiteral("cmdADd"), QStringLiteral("Salvare"))),
      grdDetalii(named(new controls::GridView, QStringLiteral("grdDetalii"))),
      cmdIesire(button(QStringLiteral("cmdIesire"), QStringLiteral("Iesire"))),
      db_(platform::db::pathFromConnectionString(data::StrConexiune)),
      utilizator_(data::NumeUtilizator),
      detalii_(new controls::RecordsetModel(this)) {
    setObjectName(QStringLiteral("frmModel"));
    setWindowTitle(QStringLiteral("Modele"));
    controls::setWhiteBackground(*this);
    txtNume->setMaxLength(kNameLength);

    const int chars = fontMetrics().averageCharWidth();
    txtNume->setMinimumWidth(chars * 40);
    txtJurnal->setFixedWidth(chars * 6 + 12);
    txtDeviza->setFixedWidth(chars * 6 + 12);
    auto* fields = new QGridLayout(fraModel);
    const auto label = [](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text);
        l->setBuddy(buddy);
        return l;
    };
    fields->addWidget(label(QStringLiteral(" Nume"), txtNume), 0, 0);
    fields->addWidget(txtNume, 0, 1);
    fields->addWidget(label(QStringLiteral("Jurnal"), txtJurnal), 0, 2);
    fields->addWidget(txtJurnal, 0, 3);
    fields->addWidget(label(QStringLiteral("Deviza"), txtDeviza), 0, 4);
    fields->addWidget(txtDeviza, 0, 5);
    // The empty column 6 takes all spare width, which keeps the save button at the right edge.
    fields->setColumnStretch(6, 1);
    fields->addWidget(cmdADd, 0, 7);

    std::vector<GridColumn> columns;
    for (const Coloana& c : kColoane) {
        // The reference is good only until the next emplace_back, which may move the vector's
        // elements.
        GridColumn& column =
            columns.emplace_back(QString::fromLatin1(c.field), QString::fromLatin1(c.caption));
        if (c.amount) {
            column.mask = QStringLiteral("Standard");
            column.alignment = Qt::AlignRight | Qt::AlignVCenter;
        }
    }
    detalii_->setColumns(std::move(columns));
    grdDetalii->setMinimumSize(720, 240);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraModel);
    layout->addWidget(controls::captionedGrid(QStringLiteral("DETALII"), grdDetalii), 1);
    layout->addWidget(controls::buttonStrip({cmdIesire}));

    // The table adds up to 136 characters in 11 columns. At 7 pixels a character that is 952 + 132
    // = 1084, so the window opens 1144 wide; at 8 pixels it would be 1280 and is held to 1200.
    int width = 0;
    for (const Coloana& c : kColoane) width += c.chars * chars + 12;
    resize(std::min(width + 60, 1200), 420);

    connect(cmdADd, &QPushButton::clicked, this, &frmModel::cmdADd_Click);
    connect(cmdIesire, &QPushButton::clicked, this, &QDialog::reject);
    // The view needs its model before SetGrdDetalii runs, because widths can be set only on
    // columns the view already has.
    grdDetalii->setModel(detalii_);
    SetGrdDetalii();  // no template yet: the captions over no lines
}

// Measures with the table's own font, which may differ from the window's. A 26 character column at
// 7 pixels a character becomes 26 * 7 + 12 = 194 pixels.
void frmModel::latimiColoane() {
    QTableView* table = grdDetalii->table();
    const int chars = table->fontMetrics().averageCharWidth();
    for (int column = 0; column < static_cast<int>(std::size(kColoane)); ++column)
        table->setColumnWidth(column, kColoane[column].chars * chars + 12);
}

// Saving reads codJurnal_, not the box, so both must change together; setDeviza follows the same
// rule.
void frmModel::setCODJurnal(const QString& cod) {
    codJurnal_ = cod;
    txtJurnal->setText(cod);
}

void frmModel::setDeviza(const QString& deviza) {
    deviza_ = deviza;
    txtDeviza->setText(deviza);
}

void frmModel::setIDModel(std::int64_t id) {
    idModel_ = id;
    SetGrdDetalii();
}

// A new template keeps the user's voucher; the next "Salvare" renames it.
void frmModel::cmdADd_Click() {
    // An empty name ends the click without a message; a name of blanks only gets past this test.
    if (txtNume->text().isEmpty()) return;
    const AntetModel antet{txtNume->text(), codJurnal_, deviza_};
    try {
        // A rename leaves the lines alone, so this branch returns without loading the grid again.
        if (!IsNew) {
            modificaModel(db_, idModel_, antet);
            return;
        }
        idModel_ = salveazaModelNou(db_, utilizator_, antet);
        // Reached only when the save did not throw. After a failure IsNew is still true and
        // idModel_ unchanged, so the next click tries the whole save again.
        IsNew = false;
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("cmdADd_Click"), platform::ObjectKind::Form,
                                 objectName());
        return;
    }
    SetGrdDetalii();
}

// Reports its own errors, so the constructor and setIDModel call it without a try. If liniiModel
// throws, setRecordset is not reached and the grid keeps the rows it had.
void frmModel::SetGrdDetalii() {
    try {
        detalii_->setRecordset(liniiModel(db_, idModel_));
        latimiColoane();
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("SetGrdDetalii"), platform::ObjectKind::Form,
                                 objectName());
    }
}

}  // namespace vouchers
