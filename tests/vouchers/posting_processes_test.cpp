#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "shell/OtherInstance.h"
#include "support/ChildProcess.h"
#include "support/LockRefusals.h"
#include "support/TempCompany.h"
#include "vouchers/Posting.h"

using platform::db::Connection;
using testsupport::againWhenLocked;
using vouchers::OrdineLinii;

namespace {

vouchers::AntetSalvare antetLei() {
    vouchers::AntetSalvare antet;
    antet.dataInr = QDate(2026, 3, 10);
    antet.dataScadenta = QDate(2026, 4, 10);
    antet.jurnal = QStringLiteral("JD");
    antet.doc = QStringLiteral("D1");
    antet.curs = QStringLiteral("0");
    return antet;
}

// The user's voucher: `lines` work rows, a debit of 10 per credit row on 5121, and a header row.
void voucher(Connection& db, const QString& user, int lines) {
    platform::db::Transaction transaction(db);
    db.execute(QStringLiteral("INSERT INTO vu_Div (NRLINIE, CONT, PLATA, INCASARE, LINREF, "
                              "UserName) VALUES (1, '5121', ?, 0, 1, ?)"),
               {10.0 * (lines - 1), user});
    for (int i = 1; i < lines; ++i)
        db.execute(QStringLiteral("INSERT INTO vu_Div (NRLINIE, CONT, PLATA, INCASARE, LINREF, "
                                  "UserName) VALUES (?, '7588', 0, 10, ?, ?)"),
                   {i + 1, i + 1, user});
    db.execute(QStringLiteral("INSERT INTO vu_Div2 (JURNAL, DOC, UserName) VALUES ('JD', 'D1', ?)"),
               {user});
    transaction.commit();
}

// Four program instances, each another user, post at once: every note has its own number, is
// one user's, has its lines 1..n and balances; no work row is left. An instance kept waiting
// past the wait by the others (on a busy machine) is refused: the posting fails as a posting,
// leaving its work rows and writing nothing, and the user saves again.
TEST(PostingProcesses, FourInstancesPostAtOnce) {
    testsupport::TempCompany company;
    // Opened once first, as the login does: the instances then find the file in WAL mode.
    Connection(company.path()).close();
    ASSERT_EQ(platform::db::openHandleCount(), 0);
    constexpr int kInstances = 4;
    constexpr int kVouchers = 250;
    const std::vector<int> codes = testsupport::allAtOnce(kInstances, [&](int instance) {
        Connection db(company.path());
        const QString user = QStringLiteral("u%1").arg(instance);
        const auto own = [&] {
            return testsupport::ownWork(db, user,
                                        {{"vu_Div", "UserName"}, {"vu_Div2", "UserName"}});
        };
        for (int i = 0; i < kVouchers; ++i) {
            const int lines = 2 + i % 3;
            againWhenLocked([&] { voucher(db, user, lines); }, own,
                            QStringLiteral("0/0/%1").arg(i));
            againWhenLocked<journal::EroarePostare>(
                [&] {
                    vouchers::SalvareDateInInregistrari(db, user, antetLei(),
                                                        OrdineLinii::LinRefNrLinie);
                },
                own, QStringLiteral("%1/1/%2").arg(lines).arg(i));
        }
    });
    EXPECT_EQ(codes, std::vector<int>(kInstances, 0));

    Connection db(company.path());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(DISTINCT NDI) || '/' || min(NDI) || '/' || "
                                       "max(NDI) FROM Vu_LINII"))
                  .toText(),
              QStringLiteral("1000/1/1000"));
    EXPECT_TRUE(db.scalar(QStringLiteral(
                              "SELECT NDI FROM Vu_LINII GROUP BY NDI "
                              "HAVING count(DISTINCT UTILIZATOR) <> 1 OR min(NRLINIE) <> 1 "
                              "OR max(NRLINIE) <> count(*) OR count(DISTINCT NRLINIE) <> count(*) "
                              "OR round(total(DEBIT), 2) <> round(total(CREDIT), 2)"))
                    .isNull());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(n) FROM (SELECT count(DISTINCT NDI) "
                                       "AS n FROM Vu_LINII GROUP BY UTILIZATOR)"))
                  .toText(),
              QStringLiteral("250,250,250,250"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT (SELECT count(*) FROM vu_Div) + "
                                       "(SELECT count(*) FROM vu_Div2)"))
                  .toInt(),
              0);
}

