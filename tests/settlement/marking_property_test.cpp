#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>
#include <cmath>
#include <map>
#include <random>
#include <tuple>
#include <vector>

#include "MarkingFixture.h"
#include "data/OpenLines.h"
#include "data/PartnerDocuments.h"
#include "platform/db/Recordset.h"
#include "settlement/AutomaticMarking.h"
#include "support/TempCompany.h"

using namespace marking_test;
using platform::db::Connection;

namespace {

// One partner document as the postings write it: an invoice note (partner line against the base
// and, with VAT, the VAT line) and the settlement notes of a bank or cash document (partner line
// against the bank or cash account).
struct Document {
    bool valuta;
    bool incasare;  // a client's receipt; otherwise a payment to a supplier
    bool cuMarca;
    bool cuTva;
    int achitat;  // 0 not settled, 1 partly, 2 fully in two payments
};

constexpr double kCurs = 4.9752;

long long cents(double lei) { return std::llround(lei * 100); }
double lei(long long c) { return static_cast<double>(c) / 100; }

// Writes the document's notes from note `ndi` on; gives the next free note number.
int scrieDocument(Connection& db, const Document& d, int k, int ndi) {
    const int tert = d.incasare ? 1 : 2;
    const QString cont = d.incasare ? QStringLiteral("4111") : QStringLiteral("401");
    const QString marcaText = QStringLiteral("F%1").arg(k);
    const std::optional<QString> marca =
        d.cuMarca ? std::optional<QString>(marcaText) : std::nullopt;
    const QString cod = d.valuta ? QStringLiteral("EUR") : QStringLiteral("LEI");
    const double curs = d.valuta ? kCurs : 1;
    // Amounts in the document's currency, in cents.
    const long long baza = 100000 + 10 * k + 3;
    const long long tva = d.cuTva ? std::llround(baza * 0.19) : 0;
    const long long total = baza + tva;
    const auto inLei = [&](long long c) { return d.valuta ? std::llround(c * kCurs) : c; };
    const long long totalLei = inLei(total);
    const long long tvaLei = inLei(tva);
    const long long bazaLei = totalLei - tvaLei;
    // The partner's side: a client's invoice is a debit, a supplier's a credit.
    const auto parte = [&](Linie l, long long sumaLei, long long suma, bool debit) {
        l.cod = cod;
        l.curs = curs;
        (debit ? l.debit : l.credit) = lei(sumaLei);
        if (d.valuta) (debit ? l.devDebit : l.devCredit) = lei(suma);
        return l;
    };
    const std::optional<QString> initiale[] = {std::nullopt, QString(), QStringLiteral(" "),
                                               QStringLiteral("X"), std::nullopt};
    Linie factura{.ndi = ndi, .nrLinie = 1, .data = QStringLiteral("2026-03-01"), .cont = cont};
    factura.tert = tert;
    factura.marca = marca;
    factura.litm = initiale[k % 5];
    adauga(db, parte(factura, totalLei, total, d.incasare));
    adauga(db, parte(Linie{.ndi = ndi,
                           .nrLinie = 2,
                           .data = factura.data,
                           .cont = d.incasare ? QStringLiteral("707") : QStringLiteral("607")},
                     bazaLei, baza, !d.incasare));
    if (d.cuTva)
        adauga(db,
               parte(Linie{.ndi = ndi,
                           .nrLinie = 3,
                           .data = factura.data,
                           .cont = d.incasare ? QStringLiteral("4427") : QStringLiteral("4426")},
                     tvaLei, tva, !d.incasare));
    ++ndi;
    // The payments: 30 % on 15 March (at a time of day on every third document), the rest on
    // 10 April.
    std::vector<std::pair<QString, long long>> plati;
    if (d.achitat >= 1)
        plati.emplace_back(
            k % 3 == 0 ? QStringLiteral("2026-03-15 10:30:00") : QStringLiteral("2026-03-15"),
            total * 3 / 10);
    if (d.achitat == 2) plati.emplace_back(QStringLiteral("2026-04-10"), total - total * 3 / 10);
    long long platitLei = 0;
    for (std::size_t p = 0; p < plati.size(); ++p) {
        const long long suma = plati[p].second;
        // The last payment settles the lei amount left, as the postings' exchange difference
        // leaves it.
        const long long sumaLei =
            p + 1 == plati.size() && d.achitat == 2 ? totalLei - platitLei : inLei(suma);
        platitLei += sumaLei;
        Linie plata{.ndi = ndi, .nrLinie = 1, .data = plati[p].first, .cont = cont};
        plata.tert = tert;
        plata.marca = marca;
        adauga(db, parte(plata, sumaLei, suma, !d.incasare));
        adauga(db, parte(Linie{.ndi = ndi,
                               .nrLinie = 2,
                               .data = plati[p].first,
                               .cont = p == 0 ? QStringLiteral("5121") : QStringLiteral("5311")},
                         sumaLei, suma, d.incasare));
        ++ndi;
    }
    // Every fourth settled document with a reference gets a later unpaid invoice under it.
    if (d.cuMarca && d.achitat == 2 && k % 4 == 0) {
        Linie noua{.ndi = ndi, .nrLinie = 1, .data = QStringLiteral("2026-05-02"), .cont = cont};
        noua.tert = tert;
        noua.marca = marca;
        adauga(db, parte(noua, inLei(5000), 5000, d.incasare));
        adauga(db, parte(Linie{.ndi = ndi,
                               .nrLinie = 2,
                               .data = noua.data,
                               .cont = d.incasare ? QStringLiteral("707") : QStringLiteral("607")},
                         inLei(5000), 5000, !d.incasare));
        ++ndi;
    }
    return ndi;
}

struct Rand {
    long long rowid;
    QString zi;
    platform::Variant tert, cont, marca, litm;
    long long debit, credit, devDebit, devCredit;
    QString cod;
};

std::vector<Rand> randuriMarcate(Connection& db) {
    platform::db::Recordset rs = db.query(QStringLiteral(
        "SELECT rowid, substr(DATAINR, 1, 10), TERT, CONT, MARCA, LITM, DEBIT, CREDIT, DEVDEBIT, "
        "DEVCREDIT, COD FROM Vu_LINII ORDER BY rowid"));
    std::vector<Rand> out;
    for (; !rs.eof(); rs.moveNext())
        out.push_back({rs.value(0).toInt64(), rs.value(1).toText(), rs.value(2), rs.value(3),
                       rs.value(4), rs.value(5), cents(rs.value(6).toDouble()),
                       cents(rs.value(7).toDouble()), cents(rs.value(8).toDouble()),
                       cents(rs.value(9).toDouble()), rs.value(10).toText()});
    return out;
}

// A mark as text, "~" for Null.
std::string text(const platform::Variant& litm) {
    return litm.isNull() ? "~" : litm.toText().toStdString();
}

using Grup = std::tuple<long long, QString, QString>;

bool inGrup(const Rand& r) { return !r.tert.isNull() && !r.marca.isNull() && !r.cont.isNull(); }
Grup grup(const Rand& r) {
    return {r.tert.toInt64(), r.cont.toText().toUpper(), r.marca.toText().toUpper()};
}

class MarkingProperty : public ::testing::Test {
protected:
    void SetUp() override {
        Connection db(company.path());
        parteneri(db);
        int k = 0;
        int ndi = 1;
        for (const bool valuta : {false, true})
            for (const bool incasare : {true, false})
                for (const bool cuMarca : {true, false})
                    for (const bool cuTva : {true, false})
                        for (const int achitat : {0, 1, 2})
                            ndi = scrieDocument(db, {valuta, incasare, cuMarca, cuTva, achitat},
                                                k++, ndi);
    }

