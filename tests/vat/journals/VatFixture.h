#pragma once

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/TempCompany.h"
#include "vat/journals/ColumnAssignment.h"
#include "vat/journals/JournalRun.h"

// A company file for the VAT journals: partners, rates 19 and 9 on 4426.19/4426.09 and
// 4427.19/4427.09, 7074 export revenue (root kind 0), journals added by each test, notes
// written straight into Vu_LINII.
namespace vat_test {

struct Linie {
    QString cont;
    double debit = 0;
    double credit = 0;
    std::optional<int> linref{};   // TVA_LINREF
    std::optional<double> cota{};  // COTATVA
    QString marca{};               // MARCA, Null when empty
    int tvainc = 0;                // TVAINC
    std::optional<int> formula{};  // ID_Formula
    QString cod{};                 // COD, "LEI" when empty
    double devDebit = 0;           // DEVDEBIT
    double devCredit = 0;          // DEVCREDIT
    std::optional<int> tert{};     // TERT of this line alone, when the note has none
};

struct Nota {
    int ndi = 1;
    QString jurnal = QStringLiteral("C01");
    QString doc = QStringLiteral("F1");
    std::optional<int> tert = 1;
    std::vector<Linie> linii;
    QString data = QStringLiteral("2026-03-10");  // DATAINR as stored
    QString expl{};                               // EXPL of every line, Null when empty
};

// A sale and a purchase of partner 1 typed in one note of `jurnal`: 4111 D 1,190 against 707 C
// 1,000 and 4427.19 C 190, 371 D 500 and 4426.19 D 95 against 401 C 595.
inline Nota vanzareSiCumparare(const QString& jurnal) {
    return {.jurnal = jurnal,
            .linii = {{QStringLiteral("4111.00001"), 1190, 0},
                      {QStringLiteral("707.01"), 0, 1000},
                      {QStringLiteral("4427.19"), 0, 190},
                      {QStringLiteral("371"), 500, 0},
                      {QStringLiteral("4426.19"), 95, 0},
                      {QStringLiteral("401.00001"), 0, 595}}};
}

// The note reversed: black, its debit and credit exchanged under the explanation "STORNO", or
// red, its amounts negated.
inline Nota stornata(Nota n, bool negru) {
    for (Linie& l : n.linii) {
        if (negru) {
            std::swap(l.debit, l.credit);
        } else {
            l.debit = -l.debit;
            l.credit = -l.credit;
        }
    }
    if (negru) n.expl = QStringLiteral("STORNO");
    return n;
}

// A row of VatCompany::randuri with its amounts negated.
inline QString negat(const QString& rand) {
    static const QRegularExpression kSuma(QStringLiteral("((?:TOTAL|COL\\d+) )(-?[0-9.]+)"));
    QString r;
    qsizetype inceput = 0;
    for (auto it = kSuma.globalMatch(rand); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        r += rand.mid(inceput, m.capturedStart(2) - inceput) +
             QString::number(-m.captured(2).toDouble(), 'g', 12);
        inceput = m.capturedEnd(2);
    }
    return r + rand.mid(inceput);
}

inline QStringList coloaneSume() {
    QStringList c{QStringLiteral("TOTAL")};
    for (int n = 6; n <= 32; ++n) c << QStringLiteral("COL%1").arg(n);
    return c << QStringLiteral("SOLDI");
}

// Rows as one text, one a line, for a comparison that shows them when it fails.
inline std::string text(const QStringList& randuri) {
    return randuri.join(QLatin1Char('\n')).toStdString();
}

inline platform::Variant sauNull(const std::optional<int>& v) {
    return v ? platform::Variant(*v) : platform::Variant::null();
}

// Vu_LINII whole, as text: a run leaves it as it was.
inline QString liniiText(platform::db::Connection& db) {
    return db
        .scalar(QStringLiteral(
            "SELECT group_concat(r, '|') FROM (SELECT quote(NDI) || quote(NRLINIE) || "
            "quote(JURNAL) || quote(DATAINR) || quote(CONT) || quote(DEBIT) || quote(CREDIT) "
            "|| quote(DOC) || quote(TERT) || quote(TVA_LINREF) || quote(COTATVA) || "
            "quote(ID_Formula) || quote(MARCA) || quote(TVAINC) AS r FROM Vu_LINII "
            "ORDER BY rowid)"))
        .textOrEmpty();
}

class VatCompany {
public:
    VatCompany() : db(company.path()) {
        db.execute(QStringLiteral(
            "DELETE FROM vu_COTE;"
            "INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES (1, '4426.19', 19), (2, '4426.09', 9),"
            " (3, '4427.19', 19), (4, '4427.09', 9);"
            "INSERT INTO Vu_TER (COD, NUME, TIP, CODFISCAL) VALUES (1, 'FURNIZOR SRL', 'F', "
            "'RO11'),"
            " (2, 'CLIENT SRL', 'C', 'RO22');"
            "INSERT INTO Asocieri_Radacini_Conturi (ID_TipRadacina, Cont) VALUES (0, '7074')"));
    }

