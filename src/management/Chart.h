#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// What a chart shows, without widgets: the window turns it into a drawing of the chosen type.
namespace management {

// The chart kinds in the order of the window's list.
enum class ChartKind {
    EvolutieCont,
    RepartitieClasa,
    CheltuieliVenituri,
    RepartitieClienti,
    RepartitieFurnizori
};

// The kinds' texts, in list order.
QStringList chartKindNames();

// Month by month kinds are drawn on the evolution chart, the others on the distribution chart.
bool isEvolution(ChartKind kind);

// The drawings of the chart types; the three-dimensional types are drawn as their flat kin.
enum class ChartDrawing { Bars, Lines, Areas, Steps, Combination, Pie };

// The eleven chart types' texts, in list order.
QStringList chartTypeNames();
ChartDrawing chartDrawing(int typeIndex);

struct ChartSeries {
    QString name;
    QList<double> values;  // one per category
};

struct ChartDescription {
    QString title;
    std::optional<bool> legend;  // none: the chart keeps the legend it shows
    QStringList categories;
    std::vector<ChartSeries> series;
};

// A month as the charts label it: "03 / 2024".
QString monthLabel(int year, int month);

// The most slices a pie shows: beyond them, its largest slices and one "Altele" for the rest.
inline constexpr int kPieSlices = 12;

// The chart's first series as a pie shows it: every value when there are at most `largest`,
// otherwise the `largest` largest in their order and "Altele" holding the sum of the others.
ChartDescription pieSlices(const ChartDescription& chart, int largest = kPieSlices);

// Each value's share of the values' sum as a whole percent, "25%"; empty texts when they sum
// to nothing.
QStringList percentLabels(const QList<double>& values);

}  // namespace management