    testsupport::TempCompany company;
};

const QString kZile[] = {QStringLiteral("2026-02-28"), QStringLiteral("2026-03-15"),
                         QStringLiteral("2026-04-09"), QStringLiteral("2026-04-10"),
                         QStringLiteral("2026-12-31")};

// Every column of every line but its mark, one text per line in rowid order.
QStringList besideTheMarks(Connection& db) {
    QStringList columns;
    for (platform::db::Recordset info = db.query(QStringLiteral("PRAGMA table_info(Vu_LINII)"));
         !info.eof(); info.moveNext())
        if (info.value(QStringLiteral("name"))
                .toText()
                .compare(QLatin1String("LITM"), Qt::CaseInsensitive) != 0)
            columns << QStringLiteral("quote(%1)").arg(info.value(QStringLiteral("name")).toText());
    QStringList rows;
    for (platform::db::Recordset rs =
             db.query(QStringLiteral("SELECT rowid, %1 FROM Vu_LINII ORDER BY rowid")
                          .arg(columns.join(QStringLiteral(" || '|' || "))));
         !rs.eof(); rs.moveNext())
        rows << rs.value(0).toText() + QLatin1Char(':') + rs.value(1).toText();
    return rows;
}

// Marking up to d marks exactly the lines up to d of the groups whose lines up to d sum to 0 at
// two decimals in lei and in their currency, leaves every other mark and every amount as it was,
// and every other column of every line (its note, line number, partner, account, reference, ...):
// every note still balances.
TEST_F(MarkingProperty, MarksExactlyTheBalancedGroupsUpToTheDate) {
    for (const QString& zi : kZile) {
        SCOPED_TRACE(zi.toStdString());
        Connection db(company.path());
        db.execute(
            QStringLiteral("UPDATE Vu_LINII SET LITM = CASE rowid % 5 WHEN 0 THEN NULL "
                           "WHEN 1 THEN '' WHEN 2 THEN ' ' WHEN 3 THEN 'X' ELSE 'A' END"));
        const std::vector<Rand> inainte = randuriMarcate(db);
        const QStringList restulInainte = besideTheMarks(db);
        std::map<Grup, std::pair<long long, long long>> sume;  // lei, currency
        for (const Rand& r : inainte)
            if (inGrup(r) && r.zi <= zi) {
                sume[grup(r)].first += r.debit - r.credit;
                sume[grup(r)].second += r.devDebit - r.devCredit;
            }
        const std::int64_t n =
            settlement::MarcareToate(db, QDate::fromString(zi, Qt::ISODate), false);
        const std::vector<Rand> dupa = randuriMarcate(db);
        ASSERT_EQ(dupa.size(), inainte.size());
        std::int64_t asteptat = 0;
        for (std::size_t i = 0; i < inainte.size(); ++i) {
            const Rand& a = inainte[i];
            const Rand& b = dupa[i];
            const bool marcat =
                inGrup(a) && a.zi <= zi && sume[grup(a)] == std::pair<long long, long long>{};
            asteptat += marcat ? 1 : 0;
            EXPECT_EQ(text(b.litm), marcat ? "A" : text(a.litm)) << "line " << a.rowid;
            EXPECT_EQ(std::tie(b.debit, b.credit, b.devDebit, b.devCredit),
                      std::tie(a.debit, a.credit, a.devDebit, a.devCredit));
        }
        EXPECT_EQ(n, asteptat);
        EXPECT_EQ(besideTheMarks(db), restulInainte);
    }
    // The sample holds both outcomes: some groups balance by 10 April, some do not.
    Connection db(company.path());
    EXPECT_GT(db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE LITM = 'A' AND "
                                       "MARCA IS NOT NULL AND DATAINR < '2026-05'"))
                  .toInt64(),
              0);
}

