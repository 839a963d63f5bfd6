#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include "management/Dashboard.h"
#include "platform/db/Connection.h"
#include "support/TempCompany.h"

namespace dashboardtest {

inline const QDate kDate(2026, 6, 15);

// A journal line `age` days before kDate (negative: after it), `time` its time of day.
struct Line {
    const char* cont;
    int age;
    double debit;
    double credit = 0;
    int tert = 0;  // none
    const char* time = "";
    const char* marca = "";  // none
};

inline management::DashboardRoots standardRoots() {
    return {QStringLiteral("4111"), QStringLiteral("401"),  QStringLiteral("461"),
            QStringLiteral("462"),  QStringLiteral("5311"), QStringLiteral("5121")};
}

// A company with the partners 1 "PARTENER", 2 "Furnizor Unu", 3 "furnizor doi", 4 "Alfa".
class DashboardCompany {
public:
    DashboardCompany() {
        db.open(company.path());
        db.execute(
            QStringLiteral("INSERT INTO Vu_TER (COD, NUME) VALUES (1, 'PARTENER'), "
                           "(2, 'Furnizor Unu'), (3, 'furnizor doi'), (4, 'Alfa')"));
    }

    void add(const std::vector<Line>& lines) {
        for (const Line& l : lines) {
            QString day = kDate.addDays(-l.age).toString(Qt::ISODate);
            if (*l.time) day += QLatin1Char(' ') + QString::fromLatin1(l.time);
            db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, CONT, DATAINR, DEBIT, CREDIT, "
                                      "TERT, MARCA) VALUES (1, ?, ?, ?, ?, ?, ?)"),
                       {QString::fromLatin1(l.cont), day, l.debit, l.credit,
                        l.tert ? platform::Variant(l.tert) : platform::Variant::null(),
                        *l.marca ? platform::Variant(QString::fromUtf8(l.marca))
                                 : platform::Variant::null()});
        }
    }

    testsupport::TempCompany company;
    platform::db::Connection db;
};

// A text, empty for Null.
inline QString text(const platform::Variant& v) { return v.isNull() ? QString() : v.toText(); }

// An amount as the test reads it: two decimals, empty for Null.
inline QString amount(const platform::Variant& v) {
    return v.isNull() ? QString() : QString::number(v.toDouble(), 'f', 2);
}

// "Name: a|b|c|d|total" of the current row: the name in the field `name`, then the four
// intervals and the total from field `first` on.
inline QString rowText(const platform::db::ShapedRecordset& rows, const QString& name, int first) {
    QStringList amounts;
    for (int i = first; i < first + 5; ++i) amounts << amount(rows.value(i));
    return text(rows.value(name)) + QStringLiteral(": ") + amounts.join(QLatin1Char('|'));
}

// Every category and its rows, one per text line: "TIP: ..." then "  name: ...".
inline QString resultText(const management::DashboardResult& result) {
    if (result.empty) return QStringLiteral("(empty)");
    QStringList out;
    platform::db::ShapedRecordset rows = result.rows;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        out << rowText(rows, QStringLiteral("Tip"), 2);
        platform::db::ShapedRecordset details = rows.chapter(QStringLiteral("Detalii"));
        for (; !details.eof(); details.moveNext())
            out << QStringLiteral("  ") + rowText(details, QStringLiteral("Nume"), 1);
    }
    return out.join(QLatin1Char('\n'));
}

}  // namespace dashboardtest
