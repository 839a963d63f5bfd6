#include "vat/journals/Collection.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QString>
#include <vector>

#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/TempCompany.h"
#include "vat/journals/RunLines.h"

using platform::Variant;
using platform::db::Connection;
using namespace vat;

namespace {

// A document row as the run's query gives it: no partner when tert is 0.
struct Document {
    const char* doc;
    QDate data;
    int tert;
    double total, col6, col7;
};

// What incheieIncasare leaves in the row of a document.
struct Asteptat {
    const char* doc;
    double col10, soldi, col11, col12, col13, col14;
    const char* docpl;
    QDate datapl;
};

// A small company file with the lines of the documents and their payment notes, the journal
// run for March 2026 of a fiscal year starting in January, for user "A".
class Collection : public ::testing::Test {
protected:
    Collection() : db(company.path()) {
        cerere.inceput = QDate(2026, 3, 1);
        cerere.sfarsit = QDate(2026, 3, 31);
        cerere.inceputExercitiu = QDate(2026, 1, 1);
        cerere.laIncasare = true;
        cerere.utilizator = QStringLiteral("A");
    }

    void linie(int ndi, const QString& jurnal, const QDate& data, const QString& cont, double debit,
               double credit, const QString& doc, const Variant& marca, int tert, int tvainc = 0,
               const Variant& litm = Variant()) {
        db.execute(
            QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT,"
                           " CREDIT, DOC, MARCA, TERT, TVAINC, LITM)"
                           " VALUES (?1, (SELECT count(*) + 1 FROM Vu_LINII WHERE NDI = ?1),"
                           " ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)"),
            {Variant(ndi), Variant(jurnal), Variant(data), Variant(cont), Variant(debit),
             Variant(credit), Variant(doc), marca, tert ? Variant(tert) : Variant(),
             Variant(tvainc), litm});
    }

    // A payment note: the treasury line and the partner's line, both with the reference.
    void plata(int ndi, const QDate& data, const QString& doc, const QString& referinta, int tert,
               double suma, const Variant& litm = Variant()) {
        const bool cumparari = cerere.parte == Parte::Cumparari;
        linie(ndi, QStringLiteral("B1"), data, QStringLiteral("5121"), cumparari ? 0 : suma,
              cumparari ? suma : 0, doc, Variant(referinta), 0, 0, litm);
        linie(ndi, QStringLiteral("B1"), data,
              cumparari ? QStringLiteral("401") : QStringLiteral("4111"), cumparari ? suma : 0,
              cumparari ? 0 : suma, doc, Variant(referinta), tert, 0, litm);
    }

    // Inserts the documents of journal J1, their lines all in note 1 (a document is paid on the
    // account of its lines with its partner), through the collection columns and completes the
    // user's rows.
    void construieste(const std::vector<Document>& documente) {
        const Variant tip(cerere.parte == Parte::Cumparari ? QStringLiteral("C")
                                                           : QStringLiteral("V"));
        db.execute(QStringLiteral("INSERT INTO Vu_JUR (COD, TIP) VALUES ('J1', ?1), ('J2', ?1)"),
                   {tip});
        copiazaLiniiRulare(db, cerere);
        ParametriSql p;
        QStringList randuri;
        for (const Document& d : documente)
            randuri << QStringLiteral(
                           "SELECT %1 AS DOC, %2 AS DATAINR, -1 AS IDF, 1 AS NDI, %3 AS Tert,"
                           " %4 AS Total,"
                           " %5 AS COL6, %6 AS COL7")
                           .arg(p.leaga(QString::fromLatin1(d.doc)), p.leaga(d.data),
                                p.leaga(d.tert ? Variant(d.tert) : Variant()), p.leaga(d.total),
                                p.leaga(d.col6), p.leaga(d.col7));
        const DocumenteCuPlati c =
            cuPlati({randuri.join(QStringLiteral(" UNION ALL ")), p.valori()}, cerere,
                    QStringLiteral("J1"), QStringLiteral("q.Total"));
        ParametriSql q(c.interogare.params);
        db.execute(
            QStringLiteral("INSERT INTO %1 (UTILIZATOR, DATA, NDP, NUME, TOTAL, COL6, COL7, %2)"
                           " SELECT %3, q.DATAINR, q.DOC, q.Tert, q.Total, q.COL6, q.COL7, %4"
                           " FROM (%5) q")
                .arg(tabel(), c.coloane.join(QStringLiteral(", ")), q.leaga(cerere.utilizator),
                     c.expresii.join(QStringLiteral(", ")), c.interogare.sql),
            q.valori());
        incheieIncasare(db, cerere);
    }