// Unmarking up to d leaves every line up to d open by the one open-line condition, counts them
// all, and leaves the later lines as they were.
TEST_F(MarkingProperty, UnmarkingOpensEveryLineUpToTheDate) {
    for (const QString& zi : kZile) {
        SCOPED_TRACE(zi.toStdString());
        Connection db(company.path());
        db.execute(
            QStringLiteral("UPDATE Vu_LINII SET LITM = CASE rowid % 3 WHEN 0 THEN 'A' "
                           "WHEN 1 THEN 'X' ELSE ' ' END"));
        const std::vector<Rand> inainte = randuriMarcate(db);
        const std::int64_t n =
            settlement::MarcareToate(db, QDate::fromString(zi, Qt::ISODate), true);
        const std::vector<Rand> dupa = randuriMarcate(db);
        std::int64_t panaLa = 0;
        for (std::size_t i = 0; i < inainte.size(); ++i) {
            if (inainte[i].zi <= zi) {
                ++panaLa;
                EXPECT_TRUE(dupa[i].litm.isNull()) << "line " << inainte[i].rowid;
            } else {
                EXPECT_EQ(text(dupa[i].litm), text(inainte[i].litm));
            }
        }
        EXPECT_EQ(n, panaLa);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE DATAINR < "
                                           "date(?, '+1 day') AND NOT (%1)")
                                .arg(data::conditieLinieDeschisa()),
                            {zi})
                      .toInt64(),
                  0);
    }
}

