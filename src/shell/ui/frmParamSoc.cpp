/*
 * Moves the company's rows between the database and the window's controls. rows_ supplies the
 * values, showRows puts them into boxes and hidden fields, and the combos are then filled and set
 * to match those fields. Saving reads the hidden fields and not the combos, so every path that
 * changes a combo's meaning has to update its field as well. Replacing the chart of accounts
 * refills the combos, applies the defaults of the new chart and saves at once. Closing the window
 * releases the rows and reloads the program-wide parameters.
 */
#include "shell/ui/frmParamSoc.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/ComboFill.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/WindowLook.h"
#include "data/ParametriSocietate.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/WaitCursor.h"
#include "shell/PlanConturi.h"
#include "shell/ui/AsocieriConturiFrame.h"
#include "shell/ui/PlanConturiFrame.h"

namespace shell {

using platform::Variant;

namespace {

// Selects the entry of that code; none for an empty code or one the list lacks.
void selectCode(QComboBox& combo, const QString& code) {
    // Index -1 means no selection, and findData also returns -1 for a code it does not find, so
    // both cases leave the combo blank.
    combo.setCurrentIndex(code.isEmpty() ? -1 : combo.findData(code));
}

// Selects the entry of a stored code; a code the list lacks gets an entry of its own, so that
// the combo shows it and leaving the combo keeps it.
void showStoredCode(QComboBox& combo, const QString& code) {
    selectCode(combo, code);
    if (code.isEmpty() || combo.currentIndex() >= 0) return;
    // The code serves as both text and data, so boundCode finds the entry by its text and gets the
    // same code back. In a list of 20 entries the new one has index 20, which is count() - 1 after
    // the insertion.
    combo.addItem(code, code);
    combo.setCurrentIndex(combo.count() - 1);
}

}  // namespace

frmParamSoc::frmParamSoc(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmParamSoc"));
    setWindowTitle(QStringLiteral("Date despre societate"));
    controls::setWhiteBackground(*this);
    // The order matters: connectEditing uses the widgets made here, and Form_Load fills them. The
    // option and combo links listen to clicked and activated, which changes made by code do not
    // send, so loading does not write back into the hidden fields.
    buildControls();
    connectEditing();
    Form_Load();
}

bool frmParamSoc::event(QEvent* event) {
    controls::keepFixedBorder(this, event);
    return QWidget::event(event);
}

// Fills the window in dependent steps: rows first, then the lists, then the selection of stored
// codes in those lists. A platform::Error skips the remaining steps and is reported, but the
// window is still constructed.
void frmParamSoc::Form_Load() {
    try {
        SSTab1->setCurrentIndex(0);
        {
            // The inner block ends the life of wait before the chart and the associations load
            // and, if a step throws, before the handler below shows its message.
            const platform::WaitCursor wait;
            rows_.open();
            showRows();
            bindCombos();
            showListTexts();
        }
        fraPlanConturi->showPlan(rows_.info(QStringLiteral("PlanC")));
        // Only a number other than 0 selects Option: "1" does, while "0", an empty field or other
        // text selects optSucursala. The hidden field is not changed by this, so an empty value
        // stays empty until the user clicks an option.
        const Variant esteCentru(txtEsteCentru->text());
        (esteCentru.isNumeric() && esteCentru.toDouble() != 0 ? Option : optSucursala)
            ->setChecked(true);
        fraConturi->load();
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("Form_Load"), platform::ObjectKind::Form,
                                 objectName());
    }
}

