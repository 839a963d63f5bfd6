/*
 * Sets up a company file for the bank document tests and gives them short ways to fill and read
 * it. The fixture logs a user in and opens one connection; its methods write and list unposted
 * work lines through it. The free functions take a connection instead, and add posted journal
 * lines and exchange rates, or return the account roots without touching the database. Everything
 * written lands in the one temporary company, so a test sees its own rows only.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDate>
#include <QString>
#include <QStringList>

#include "data/KeyAccounts.h"
#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/LoggedInCompany.h"
#include "support/QStringPrint.h"
#include "support/TempCompany.h"

namespace banktest {

// A company file with user "Ștefan" logged in, and a connection on it.
class BankTest : public ::testing::Test {
protected:
    // A work line of vu_Banca as the grid leaves it.
    void line(const QString& user, const platform::Variant& nrLinie, const QString& cont,
              const platform::Variant& plata, const platform::Variant& incasare,
              const platform::Variant& numeTert = platform::Variant::null()) {
        // The bound values follow the column list, not the parameters of the method: the partner's
        // name comes last in the call but third here. Amounts and line number are Variants so that
        // a cell left Null can be stored as such.
        db.execute(
            QStringLiteral("INSERT INTO vu_Banca (NRLINIE, CONT, NUMETERT, PLATA, "
                           "INCASARE, DocExplicatie, UserName) VALUES (?, ?, ?, ?, ?, '', ?)"),
            {nrLinie, cont, numeTert, plata, incasare, user});
    }

    // Every work line, "user:NRLINIE:PLATA:INCASARE" in the order written, Null as "-".
    QStringList lines() {
        QStringList shown;
        // No filter on the user, so a test can also see that other users' lines were left alone.
        // ifnull keeps a Null amount apart from a stored 0.
        for (auto rows = db.query(
                 QStringLiteral("SELECT UserName, ifnull(NRLINIE, '-'), ifnull(PLATA, '-'), "
                                "ifnull(INCASARE, '-') FROM vu_Banca ORDER BY rowid"));
             !rows.eof(); rows.moveNext())
            shown << QStringList{rows.value(0).toText(), rows.value(1).toText(),
                                 rows.value(2).toText(), rows.value(3).toText()}
                         .join(QLatin1Char(':'));
        return shown;
    }

    // Must stay declared before the connection: members are built in this order and db needs the
    // company's path. They are destroyed in reverse, so the connection closes first.
    testsupport::LoggedInCompany login{QStringLiteral("Ștefan")};
    platform::db::Connection db{login.company.path()};
};

// Common day of the bank tests: the posting headers and the later of the two EUR rates use it as
// well.
inline const QDate kZi(2026, 3, 10);

// The company roots 4111/401/404/461/462/542.
inline data::RadaciniConturi radacini() {
    // Each call returns a new value, so a test may blank one root in its copy without affecting
    // the others.
    data::RadaciniConturi r;
    r.clienti = QStringLiteral("4111");
    r.furnizori = QStringLiteral("401");
    r.furnizoriImobilizari = QStringLiteral("404");
    r.debitori = QStringLiteral("461");
    r.creditori = QStringLiteral("462");
    r.avansTrezorerie = QStringLiteral("542");
    return r;
}

// A posted journal line of a partner document.
struct Linie {
    // Lines added with the same number form one note.
    long ndi = 1;
    long tert = 7;
    const char* cont = "401";
    // nullptr stores a Null reference, and then a Null DOC too unless doc is given.
    const char* marca = "F1";
    double debit = 0;
    double credit = 0;
    const char* cod = "LEI";  // nullptr for a missing code
    double curs = 0;
    double devDebit = 0;
    double devCredit = 0;
    QDate data = QDate(2026, 3, 1);
    const char* litm = nullptr;
    const char* doc = nullptr;  // the reference without one
};

// Every line goes to journal JC. DOC takes doc when given, else marca, else Null.
inline void adauga(platform::db::Connection& db, const Linie& l) {
    using platform::Variant;
    // The line number is the note's highest so far plus 1, so the first line of a note gets 0 + 1
    // = 1 and the next 2; ndi is therefore bound twice. The order of the calls is the order of the
    // lines.
    db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, "
                              "CREDIT, MARCA, TERT, COD, CURS, DEVDEBIT, DEVCREDIT, LITM, DOC) "
                              "VALUES (?, (SELECT ifnull(max(NRLINIE), 0) + 1 FROM Vu_LINII "
                              "WHERE NDI = ?), 'JC', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {static_cast<long long>(l.ndi), static_cast<long long>(l.ndi), l.data,
                QString::fromUtf8(l.cont), l.debit, l.credit,
                l.marca ? Variant(QString::fromUtf8(l.marca)) : Variant::null(),
                static_cast<long long>(l.tert),
                l.cod ? Variant(QString::fromUtf8(l.cod)) : Variant::null(), l.curs, l.devDebit,
                l.devCredit, l.litm ? Variant(QString::fromUtf8(l.litm)) : Variant::null(),
                l.doc     ? Variant(QString::fromUtf8(l.doc))
                : l.marca ? Variant(QString::fromUtf8(l.marca))
                          : Variant::null()});
}

// A plain insert: a second call for the same code and day does not update the earlier rate.
inline void curs(platform::db::Connection& db, const char* cod, const QDate& zi, double valoare) {
    db.execute(QStringLiteral("INSERT INTO vu_VAL2 (COD, DATA, CURS) VALUES (?, ?, ?)"),
               {QString::fromUtf8(cod), zi, valoare});
}

}  // namespace banktest
