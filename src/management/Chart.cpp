#include "management/Chart.h"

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

QStringList percentLabels(const QList<double>& values) {
    const double total = std::accumulate(values.begin(), values.end(), 0.0);
    QStringList labels;
    for (double value : values)
        labels << (total == 0 ? QString()
                              : QString::number(qRound(value / total * 100)) + QLatin1Char('%'));
    return labels;
}

}  // namespace management
