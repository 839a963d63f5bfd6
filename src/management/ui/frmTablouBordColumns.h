#pragma once

namespace controls {
class BandedModel;
}  // namespace controls

namespace management::ui {

// The dashboard grid's columns: the category band, then the detail band.
enum DashboardColumn {
    Ordine,
    Tip,
    Sub30,  // the four intervals, then the category's total: the net sums go under them
    Total = Sub30 + 4,
    Intrare,
    Nume,
    DetailTotal = Nume + 5,
    DetailTip,
};

// Both bands over the computation's fields, captions the field names, amounts "Standard" and
// right-aligned on the tooltip colour (as every column but the names and the detail's Tip).
void setDashboardBands(controls::BandedModel& model);

}  // namespace management::ui
