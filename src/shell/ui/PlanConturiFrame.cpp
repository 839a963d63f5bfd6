/*
 * Two kinds of change reach the same idToggled signal: a click by the user and a selection made by
 * select(). showing_ tells them apart, so that showing the stored plan starts no replacement.
 * shownPlan_ holds the kind last shown or replaced, and a failed replacement returns to it through
 * select().
 */
#include "shell/ui/PlanConturiFrame.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

#include "data/ParametriSocietate.h"
#include "platform/WaitCursor.h"
#include "shell/PlanConturi.h"

namespace shell {

namespace {

QRadioButton* option(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    return button;
}

}  // namespace

PlanConturiFrame::PlanConturiFrame(QWidget* parent)
    : QGroupBox(QStringLiteral("Plan de Conturi "), parent),
      optGeneral(option(this, QStringLiteral("optGeneral"), QStringLiteral("General"))),
      optBugetar(option(this, QStringLiteral("optBugetar"), QStringLiteral("Bugetar "))),
      optObstesc(option(this, QStringLiteral("optObstesc"), QStringLiteral("Obstesc "))),
      options_(new QButtonGroup(this)) {
    auto* layout = new QHBoxLayout(this);
    options_->addButton(optGeneral, kPlanGeneral);
    options_->addButton(optBugetar, kPlanBugetar);
    options_->addButton(optObstesc, kPlanObstesc);
    for (QAbstractButton* button : options_->buttons()) layout->addWidget(button);
    optGeneral->setChecked(true);
    // Connected after General is checked, so building the frame replaces nothing. A move from
    // General to Bugetar toggles both buttons; the test of `checked` drops the one being left, and
    // the chart is replaced once.
    connect(options_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked && !showing_) GetPlanConturi(id);
    });
}

void PlanConturiFrame::showPlan(const platform::Variant& planC) {
    const int kind = planC.isNull() ? kPlanGeneral : planC.toInt();
    data::TipPlanConturi = kind;
    select(kind);
    setEnabled(canChangePlan());
}

void PlanConturiFrame::GetPlanConturi(int planKind) {
    const platform::WaitCursor wait;
    if (ModificaPlanConturi(planKind)) {
        shownPlan_ = planKind;
        emit planReplaced(planKind);
    } else {
        select(shownPlan_);
    }
}

void PlanConturiFrame::select(int planKind) {
    showing_ = true;
    shownPlan_ = planKind;
    if (QAbstractButton* button = options_->button(planKind)) {
        button->setChecked(true);
    } else if (QAbstractButton* checked = options_->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for a moment. A kind of 5, which has no button, thus leaves all three options
        // clear.
        options_->setExclusive(false);
        checked->setChecked(false);
        options_->setExclusive(true);
    }
    showing_ = false;
}

}  // namespace shell