// The reading half of infoValues and configValues. A column added here needs its counterpart
// there, or the edited value is not written.
void frmParamSoc::showRows() {
    for (int i = 0; i < kInfoFieldCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        Text1[at]->setText(rows_.info(QLatin1String(kInfoFields[at].column)).textOrEmpty());
    }
    showDates(rows_.dates());
    const auto config = [this](const char* column) {
        return rows_.config(QLatin1String(column)).textOrEmpty();
    };
    for (std::size_t i = 0; i < kAccountFields.size(); ++i)
        txtConfig[i]->setText(config(kAccountFields[i].column));
    for (std::size_t i = 0; i < kClassFields.size(); ++i)
        txtClasa[i]->setText(config(kClassFields[i].column));
    txtEsteCentru->setText(config("EsteCentru"));
    txtAbatere->setText(config("Abatere"));
    txtProcPenalizare->setText(config("ProcPenalizare"));
    // A null counts as unchecked. configValues writes the box's state, so after a save the column
    // holds true or false.
    const Variant& costCentre = rows_.config(QStringLiteral("CODSucursalaInNote"));
    chk->setChecked(!costCentre.isNull() && costCentre.toBool());
}

// Each list is fetched once and shared by all the combos of its kind. The hidden fields are not
// touched, which lets planReplaced refill the lists while the stored codes are still at hand.
void frmParamSoc::bindCombos() {
    const data::RecordsetPtr accounts = accountList();
    const data::RecordsetPtr classes = classList();
    const auto fill = [](QComboBox* combo, const data::RecordsetPtr& rows) {
        // Without a recordset the combo is emptied, so no entries of an earlier list remain.
        if (rows)
            controls::bindDataCombo(*combo, *rows, QStringLiteral("CONT_TITLU"),
                                    QStringLiteral("CONT"));
        else
            combo->clear();
        // A QComboBox selects its first entry when an empty list is filled, which would show an
        // account nobody chose.
        combo->setCurrentIndex(-1);
    };
    for (QComboBox* combo : cboCont) fill(combo, accounts);
    for (QComboBox* combo : cboClasa) fill(combo, classes);
}

// Needs filled fields and filled lists. The stored code is turned into the text its entry would
// have and looked up by that text. A code the list lacks gives -1 and a blank combo, while its
// hidden field keeps the code.
void frmParamSoc::showListTexts() {
    const auto show = [](QComboBox* combo, const QLineEdit* field) {
        if (field->text().isEmpty()) return;
        combo->setCurrentIndex(
            combo->findText(accountListText(field->text()), Qt::MatchFixedString));
    };
    for (std::size_t i = 0; i < cboCont.size(); ++i) show(cboCont[i], txtConfig[i]);
    for (std::size_t i = 0; i < cboClasa.size(); ++i) show(cboClasa[i], txtClasa[i]);
}

QString frmParamSoc::boundCode(const QComboBox& combo) {
    // The search goes by the text shown and not by currentIndex. MatchFixedString compares the
    // whole text without regard to case, and the first of several equal texts wins.
    const int at = combo.findText(combo.currentText(), Qt::MatchFixedString);
    return at < 0 ? QString() : combo.itemData(at).toString();
}

// Runs when the chart of accounts has been replaced. The lists must be refilled first because the
// defaults are selected in them, and the save comes last because it writes the fields InitCboCont
// has set. The user does not have to press the save button.
void frmParamSoc::planReplaced(int planKind) {
    bindCombos();
    InitCboCont(planKind);
    cmdSalvare_Click();
}

// A kept account shows its stored code, which the save writes again, whether or not the new
// chart has it.
void frmParamSoc::InitCboCont(int planKind) {
    // Each default names its combo by kind and index: Class with index 2 means cboClasa[2] and
    // txtClasa[2]. An index outside the array makes at() throw std::out_of_range.
    for (const PlanDefault& d : planDefaults(planKind)) {
        const auto at = static_cast<std::size_t>(d.index);
        const bool isClass = d.combo == PlanDefault::Combo::Class;
        QComboBox& combo = isClass ? *cboClasa.at(at) : *cboCont.at(at);
        const QLineEdit& field = isClass ? *txtClasa.at(at) : *txtConfig.at(at);
        switch (d.action) {
            case PlanDefault::Action::Set:
                selectCode(combo, d.code);
                break;
            case PlanDefault::Action::Clear:
                combo.setCurrentIndex(-1);
                break;
            case PlanDefault::Action::Keep:
                showStoredCode(combo, field.text());
                break;
        }
    }
    // The fields are rewritten only after the whole loop, since Keep still reads the old codes
    // from them. Every combo takes part: one that planDefaults does not mention is still at the -1
    // left by bindCombos, so its field becomes empty.
    for (std::size_t i = 0; i < cboClasa.size(); ++i) txtClasa[i]->setText(boundCode(*cboClasa[i]));
    for (std::size_t i = 0; i < cboCont.size(); ++i) txtConfig[i]->setText(boundCode(*cboCont[i]));
}

