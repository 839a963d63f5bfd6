// The editing of the company parameters window: the hidden fields that follow the options and
// combos, and the checks run when the user leaves a field.
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/LeaveChecks.h"
#include "data/Formats.h"
#include "platform/MessageCodes.h"
#include "shell/ui/PlanConturiFrame.h"
#include "shell/ui/frmParamSoc.h"

namespace shell {

// Must run after buildControls, since it dereferences the widgets. The two kinds of combo differ:
// a class combo updates its hidden field as soon as an entry is picked, while an account combo
// does so only when it is left and its code is accepted.
void frmParamSoc::connectEditing() {
    connect(Option, &QRadioButton::clicked, this,
            [this] { txtEsteCentru->setText(QStringLiteral("1")); });
    connect(optSucursala, &QRadioButton::clicked, this,
            [this] { txtEsteCentru->setText(QStringLiteral("0")); });
    for (std::size_t i = 0; i < cboClasa.size(); ++i)
        connect(cboClasa[i], &QComboBox::activated, this, [this, i](int entry) {
            txtClasa[i]->setText(cboClasa[i]->itemData(entry).toString());
        });
    // The chart frame only reports the replacement; refilling the combos and saving happen in
    // planReplaced.
    connect(fraPlanConturi, &PlanConturiFrame::planReplaced, this, &frmParamSoc::planReplaced);
    connect(cmdSalvare, &QPushButton::clicked, this, [this] { cmdSalvare_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    // Each watched control gets a function that returns false to refuse the value. The index is
    // captured by value because the loop variable is gone when the check runs.
    auto* checks = new controls::LeaveChecks(*this);
    for (int i = 0; i < kAccountCount; ++i)
        checks->watch(*cboCont[static_cast<std::size_t>(i)],
                      [this, i] { return cboCont_Validate(i); });
    for (int i = 0; i < kInfoFieldCount; ++i)
        checks->watch(*Text1[static_cast<std::size_t>(i)], [this, i] { return Text1_Validate(i); });
    for (int i = 0; i < kDateCount; ++i)
        checks->watch(*DTPicker1[static_cast<std::size_t>(i)],
                      [this, i] { return DTPicker1_Validate(i); });
    checks->watch(*txtAbatere, [this] { return txtAbatere_Validate(); });
    checks->watch(*txtProcPenalizare, [this] { return txtProcPenalizare_Validate(); });
}

bool frmParamSoc::cboCont_Validate(int index) {
    const auto at = static_cast<std::size_t>(index);
    // A text that matches no entry gives an empty code, so accountCodeRefusal judges unknown and
    // blank texts alike.
    const QString code = boundCode(*cboCont[at]);
    // On a refusal the hidden field is left alone and keeps the last accepted code, which is what
    // a save would write.
    if (!controls::accepted(accountCodeRefusal(code))) return false;
    txtConfig[at]->setText(code);
    return true;
}

bool frmParamSoc::Text1_Validate(int index) {
    const auto at = static_cast<std::size_t>(index);
    const QString refusal =
        infoFieldRefusal(QLatin1String(kInfoFields[at].column), Text1[at]->text());
    return controls::accepted(refusal);
}

bool frmParamSoc::txtAbatere_Validate() {
    // The text is judged as typed, before the next line rewrites it in standard form. The
    // rewriting happens for a refused text too.
    const bool valid = data::ValidareControl(txtAbatere->text(), 0);
    txtAbatere->setText(standardNumberText(txtAbatere->text()));
    return valid;
}

bool frmParamSoc::txtProcPenalizare_Validate() {
    if (isPenaltyText(txtProcPenalizare->text())) return true;
    controls::AfiseazaMesaj(QStringLiteral("Va rog introduceti o valoare numerica"),
                            platform::kMsgInformation);
    return false;
}

bool frmParamSoc::DTPicker1_Validate(int index) {
    // The rule works on a local set of all dates, as one picker may have to agree with the others.
    // The set is written back to the pickers before any message, so a date the rule has changed is
    // already visible.
    ExerciseDates dates = pickerDates();
    const QString refusal = pickerRefusal(dates, index);
    showDates(dates);
    return controls::accepted(refusal, platform::kTitluValidare);
}

}  // namespace shell
