#pragma once

#include <QStringList>
#include <vector>

#include "management/ChartQueries.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/TempCompany.h"

namespace charttest {

// A journal line: account, day (with a time of day when wanted), amounts, partner (0: none).
struct Line {
    const char* cont;
    const char* day;
    double debit;
    double credit = 0;
    int tert = 0;
    const char* doc = "";  // none
};

// A company with the partners 1 "Alfa" and 2 "Beta" and a few accounts; roots 401 and 4111,
// classes 6 and 7.
class ChartCompany {
public:
    ChartCompany() {
        db.open(company.path());
        db.execute(
            QStringLiteral("INSERT INTO Vu_TER (COD, NUME) VALUES (1, 'Alfa'), (2, 'Beta')"));
        db.execute(
            QStringLiteral("INSERT OR IGNORE INTO vu_PC (CONT, TITLU) VALUES "
                           "('401', 'Furnizori'), ('4111', 'Clienti'), ('5121', 'Banca')"));
    }

    void add(const std::vector<Line>& lines) {
        for (const Line& l : lines)
            db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, CONT, DATAINR, DEBIT, CREDIT, "
                                      "TERT, DOC) VALUES (1, ?, ?, ?, ?, ?, ?)"),
                       {QString::fromLatin1(l.cont), QString::fromLatin1(l.day), l.debit, l.credit,
                        l.tert ? platform::Variant(l.tert) : platform::Variant::null(),
                        *l.doc ? platform::Variant(QString::fromLatin1(l.doc))
                               : platform::Variant::null()});
    }

    // The chart of the request, its statement run on this connection.
    management::ChartDescription chart(const management::ChartRequest& request) {
        const management::ChartStatement statement = management::chartStatement(
            request, {QStringLiteral("401"), QStringLiteral("4111"), 6, 7});
        return management::chartFromRows(
            statement, platform::db::Recordset::open(db, statement.sql, statement.params));
    }

    testsupport::TempCompany company;
    platform::db::Connection db;
};

// "Series: category=value, ..." for each series, joined by "; "; "(none)" without categories.
inline QString seriesText(const management::ChartDescription& chart) {
    if (chart.categories.isEmpty()) return QStringLiteral("(none)");
    QStringList out;
    for (const management::ChartSeries& s : chart.series) {
        QStringList points;
        for (int i = 0; i < chart.categories.size(); ++i)
            points << chart.categories[i] + QLatin1Char('=') + QString::number(s.values.value(i));
        out << s.name + QStringLiteral(": ") + points.join(QStringLiteral(", "));
    }
    return out.join(QStringLiteral("; "));
}

}  // namespace charttest
