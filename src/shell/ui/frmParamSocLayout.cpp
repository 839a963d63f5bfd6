// The controls of the company parameters window and their arrangement.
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
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/ui/ButtonStrip.h"
#include "controls/ui/ComboFill.h"
#include "controls/ui/KeypadComma.h"
#include "controls/ui/Named.h"
#include "controls/ui/WideListCombo.h"
#include "shell/ui/AsocieriConturiFrame.h"
#include "shell/ui/PlanConturiFrame.h"
#include "shell/ui/frmParamSoc.h"

namespace shell {

namespace {

using controls::button;
using controls::named;

// Appends the plain decimal index to the prefix, so ("Text1", 0) gives "Text10" and ("DTPicker1",
// 5) gives "DTPicker15". These object names are numbered from 0, like the member arrays that hold
// the controls.
QString indexed(const char* name, int index) {
    return QLatin1String(name) + QString::number(index);
}

// A box of a few characters is drawn narrow.
constexpr int kShortBoxLength = 4;
// In pixels, and only an upper limit: the layout may still make the box smaller.
constexpr int kShortBoxWidth = 60;

// A hidden, locked box that holds a column's value for the save.
QLineEdit* hiddenField(const QString& name, QWidget* parent) {
    // No layout receives this box, so the parent passed here is what owns and deletes it. The
    // explicit hide() also matters: without it the box would appear at the parent's top left
    // corner once the parent is shown.
    QLineEdit* box = named(new QLineEdit(parent), name);
    box->setReadOnly(true);
    box->hide();
    return box;
}

// An account combo shows a code and the start of its title; its list shows titles whole.
constexpr int kAccountComboLength = 28;

// Builds an editable combo whose typed text never becomes a new list entry. The result has no
// parent: the caller must put it in a layout or give it a parent, or nothing deletes it.
QComboBox* accountCombo(const QString& name) {
    QComboBox* combo = named(new controls::WideListCombo(kAccountComboLength), name);
    // This has to come first: making a combo editable gives it Qt's default completer, which
    // setCompleter(nullptr) then removes so that it does not compete with installAutoComplete.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    controls::installAutoComplete(*combo);
    return combo;
}

// Caption and control in the next cell pair of a grid of `pairs` pairs per row.
void addPair(QGridLayout* grid, int at, int pairs, QLabel* caption, QWidget* control) {
    // Each pair takes two grid columns. With 2 pairs per row, pair 5 gets row 5 / 2 = 2 and column
    // (5 % 2) * 2 = 2, so its control stands in column 3. With 1 pair per row, `at` is simply the
    // row.
    const int row = at / pairs, column = (at % pairs) * 2;
    caption->setBuddy(control);
    grid->addWidget(caption, row, column);
    grid->addWidget(control, row, column + 1);
}

// A box with its unit after it, right-aligned.
QWidget* withUnit(QLineEdit* box, const QString& unit) {
    box->setAlignment(Qt::AlignRight);
    auto* holder = new QWidget;
    auto* line = new QHBoxLayout(holder);
    // Without margins the box lines up with the plain boxes in the neighbouring grid rows.
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(box);
    line->addWidget(new QLabel(unit));
    return holder;
}

}  // namespace

// Creates the four tab pages, then the buttons, and puts them in the window's own layout. Each
// build function returns a page without a parent; addTab hands it to the tab widget.
void frmParamSoc::buildControls() {
    SSTab1 = named(new QTabWidget, QStringLiteral("SSTab1"));
    SSTab1->addTab(buildSocietate(), QStringLiteral("Societate"));
    SSTab1->addTab(buildExercitiu(), QStringLiteral("Exercitiu"));
    // Must run before buildConfigurare2: it creates every cboCont combo, including those it leaves
    // without a place, and the next page puts these in its own grid.
    SSTab1->addTab(buildConfigurare1(), QStringLiteral("Configurare1"));
    SSTab1->addTab(buildConfigurare2(), QStringLiteral("Configurare2"));

    cmdSalvare = button(QStringLiteral("cmdSalvare"), QStringLiteral("Salvare"));
    cmdCancel = button(QStringLiteral("cmdCancel"), QStringLiteral("Iesire"));

    auto* layout = new QVBoxLayout(this);
    // Ties the window to its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(SSTab1);
    layout->addWidget(controls::buttonStrip({cmdSalvare, cmdCancel}));
}

// Creates one box per entry of kInfoFields and lets the entry's place decide which grid receives
// it. The order of the table is therefore also the order of the boxes within each grid, and
// Text1[i] always matches kInfoFields[i].
QWidget* frmParamSoc::buildSocietate() {
    auto* page = new QWidget;
    auto* company = new QGridLayout;
    auto* addresses = new QHBoxLayout;
    // Adds a titled frame to the right of the earlier ones and returns its grid for filling. The
    // order of the two calls below is thus the order on screen.
    const auto addressFrame = [&](const QString& title) {
        auto* frame = new QGroupBox(title);
        auto* grid = new QGridLayout(frame);
        addresses->addWidget(frame);
        return grid;
    };
    QGridLayout* registered = addressFrame(QStringLiteral("Adresa Sediu Social"));
    QGridLayout* business = addressFrame(QStringLiteral("Adresa Punct de Lucru"));

    // One counter per grid, so that each fills without gaps even if the table mixes the places or
    // has hidden fields in between.
    int companyAt = 0, registeredAt = 0, businessAt = 0;
    for (int i = 0; i < kInfoFieldCount; ++i) {
        const InfoField& field = kInfoFields[static_cast<std::size_t>(i)];
        QLineEdit* box = named(new QLineEdit(page), indexed("Text1", i));
        box->setMaxLength(field.maxLength);
        // The column name travels with the box, so that code holding only the widget can tell
        // which column it belongs to.
        box->setProperty("DataField", QLatin1String(field.column));
        // The limit is inclusive: a field of 4 characters is narrowed, one of 5 is not.
        if (field.maxLength <= kShortBoxLength) box->setMaximumWidth(kShortBoxWidth);
        // The column names are C strings, so their text is compared; == would compare addresses.
        if (qstrcmp(field.column, "CAPSOC") == 0) controls::typeCommaFromKeypad(*box);
        Text1[static_cast<std::size_t>(i)] = box;
        // A label is made only when a visible case asks for one; a hidden field would otherwise
        // leave a label that nothing owns.
        const auto caption = [&] { return new QLabel(QString::fromUtf8(field.caption)); };
        switch (field.place) {
            case InfoPlace::Company:
                addPair(company, companyAt++, 2, caption(), box);
                break;
            case InfoPlace::Hidden:
                // The box stays a child of the page and keeps its slot in Text1, but takes no room
                // in a grid.
                box->hide();
                break;
            case InfoPlace::RegisteredOffice:
                addPair(registered, registeredAt++, 2, caption(), box);
                break;
            case InfoPlace::PlaceOfBusiness:
                addPair(business, businessAt++, 2, caption(), box);
                break;
        }
    }

    fraTipSocietate =
        named(new QGroupBox(QStringLiteral("Tip Societate ")), QStringLiteral("fraTipSocietate"));
    Option = named(new QRadioButton(QStringLiteral("Centru")), QStringLiteral("Option"));
    optSucursala =
        named(new QRadioButton(QStringLiteral("Sucursala")), QStringLiteral("optSucursala"));
    // The two buttons exclude each other once the layout below makes them children of the same
    // group box, so checking optSucursala clears this one.
    Option->setChecked(true);
    auto* kind = new QVBoxLayout(fraTipSocietate);
    kind->addWidget(Option);
    kind->addWidget(optSucursala);
    txtEsteCentru = hiddenField(QStringLiteral("txtEsteCentru"), fraTipSocietate);

    fraPlanConturi = named(new PlanConturiFrame, QStringLiteral("fraPlanConturi"));

    auto* frames = new QHBoxLayout;
    frames->addWidget(fraTipSocietate);
    frames->addWidget(fraPlanConturi);
    frames->addStretch(1);

    // The nested layouts had no parent widget until now; adding them to the page's layout makes
    // the page the parent of what they hold.
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(company);
    layout->addLayout(frames);
    layout->addLayout(addresses);
    return page;
}

// Builds one explanation and one line of two dates for each period. The pickers are numbered
// straight through: 0 and 1 are the start and end of year N, 2 and 3 those of N+1, 4 and 5 those
// of the entry period. Even indexes are thus starts and odd ones ends.
QWidget* frmParamSoc::buildExercitiu() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Introduceti datele exercitiului financiar.")));
    const struct {
        const char* explanation;
        const char* caption;
    } periods[] = {
        {"Exercitiul N reprezinta exercitiul financiar curent. Introduceti data de inceput si data "
         "de sfarsit.",
         "Exercitiul N de la"},
        {"Exercitiul N+1 reprezinta exercitiul financiar urmator. Introduceti data de inceput si "
         "data de sfarsit.",
         "Exercitiul N+1 de la"},
        {"Perioada de culegere reprezinta intervalul pentru care autorizati culegerea "
         "inregistrarilor contabile.",
         "Perioada de culegere de la"},
    };
    int picker = 0;
    for (const auto& period : periods) {
        auto* explanation = new QLabel(QString::fromUtf8(period.explanation));
        explanation->setWordWrap(true);
        layout->addWidget(explanation);
        auto* line = new QHBoxLayout;
        // The first pass takes the period's own caption for the start date, the second the fixed
        // "la" for the end date.
        for (const char* caption : {period.caption, "la"}) {
            QDateEdit* date = named(new QDateEdit, indexed("DTPicker1", picker));
            date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
            date->setCalendarPopup(true);
            DTPicker1[static_cast<std::size_t>(picker++)] = date;
            auto* label = new QLabel(QString::fromUtf8(caption));
            label->setBuddy(date);
            line->addWidget(label);
            line->addWidget(date);
        }
        line->addStretch(1);
        layout->addLayout(line);
    }
    layout->addStretch(1);
    return page;
}