    QString tabel() const {
        return cerere.parte == Parte::Cumparari ? QStringLiteral("vu_jct_UE")
                                                : QStringLiteral("vu_jvt_UE");
    }

    // The rows left and the documents removed.
    void verifica(const std::vector<Asteptat>& cazuri, const std::vector<const char*>& scoase) {
        for (const char* doc : scoase)
            EXPECT_EQ(db.scalar(QStringLiteral(
                                    "SELECT count(*) FROM %1 WHERE UTILIZATOR = 'A' AND NDP = ?1")
                                    .arg(tabel()),
                                {Variant(QString::fromLatin1(doc))})
                          .toInt(),
                      0)
                << doc;
        for (const Asteptat& a : cazuri) {
            SCOPED_TRACE(a.doc);
            auto rs = db.query(
                QStringLiteral("SELECT COL10, SOLDI, COL11, COL12, COL13, COL14, DOCPL, DATAPL"
                               " FROM %1 WHERE UTILIZATOR = 'A' AND NDP = ?1")
                    .arg(tabel()),
                {Variant(QString::fromLatin1(a.doc))});
            ASSERT_EQ(rs.recordCount(), 1);
            EXPECT_NEAR(rs["COL10"].toDouble(), a.col10, 1e-9);
            EXPECT_NEAR(rs["SOLDI"].toDouble(), a.soldi, 1e-9);
            EXPECT_NEAR(rs["COL11"].toDouble(), a.col11, 1e-9);
            EXPECT_NEAR(rs["COL12"].toDouble(), a.col12, 1e-9);
            EXPECT_NEAR(rs["COL13"].toDouble(), a.col13, 1e-9);
            EXPECT_NEAR(rs["COL14"].toDouble(), a.col14, 1e-9);
            EXPECT_EQ(rs["DOCPL"].textOrEmpty(), QString::fromLatin1(a.docpl));
            EXPECT_EQ(rs["DATAPL"].isNull() ? QDate() : rs["DATAPL"].toDate(), a.datapl);
        }
    }

    // Three payments of 7,004.66, 5,980.90 and 13,955.46 pay 26,941.02 in full, though their
    // binary sum falls a hair short: E1 before the period, P1 in it, E2 partly in each. E1 is
    // removed; the others have nothing pending.
    void platiInBani() {
        const bool cumparari = cerere.parte == Parte::Cumparari;
        for (const char* doc : {"E1", "E2", "P1"})
            linie(1, QStringLiteral("J1"), doc[0] == 'P' ? QDate(2026, 3, 10) : QDate(2026, 1, 15),
                  cumparari ? QStringLiteral("401") : QStringLiteral("4111"),
                  cumparari ? 0 : 26941.02, cumparari ? 26941.02 : 0, QString::fromLatin1(doc),
                  Variant(QString::fromLatin1(doc)), 7, cumparari ? -1 : 0);
        const double sume[] = {7004.66, 5980.90, 13955.46};
        int ndi = 10;
        for (const double suma : sume) {
            plata(ndi++, QDate(2026, 2, 10), QStringLiteral("OPE1"), QStringLiteral("E1"), 7, suma);
            plata(ndi++, QDate(2026, 3, 20), QStringLiteral("OPP1"), QStringLiteral("P1"), 7, suma);
        }
        plata(ndi++, QDate(2026, 2, 10), QStringLiteral("OPE2a"), QStringLiteral("E2"), 7, sume[0]);
        plata(ndi++, QDate(2026, 2, 11), QStringLiteral("OPE2b"), QStringLiteral("E2"), 7, sume[1]);
        plata(ndi++, QDate(2026, 3, 5), QStringLiteral("OPE2c"), QStringLiteral("E2"), 7, sume[2]);

        construieste({
            {"E1", QDate(2026, 1, 15), 7, 26941.02, 22639.51, 4301.51},
            {"E2", QDate(2026, 1, 15), 7, 26941.02, 22639.51, 4301.51},
            {"P1", QDate(2026, 3, 10), 7, 26941.02, 22639.51, 4301.51},
        });

        verifica({{"E2", 13955.46, 12985.56, 22639.51 * 13955.46 / 26941.02,
                   4301.51 * 13955.46 / 26941.02, 0, 0, "OPE2c", QDate(2026, 3, 5)},
                  {"P1", 26941.02, 0, 22639.51, 4301.51, 0, 0, "OPP1", QDate(2026, 3, 20)}},
                 {"E1"});
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE COL13 <> 0 OR COL14 <> 0")
                                .arg(tabel()))
                      .toInt(),
                  0);
    }

    testsupport::TempCompany company;
    Connection db;
    CerereJurnal cerere;
};

