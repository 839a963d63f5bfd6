/*
 * Holds the chart texts and the arithmetic that prepares values for drawing, free of widgets. The
 * name lists and the enums of the header are tied together by position only, so an entry added or
 * moved in one must be moved in the other. pieSlices limits a pie to a readable number of slices,
 * and percentLabels turns values into shares.
 */
#include "management/Chart.h"

#include <algorithm>
#include <numeric>

namespace management {

QStringList chartKindNames() {
    return {QStringLiteral("Evolutie cont"), QStringLiteral("Repartitie clasa"),
            QStringLiteral("Evolutie Cheltuieli / Venituri"), QStringLiteral("Repartitie Clienti"),
            QStringLiteral("Repartitie Furnizori")};
}

bool isEvolution(ChartKind kind) {
    return kind == ChartKind::EvolutieCont || kind == ChartKind::CheltuieliVenituri;
}

QStringList chartTypeNames() {
    return {QStringLiteral("Bare 3D"),
            QStringLiteral("Bare 2D"),
            QStringLiteral("Linii 3D"),
            QStringLiteral("Linii 2D"),
            QStringLiteral("Suprafata 3D"),
            QStringLiteral("Suprafata 2D"),
            QStringLiteral("Scara 3D"),
            QStringLiteral("Scara 2D"),
            QStringLiteral("Combinatie 3D"),
            QStringLiteral("Combinatie 2D"),
            QStringLiteral("Diagrama circulara 2D")};
}

ChartDrawing chartDrawing(int typeIndex) {
    if (typeIndex >= 10) return ChartDrawing::Pie;
    // Pairs of a three-dimensional type and its flat kin.
    return static_cast<ChartDrawing>(typeIndex / 2);
}

QString monthLabel(int year, int month) {
    return QStringLiteral("%1 / %2")
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(year, 4, 10, QLatin1Char('0'));
}

ChartDescription pieSlices(const ChartDescription& chart, int largest) {
    // Beyond this return there are more values than `largest`, which keeps the marking loop below
    // within `order`.
    if (chart.series.empty() || chart.series.front().values.size() <= largest) return chart;
    const QList<double>& values = chart.series.front().values;
    std::vector<int> order(std::size_t(values.size()));
    std::iota(order.begin(), order.end(), 0);
    // Positions are sorted, not values, so each can be traced back to its category; among equal
    // values the earlier one ranks first.
    std::stable_sort(order.begin(), order.end(),
                     [&values](int a, int b) { return values[a] > values[b]; });
    std::vector<bool> kept(order.size());
    for (int i = 0; i < largest; ++i) kept[std::size_t(order[std::size_t(i)])] = true;
    ChartDescription pie{chart.title, chart.legend, {}, {{chart.series.front().name, {}}}};
    double others = 0;
    // Walking in the original order keeps the slices in category order, not by size: 5, 1, 9, 2
    // with `largest` 2 gives 5, 9 and "Altele" 3.
    for (int i = 0; i < values.size(); ++i) {
        if (!kept[std::size_t(i)]) {
            others += values[i];
            continue;
        }
        pie.categories << chart.categories.value(i);
        pie.series.front().values << values[i];
    }
    pie.categories << QStringLiteral("Altele");
    pie.series.front().values << others;
    return pie;
}

QStringList percentLabels(const QList<double>& values) {
    const double total = std::accumulate(values.begin(), values.end(), 0.0);
    QStringList labels;
    // Each share is rounded on its own, so the labels need not add up to 100: three equal values
    // give 33% each. A zero total gives empty texts instead of a division by zero.
    for (double value : values)
        labels << (total == 0 ? QString()
                              : QString::number(qRound(value / total * 100)) + QLatin1Char('%'));
    return labels;
}

}  // namespace management
