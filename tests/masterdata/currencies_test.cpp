#include "masterdata/Currencies.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/TempCompany.h"

using masterdata::kAllRates;
using platform::db::Recordset;

namespace {

// A company whose only rates are those a test stores; EUR comes with the template.
class Currencies : public ::testing::Test {
protected:
    Currencies() : db(company.path()) { db.execute(QStringLiteral("DELETE FROM vu_VAL2")); }

    // A file made before rates were unique by currency and day.
    void olderFile() { db.execute(QStringLiteral("DROP INDEX vu_VAL2_COD_DATA")); }

    void storeRate(const QString& code, const QDate& day, double rate) {
        db.execute(QStringLiteral("INSERT INTO vu_VAL2 (COD, DATA, CURS) VALUES (?, ?, ?)"),
                   {code, day, rate});
    }

    // "dd.MM.yyyy=rate" of each row, in order.
    static QStringList shown(Recordset rows) {
        QStringList out;
        for (; !rows.eof(); rows.moveNext()) {
            EXPECT_TRUE(rows.value(QStringLiteral("DATA")).isDate());
            out << rows.value(QStringLiteral("DATA")).toText() + QLatin1Char('=') +
                       rows.value(QStringLiteral("CURS")).toText();
        }
        return out;
    }

    static QStringList fields(const Recordset& rows) {
        QStringList out;
        for (int f = 0; f < rows.fieldCount(); ++f) out << rows.field(f).name;
        return out;
    }

    // COD|DATA|CURS of every stored rate, in the order stored.
    QStringList stored() {
        Recordset rows = db.query(QStringLiteral(
            "SELECT COD, DATA, typeof(CURS) || ':' || CURS FROM vu_VAL2 ORDER BY rowid"));
        QStringList out;
        for (; !rows.eof(); rows.moveNext())
            out << rows.value(0).toText() + QLatin1Char('|') + rows.value(1).toText() +
                       QLatin1Char('|') + rows.value(2).toText();
        return out;
    }

    testsupport::TempCompany company;
    platform::db::Connection db;
};

const QDate kDay(2026, 3, 1);

}  // namespace

// The numbered choices keep every rate of the cut's day, as a list of the n newest rows with
// its ties does; "Toate" gives every rate and every column.
TEST_F(Currencies, LatestRatesKeepTheCutsDay) {
    olderFile();
    db.execute(QStringLiteral("ALTER TABLE vu_VAL2 ADD COLUMN NOTA TEXT"));
    for (int d : {3, 0, 6, 1, 5, 2, 4}) storeRate(QStringLiteral("EUR"), kDay.addDays(d), 4.9 + d);
    storeRate(QStringLiteral("USD"), kDay.addDays(9), 4.1);

    EXPECT_EQ(shown(masterdata::latestRates(db, QStringLiteral("EUR"), QStringLiteral("5"))),
              (QStringList{"07.03.2026=10,9", "06.03.2026=9,9", "05.03.2026=8,9", "04.03.2026=7,9",
                           "03.03.2026=6,9"}));
    EXPECT_EQ(fields(masterdata::latestRates(db, QStringLiteral("EUR"), QStringLiteral("5"))),
              (QStringList{"COD", "DATA", "CURS"}));
    EXPECT_EQ(
        masterdata::latestRates(db, QStringLiteral("EUR"), QStringLiteral("90")).recordCount(), 7);
    const Recordset all = masterdata::latestRates(db, QStringLiteral("eur"), kAllRates);
    EXPECT_EQ(all.recordCount(), 7);
    EXPECT_EQ(fields(all), (QStringList{"COD", "DATA", "CURS", "NOTA"}));

    // A second rate on the cut's day adds a row; one on a later day takes a day away.
    storeRate(QStringLiteral("EUR"), kDay.addDays(2), 1.5);
    EXPECT_EQ(shown(masterdata::latestRates(db, QStringLiteral("EUR"), QStringLiteral("5"))),
              (QStringList{"07.03.2026=10,9", "06.03.2026=9,9", "05.03.2026=8,9", "04.03.2026=7,9",
                           "03.03.2026=6,9", "03.03.2026=1,5"}));
    storeRate(QStringLiteral("EUR"), kDay.addDays(6), 2.5);
    EXPECT_EQ(shown(masterdata::latestRates(db, QStringLiteral("EUR"), QStringLiteral("5"))),
              (QStringList{"07.03.2026=10,9", "07.03.2026=2,5", "06.03.2026=9,9", "05.03.2026=8,9",
                           "04.03.2026=7,9"}));
    EXPECT_EQ(masterdata::latestRates(db, QStringLiteral("GBP"), QStringLiteral("5")).recordCount(),
              0);
}