QDate zi(int luna, int zi) { return QDate(2026, luna, zi); }

}  // namespace

// Payments of the document's own supplier up to the period's end split each purchase into its
// exigible and pending parts; the earlier documents stay only while flagged and open.
TEST_F(Collection, Purchases) {
    // The document's own lines carry the flag; a flagged line of another document naming it
    // (F9's payment) does not: F9's own line has none.
    const std::pair<const char*, QDate> proprii[] = {
        {"F1", zi(3, 10)}, {"F2", zi(1, 15)},  {"F3", zi(1, 15)},  {"F6", zi(1, 15)},
        {"F7", zi(1, 15)}, {"F10", zi(3, 15)}, {"F100", zi(3, 9)},
    };
    for (const auto& [doc, data] : proprii)
        linie(1, QStringLiteral("J1"), data, QStringLiteral("401"), 0, 1190,
              QString::fromLatin1(doc), Variant(QString::fromLatin1(doc)), 7, -1);
    linie(2, QStringLiteral("J2"), zi(1, 15), QStringLiteral("401"), 0, 1190, QStringLiteral("F5"),
          Variant(QStringLiteral("F5")), 7, -1);
    linie(1, QStringLiteral("J1"), zi(3, 8), QStringLiteral("401"), 0, 1190, QStringLiteral("F9"),
          Variant(QStringLiteral("F9")), 7);
    plata(10, zi(3, 20), QStringLiteral("OP1"), QStringLiteral("F1"), 7, 595);
    plata(11, zi(2, 10), QStringLiteral("OP2a"), QStringLiteral("F2"), 7, 238);
    plata(12, zi(3, 5), QStringLiteral("OP2b"), QStringLiteral("F2"), 7, 357);
    plata(13, zi(2, 10), QStringLiteral("OP3"), QStringLiteral("F3"), 7, 1190);
    plata(14, zi(3, 8), QStringLiteral("OP9"), QStringLiteral("F9"), 7, 595);
    linie(14, QStringLiteral("B1"), zi(3, 8), QStringLiteral("4428"), 0, 0, QStringLiteral("OP9"),
          Variant(QStringLiteral("F9")), 7, -1);
    // F100 is paid by a reference with leading blanks, by one in lower case with a blank after
    // it and by a marked one; a single blank,
    // another partner's payment and one after the period pay nothing.
    plata(20, zi(3, 10), QStringLiteral("OP20"), QStringLiteral("  F100"), 7, 100);
    plata(21, zi(3, 11), QStringLiteral("OP21"), QStringLiteral(" "), 7, 50);
    plata(25, zi(3, 13), QStringLiteral("OP25"), QStringLiteral("f100 "), 7, 60);
    linie(21, QStringLiteral("B1"), zi(3, 11), QStringLiteral("401"), 0, 0, QStringLiteral("OP21"),
          Variant(QStringLiteral("F100")), 7);
    plata(22, zi(3, 12), QStringLiteral("OP22"), QStringLiteral("F100"), 8, 30);
    plata(23, zi(4, 2), QStringLiteral("OP23"), QStringLiteral("F100"), 7, 40);
    plata(24, zi(3, 25), QStringLiteral("OP24"), QStringLiteral("F100"), 7, 200,
          Variant(QStringLiteral("A")));

    construieste({
        {"F1", zi(3, 10), 7, 1190, 1000, 190},
        {"F2", zi(1, 15), 7, 1190, 1000, 190},
        {"F3", zi(1, 15), 7, 1190, 1000, 190},
        {"F4", zi(1, 15), 0, 1190, 1000, 190},
        {"F5", zi(1, 15), 7, 1190, 1000, 190},
        {"F6", zi(1, 15), 7, 1000, 1000, 0},
        {"F7", zi(1, 15), 7, -1190, -1000, -190},
        {"F8", zi(3, 12), 0, 1190, 1000, 190},
        {"F9", zi(3, 8), 7, 1190, 1000, 190},
        {"F10", zi(3, 15), 7, -1190, -1000, -190},
        {"F100", zi(3, 9), 7, 1190, 1000, 190},
    });

    verifica(
        {
            {"F1", 595, 0, 500, 95, 500, 95, "OP1", zi(3, 20)},
            {"F2", 357, 238, 300, 57, 500, 95, "OP2b", zi(3, 5)},
            {"F8", 1190, 0, 1000, 190, 0, 0, "F8", zi(3, 12)},
            {"F9", 595, 0, 1000, 190, 0, 0, "OP9", zi(3, 8)},
            {"F10", 0, 0, -1000, -190, 0, 0, nullptr, QDate()},
            {"F100", 360, 0, 1000.0 * 360 / 1190, 190.0 * 360 / 1190, 1000.0 * 830 / 1190,
             190.0 * 830 / 1190, "OP24", zi(3, 25)},
        },
        // Paid in full before, without partner, flagged only in another journal, without
        // VAT, negative.
        {"F3", "F4", "F5", "F6", "F7"});
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(NDP || ':' || TVAINC, ' ') FROM"
                                       " (SELECT NDP, TVAINC FROM vu_jct_UE ORDER BY ID)"))
                  .toText(),
              QStringLiteral("F1:-1 F2:-1 F8:0 F9:0 F10:-1 F100:-1"));
}

