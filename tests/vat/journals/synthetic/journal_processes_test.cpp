#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>

#include <QTemporaryDir>
#include <cstring>

#include "SyntheticVat.h"
#include "support/ChildProcess.h"
#include "support/LockRefusals.h"
#include "vat/journals/ColumnAssignment.h"
#include "vat/journals/JournalRun.h"

using platform::db::Connection;
using testsupport::Pipe;
using vat::Macheta;
using vat::Parte;

namespace {

// A user's rows of a work table, every column but the key and the user, by ID.
QString randuri(Connection& db, Parte parte, const QString& utilizator) {
    QStringList text;
    platform::db::Recordset r =
        db.query(QStringLiteral("SELECT * FROM %1 WHERE UTILIZATOR = ? ORDER BY ID")
                     .arg(vat::tabelJurnal(parte)),
                 {utilizator});
    for (; !r.eof(); r.moveNext()) {
        QStringList campuri;
        for (int i = 0; i < r.fieldCount(); ++i) {
            const QString nume = r.field(i).name;
            if (nume != QLatin1String("ID") && nume != QLatin1String("UTILIZATOR"))
                campuri << (r.value(i).isNull() ? QStringLiteral("<null>") : r.value(i).toText());
        }
        text << campuri.join(QLatin1Char('|'));
    }
    return text.join(QLatin1Char('\n'));
}

// The run as a user's instance does it, again when another instance held the file locked.
void construieste(Connection& db, const vat::CerereJurnal& c) {
    testsupport::againWhenLocked([&] {
        const vat::RezultatJurnal r = vat::construiesteJurnal(db, c);
        if (r.eroare) throw *r.eroare;
    });
}

class JournalProcesses : public ::testing::Test {
protected:
    void SetUp() override { vat_test::companieSintetica(path(), 1); }
    QString path() const { return dir.filePath(QStringLiteral("Sintetic.mdb")); }
    QTemporaryDir dir;
};

// Two instances build the purchase journal at once, each for its user: each ends with the rows
// a run alone builds, the rows of a third user stay, the posted lines are untouched.
TEST_F(JournalProcesses, UsersBuildingAtOnceKeepTheirOwnRows) {
    const vat::CerereJurnal cerere =
        vat_test::cerereMai(Parte::Cumparari, Macheta::Omf1372, QStringLiteral("etalon"));
    QString etalon, altul, linii;
    {
        Connection db(path());
        linii = vat_test::liniiText(db);
        construieste(db, cerere);
        etalon = randuri(db, Parte::Cumparari, QStringLiteral("etalon"));
        vat::CerereJurnal c = cerere;
        c.utilizator = QStringLiteral("C");
        c.laIncasare = true;
        construieste(db, c);
        altul = randuri(db, Parte::Cumparari, QStringLiteral("C"));
        db.execute(
            QStringLiteral("INSERT INTO vu_jct_UE (UTILIZATOR, NDP, TOTAL) VALUES "
                           "('A', 'VECHI', 1), ('B', 'VECHI', 1)"));
    }
    ASSERT_FALSE(etalon.isEmpty());
    ASSERT_FALSE(altul.isEmpty());
    ASSERT_NE(etalon, altul);

    ASSERT_EQ(platform::db::openHandleCount(), 0);
    const QStringList utilizatori{QStringLiteral("A"), QStringLiteral("B")};
    EXPECT_EQ(testsupport::allAtOnce(2,
                                     [&](int instanta) {
                                         Connection db(path());
                                         vat::CerereJurnal c = cerere;
                                         c.utilizator = utilizatori[instanta];
                                         construieste(db, c);
                                     }),
              (std::vector<int>{0, 0}));

    Connection db(path());
    for (const QString& u : utilizatori)
        EXPECT_EQ(randuri(db, Parte::Cumparari, u), etalon) << u.toStdString();
    EXPECT_EQ(randuri(db, Parte::Cumparari, QStringLiteral("C")), altul);
    EXPECT_EQ(vat_test::liniiText(db), linii);
}

// An instance killed in the collection pass of its run, its rows written but not committed,
// leaves the user's previous rows and the posted lines; the next run builds the same rows.
TEST_F(JournalProcesses, KilledInTheCollectionPassLeavesThePreviousRows) {
    const vat::CerereJurnal cerere =
        vat_test::cerereMai(Parte::Cumparari, Macheta::Incasare, QStringLiteral("ana"));
    QString anterioare, linii;
    {
        Connection db(path());
        linii = vat_test::liniiText(db);
        construieste(db, cerere);
        anterioare = randuri(db, Parte::Cumparari, cerere.utilizator);
    }
    ASSERT_FALSE(anterioare.isEmpty());

    ASSERT_EQ(platform::db::openHandleCount(), 0);
    struct Semnale {
        Pipe ajuns;
        Pipe niciodata;
    } semnale;
    const pid_t copil = testsupport::otherInstance([&] {
        Connection db(path());
        // The split of the paid and pending parts updates the rows: the run's last statement.
        sqlite3_update_hook(
            db.handle(),
            [](void* s, int operatie, const char*, const char* tabel, sqlite3_int64) {
                if (operatie != SQLITE_UPDATE || std::strcmp(tabel, "vu_jct_UE") != 0) return;
                auto* semnale = static_cast<Semnale*>(s);
                semnale->ajuns.signal();
                semnale->niciodata.wait();
            },
            &semnale);
        vat::construiesteJurnal(db, cerere);
        semnale.ajuns.signal();  // not reached: the parent then sees an exit, not a kill
    });
    semnale.ajuns.wait();
    ASSERT_EQ(kill(copil, SIGKILL), 0);
    EXPECT_EQ(testsupport::exitCode(copil), -1);

    Connection db(path());
    EXPECT_EQ(randuri(db, Parte::Cumparari, cerere.utilizator), anterioare);
    EXPECT_EQ(vat_test::liniiText(db), linii);
    construieste(db, cerere);
    EXPECT_EQ(randuri(db, Parte::Cumparari, cerere.utilizator), anterioare);
}

}  // namespace
