/*
 * Checks the debit and credit sums per account that accountTurnovers returns for an account prefix
 * and a range of dates. The fixture stores a few journal lines before each test, sums runs the
 * query and flattens its rows into one string, and the test compares that string for each case.
 */
#include <gtest/gtest.h>

#include "closing/AccountTurnovers.h"
#include "platform/db/Connection.h"
#include "support/TempCompany.h"

using closing::accountTurnovers;

namespace {

// Lines on either side of every bound the periods below cut, some with a time of day.
class AccountTurnovers : public ::testing::Test {
protected:
    void SetUp() override {
        db.open(company.path());
        // The amounts on 601 are different powers of ten, so a total tells which lines were
        // counted: 1110 is 10 + 100 + 1000, without the 1 of 31 January.
        const struct {
            const char* cont;
            const char* date;
            double debit;
            double credit;
        } lines[] = {
            {"601", "2024-01-31", 1, 0},
            {"601", "2024-02-01", 10, 0},
            {"601", "2024-02-14 10:00:00", 100, 0},
            {"601", "2024-02-15", 1000, 0},
            {"601", "2024-03-31 23:59:00", 0, 10000},
            {"6028", "2024-04-01", 100000, 0},
            {"707", "2024-02-20", 0, 7},
            {"6_1", "2024-02-20", 3, 0},
        };
        for (const auto& l : lines)
            db.execute(
                QStringLiteral("INSERT INTO Vu_LINII (NDI, CONT, DATAINR, DEBIT, CREDIT) "
                               "VALUES (1, ?, ?, ?, ?)"),
                {QString::fromLatin1(l.cont), QString::fromLatin1(l.date), l.debit, l.credit});
    }

    // No first date leaves the period open at its start. Rows are joined in the order returned, so
    // the expected strings fix the order of accounts too.
    QString sums(const QString& prefix, std::optional<QDate> first, QDate last) {
        QStringList out;
        for (const auto& row : accountTurnovers(db, prefix, first, last))
            out << QStringLiteral("%1 %2/%3").arg(row.cont).arg(row.debit).arg(row.credit);
        return out.join(QStringLiteral(", "));
    }

    // Declared before db, so it is destroyed after it: the connection closes first.
    testsupport::TempCompany company;
    platform::db::Connection db;
};

}  // namespace

TEST_F(AccountTurnovers, WholeAndCutMonths) {
    // The last day counts whole, so 14 February alone finds the line at 10:00. The underscore in
    // "6_" is an ordinary character: 601 and 6028 stay out. An account without lines in the period
    // gives no row.
    const struct {
        const char* prefix;
        std::optional<QDate> first;
        QDate last;
        const char* expected;
    } cases[] = {
        {"6", QDate(2024, 2, 1), QDate(2024, 3, 31), "601 1110/10000, 6_1 3/0"},
        {"6", QDate(2024, 2, 14), QDate(2024, 2, 14), "601 100/0"},
        {"6", QDate(2024, 2, 1), QDate(2024, 2, 14), "601 110/0"},
        {"6", QDate(2024, 2, 2), QDate(2024, 4, 1), "601 1100/10000, 6028 100000/0, 6_1 3/0"},
        {"6", std::nullopt, QDate(2024, 2, 14), "601 111/0"},
        {"6", std::nullopt, QDate(2024, 3, 31), "601 1111/10000, 6_1 3/0"},
        {"6_", QDate(2024, 1, 1), QDate(2024, 12, 31), "6_1 3/0"},
        {"", QDate(2024, 2, 15), QDate(2024, 2, 29), "601 1000/0, 6_1 3/0, 707 0/7"},
        {"602", QDate(2024, 1, 1), QDate(2024, 3, 31), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sums(QString::fromLatin1(c.prefix), c.first, c.last),
                  QString::fromLatin1(c.expected))
            << c.prefix << " " << c.last.toString(Qt::ISODate).toStdString();
}
