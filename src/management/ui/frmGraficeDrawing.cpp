#include "management/ui/frmGraficeDrawing.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QHash>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QSet>
#include <QValueAxis>
#include <algorithm>

namespace management::ui {

namespace {

QBarSeries* bars(const std::vector<ChartSeries>& series) {
    auto* drawn = new QBarSeries;
    for (const ChartSeries& s : series) {
        auto* set = new QBarSet(s.name);
        for (double value : s.values) set->append(value);
        drawn->append(set);
    }
    return drawn;
}

// A point on each category, or steps: each value held flat from its category to the next, where
// the next value rises or falls, the last to the axis' edge.
QLineSeries* line(const ChartSeries& series, bool steps) {
    auto* drawn = new QLineSeries;
    drawn->setName(series.name);
    const qsizetype count = series.values.size();
    for (qsizetype i = 0; i < count; ++i) {
        const double x = static_cast<double>(i);
        drawn->append(x, series.values[i]);
        if (steps) drawn->append(i + 1 < count ? x + 1 : x + 0.5, series.values[i]);
    }
    return drawn;
}

QAreaSeries* area(const ChartSeries& series) {
    QLineSeries* upper = line(series, false);
    auto* drawn = new QAreaSeries(upper);
    upper->setParent(drawn);  // the area does not own its line
    drawn->setName(series.name);
    drawn->setOpacity(0.6);  // the areas overlap: each shows through the others
    return drawn;
}

QPieSeries* pie(const ChartDescription& chart, bool percents) {
    auto* drawn = new QPieSeries;
    if (chart.series.empty()) return drawn;
    const QList<double>& values = chart.series.front().values;
    const QStringList shares = percentLabels(values);
    for (int i = 0; i < values.size(); ++i) {
        QPieSlice* slice = drawn->append(chart.categories.value(i), values[i]);
        if (!percents) continue;
        slice->setLabel(shares[i]);
        slice->setLabelPosition(QPieSlice::LabelOutside);
        QFont font = slice->labelFont();
        font.setPointSize(7);
        slice->setLabelFont(font);
        slice->setLabelVisible(true);
    }
    return drawn;
}

// The axis holds each label once: a label met again (a partner on two accounts) gets the
// fewest trailing blanks that make it new, so that it still reads the same.
QStringList uniqueLabels(const QStringList& categories) {
    QStringList labels;
    QSet<QString> used;
    QHash<QString, int> blanks;  // where the search for each category's next label resumes
    for (const QString& category : categories) {
        int& count = blanks[category];
        QString label = category + QString(count, QLatin1Char(' '));
        for (; used.contains(label); ++count) label += QLatin1Char(' ');
        used.insert(label);
        ++count;
        labels << label;
    }
    return labels;
}

constexpr qsizetype kLevelLabels = 6;

// The categories below, the amounts beside, for every series of the chart.
void addAxes(QChart& drawn, const ChartDescription& chart) {
    auto* x = new QBarCategoryAxis;
    x->append(uniqueLabels(chart.categories));
    // Many labels stand upright, whole, rather than cut to fit their columns.
    if (chart.categories.size() > kLevelLabels) x->setLabelsAngle(-90);
    auto* y = new QValueAxis;
    y->setLabelFormat(QStringLiteral("%.0f"));
    drawn.addAxis(x, Qt::AlignBottom);
    drawn.addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* series : drawn.series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
    // The amounts' axis spans every series from 0, whichever series it was attached to first.
    double low = 0, high = 0;
    for (const ChartSeries& s : chart.series)
        for (double value : s.values) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    y->setRange(low, high > low ? high : low + 1);
    y->applyNiceNumbers();
}

}  // namespace

QChart* drawChart(const ChartDescription& chart, ChartDrawing drawing, bool percents, bool legend) {
    auto* drawn = new QChart;
    drawn->setTitle(chart.title);
    switch (drawing) {
        case ChartDrawing::Pie: {
            const ChartDescription shown = pieSlices(chart);
            QPieSeries* slices = pie(shown, percents);
            drawn->addSeries(slices);
            // The legend names the slices also when they show their shares, one under another
            // beside the pie, so that many names stay readable.
            drawn->legend()->setAlignment(Qt::AlignRight);
            const QList<QLegendMarker*> markers = drawn->legend()->markers(slices);
            for (int i = 0; i < markers.size(); ++i)
                markers[i]->setLabel(shown.categories.value(i));
            break;
        }
        case ChartDrawing::Bars:
            drawn->addSeries(bars(chart.series));
            break;
        case ChartDrawing::Combination:
            if (!chart.series.empty()) drawn->addSeries(bars({chart.series.front()}));
            for (std::size_t s = 1; s < chart.series.size(); ++s)
                drawn->addSeries(line(chart.series[s], false));
            break;
        case ChartDrawing::Lines:
        case ChartDrawing::Steps:
            for (const ChartSeries& s : chart.series)
                drawn->addSeries(line(s, drawing == ChartDrawing::Steps));
            break;
        case ChartDrawing::Areas:
            for (const ChartSeries& s : chart.series) drawn->addSeries(area(s));
            break;
    }
    if (drawing != ChartDrawing::Pie) addAxes(*drawn, chart);
    drawn->legend()->setVisible(chart.legend.value_or(legend));
    return drawn;
}

}  // namespace management::ui