// Sales sum the receipts' debits and need no flag; another user's rows are left as they are.
TEST_F(Collection, SalesAndOtherUsers) {
    cerere.parte = Parte::Vanzari;
    db.execute(
        QStringLiteral("INSERT INTO vu_jvt_UE (UTILIZATOR, DATA, NDP, TOTAL, COL6, COL7,"
                       " COL11) VALUES ('B', '2026-01-15', 'S3', 1190, 1000, 190, 5)"));
    for (const auto& [doc, data] :
         {std::pair{"S1", zi(3, 10)}, std::pair{"S2", zi(1, 15)}, std::pair{"S3", zi(1, 15)}})
        linie(1, QStringLiteral("J1"), data, QStringLiteral("4111"), 1190, 0,
              QString::fromLatin1(doc), Variant(QString::fromLatin1(doc)), 9);
    plata(10, zi(3, 20), QStringLiteral("I1"), QStringLiteral("S1"), 9, 595);
    linie(10, QStringLiteral("B1"), zi(3, 20), QStringLiteral("5311"), 0, 80, QStringLiteral("I1"),
          Variant(QStringLiteral("S1")), 0);
    plata(11, zi(2, 10), QStringLiteral("I2a"), QStringLiteral("S2"), 9, 238);
    plata(12, zi(3, 5), QStringLiteral("I2b"), QStringLiteral("S2"), 9, 357);
    plata(13, zi(2, 10), QStringLiteral("I3"), QStringLiteral("S3"), 9, 1190);

    construieste({
        {"S1", zi(3, 10), 9, 1190, 1000, 190},
        {"S2", zi(1, 15), 9, 1190, 1000, 190},
        {"S3", zi(1, 15), 9, 1190, 1000, 190},
        {"S4", zi(3, 15), 9, -1190, -1000, -190},
    });

    verifica(
        {
            {"S1", 595, 0, 500, 95, 500, 95, "I1", zi(3, 20)},
            {"S2", 357, 238, 300, 57, 500, 95, "I2b", zi(3, 5)},
            {"S4", 0, 0, -1000, -190, 0, 0, nullptr, QDate()},
        },
        {"S3"});
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT COL11 FROM vu_jvt_UE WHERE UTILIZATOR = 'B'")).toDouble(),
        5.0);
}

TEST_F(Collection, PurchasesPaidInFullToTheBan) { platiInBani(); }

TEST_F(Collection, SalesPaidInFullToTheBan) {
    cerere.parte = Parte::Vanzari;
    platiInBani();
}
