#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <cstdint>

#include "company/SyntheticCompany.h"
#include "journal/Reversal.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/TempCompany.h"
#include "vat/declarations/ReturnRun.h"
#include "vat/declarations/ReturnUnread.h"

using platform::db::Connection;
namespace d = vat::declarations;

namespace {

std::int64_t bani(double lei) { return std::llround(lei * 100); }

class ReturnProperty : public ::testing::TestWithParam<std::uint64_t> {
protected:
    void SetUp() override {
        bench::CompanyOptions o;
        o.output = path();
        o.templateFile = testsupport::templatePath();
        o.lines = 3000;
        o.partners = 40;
        o.until = QDate(2026, 6, 20);
        o.seed = GetParam();
        bench::makeCompany(o);
    }
    QString path() const { return dir.filePath(QStringLiteral("Sintetic.mdb")); }

    QTemporaryDir dir;
};

// A side of the month's VAT closing note on the accounts beginning with `cont`.
double inchidere(Connection& db, const QDate& luna, const char* latura, const char* cont) {
    return db
        .scalar(QStringLiteral("SELECT coalesce(sum(%1), 0) FROM Vu_LINII WHERE DOC = 'NOTA "
                               "T.V.A.' AND DATAINR >= ? AND DATAINR < ? AND CONT LIKE ?")
                    .arg(QLatin1String(latura)),
                {luna.toString(Qt::ISODate), luna.addMonths(1).toString(Qt::ISODate),
                 QLatin1String(cont) + QLatin1Char('%')})
        .toDouble();
}

double tva(Connection& db, int nrow) {
    return db
        .scalar(QStringLiteral("SELECT TVA FROM VU_LTVA WHERE USERNAME = 'ana' AND NRow = ?"),
                {nrow})
        .toDouble();
}

}  // namespace

// The shipped return of every month of a synthetic company that keeps its VAT by rate on
// analytic accounts equals the month's VAT closing note: the VAT collected and deducted at 19 %
// and at the reduced rates, their totals and the VAT to pay or recover. Every rated account with
// turnover but those of the VAT not yet due (4428) is read.
TEST_P(ReturnProperty, ShippedReturnEqualsTheMonthsVatClosing) {
    Connection db(path());
    int luni = 0;
    for (QDate luna(2025, 7, 1); luna <= QDate(2026, 5, 1); luna = luna.addMonths(1)) {
        SCOPED_TRACE(luna.toString(Qt::ISODate).toStdString());
        const d::CerereDecont c{QStringLiteral("ana"),
                                luna.month(),
                                luna.year(),
                                false,
                                QStringLiteral("100"),
                                QDate(luna.year(), 1, 1),
                                QStringLiteral("4427"),
                                QStringLiteral("4426")};
        const d::RezultatDecont r = d::calculeazaDecont(db, c);
        ASSERT_FALSE(r.eroareRulare || r.eroareCalcul || r.actualizare.eroare);

        const double colectata19 = inchidere(db, luna, "DEBIT", "4427.19");
        const double colectata = inchidere(db, luna, "DEBIT", "4427");
        const double dedusa19 = inchidere(db, luna, "CREDIT", "4426.19");
        const double dedusa = inchidere(db, luna, "CREDIT", "4426");
        const double plata =
            inchidere(db, luna, "CREDIT", "4423") - inchidere(db, luna, "DEBIT", "4424");
        if (colectata != 0) ++luni;
        EXPECT_EQ(bani(tva(db, 6)), bani(colectata19));
        EXPECT_EQ(bani(tva(db, 7)), bani(colectata - colectata19));
        EXPECT_EQ(bani(tva(db, 12)), bani(colectata));
        EXPECT_EQ(bani(tva(db, 18)), bani(dedusa19));
        EXPECT_EQ(bani(tva(db, 19)), bani(dedusa - dedusa19));
        EXPECT_EQ(bani(tva(db, 29)), bani(dedusa));
        EXPECT_EQ(bani(tva(db, 31) - tva(db, 30)), bani(plata));
        EXPECT_TRUE(d::conturiNecitite(db, c, QStringLiteral("4428")).isEmpty());
    }
    EXPECT_GE(luni, 10);
}

// A sale of May reversed black (debit and credit exchanged) takes its VAT out of the rows of its
// rates and out of the VAT collected.
TEST_P(ReturnProperty, ASaleReversedBlackLeavesTheReturn) {
    Connection db(path());
    const d::CerereDecont c{QStringLiteral("ana"),
                            5,
                            2026,
                            false,
                            QStringLiteral("100"),
                            QDate(2026, 1, 1),
                            QStringLiteral("4427"),
                            QStringLiteral("4426")};
    ASSERT_FALSE(d::calculeazaDecont(db, c).eroareCalcul);
    const double rand6 = tva(db, 6);
    const double rand12 = tva(db, 12);
    platform::db::Recordset vanzare = db.query(QStringLiteral(
        "SELECT NDI, sum(CASE WHEN CONT = '4427.19' THEN CREDIT ELSE 0 END), sum(CREDIT) FROM "
        "Vu_LINII WHERE CONT LIKE '4427%' AND DATAINR >= '2026-05-01' AND DATAINR < "
        "'2026-05-20' AND DOC LIKE 'FV%' GROUP BY NDI HAVING sum(CASE WHEN CONT = '4427.19' "
        "THEN CREDIT ELSE 0 END) > 0 ORDER BY NDI LIMIT 1"));
    ASSERT_FALSE(vanzare.eof());
    const double tva19 = vanzare.value(1).toDouble();
    const double tvaVanzare = vanzare.value(2).toDouble();
    ASSERT_GT(journal::StornareNota(db, vanzare.value(0).toInt64(), QDate(2026, 5, 20),
                                    QStringLiteral("ST1"), journal::TipStornare::Negru),
              0);

    ASSERT_FALSE(d::calculeazaDecont(db, c).eroareCalcul);
    EXPECT_EQ(bani(tva(db, 6)), bani(rand6 - tva19));
    EXPECT_EQ(bani(tva(db, 12)), bani(rand12 - tvaVanzare));
}

INSTANTIATE_TEST_SUITE_P(Seeds, ReturnProperty, ::testing::Values(1, 2, 3));
