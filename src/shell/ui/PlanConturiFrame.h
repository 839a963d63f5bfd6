#pragma once

#include <QGroupBox>

#include "platform/Variant.h"

class QButtonGroup;
class QRadioButton;

namespace shell {

// The frame "Plan de Conturi " of the company parameters form: the options "General",
// "Bugetar " and "Obstesc ". Choosing an option replaces the chart of accounts at once
// (ModificaPlanConturi); a failed replacement puts the option of the stored plan back.
class PlanConturiFrame : public QGroupBox {
    Q_OBJECT

public:
    explicit PlanConturiFrame(QWidget* parent = nullptr);

    // Shows the stored plan (PlanC; Null reads as 0, a kind outside 0 to 2 selects no option)
    // without replacing anything, stores it in TipPlanConturi, and enables the frame only when
    // the company has no journal lines. Database errors reach the caller.
    void showPlan(const platform::Variant& planC);

    QRadioButton* optGeneral;
    QRadioButton* optBugetar;
    QRadioButton* optObstesc;

signals:
    // After a successful replacement: the form refills its account lists, shows the plan's
    // defaults (planDefaults) and saves.
    void planReplaced(int planKind);

private:
    void GetPlanConturi(int planKind);
    void select(int planKind);

    QButtonGroup* options_;
    int shownPlan_ = 0;     // the option the stored plan selects; -1 for none
    bool showing_ = false;  // options set by the program, not chosen by the user
};

}  // namespace shell
