#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "data/PartnerDocuments.h"
#include "journal/NoteDeletion.h"
#include "journal/Reversal.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "support/MarksRule.h"
#include "support/TempCompany.h"

using platform::Variant;
using platform::db::Connection;

namespace {

const QDate kZi(2026, 3, 10);

// A line in lei, or in EUR with `devDebit` or `devCredit`.
void linie(Connection& db, long ndi, int nr, const char* cont, const Variant& tert,
           const char* marca, double debit, double credit, const Variant& litm = Variant::null(),
           double devDebit = 0, double devCredit = 0) {
    const bool euro = devDebit != 0 || devCredit != 0;
    db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, "
                              "CREDIT, TERT, MARCA, LITM, COD, DEVDEBIT, DEVCREDIT, DOC) VALUES "
                              "(?, ?, 'J1', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'D')"),
               {static_cast<long long>(ndi), nr, kZi, QString::fromLatin1(cont), debit, credit,
                tert, QString::fromUtf8(marca), litm,
                euro ? QStringLiteral("EUR") : QStringLiteral("LEI"), devDebit, devCredit});
}

std::string marcaje(Connection& db) {
    return db
        .scalar(QStringLiteral("SELECT group_concat(NDI || '/' || NRLINIE || '=' || "
                               "ifnull(LITM, '~'), ' ') FROM (SELECT * FROM Vu_LINII "
                               "ORDER BY NDI, NRLINIE)"))
        .toText()
        .toStdString();
}

// A voucher paid F1 and marked it; a second voucher, typed in red, takes the payment back: F1
// and both payments open again. The accountant's mark by hand on F2 against the payment P7 (no
// group of theirs nets to 0) stays through a write that touches F2 without settling it.
TEST(MarksProperty, AWriteOpensWhatItUnsettlesAndKeepsMarksByHand) {
    testsupport::TempCompany company;
    Connection db(company.path());
    const auto scrisa = [&](long ndi) {
        data::RejudecaGrupuriNota(db, ndi, data::NotaJudecata::Scrisa);
    };
    linie(db, 1, 1, "401", 7, "F1", 0, 1000);
    linie(db, 1, 2, "607", Variant::null(), "F1", 1000, 0);
    linie(db, 2, 1, "401", 7, "F1", 1000, 0);
    linie(db, 2, 2, "5121", Variant::null(), "", 0, 1000);
    scrisa(2);
    EXPECT_EQ(marcaje(db), "1/1=A 1/2=~ 2/1=A 2/2=~");
    linie(db, 3, 1, "401", 7, "f1 ", -1000, 0);
    linie(db, 3, 2, "5121", Variant::null(), "", 0, -1000);
    scrisa(3);
    EXPECT_EQ(marcaje(db), "1/1=~ 1/2=~ 2/1=~ 2/2=~ 3/1=~ 3/2=~");

    linie(db, 4, 1, "401", 7, "F2", 0, 500, Variant("A"));
    linie(db, 5, 1, "401", 7, "P7", 500, 0, Variant("A"));
    linie(db, 6, 1, "401", 7, "F2", 0, 80);
    linie(db, 6, 2, "607", Variant::null(), "", 80, 0);
    scrisa(6);
    EXPECT_EQ(marcaje(db), "1/1=~ 1/2=~ 2/1=~ 2/2=~ 3/1=~ 3/2=~ 4/1=A 5/1=A 6/1=~ 6/2=~");
}