// Of two rates of a day in an older file, the first stored is the day's rate.
TEST_F(Currencies, RateOfADay) {
    olderFile();
    storeRate(QStringLiteral("EUR"), kDay, 4.97);
    storeRate(QStringLiteral("USD"), kDay.addDays(1), 4.2);
    storeRate(QStringLiteral("EUR"), kDay, 4.99);
    EXPECT_EQ(shown(masterdata::rateOfDay(db, QStringLiteral("EUR"), kDay)),
              QStringList{"01.03.2026=4,97"});
    EXPECT_EQ(shown(masterdata::rateOfDay(db, QStringLiteral("EUR"), kDay.addDays(1))),
              QStringList{});
}

TEST_F(Currencies, RefusalsOfTypedValues) {
    EXPECT_EQ(masterdata::selectedCurrencyRefusal(QString()),
              QStringLiteral("Va rugam selectati un cod de valuta !"));
    EXPECT_EQ(masterdata::selectedCurrencyRefusal(QStringLiteral("EUR")), QString());
    EXPECT_EQ(masterdata::currencyCodeRefusal(QString()),
              QStringLiteral("Va rugam completati codul valutei  !"));
    EXPECT_EQ(masterdata::currencyCodeRefusal(QStringLiteral("USD")), QString());
}

// A rate is stored as a number, once a currency and day; a second one of the day is refused in
// any letter case of the code, an older file's pair of rates included.
TEST_F(Currencies, AddsOneRateADay) {
    EXPECT_EQ(masterdata::AdaugaCurs(db, QStringLiteral("EUR"), kDay, 4.975), QString());
    EXPECT_EQ(masterdata::AdaugaCurs(db, QStringLiteral("A'B"), kDay, 0), QString());
    EXPECT_EQ(masterdata::AdaugaCurs(db, QStringLiteral("EUR"), kDay.addDays(1), -1), QString());
    const QStringList before = stored();
    EXPECT_EQ(before, (QStringList{"EUR|01.03.2026|real:4.975", "A'B|01.03.2026|real:0.0",
                                   "EUR|02.03.2026|real:-1.0"}));

    for (const char* code : {"EUR", "eur"})
        EXPECT_EQ(masterdata::AdaugaCurs(db, QString::fromUtf8(code), kDay, 5),
                  QStringLiteral("Exista deja un curs pentru ") + QString::fromUtf8(code) +
                      QStringLiteral(" la data 01.03.2026"));
    EXPECT_EQ(stored(), before);

    olderFile();
    storeRate(QStringLiteral("EUR"), kDay, 4.99);
    EXPECT_FALSE(masterdata::AdaugaCurs(db, QStringLiteral("EUR"), kDay, 5).isEmpty());
    EXPECT_EQ(stored().size(), 4);
}

TEST_F(Currencies, AddsACurrencyWhoseCodeIsFree) {
    const QString taken =
        QStringLiteral("Acest cod de valuta exista deja ! Adaugarea nu se poate efectua !");
    EXPECT_EQ(masterdata::AdaugaValuta(db, QStringLiteral("EUR"), QStringLiteral("X")), taken);
    EXPECT_EQ(masterdata::AdaugaValuta(db, QStringLiteral("eur"), QStringLiteral("X")), taken);
    EXPECT_EQ(masterdata::AdaugaValuta(db, QStringLiteral("A'B"), QStringLiteral("O'NEIL")),
              QString());
    EXPECT_EQ(masterdata::AdaugaValuta(db, QStringLiteral("USD"), QString()), QString());

    Recordset rows = db.query(masterdata::currenciesQuery());
    QStringList currencies;
    for (; !rows.eof(); rows.moveNext())
        currencies << rows.value(QStringLiteral("COD")).toText() + QLatin1Char('|') +
                          rows.value(QStringLiteral("TITLU")).toText();
    EXPECT_EQ(currencies, (QStringList{"A'B|O'NEIL", "EUR|EURO", "USD|"}));
}
