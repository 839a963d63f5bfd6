#pragma once

#include "management/Chart.h"

class QChart;

namespace management::ui {

// A new chart of the description as the drawing shows it: the series side by side as bars,
// lines, areas from the axis, steps (each value held flat to the next category), or bars for
// the first series and lines for the others, over the categories; or a pie of the first
// series, a slice per category, each labelled outside with its share ("25%", 7 points) when
// `percents`. The legend as the description says, else `legend`.
QChart* drawChart(const ChartDescription& chart, ChartDrawing drawing, bool percents, bool legend);

}  // namespace management::ui