// A document in a currency is settled by its book value: S1, 100 EUR at 4,90, paid 500 lei
// with the 10 lei of difference typed beside, is marked and no longer open; F1, 100 EUR at 4,90,
// paid 245 lei and 50 EUR, is marked, and open again once the EUR payment is reversed in red.
TEST(MarksProperty, ACurrencyDocumentIsSettledByItsBookValue) {
    testsupport::TempCompany company;
    Connection db(company.path());
    const Variant nul = Variant::null();
    const auto scrisa = [&](long ndi) {
        data::RejudecaGrupuriNota(db, ndi, data::NotaJudecata::Scrisa);
    };
    linie(db, 1, 1, "4111", 1, "S1", 490, 0, nul, 100, 0);
    linie(db, 1, 2, "707", nul, "", 0, 490);
    scrisa(1);
    linie(db, 2, 1, "5121", nul, "", 500, 0);
    linie(db, 2, 2, "4111", 1, "S1", 0, 500);
    linie(db, 2, 3, "4111", 1, "S1", 10, 0);
    linie(db, 2, 4, "765", nul, "", 0, 10);
    scrisa(2);
    EXPECT_EQ(marcaje(db), "1/1=A 1/2=~ 2/1=~ 2/2=A 2/3=A 2/4=~");
    platform::db::Params params;
    const QString deschisa = data::conditieLinieDeschisaLa(QStringLiteral("l"), kZi, params);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII l WHERE l.TERT = 1 AND %1")
                            .arg(deschisa),
                        params)
                  .toInt(),
              0);

    linie(db, 3, 1, "401", 7, "F1", 0, 490, nul, 0, 100);
    linie(db, 3, 2, "607", nul, "", 490, 0);
    scrisa(3);
    linie(db, 4, 1, "401", 7, "F1", 245, 0);
    linie(db, 4, 2, "5121", nul, "", 0, 245);
    scrisa(4);
    linie(db, 5, 1, "401", 7, "F1", 245, 0, nul, 50, 0);
    linie(db, 5, 2, "5124", nul, "", 0, 245, nul, 0, 50);
    scrisa(5);
    const std::string platit = "3/1=A 3/2=~ 4/1=A 4/2=~ 5/1=A 5/2=~";
    EXPECT_EQ(marcaje(db), "1/1=A 1/2=~ 2/1=~ 2/2=A 2/3=A 2/4=~ " + platit);
    journal::StornareNota(db, 5, kZi, QStringLiteral("ST"), journal::TipStornare::Rosu);
    EXPECT_EQ(
        marcaje(db),
        "1/1=A 1/2=~ 2/1=~ 2/2=A 2/3=A 2/4=~ 3/1=~ 3/2=~ 4/1=~ 4/2=~ 5/1=~ 5/2=~ 6/1=~ 6/2=~");
}

// A group of one currency is settled when its lines net to 0 at the ban: C1 as a reopening
// carried it, 978,06 lei for 221,28 EUR with 0,02 lei that settled 0,005 EUR and two lines of lei
// alone, paid 989,10 lei for 221,28 EUR, owes 0 lei and half a ban of EUR, and is marked.
TEST(MarksProperty, AGroupOfOneCurrencyIsSettledAtTheBan) {
    testsupport::TempCompany company;
    Connection db(company.path());
    const Variant nul = Variant::null();
    linie(db, 1, 1, "4111", 1, "C1", 978.06, 0, nul, 221.28, 0);
    linie(db, 1, 2, "4111", 1, "C1", 0, 0.02, nul, 0, 0.005);
    db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, "
                              "CREDIT, TERT, MARCA, COD, DEVDEBIT, DEVCREDIT, DOC) VALUES "
                              "(1, 3, 'J1', ?, '4111', 0, 0.01, 1, 'C1', 'EUR', 0, 0, 'D'), "
                              "(1, 4, 'J1', ?, '4111', 11.07, 0, 1, 'C1', 'EUR', 0, 0, 'D')"),
               {kZi, kZi});
    linie(db, 1, 5, "1012", nul, "", 0, 989.1);
    linie(db, 2, 1, "4111", 1, "C1", 0, 989.1, nul, 0, 221.28);
    linie(db, 2, 2, "5124", nul, "", 989.1, 0, nul, 221.28, 0);
    data::RejudecaGrupuriNota(db, 2, data::NotaJudecata::Scrisa);
    EXPECT_EQ(marcaje(db), "1/1=A 1/2=A 1/3=A 1/4=A 1/5=~ 2/1=A 2/2=~");
    EXPECT_EQ(testsupport::marcajeGresite(db), QStringList());
}