// The user's work rows and header row as text, to compare before and after.
QString workState(Connection& db) {
    return db
        .scalar(QStringLiteral(
            "SELECT ifnull((SELECT group_concat(quote(ID) || quote(NRLINIE) || quote(CONT) || "
            "quote(PLATA) || quote(INCASARE) || quote(LINREF), ';') FROM vu_Div "
            "WHERE UserName = 'ana'), '') || ' / ' || ifnull((SELECT group_concat(quote(JURNAL) "
            "|| quote(DOC), ';') FROM vu_Div2 WHERE UserName = 'ana'), '')"))
        .toText();
}

// Another instance holds the file past the wait: the posting is refused as a posting at its
// start, writes nothing and leaves the work rows; saved again once the file is free, it posts.
TEST(PostingProcesses, RefusedWhileAnotherInstanceWrites) {
    testsupport::TempCompany company;
    Connection db(company.path());
    const QString user = QStringLiteral("ana");
    voucher(db, user, 3);
    const QString before = workState(db);
    testsupport::OtherInstance other(company.path(), false);
    other.run("BEGIN IMMEDIATE");
    sqlite3_busy_timeout(db.handle(), 0);  // the wait ends at once
    try {
        vouchers::SalvareDateInInregistrari(db, user, antetLei(), OrdineLinii::LinRefNrLinie);
        ADD_FAILURE() << "posted";
    } catch (const journal::EroarePostare& e) {
        EXPECT_TRUE(testsupport::lockedByAnother(e));
        EXPECT_EQ(e.description(), QStringLiteral("database is locked"));
        EXPECT_EQ(e.pas(), 20);
    }
    EXPECT_EQ(workState(db), before);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII")).toInt(), 0);
    other.run("COMMIT");
    sqlite3_busy_timeout(db.handle(), 10000);
    EXPECT_EQ(vouchers::SalvareDateInInregistrari(db, user, antetLei(), OrdineLinii::LinRefNrLinie),
              1);
    EXPECT_EQ(workState(db), QStringLiteral(" / "));
}

// A program instance killed in the middle of a posting: stopped after line k, and at moments
// left to chance after line k. Either the whole note is there and the user's work rows and
// header are gone, or no line of it is there and they are as they were; the file is sound.
TEST(PostingProcesses, KilledInTheMiddle) {
    testsupport::TempCompany company;
    constexpr int kLines = 5;
    long note = 1;
    for (const testsupport::KillMoment& kill : testsupport::killMoments(kLines, 25, 16)) {
        SCOPED_TRACE(testing::Message()
                     << "after line " << kill.afterLine << (kill.paused ? ", paused" : ""));
        QString before;
        {
            Connection db(company.path());
            if (workState(db) == QStringLiteral(" / ")) voucher(db, QStringLiteral("ana"), kLines);
            before = workState(db);
        }
        ASSERT_EQ(platform::db::openHandleCount(), 0);
        const int code = testsupport::killedAt(kill, [&](const auto& afterLine) {
            Connection db(company.path());
            vouchers::OptiuniPostare optiuni;
            optiuni.dupaLinie = afterLine;
            vouchers::SalvareDateInInregistrari(db, QStringLiteral("ana"), antetLei(),
                                                OrdineLinii::LinRefNrLinie, optiuni);
        });

        Connection db(company.path());
        EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA integrity_check")).toText(),
                  QStringLiteral("ok"));
        const int lines =
            db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE NDI = ?"), {note})
                .toInt();
        if (lines == 0) {
            EXPECT_NE(code, 0);
            EXPECT_EQ(workState(db), before);
        } else {
            EXPECT_FALSE(kill.paused);
            EXPECT_EQ(lines, kLines);
            EXPECT_EQ(workState(db), QStringLiteral(" / "));
            ++note;
        }
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE NDI > ?"), {note})
                      .toInt(),
                  0);
    }
    Connection db(company.path());
    if (workState(db) == QStringLiteral(" / ")) voucher(db, QStringLiteral("ana"), kLines);
    EXPECT_EQ(vouchers::SalvareDateInInregistrari(db, QStringLiteral("ana"), antetLei(),
                                                  OrdineLinii::LinRefNrLinie),
              note);
}

}  // namespace