// Fills two groups: the account classes, one row each, and the accounts whose place is Roots. It
// also creates the combos and hidden boxes of all other accounts, so that no entry of cboCont or
// txtConfig is left unset.
QWidget* frmParamSoc::buildConfigurare1() {
    auto* page = new QWidget;
    auto* classes = new QGroupBox(QStringLiteral("Clase de Conturi"));
    auto* classGrid = new QGridLayout(classes);
    for (int i = 0; i < kClassCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        cboClasa[at] = accountCombo(indexed("cboClasa", i));
        txtClasa[at] = hiddenField(indexed("txtClasa", i), classes);
        addPair(classGrid, i, 1, new QLabel(QString::fromUtf8(kClassFields[at].caption)),
                cboClasa[at]);
    }
    // The class rows are 0 to kClassCount - 1, so this is the empty row after them. It takes the
    // spare height and keeps the rows together at the top.
    classGrid->setRowStretch(kClassCount, 1);

    auto* roots = new QGroupBox(QStringLiteral("Radacini de Conturi"));
    auto* rootGrid = new QGridLayout(roots);
    // Counts only the rows really placed; using i would leave row numbers unused for accounts that
    // are not shown here.
    int shown = 0;
    for (int i = 0; i < kAccountCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        cboCont[at] = accountCombo(indexed("cboCont", i));
        // The parent is the window and not a group, since some of these accounts have their combos
        // on another page.
        txtConfig[at] = hiddenField(indexed("txtConfig", i), this);
        const auto caption = [&] {
            return new QLabel(QString::fromUtf8(kAccountFields[at].caption));
        };
        if (kAccountFields[at].place == AccountPlace::Roots) {
            addPair(rootGrid, shown++, 1, caption(), cboCont[at]);
        } else if (kAccountFields[at].place == AccountPlace::HiddenRoots) {
            // The combo still exists for code that goes through cboCont. Caption and combo get a
            // parent so that they are deleted with it, and are hidden explicitly so that showing
            // the page does not bring them up.
            QLabel* hiddenCaption = caption();
            hiddenCaption->setParent(roots);
            hiddenCaption->setBuddy(cboCont[at]);
            hiddenCaption->hide();
            cboCont[at]->setParent(roots);
            cboCont[at]->hide();
        }  // the conversion-difference pairs sit on tab "Configurare2"
    }

    auto* layout = new QHBoxLayout(page);
    layout->addWidget(classes);
    layout->addWidget(roots, 1);
    return page;
}

