/*
 * Exercises the backup copy that precedes a reopening, against a real temporary database file. The
 * fixture publishes the company through global login state, which salveazaCopia reads since it is
 * passed only a moment, and stores one journal line as a marker. The tests then check the file
 * names, the copied content and the message carried by each failure.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "closing/ReopeningBackup.h"
#include "data/LoginState.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "support/LoggedInCompany.h"
#include "support/ReadOnlyFolder.h"

namespace {

// The seconds matter: adding 15 gives 09:05:55, still inside minute 09:05, so both copies compete
// for one name.
const QDateTime kMoment(QDate(2009, 1, 15), QTime(9, 5, 40));

// "Alfa Construct SRL" in the company file Tavelo07.mdb, with one journal line.
class ReopeningBackup : public ::testing::Test {
protected:
    ReopeningBackup() {
        data::CaleBazeDate = company.folder();
        data::NumeBazaDate = QStringLiteral("Tavelo07.mdb");
        data::DenumireSocietate = QStringLiteral("Alfa Construct SRL");
        // The connection is a temporary, gone at the end of this statement, so the fixture holds
        // none open while the file is copied.
        platform::db::Connection(company.path())
            .execute(
                QStringLiteral("INSERT INTO Vu_LINII (NDI, DATAINR) VALUES (7, '2026-05-01')"));
    }
    // These globals outlive the fixture, so they are emptied to keep this company out of later
    // tests.
    ~ReopeningBackup() override {
        data::CaleBazeDate.clear();
        data::NumeBazaDate.clear();
        data::DenumireSocietate.clear();
    }

    QString folder() const { return company.folder() + QStringLiteral("Salv_Tavelo/"); }
    QStringList copies() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }
    static QString shown(const closing::ReopeningMessage& m) {
        return m.text + QLatin1Char('|') + QString::number(m.buttons) + QLatin1Char('|') + m.title;
    }
    // Returns an empty string when nothing is thrown, so an unexpected success fails the caller's
    // comparison.
    static QString stopped(const QDateTime& moment) {
        try {
            closing::salveazaCopia(moment);
        } catch (const closing::ReopeningStopped& stop) {
            return shown(stop.message);
        }
        return QString();
    }

    testsupport::TempCompany company{QStringLiteral("Tavelo07.mdb")};
};

}  // namespace

// The backup folder of the databases folder is made; a second copy in the same minute is kept
// beside the first.
TEST_F(ReopeningBackup, EveryCopyKeepsItsOwnName) {
    EXPECT_EQ(shown(closing::salveazaCopia(kMoment)),
              QStringLiteral("Salvare cu succes a bazei de date Tavelo07.mdb|64|"));
    closing::salveazaCopia(kMoment.addSecs(15));
    // The company name is cut to ten characters, "Alfa Const". Sorting by name puts "." before
    // "_", so index 0 below is the first copy.
    EXPECT_EQ(copies(), (QStringList{"Alfa Const_Tavelo07_15.01.2009_09.05.mdb",
                                     "Alfa Const_Tavelo07_15.01.2009_09.05_2.mdb"}));
    EXPECT_EQ(platform::db::Connection(folder() + copies()[0])
                  .scalar(QStringLiteral("SELECT NDI FROM Vu_LINII"))
                  .toInt(),
              7);
}

// A copy that cannot be made stops the reopening with the message of the step that failed.
TEST_F(ReopeningBackup, ACopyThatCannotBeMadeStops) {
    {
        const testsupport::ReadOnlyFolder readOnly(company.folder());
        EXPECT_EQ(stopped(kMoment), QStringLiteral("Calea introdusa nu este valida|64|"));
    }
    // With the folder already there, the failure moves from making it to writing the copy.
    ASSERT_TRUE(QDir(company.folder()).mkdir(QStringLiteral("Salv_Tavelo")));
    const testsupport::ReadOnlyFolder readOnly(folder());
    const QString message = stopped(kMoment);
    EXPECT_TRUE(message.endsWith(QStringLiteral(" Linia: 110|0|Salvare"))) << message.toStdString();
    EXPECT_TRUE(copies().isEmpty());
}
