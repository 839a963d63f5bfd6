/*
 * Supplies the data for tests that post cash documents, as free functions working on a connection
 * the caller owns. Some seed the database with journals, work rows, a saved header and posted
 * partner lines; others build the header and parameters handed to the posting in memory. The last
 * two read the result back as short text, so one comparison covers a whole note or the state left
 * behind. The database is the only thing that changes between calls.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDate>
#include <QString>
#include <optional>

#include "documents/cash/Posting.h"
#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/QStringPrint.h"

namespace cashpost_test {

inline const QString kUser = QStringLiteral("Ștefan");
// Shared by the saved header and the default in-memory header, so the two agree on the date unless
// a test passes its own.
inline const QDate kZi(2026, 3, 10);

// A work row of vu_Casa; Null where a pointer is null.
struct Rand {
    const char* cont = "4111";
    std::optional<long> tert = 7;
    // Null by default, while a Factura defaults to F1 on account 401. A work row meant to match a
    // default posted line must set both the account and the reference; the partner, 7, already
    // agrees.
    const char* marca = nullptr;
    double plata = 0;
    double incasare = 0;
    std::optional<long> linRef = std::nullopt;
    std::optional<double> cotaTva = std::nullopt;
    const char* expl = "Incasare";
    const char* docExplicatie = "C1";
    const char* codBug = "CC1";
    const char* codTrezo = "T1";
};

inline void adauga(platform::db::Connection& db, const Rand& r, int nr,
                   const QString& user = kUser) {
    using platform::Variant;
    // A null pointer has to become a database Null explicitly; this is what lets a test leave out
    // a text column by setting its field to nullptr.
    auto t = [](const char* s) { return s ? Variant(QString::fromUtf8(s)) : Variant::null(); };
    // NUMETERT is 'X' even on a row whose TERT is Null, so a row without partner code still
    // carries a partner name.
    db.execute(
        QStringLiteral("INSERT INTO vu_Casa (NRLINIE, CONT, EXPL, TERT, NUMETERT, MARCA, "
                       "PLATA, INCASARE, COTATVA, DocExplicatie, CODBUG, LINREF, UserName, "
                       "CODTREZO) VALUES (?, ?, ?, ?, 'X', ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {nr, t(r.cont), t(r.expl),
         r.tert ? Variant(static_cast<long long>(*r.tert)) : Variant::null(), t(r.marca), r.plata,
         r.incasare, r.cotaTva ? Variant(*r.cotaTva) : Variant::null(), t(r.docExplicatie),
         t(r.codBug), r.linRef ? Variant(static_cast<long long>(*r.linRef)) : Variant::null(), user,
         t(r.codTrezo)});
}

inline void antetSalvat(platform::db::Connection& db, const QString& user = kUser) {
    // No column list is given, so the six values depend on the order and number of columns in
    // vu_Casa2.
    db.execute(QStringLiteral("INSERT INTO vu_Casa2 VALUES ('JC', 'C1', 'LEI', 0, ?, ?)"),
               {kZi, user});
}

// A posted journal line of a partner document (note 1 unless told).
struct Factura {
    long tert = 7;
    const char* cont = "401";
    const char* marca = "F1";
    double debit = 0;
    double credit = 0;
    const char* cod = "LEI";
    double curs = 0;
    long ndi = 1;
    double devDebit = 0;
    double devCredit = 0;
    const char* doc = "F";
};

inline void adauga(platform::db::Connection& db, const Factura& f) {
    // The line number is one more than the highest in the same note, which is why the note is
    // bound twice. In an empty note max() is Null and ifnull makes it 0, so the first line gets 1,
    // the next 2; another note starts again at 1.
    db.execute(
        QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, "
                       "CREDIT, MARCA, TERT, COD, CURS, DOC, DEVDEBIT, DEVCREDIT) VALUES (?, "
                       "(SELECT ifnull(max(NRLINIE), 0) + 1 FROM Vu_LINII WHERE NDI = ?), "
                       "'OD', '2026-03-01', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {static_cast<long long>(f.ndi), static_cast<long long>(f.ndi), QString::fromUtf8(f.cont),
         f.debit, f.credit, QString::fromUtf8(f.marca), static_cast<long long>(f.tert),
         QString::fromUtf8(f.cod), f.curs, QString::fromUtf8(f.doc), f.devDebit, f.devCredit});
}

// Cash journal JC on 5311, JX without account.
inline void jurnale(platform::db::Connection& db) {
    db.execute(
        QStringLiteral("INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP) VALUES "
                       "('JC', 'Casa', '5311', 'R'), ('JX', 'Fara cont', NULL, 'R')"));
}

inline cash::AntetPostare lei(const QDate& zi = kZi) {
    cash::AntetPostare a;
    a.jurnal = QStringLiteral("JC");
    // The blanks around the number are deliberate input: the saved header and the work rows hold
    // 'C1' without them.
    a.doc = QStringLiteral(" C1 ");
    a.data = zi;
    return a;
}

inline cash::AntetPostare valuta(double cursDocument) {
    // Starting from the lei header keeps journal, document and date equal, so a currency case
    // differs only in the currency fields.
    cash::AntetPostare a = lei();
    a.lei = false;
    a.codValuta = QStringLiteral("EUR");
    a.curs = cursDocument;
    return a;
}

// Exchange loss 665, gain 765; expense class 6, revenue 7, the cost centre on those only; the
// roots 4111/401/404/461/462/542.
inline cash::ParametriCasa parametri() {
    cash::ParametriCasa p;
    p.radacini.clienti = QStringLiteral("4111");
    p.radacini.furnizori = QStringLiteral("401");
    p.radacini.furnizoriImobilizari = QStringLiteral("404");
    p.radacini.debitori = QStringLiteral("461");
    p.radacini.creditori = QStringLiteral("462");
    p.radacini.avansTrezorerie = QStringLiteral("542");
    p.contCDifConv = QStringLiteral("665");
    p.contVDifConv = QStringLiteral("765");
    p.clasaCheltuieli = 6;
    p.clasaVenituri = 7;
    p.faraCodSucursalaInNote = false;
    return p;
}

// The note's lines by NRLINIE: "n CONT DEBIT/CREDIT DEVDEBIT/DEVCREDIT COD CURS TERT MARCA",
// and "v COTATVA/TVA_LINREF" on the lines that carry a VAT rate.
inline QString linii(platform::db::Connection& db, long ndi) {
    // The rows are sorted in the subquery because group_concat joins them as they arrive. A line
    // reads "1 5311 100.00/0.00 0.00/0.00 LEI 0 7 F1", with " v19/2" added for rate 19 and
    // TVA_LINREF 2. For a note without lines group_concat gives Null.
    return db
        .scalar(QStringLiteral(
                    "SELECT group_concat(t, '; ') FROM (SELECT printf('%d %s %.2f/%.2f %.2f/%.2f "
                    "%s %g %s %s', NRLINIE, CONT, DEBIT, CREDIT, DEVDEBIT, DEVCREDIT, COD, CURS, "
                    "ifnull(TERT, '-'), MARCA) || CASE WHEN COTATVA IS NULL THEN '' ELSE "
                    "printf(' v%g/%d', COTATVA, TVA_LINREF) END AS t FROM Vu_LINII WHERE NDI = ? "
                    "ORDER BY NRLINIE)"),
                {static_cast<long long>(ndi)})
        .toText();
}

// What a failed posting must leave: "<journal lines>/<work rows>/<header rows>".
inline QString ramas(platform::db::Connection& db) {
    // Counts whole tables, across all notes and users, so seeded rows are included: two posted
    // lines, one work row and one saved header give "2/1/1".
    return db
        .scalar(QStringLiteral("SELECT (SELECT count(*) FROM Vu_LINII) || '/' || (SELECT "
                               "count(*) FROM vu_Casa) || '/' || (SELECT count(*) FROM vu_Casa2)"))
        .toText();
}

}  // namespace cashpost_test
