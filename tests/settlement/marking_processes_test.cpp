#include <gtest/gtest.h>

#include "MarkingFixture.h"
#include "platform/db/Recordset.h"
#include "settlement/AutomaticMarking.h"
#include "settlement/ManualMarking.h"
#include "support/ChildProcess.h"
#include "support/LockRefusals.h"
#include "support/TempCompany.h"

using namespace marking_test;
using platform::db::Connection;
using testsupport::againWhenLocked;

namespace {

// ALFA's documents F<i>: an invoice in March and its payment dated in March for even i and in
// April for odd i; each note one partner line against its counter line.
void documente(Connection& db, int count) {
    parteneri(db);
    for (int i = 0; i < count; ++i) {
        const QString marca = QStringLiteral("F%1").arg(i);
        Linie factura{.ndi = 2 * i + 1, .data = QStringLiteral("2026-03-01"), .debit = 100.0 + i};
        factura.tert = 1;
        factura.marca = marca;
        adauga(db, factura);
        adauga(db, Linie{.ndi = 2 * i + 1,
                         .nrLinie = 2,
                         .data = factura.data,
                         .cont = QStringLiteral("707"),
                         .credit = 100.0 + i});
        Linie plata{.ndi = 2 * i + 2,
                    .data = i % 2 ? QStringLiteral("2026-04-15") : QStringLiteral("2026-03-20"),
                    .credit = 100.0 + i};
        plata.tert = 1;
        plata.marca = marca;
        adauga(db, plata);
        adauga(db, Linie{.ndi = 2 * i + 2,
                         .nrLinie = 2,
                         .data = plata.data,
                         .cont = QStringLiteral("5121"),
                         .debit = 100.0 + i});
    }
}

// Two instances mark at once, up to the end of March and up to the end of April: each run is
// whole, so the lines marked are those both dates mark, and every partner line is marked. A run
// refused because the other kept the file past the wait writes nothing and is run again.
TEST(MarkingProcesses, TwoAutomaticMarkingsAtOnce) {
    testsupport::TempCompany company;
    constexpr int kDocumente = 200;
    {
        Connection db(company.path());
        documente(db, kDocumente);
    }
    ASSERT_EQ(platform::db::openHandleCount(), 0);
    const std::vector<int> codes = testsupport::allAtOnce(2, [&](int instance) {
        Connection db(company.path());
        const QDate panaLa = instance == 0 ? QDate(2026, 3, 31) : QDate(2026, 4, 30);
        for (int run = 0; run < 5; ++run)
            againWhenLocked([&] { settlement::MarcareToate(db, panaLa, false); });
    });
    EXPECT_EQ(codes, std::vector<int>({0, 0}));
    Connection db(company.path());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE TERT IS NOT NULL "
                                       "AND LITM = 'A'"))
                  .toInt64(),
              2 * kDocumente);
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE LITM IS NOT NULL")).toInt64(),
        2 * kDocumente);
}

// A manual confirmation races an automatic marking up to the end of March. The user ticked the
// invoice F1 (paid in April) against the payment F0 (whose invoice F0 stays unticked): either
// the confirmation goes first and the marking then settles F0 whole, or the marking goes first,
// changes a mark the user saw, and the confirmation writes nothing.
TEST(MarkingProcesses, ManualConfirmationRacesAnAutomaticMarking) {
    for (int round = 0; round < 10; ++round) {
        testsupport::TempCompany company;
        platform::db::Recordset shown;
        {
            Connection db(company.path());
            documente(db, 2);
            const settlement::InterogareMarcare q =
                settlement::interogareLinii({.tert = 1,
                                             .cont = QStringLiteral("4111"),
                                             .inceput = QDate(2026, 1, 1),
                                             .sfarsit = QDate(2026, 12, 31),
                                             .vedere = settlement::VedereMarcare::Nemarcate});
            shown = db.query(q.sql, q.params);
            shown.disconnect();
            for (shown.moveFirst(); !shown.eof(); shown.moveNext()) {
                const int ndi = static_cast<int>(shown.value(QStringLiteral("NDI")).toInt64());
                shown.setValue(QStringLiteral("Marcat"), platform::Variant(ndi == 2 || ndi == 3));
                shown.update();
            }
        }
        ASSERT_EQ(platform::db::openHandleCount(), 0);
        const std::vector<int> codes = testsupport::allAtOnce(2, [&](int instance) {
            Connection db(company.path());
            againWhenLocked([&] {
                if (instance == 0)
                    settlement::SalvareMarcari(db, shown);
                else
                    settlement::MarcareToate(db, QDate(2026, 3, 31), false);
            });
        });
        EXPECT_EQ(codes, std::vector<int>({0, 0}));
        Connection db(company.path());
        const std::string m = marcaje(db);
        EXPECT_TRUE(m == "1/1=A 1/2=~ 2/1=A 2/2=~ 3/1=A 3/2=~ 4/1=~ 4/2=~" ||
                    m == "1/1=A 1/2=~ 2/1=A 2/2=~ 3/1=~ 3/2=~ 4/1=~ 4/2=~")
            << m;
    }
}

}  // namespace
