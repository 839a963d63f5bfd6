#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <string>

#include "platform/db/Connection.h"

// Journal lines written straight into a company file, for the marking tests.
namespace marking_test {

struct Linie {
    int ndi = 1;
    int nrLinie = 1;
    QString data = QStringLiteral("2026-03-10");  // DATAINR as stored
    QString cont = QStringLiteral("4111");
    double debit = 0;
    double credit = 0;
    std::optional<int> tert{};
    std::optional<QString> marca{};
    std::optional<QString> litm{};
    QString cod = QStringLiteral("LEI");
    double curs = 1;
    double devDebit = 0;
    double devCredit = 0;
    QString doc = QStringLiteral("D1");
};

inline platform::Variant optional(const std::optional<QString>& v) {
    return v ? platform::Variant(*v) : platform::Variant::null();
}

inline void adauga(platform::db::Connection& db, const Linie& l) {
    db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, "
                              "CREDIT, TERT, MARCA, LITM, COD, CURS, DEVDEBIT, DEVCREDIT, DOC) "
                              "VALUES (?, ?, 'J1', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {l.ndi, l.nrLinie, l.data, l.cont, l.debit, l.credit,
                l.tert ? platform::Variant(*l.tert) : platform::Variant::null(), optional(l.marca),
                optional(l.litm), l.cod, l.curs, l.devDebit, l.devCredit, l.doc});
}

// The partners of the tests: 1 "ALFA SRL" (client), 2 "BETA SRL" (supplier).
inline void parteneri(platform::db::Connection& db) {
    db.execute(QStringLiteral(
        "INSERT INTO Vu_TER (COD, NUME, TIP) VALUES (1, 'ALFA SRL', 'C'), (2, 'BETA SRL', 'F')"));
}

// The marks of the lines, "NDI/NRLINIE=LITM" by note and line, a Null mark shown as "~".
inline std::string marcaje(platform::db::Connection& db) {
    return db
        .scalar(QStringLiteral("SELECT group_concat(NDI || '/' || NRLINIE || '=' || "
                               "ifnull(LITM, '~'), ' ') FROM (SELECT * FROM Vu_LINII "
                               "ORDER BY NDI, NRLINIE)"))
        .toText()
        .toStdString();
}

}  // namespace marking_test
