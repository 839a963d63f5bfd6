#pragma once

#include <QStringList>

namespace controls {

// What heads a listing's first page and its HTML copy: the title, the company and the period.
struct ListingHeading {
    QString title;
    QString company;
    QString period;

    // The texts that are not empty, in that order.
    QStringList lines() const {
        QStringList shown;
        for (const QString& text : {title, company, period})
            if (!text.isEmpty()) shown << text;
        return shown;
    }
};

// The footer texts of a listing's grand totals: "TOTAL" in `column` when the grid leaves it
// empty; none when the grid has no footers.
inline QStringList totalsRow(QStringList footers, qsizetype column = 0) {
    if (column < footers.size() && footers[column].isEmpty())
        footers[column] = QStringLiteral("TOTAL");
    return footers;
}

}  // namespace controls
