#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/TempCompany.h"
#include "vat/journals/JournalGridRules.h"

using platform::Variant;
using platform::db::Connection;
using vat::MachetaGrila;

namespace {

const QString kApostrof = QStringLiteral("O'Brien");

// A row of a journal's work table.
struct Rand {
    QString utilizator;
    const char* data;
    const char* ndp;
    double total = 0;
    double col6 = 0;
    double col7 = 0;
};

class JournalGrid : public ::testing::Test {
protected:
    JournalGrid() : db(company.path()) {}

    void adauga(const QString& tabel, const std::vector<Rand>& randuri) {
        for (const Rand& r : randuri)
            db.execute(QStringLiteral("INSERT INTO %1 (UTILIZATOR, DATA, NDP, TOTAL, COL6, COL7)"
                                      " VALUES (?, ?, ?, ?, ?, ?)")
                           .arg(tabel),
                       {r.utilizator, QString::fromLatin1(r.data), QString::fromLatin1(r.ndp),
                        r.total, r.col6, r.col7});
    }

    // "NDP:NRC" of the rows the grid reads, in its order.
    QStringList randuriGrila(const MachetaGrila& m, const QString& utilizator) {
        const vat::InterogareSql q = vat::interogareGrila(m, utilizator);
        platform::db::Recordset r = db.query(q.sql, q.params);
        QStringList randuri;
        for (; !r.eof(); r.moveNext())
            randuri << r[QStringLiteral("NDP")].textOrEmpty() + QLatin1Char(':') +
                           r[QStringLiteral("NRC")].textOrEmpty();
        return randuri;
    }

    testsupport::TempCompany company;
    Connection db;
};

const MachetaGrila& cumparari() { return vat::machetaGrila(QStringLiteral("C"), false); }

}  // namespace

// The user's rows, a credit note lowering its columns; other users' rows left out, the user's
// name matched whatever its letter case and with an apostrophe; no rows, no sums.
TEST_F(JournalGrid, TotalsOverTheUsersRows) {
    adauga(QStringLiteral("vu_jct_UE"),
           {{QStringLiteral("A"), "2026-03-02", "F1", 119, 100, 19},
            {QStringLiteral("a"), "2026-03-03", "F2", -59.5, -50, -9.5},
            {QStringLiteral("B"), "2026-03-04", "F3", 1000, 1000, 0},
            {kApostrof, "2026-03-05", "F4", 7, 0, 7}});
    const struct {
        QString utilizator;
        double total, col6, col7;
        bool randuri;
    } cases[] = {
        {QStringLiteral("A"), 59.5, 50, 9.5, true},
        {kApostrof, 7, 0, 7, true},
        {QStringLiteral("C"), 0, 0, 0, false},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.utilizator.toStdString());
        const std::map<QString, double> sume = vat::totaluriJurnal(db, cumparari(), t.utilizator);
        if (!t.randuri) {
            EXPECT_TRUE(sume.empty());
            continue;
        }
        EXPECT_EQ(sume.size(), 26u);  // TOTAL, COL6 to COL28, COL31 and COL32
        EXPECT_DOUBLE_EQ(sume.at(QStringLiteral("TOTAL")), t.total);
        EXPECT_DOUBLE_EQ(sume.at(QStringLiteral("COL6")), t.col6);
        EXPECT_DOUBLE_EQ(sume.at(QStringLiteral("COL7")), t.col7);
        EXPECT_DOUBLE_EQ(sume.at(QStringLiteral("COL28")), 0);
        EXPECT_DOUBLE_EQ(sume.at(QStringLiteral("COL32")), 0);
    }
}

// An empty value counts 0, a column of empty values sums to 0; a field the table lacks gets no
// sum.
TEST_F(JournalGrid, TotalsOfEmptyAndMissingFields) {
    db.execute(QStringLiteral(
        "CREATE TABLE t_jurnal (ID INTEGER PRIMARY KEY, UTILIZATOR TEXT COLLATE RO_NOCASE,"
        " TOTAL REAL, COL6 REAL, COL7 REAL);"
        "INSERT INTO t_jurnal (UTILIZATOR, TOTAL, COL6) VALUES ('A', NULL, 5), ('A', 3, NULL)"));
    MachetaGrila m = cumparari();
    m.tabel = QStringLiteral("t_jurnal");
    const std::map<QString, double> sume = vat::totaluriJurnal(db, m, QStringLiteral("A"));
    const std::map<QString, double> asteptate{
        {QStringLiteral("TOTAL"), 3}, {QStringLiteral("COL6"), 5}, {QStringLiteral("COL7"), 0}};
    EXPECT_EQ(sume, asteptate);
}

// The user's rows numbered 1 to n by date, number and ID, in the order the grid reads them;
// another user's rows keep their numbers.
TEST_F(JournalGrid, RenumberingFollowsTheGridsOrder) {
    for (const QString& utilizator : {QStringLiteral("A"), kApostrof}) {
        SCOPED_TRACE(utilizator.toStdString());
        const MachetaGrila& m = vat::machetaGrila(QStringLiteral("V1"), true);
        db.execute(QStringLiteral("DELETE FROM vu_jvt_UE"));
        adauga(m.tabel, {{utilizator, "2026-03-10", "F2"},
                         {utilizator, "2026-03-05", "F9"},
                         {QStringLiteral("B"), "2026-03-01", "F1"},
                         {utilizator, "2026-03-10", "F10"},
                         {utilizator, "2026-03-10", "F2"}});
        db.execute(QStringLiteral("UPDATE vu_jvt_UE SET NRC = 7 WHERE UTILIZATOR = 'B'"));
        vat::renumeroteazaJurnal(db, m, utilizator);
        EXPECT_EQ(randuriGrila(m, utilizator), QStringList({"F9:1", "F10:2", "F2:3", "F2:4"}));
        EXPECT_EQ(randuriGrila(m, QStringLiteral("B")), QStringList({"F1:7"}));
    }
}

// The company's name, " - Perioada", the grid's blanks and the period; an empty name leaves the
// rest.
TEST(JournalGridListing, PageHeader) {
    const QString perioada = QStringLiteral("01.03.2026 / 31.03.2026");
    const struct {
        const char* firma;
        const char* tip;
        bool laIncasare;
        const char* antet;
    } cases[] = {
        {"SOCIETATE NOUA", "C", false, "SOCIETATE NOUA - Perioada  01.03.2026 / 31.03.2026"},
        {"SOCIETATE NOUA", "V1", false, "SOCIETATE NOUA - Perioada  01.03.2026 / 31.03.2026"},
        {"SOCIETATE NOUA", "C1", true, "SOCIETATE NOUA - Perioada  01.03.2026 / 31.03.2026"},
        {"SOCIETATE NOUA", "V1", true, "SOCIETATE NOUA - Perioada 01.03.2026 / 31.03.2026"},
        {"", "V", false, " - Perioada  01.03.2026 / 31.03.2026"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.antet);
        EXPECT_EQ(vat::antetPagina(QLatin1String(t.firma),
                                   vat::machetaGrila(QLatin1String(t.tip), t.laIncasare), perioada),
                  QLatin1String(t.antet));
    }
}