// Notes typed at random (partner lines on a supplier account and its analytic and on a client
// account, in lei and in EUR, lines in lei paying EUR at its rate or another, in parts, under
// references written with blanks, tabs and letter case of any kind), each judged as the postings
// judge theirs; red and black reversals, paid again; deletions. After every write, every line is
// marked exactly when its group is settled.
TEST(MarksProperty, EveryWriteLeavesTheMarksTheLinesGive) {
    const char* const conturi[] = {"401", "4011", "4111"};
    const char* const referinte[] = {"F1",
                                     " f1",
                                     "F1\t",
                                     "\xC8\x98"
                                     "C1",
                                     "\xC8\x99"
                                     "c1 ",
                                     "F2",
                                     ""};
    const int sume[] = {10000, 5000, 15000, 3333, 6667};
    const double cursuriLei[] = {1, 5, 4.9};
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        const auto alege = [&](int n) {
            return static_cast<int>(rng() % static_cast<unsigned>(n));
        };
        testsupport::TempCompany company;
        Connection db(company.path());
        db.execute(
            QStringLiteral("INSERT OR IGNORE INTO vu_PC (CONT, TITLU) VALUES "
                           "('4011', 'Furnizori analitic')"));
        std::vector<long> note;
        long ndi = 0;
        for (int pas = 0; pas < 30; ++pas) {
            SCOPED_TRACE(pas);
            const int fel = note.empty() ? 0 : alege(6);
            if (fel <= 3) {
                ++ndi;
                platform::db::Transaction t(db);
                const int linii = 1 + alege(3);
                long long total = 0;
                for (int nr = 1; nr <= linii; ++nr) {
                    const bool euro = alege(3) == 0;
                    const long long suma = sume[alege(5)] * (alege(2) ? 1 : -1);
                    // a line in lei of lei, or paying EUR at 5,00 or at 4,90
                    const double curs = euro ? 5 : cursuriLei[alege(3)];
                    const long long lei = std::llround(suma * curs);
                    total += lei;
                    db.execute(QStringLiteral(
                                   "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, "
                                   "DEBIT, CREDIT, TERT, MARCA, COD, CURS, DEVDEBIT, DEVCREDIT, "
                                   "DOC) VALUES (?, ?, 'J1', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'D')"),
                               {static_cast<long long>(ndi), nr, kZi,
                                QString::fromLatin1(conturi[alege(3)]), lei > 0 ? lei / 100.0 : 0.0,
                                lei < 0 ? -lei / 100.0 : 0.0, 1 + alege(2),
                                QString::fromUtf8(referinte[alege(7)]),
                                euro ? QStringLiteral("EUR") : QStringLiteral("LEI"),
                                euro ? 5.0 : 0.0, euro && suma > 0 ? suma / 100.0 : 0.0,
                                euro && suma < 0 ? -suma / 100.0 : 0.0});
                }
                db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, "
                                          "CONT, DEBIT, CREDIT, COD, DOC) VALUES (?, ?, 'J1', ?, "
                                          "'5121', ?, ?, 'LEI', 'D')"),
                           {static_cast<long long>(ndi), linii + 1, kZi,
                            total < 0 ? -total / 100.0 : 0.0, total > 0 ? total / 100.0 : 0.0});
                data::RejudecaGrupuriNota(db, ndi, data::NotaJudecata::Scrisa);
                t.commit();
                note.push_back(ndi);
            } else if (fel == 4) {
                ndi = journal::StornareNota(
                    db, note[alege(static_cast<int>(note.size()))], kZi, QStringLiteral("ST"),
                    alege(2) ? journal::TipStornare::Rosu : journal::TipStornare::Negru);
                note.push_back(ndi);
            } else {
                const std::size_t i = alege(static_cast<int>(note.size()));
                ASSERT_TRUE(journal::deleteNote(db, note[i]));
                note.erase(note.begin() + static_cast<std::ptrdiff_t>(i));
            }
            ASSERT_EQ(testsupport::marcajeGresite(db), QStringList());
        }
    }
}

}  // namespace
