#include <gtest/gtest.h>

#include "data/ReferenceSpellings.h"
#include "platform/db/Connection.h"
#include "support/QStringPrint.h"
#include "support/TempCompany.h"

namespace {

// Supplier 7's open lines on 401 write A1 three ways (an invoice "A1", another "a1", a payment
// "A1 "), and F2 one way; b1 is written two ways, once on a settled line only. Another partner's
// "a1" and the lines on 4011 are not the supplier's on 401.
TEST(ReferenceSpellings, OnlyGroupsWrittenSeveralWaysHaveANote) {
    testsupport::TempCompany company;
    platform::db::Connection db(company.path());
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT, MARCA, TERT, LITM) "
        "VALUES (1, 1, '2026-03-01', '401', 0, 1000, 'A1', 7, NULL), "
        "(2, 1, '2026-03-02', '401', 0, 500, 'a1', 7, ' '), "
        "(3, 1, '2026-03-03', '401', 200, 0, 'A1 ', 7, NULL), "
        "(4, 1, '2026-03-03', '401', 0, 300, 'F2', 7, NULL), "
        "(5, 1, '2026-03-03', '401', 0, 300, 'B1', 7, NULL), "
        "(6, 1, '2026-03-04', '401', 300, 0, 'b1', 7, 'A'), "
        "(7, 1, '2026-03-04', '401', 0, 100, 'f2', 8, NULL), "
        "(8, 1, '2026-03-04', '4011', 0, 100, 'f2', 7, NULL)"));
    const QString nota = QStringLiteral("reuneste \"A1\", \"A1 \", \"a1\"");
    const std::map<QString, QString> asteptat{
        {QStringLiteral("A1"), nota}, {QStringLiteral("A1 "), nota}, {QStringLiteral("a1"), nota}};
    EXPECT_EQ(data::noteScrieri(db, 7, QStringLiteral("401")), asteptat);
    EXPECT_TRUE(data::noteScrieri(db, 8, QStringLiteral("401")).empty());
}

}  // namespace