// Whatever automatic markings and unmarkings ran before, at any date d a line up to d of a group
// is open at d exactly when the group's lines up to d do not sum to 0 in lei and in their
// currency; a line in no group goes by its mark.
TEST_F(MarkingProperty, OpenAtADateIsWhatTheLinesUpToItLeave) {
    std::mt19937 rng(85);
    Connection db(company.path());
    for (int runda = 0; runda < 6; ++runda) {
        SCOPED_TRACE(runda);
        for (int run = 0; run < 3; ++run)
            settlement::MarcareToate(db, QDate::fromString(kZile[rng() % 5], Qt::ISODate),
                                     rng() % 2 == 0);
        const std::vector<Rand> linii = randuriMarcate(db);
        for (const QString& zi : kZile) {
            SCOPED_TRACE(zi.toStdString());
            std::map<Grup, std::pair<long long, long long>> sume;  // lei, currency
            for (const Rand& r : linii)
                if (inGrup(r) && r.zi <= zi) {
                    sume[grup(r)].first += r.debit - r.credit;
                    sume[grup(r)].second += r.devDebit - r.devCredit;
                }
            std::vector<long long> asteptate;
            for (const Rand& r : linii)
                if (r.zi <= zi && (inGrup(r) ? sume[grup(r)] != std::pair<long long, long long>{}
                                             : text(r.litm) != "A"))
                    asteptate.push_back(r.rowid);
            // Each line's group read for it, and the partner's open lines read once.
            for (const bool aPartenerului : {false, true}) {
                SCOPED_TRACE(aPartenerului);
                const QDate ziua = QDate::fromString(zi, Qt::ISODate);
                platform::db::Params params{zi};
                const QString liniiDeschise =
                    aPartenerului ? QStringLiteral("(%1)").arg(data::liniiDeschiseLa(
                                        QStringLiteral("A.TERT"), ziua, params))
                                  : QString();
                const QString deschisa =
                    data::conditieLinieDeschisaLa(QStringLiteral("A"), ziua, params, liniiDeschise);
                std::vector<long long> deschise;
                for (platform::db::Recordset rs = db.query(
                         QStringLiteral("SELECT rowid FROM Vu_LINII A WHERE DATAINR < date(?, '+1 "
                                        "day') AND %1 ORDER BY rowid")
                             .arg(deschisa),
                         params);
                     !rs.eof(); rs.moveNext())
                    deschise.push_back(rs.value(0).toInt64());
                EXPECT_EQ(deschise, asteptate);
            }
        }
    }
}

}  // namespace