// Takes over the conversion-difference combos made by buildConfigurare1; adding them to the grid
// here gives them their parent. Calling this first would pass unset pointers to addPair.
QWidget* frmParamSoc::buildConfigurare2() {
    auto* page = new QWidget;
    fraConturi = named(new AsocieriConturiFrame, QStringLiteral("fraConturi"));

    auto* conversion = new QGroupBox(QStringLiteral("Diferenta de conversie "));
    auto* conversionGrid = new QGridLayout(conversion);
    // Counts placed pairs apart from the table index i, and after the loop is the first free row.
    // With two such accounts in rows 0 and 1, the txtAbatere pair goes to row 2.
    int at = 0;
    for (int i = 0; i < kAccountCount; ++i) {
        const AccountField& field = kAccountFields[static_cast<std::size_t>(i)];
        if (field.place != AccountPlace::ConversionDifference) continue;
        addPair(conversionGrid, at++, 1, new QLabel(QString::fromUtf8(field.caption)),
                cboCont[static_cast<std::size_t>(i)]);
    }
    txtAbatere = named(new QLineEdit, QStringLiteral("txtAbatere"));
    controls::typeCommaFromKeypad(*txtAbatere);
    addPair(conversionGrid, at, 1, new QLabel(QStringLiteral("Abatere la conversie valute")),
            withUnit(txtAbatere, QStringLiteral("Lei")));

    auto* options = new QGroupBox(QStringLiteral("Optiuni"));
    auto* optionGrid = new QGridLayout(options);
    chk = named(new QCheckBox(QStringLiteral("Cod centru de cost numai pe conturi de cheltuieli si "
                                             "venituri")),
                QStringLiteral("chk"));
    chk->setToolTip(
        QStringLiteral("Daca nu bifati, se va genera cod de centru de cost pe toate conturile"));
    // Spans both the caption and the control column of row 0.
    optionGrid->addWidget(chk, 0, 0, 1, 2);
    txtProcPenalizare = named(new QLineEdit, QStringLiteral("txtProcPenalizare"));
    controls::typeCommaFromKeypad(*txtProcPenalizare);
    // Position 2 with 2 pairs per row is row 2 / 2 = 1, column 0: just below the check box, which
    // fills row 0.
    addPair(optionGrid, 2, 2, new QLabel(QStringLiteral("Procent Penalizare")),
            withUnit(txtProcPenalizare, QStringLiteral("% / zi")));

    auto* below = new QHBoxLayout;
    below->addWidget(conversion);
    below->addWidget(options);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(fraConturi, 1);
    layout->addLayout(below);
    return page;
}

}  // namespace shell