ExerciseDates frmParamSoc::pickerDates() const {
    ExerciseDates dates;
    for (std::size_t i = 0; i < dates.size(); ++i) dates[i] = DTPicker1[i]->date();
    return dates;
}

void frmParamSoc::showDates(const ExerciseDates& dates) {
    // QDateEdit ignores an invalid date, so a picker given one keeps the date it already shows.
    for (std::size_t i = 0; i < dates.size(); ++i) DTPicker1[i]->setDate(dates[i]);
}

bool frmParamSoc::DateValide() {
    // All dates are judged together as one set, with the same title for the message as when a
    // single picker is left.
    return controls::accepted(saveDatesRefusal(pickerDates()), platform::kTitluValidare);
}

// Column names come from the table showRows reads with, so box i is written to the column it was
// loaded from.
FieldValues frmParamSoc::infoValues() const {
    FieldValues values;
    for (std::size_t i = 0; i < kInfoFields.size(); ++i)
        values.emplace_back(QLatin1String(kInfoFields[i].column), textValue(Text1[i]->text()));
    return values;
}

// The codes come from the hidden fields. A code whose combo is blank because the list lacks it is
// therefore written back unchanged, as long as nothing has changed its field.
FieldValues frmParamSoc::configValues() const {
    FieldValues values;
    for (std::size_t i = 0; i < kAccountFields.size(); ++i)
        values.emplace_back(QLatin1String(kAccountFields[i].column),
                            textValue(txtConfig[i]->text()));
    for (std::size_t i = 0; i < kClassFields.size(); ++i)
        values.emplace_back(QLatin1String(kClassFields[i].column), textValue(txtClasa[i]->text()));
    values.emplace_back(QStringLiteral("EsteCentru"), numberValue(txtEsteCentru->text()));
    values.emplace_back(QStringLiteral("Abatere"), numberValue(txtAbatere->text()));
    values.emplace_back(QStringLiteral("CODSucursalaInNote"), chk->isChecked());
    values.emplace_back(QStringLiteral("ProcPenalizare"), numberValue(txtProcPenalizare->text()));
    return values;
}

// Each of the three writes has its own condition: the identity row needs a company name in
// Text1[0], the dates need DateValide, and the parameters row needs neither. A platform::Error
// ends the save at the write that failed, and the later ones are not attempted.
void frmParamSoc::cmdSalvare_Click() {
    try {
        if (!Text1[0]->text().isEmpty()) {
            rows_.writeInfo(infoValues());
        } else {
            controls::AfiseazaMesaj(QStringLiteral("Salvarea nu se poate efectua. Introduceti o "
                                                   "denumire pentru societatea curenta !"),
                                    platform::kMsgCritical,
                                    QStringLiteral("Configurare societate"));
            // The name box is on the first tab, which has to be in front before the box can take
            // the focus.
            SSTab1->setCurrentIndex(0);
            Text1[0]->setFocus();
        }
        if (DateValide()) rows_.writeDates(pickerDates());
        rows_.writeConfig(configValues());
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(e.description(), platform::kMsgCritical,
                                                      QStringLiteral("Salvare"));
    }
}

void frmParamSoc::cmdCancel_Click() { controls::closeWindow(this); }

void frmParamSoc::closeEvent(QCloseEvent* event) {
    // The window's own rows are released before the shared parameters are read again.
    rows_.close();
    data::InitParaSoc();
    QWidget::closeEvent(event);
}

}  // namespace shell