    // A journal; `fel` Null for an empty regime.
    void jurnal(const QString& cod, const QString& tip, const platform::Variant& fel) {
        db.execute(QStringLiteral("INSERT INTO Vu_JUR (COD, TITLU, TIP, FEL) VALUES (?, ?, ?, ?)"),
                   {cod, cod, tip, fel});
    }

    void nota(const Nota& n) {
        int nr = 0;
        for (const Linie& l : n.linii)
            db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, "
                                      "DEBIT, CREDIT, DOC, TERT, TVA_LINREF, COTATVA, MARCA, "
                                      "TVAINC, ID_Formula, COD, DEVDEBIT, DEVCREDIT, EXPL) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                      "?)"),
                       {n.ndi, ++nr, n.jurnal, n.data, l.cont, l.debit, l.credit, n.doc,
                        sauNull(l.tert ? l.tert : n.tert), sauNull(l.linref),
                        l.cota ? platform::Variant(*l.cota) : platform::Variant::null(),
                        l.marca.isEmpty() ? platform::Variant::null() : platform::Variant(l.marca),
                        l.tvainc, sauNull(l.formula),
                        l.cod.isEmpty() ? QStringLiteral("LEI") : l.cod, l.devDebit, l.devCredit,
                        n.expl.isEmpty() ? platform::Variant::null() : platform::Variant(n.expl)});
    }

    // March 2026 of user "ana", the key accounts of a usual chart.
    static vat::CerereJurnal cerere(vat::Parte parte, vat::Macheta macheta) {
        vat::CerereJurnal c;
        c.parte = parte;
        c.inceput = QDate(2026, 3, 1);
        c.sfarsit = QDate(2026, 3, 31);
        c.omf1372 = macheta != vat::Macheta::Model2007;
        c.laIncasare = macheta == vat::Macheta::Incasare;
        c.utilizator = QStringLiteral("ana");
        c.inceputExercitiu = QDate(2026, 1, 1);
        c.conturi = {.furnizori = QStringLiteral("401"),
                     .furnizoriImobilizari = QStringLiteral("404"),
                     .clienti = QStringLiteral("4111"),
                     .debitori = QStringLiteral("461"),
                     .creditori = QStringLiteral("462"),
                     .casa = QStringLiteral("5311"),
                     .avansTrezorerie = QStringLiteral("542"),
                     .tvaCumparare = QStringLiteral("4426"),
                     .tvaVanzare = QStringLiteral("4427"),
                     .tvaNeexigibila = QStringLiteral("4428")};
        c.clasaVenituri = 7;
        return c;
    }

    // The user's rows of a work table, each "NDP NUME: TOTAL t, COLn v, ..." with the amount
    // columns that are not 0, then the payment and due dates that are set, by ID.
    QStringList randuri(const QString& tabel, const QString& utilizator = QStringLiteral("ana")) {
        QStringList text;
        platform::db::Recordset r =
            db.query(QStringLiteral("SELECT * FROM %1 WHERE UTILIZATOR = ? ORDER BY ID").arg(tabel),
                     {utilizator});
        for (; !r.eof(); r.moveNext()) {
            QStringList sume;
            for (const QString& col : coloaneSume()) {
                if (r.fieldIndex(col) < 0) continue;
                const double v = r.value(col).toDouble();
                if (v != 0) sume << QStringLiteral("%1 %2").arg(col, QString::number(v, 'g', 12));
            }
            for (const QString& col :
                 {QStringLiteral("DOCPL"), QStringLiteral("DATAPL"), QStringLiteral("DATAEX")})
                if (r.fieldIndex(col) >= 0 && !r.value(col).isNull())
                    sume << QStringLiteral("%1 %2").arg(col, r.value(col).toText());
            text << QStringLiteral("%1 %2: %3")
                        .arg(r.value(QStringLiteral("NDP")).textOrEmpty(),
                             r.value(QStringLiteral("NUME")).textOrEmpty(),
                             sume.join(QStringLiteral(", ")));
        }
        return text;
    }

    // Runs the request, which must succeed, and gives its user's rows.
    QStringList construieste(const vat::CerereJurnal& c) {
        const vat::RezultatJurnal r = vat::construiesteJurnal(db, c);
        EXPECT_FALSE(r.eroare) << (r.eroare ? r.eroare->description().toStdString() : "");
        return randuri(vat::tabelJurnal(c.parte), c.utilizator);
    }

    QString liniiText() { return vat_test::liniiText(db); }

    testsupport::TempCompany company;
    platform::db::Connection db;
};

}  // namespace vat_test
