/*
 * Prepares bank documents for the posting tests and shows the resulting note as text. A test fills
 * the journals and rates first, then adds the user's work rows and, where needed, a saved header;
 * the header and parameter values passed to the posting are built separately, in memory. The saved
 * header and the ones in memory describe the same document, so their journal, number and day have
 * to be changed together.
 */
#pragma once

#include <optional>
#include <vector>

#include "BankFixture.h"
#include "documents/bank/Posting.h"

namespace banktest {

// Same spelling as the login of BankTest, so rows added without naming a user belong to the one
// logged in.
inline const QString kUser = QStringLiteral("Ștefan");

// A work row of the user.
struct Rand {
    const char* cont = "401";
    // std::nullopt stores a Null partner.
    std::optional<long> tert = 7;
    const char* marca = nullptr;
    double plata = 0;
    double incasare = 0;
    const char* expl = "Plata";
    const char* codBug = "CC1";
    const char* docExplicatie = "OP1";
};

// Adds an unposted row, unlike the overload for Linie, which adds a posted one. The caller chooses
// the line number here; nothing computes it.
inline void adauga(platform::db::Connection& db, const Rand& r, int nr,
                   const QString& user = kUser) {
    using platform::Variant;
    // Keeps a missing text (nullptr, stored as Null) apart from an empty one.
    auto t = [](const char* s) { return s ? Variant(QString::fromUtf8(s)) : Variant::null(); };
    db.execute(QStringLiteral("INSERT INTO vu_Banca (NRLINIE, CONT, EXPL, TERT, MARCA, PLATA, "
                              "INCASARE, DocExplicatie, CODBUG, UserName, CODTREZO) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'T1')"),
               {nr, t(r.cont), t(r.expl),
                r.tert ? Variant(static_cast<long long>(*r.tert)) : Variant::null(), t(r.marca),
                r.plata, r.incasare, t(r.docExplicatie), t(r.codBug), user});
}

inline void antetSalvat(platform::db::Connection& db, const QString& user = kUser) {
    // No column list, so the values must match the columns of vu_Banc2 in number and order.
    db.execute(QStringLiteral("INSERT INTO vu_Banc2 VALUES ('JB', 'B1', 'LEI', 0, ?, ?, 0)"),
               {kZi, user});
}

// Journal JB on the bank account 5121; EUR at 4.90 on 01.03.2026 and 5.00 on 10.03.2026.
inline void companie(platform::db::Connection& db) {
    db.execute(
        QStringLiteral("INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP) VALUES "
                       "('JB', 'Banca', '5121', 'B'), ('JX', 'Fara cont', NULL, 'B')"));
    // Two days with different rates: 100 EUR are 490 lei at the first and 500 at the second, a
    // difference of 10 lei.
    curs(db, "EUR", QDate(2026, 3, 1), 4.9);
    curs(db, "EUR", kZi, 5);
}

inline bank::AntetPostare lei() {
    bank::AntetPostare a;
    a.jurnal = QStringLiteral("JB");
    a.doc = QStringLiteral("B1");
    a.data = kZi;
    return a;
}

// Starts from the lei header, so both name the same document. The rate is the caller's and may
// differ from the stored 5.00.
inline bank::AntetPostare valuta(double cursDocument) {
    bank::AntetPostare a = lei();
    a.lei = false;
    a.codValuta = QStringLiteral("EUR");
    a.curs = cursDocument;
    return a;
}

// Tolerance 0.05 lei; expense class 6, revenue 7, the cost centre on those lines only.
inline bank::ParametriBanca parametri() {
    // The four difference accounts are all distinct, so the account on a note's line tells which
    // of them was used.
    bank::ParametriBanca p;
    p.radacini = radacini();
    p.contCDifConv = QStringLiteral("665");
    p.contVDifConv = QStringLiteral("765");
    p.contCheltuieliDifConversie = QStringLiteral("668");
    p.contVenituriDifConversie = QStringLiteral("768");
    p.clasaCheltuieli = 6;
    p.clasaVenituri = 7;
    p.abatereAdmisa = 0.05;
    p.faraCodSucursalaInNote = false;
    return p;
}

// The note's lines, "NRLINIE CONT DEBIT/CREDIT DEVDEBIT/DEVCREDIT COD CURS TERT MARCA", by line.
inline QString linii(platform::db::Connection& db, long ndi) {
    // The inner query sorts before group_concat joins. A debit of 500 lei for 100 EUR at 5,
    // partner 7, reads "1 401 500.00/0.00 100.00/0.00 EUR 5 7 F1"; a Null partner shows as "-".
    return db
        .scalar(QStringLiteral(
                    "SELECT group_concat(t, '; ') FROM (SELECT printf('%d %s %.2f/%.2f %.2f/%.2f "
                    "%s %g %s %s', NRLINIE, CONT, DEBIT, CREDIT, DEVDEBIT, DEVCREDIT, COD, CURS, "
                    "ifnull(TERT, '-'), MARCA) AS t FROM Vu_LINII WHERE NDI = ? ORDER BY NRLINIE)"),
                {static_cast<long long>(ndi)})
        .toText();
}

}  // namespace banktest
