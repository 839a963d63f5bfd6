/*
 * Drives the add, save, list and field checks of the partner card against a company file and
 * compares what ends up in Vu_TER. The fixture logs in, connects to the same file and empties
 * partners and journal lines, so codes start at 1. Tests build a card with named(), write it
 * through added() or masterdata directly, and read the table back with stored() or names() instead
 * of relying on the returned result. One test runs its add on a second thread against another
 * instance's open transaction. The field checks at the end use no fixture.
 */
#include "masterdata/Partners.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "masterdata/PartnerList.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "shell/OtherInstance.h"
#include "support/LoggedInCompany.h"

using masterdata::PartnerCard;
using masterdata::PartnerWrite;
using platform::Variant;

namespace {

// A fixed day passed to each add, so the DATAC value '2026-03-02' in the expected rows does not
// depend on the clock.
const QDate kToday(2026, 3, 2);

// Every column the card writes.
const QStringList kWritten = QStringLiteral(
                                 "COD NUME TIP CODFISCAL AD CP ORAS TARA REPREZ TELEFON FAX EMAIL "
                                 "ADL CPL ORASL TARAL BANCA CONTBANCAR CodTert RegCom Judet "
                                 "CodVechi SerieBI NrBI EmisBI PROCPEN Contract Observatii "
                                 "PrenumeDelegat CNP Mobil CT DataEmisBI DataNDelegat "
                                 "Reprezentant ID_Angajator UTILIZATOR DATAC")
                                 .split(QLatin1Char(' '));

// A company without partners or journal lines but those a test adds.
class Partners : public ::testing::Test {
protected:
    // The deletes matter to the expected codes: with an empty Vu_TER the next code is 1, and
    // several tests write the codes out as literals.
    Partners() : db(login.company.path()) {
        db.execute(QStringLiteral("DELETE FROM Vu_TER"));
        db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
    }

    // Every column the card writes of the partner as SQL quotes it (NULL, 'text' or a number),
    // joined by "|".
    QString stored(long long code) {
        // quote() turns Null into the text NULL. Without it a single Null column would make the
        // whole || chain Null, and an empty text could not be told from a missing one.
        QStringList quoted;
        for (const QString& column : kWritten) quoted << QStringLiteral("quote(%1)").arg(column);
        const QStringList rows = testsupport::rawRows(
            login.company.path(), QStringLiteral("SELECT %1 FROM Vu_TER WHERE COD = %2")
                                      .arg(quoted.join(QStringLiteral(" || '|' || ")))
                                      .arg(code));
        // A code with no row gives an empty string here, which matches none of the expected rows.
        return rows.value(0);
    }

    // Code and name of each partner in code order. The name is not trimmed, so a stored trailing
    // blank shows up in the comparison.
    QStringList names() {
        return testsupport::rawRows(login.company.path(),
                                    QStringLiteral("SELECT COD || ' ' || NUME FROM Vu_TER "
                                                   "ORDER BY COD"));
    }

    // Must stay declared before db: members are built in declaration order and db opens the path
    // that login supplies. On teardown the connection then closes before the login goes.
    testsupport::LoggedInCompany login;
    platform::db::Connection db;
};

// Smallest card the tests write: a name and kind C. Code 0 stands for a partner not stored yet;
// tests of savePartner pass the code of an existing row.
PartnerCard named(const QString& name, long long code = 0) {
    PartnerCard card;
    card.code = code;
    card.texts[QStringLiteral("NUME")] = name;
    card.texts[QStringLiteral("TIP")] = QStringLiteral("C");
    return card;
}

// Adds a card that must be accepted and returns its COD, taken from the first field of the
// returned row. A refusal is reported as a failure without stopping the test, and an empty row
// yields 0.
long long added(const PartnerCard& card) {
    const PartnerWrite write = masterdata::addPartner(card, QStringLiteral("ana"), kToday);
    EXPECT_EQ(write.refusal, QString());
    return write.row.empty() ? 0 : write.row.front().second.toInt64();
}

}  // namespace

// Empty boxes store Null where the card's ordinal columns, the auxiliary code and the percent
// are, two blanks in CT, an empty text elsewhere; no date is Null. The first partner takes COD 1.
TEST_F(Partners, AddStoresNullsEmptyTextsAndTwoBlanks) {
    PartnerCard full = named(QStringLiteral("O'NEIL SRL"));
    // Fills each text box still empty with the first two letters of its own column name, so
    // CODFISCAL holds 'CO' and BANCA 'BA'. Most mix-ups between columns then change the stored
    // row. NUME and TIP keep what named() gave them.
    for (const QString& column : masterdata::partnerTextColumns())
        if (full.text(column).isEmpty()) full.texts[column] = column.left(2).toUpper();
    // The auxiliary code and the percent are overwritten because letters would not do there. The
    // code stays text, '123' in quotes, while the percent typed with a decimal comma becomes the
    // number 2.5.
    full.texts[QStringLiteral("CodVechi")] = QStringLiteral("123");
    full.texts[QStringLiteral("PROCPEN")] = QStringLiteral("2,5");
    full.issueDate = QDate(2020, 5, 1);
    full.birthDate = QDate(1980, 1, 31);
    // Ends up in Reprezentant as -1; the plain card, which leaves the flag unset, stores 0 there.
    full.subAgency = true;

    // The order counts: the expected rows begin with codes 1 and 2, which the two adds receive in
    // turn.
    const struct {
        PartnerCard card;
        QString stored;
    } cases[] = {
        {named(QStringLiteral("ALFA")),
         "1|'ALFA'|'C'|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|"
         "''|''|''|NULL|''|''|''|NULL|''|''|''|''|''|'  '|NULL|NULL|0|NULL|'ana'|'2026-03-02'"},
        {full,
         "2|'O''NEIL SRL'|'C'|'CO'|'AD'|'CP'|'OR'|'TA'|'RE'|'TE'|'FA'|'EM'|'AD'|'CP'|'OR'|'TA'|"
         "'BA'|'CO'|'CO'|'RE'|'JU'|'123'|'SE'|'NR'|'EM'|2.5|'CO'|'OB'|'PR'|'CN'|'MO'|'CT'|"
         "'2020-05-01'|'1980-01-31'|-1|NULL|'ana'|'2026-03-02'"},
    };
    for (const auto& c : cases) {
        const long long code = added(c.card);
        EXPECT_EQ(stored(code), c.stored);
    }
}

// What the card shows of a stored partner is what it saves back: Null and empty texts alike as
// empty boxes, CT two blanks, no date as none.
TEST_F(Partners, CardOfAListRowSavesBackUnchanged) {
    PartnerCard typed = named(QStringLiteral("BETA"));
    typed.texts[QStringLiteral("PROCPEN")] = QStringLiteral("10,25");
    typed.texts[QStringLiteral("ORAS")] = QStringLiteral("IASI");
    typed.birthDate = QDate(1990, 12, 1);
    // Added before the partner that refers to it, so the employer is code 1 and BETA is code 2.
    const long long employer = added(named(QStringLiteral("ANGAJATOR")));
    typed.employer = employer;
    const long long code = added(typed);
    // The snapshot includes UTILIZATOR and DATAC. savePartner receives neither user nor day, so
    // the final comparison also proves that a save leaves the marks of the add alone.
    const QString before = stored(code);

    platform::db::Recordset list = masterdata::onePartnerList(code);
    ASSERT_EQ(list.recordCount(), 1);
    // partnerCard asks for values by field name through a callback, here answered from the current
    // row of the list.
    const PartnerCard shown =
        masterdata::partnerCard([&list](const QString& field) { return list.value(field); });
    EXPECT_EQ(shown.code, code);
    // The number 10.25 in the table comes back as text with a decimal comma, the form in which the
    // card accepts it again.
    EXPECT_EQ(shown.text(QStringLiteral("PROCPEN")), QStringLiteral("10,25"));
    EXPECT_EQ(shown.text(QStringLiteral("CODFISCAL")), QString());
    EXPECT_EQ(shown.text(QStringLiteral("CT")), QStringLiteral("  "));
    EXPECT_EQ(shown.issueDate, std::nullopt);
    EXPECT_EQ(shown.birthDate, QDate(1990, 12, 1));
    EXPECT_EQ(shown.employer, Variant(employer));

    EXPECT_EQ(masterdata::savePartner(shown).refusal, QString());
    EXPECT_EQ(stored(code), before);
}

// Names are unique in any letter case, Romanian letters included (ș, ş and Ș alike), and without
// the blanks around them, which are not stored; a partner keeps its own name on a save. Nothing
// is written on a refusal.
TEST_F(Partners, NameRefusals) {
    // These two take codes 1 and 2; the save cases below use them to tell a partner's own name
    // from another's.
    const long long stefan = added(named(QStringLiteral("Ștefan")));
    const long long other = added(named(QStringLiteral("O'NEIL SRL")));
    // Written by plain SQL because an add would drop the trailing blank. "Delta" must still
    // collide with it, so blanks are ignored on the stored side as well. Code 9 also leaves a gap:
    // the next add takes 10, not 3.
    db.execute(QStringLiteral("INSERT INTO Vu_TER (COD, NUME, TIP) VALUES (9, 'DELTA ', 'C')"));
    const QString blank = QStringLiteral(
        "Va rugam introduceti denumirea societatii ! Salvarea nu se poate efectua !");
    // The cases share one table and run in order. A refusal quotes the name without its outer
    // blanks but in the letter case typed, and an accepted write has an empty refusal and icon 0.
    const struct {
        bool save;
        PartnerCard card;
        QString refusal;
        int icon;
    } cases[] = {
        {false, named(QStringLiteral("ȘTEFAN")), "Exista tert cu numele: ȘTEFAN",
         platform::kMsgExclamation},
        {false, named(QStringLiteral("ştefan")), "Exista tert cu numele: ştefan",
         platform::kMsgExclamation},
        {false, named(QStringLiteral("   ")), blank, platform::kMsgCritical},
        {false, named(QStringLiteral(" ștefan  ")), "Exista tert cu numele: ștefan",
         platform::kMsgExclamation},
        {false, named(QStringLiteral("Delta")), "Exista tert cu numele: Delta",
         platform::kMsgExclamation},
        {false, named(QStringLiteral(" GAMA ")), QString(), 0},
        {true, named(QStringLiteral("o'neil srl"), stefan), "Exista tert cu numele: o'neil srl",
         platform::kMsgExclamation},
        {true, named(QString(), other), blank, platform::kMsgCritical},
        {true, named(QStringLiteral(" ȘTEFAN "), stefan), QString(), 0},
    };
    for (const auto& c : cases) {
        // Calls addPartner directly because added() treats any refusal as a failure.
        const PartnerWrite write =
            c.save ? masterdata::savePartner(c.card)
                   : masterdata::addPartner(c.card, QStringLiteral("ana"), kToday);
        EXPECT_EQ(write.refusal, c.refusal);
        EXPECT_EQ(write.icon, c.icon) << c.refusal.toStdString();
    }
    // Partner 1 carries the new letter case of its accepted save, GAMA is stored without blanks,
    // and no refused name appears. DELTA keeps its blank since nothing rewrote that row.
    EXPECT_EQ(names(), (QStringList{"1 ȘTEFAN", "2 O'NEIL SRL", "9 DELTA ", "10 GAMA"}));
}

// A percent that is no number, and a partner deleted meanwhile, fail the write with an error.
TEST_F(Partners, FailedWritesRaiseAndWriteNothing) {
    PartnerCard percent = named(QStringLiteral("ALFA"));
    // Text that cannot become a percent is not a refusal the user gets back in PartnerWrite; it
    // surfaces as an exception, before any row exists.
    percent.texts[QStringLiteral("PROCPEN")] = QStringLiteral("zece");
    EXPECT_THROW(masterdata::addPartner(percent, QStringLiteral("ana"), kToday), platform::Error);
    EXPECT_TRUE(names().isEmpty());

    const long long code = added(named(QStringLiteral("BETA")));
    // Removes the row behind the card's back, so the save has a code that matches nothing.
    db.execute(QStringLiteral("DELETE FROM Vu_TER"));
    // Written as try and catch because the error number is checked too, which EXPECT_THROW alone
    // cannot do.
    try {
        masterdata::savePartner(named(QStringLiteral("BETA"), code));
        ADD_FAILURE() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), -2147217864);
    }
    // The failed save must not bring the deleted partner back as a new row.
    EXPECT_TRUE(names().isEmpty());
}

// Another program instance adds a partner and holds its transaction open while this one adds:
// this one waits for the file, then takes the next code, or refuses the name the other stored.
TEST_F(Partners, TwoInstancesAddingAtOnceTakeDifferentCodesAndANameOnce) {
    const struct {
        const char* name;
        QString refusal;
        QStringList stored;
    } cases[] = {
        {"BETA", QString(), {"1 ALFA", "2 BETA"}},
        {"Alfa", "Exista tert cu numele: Alfa", {"1 ALFA"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db.execute(QStringLiteral("DELETE FROM Vu_TER"));
        testsupport::OtherInstance other(login.company.path(), false);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, so the add below cannot write until
        // the COMMIT. Until then ALFA is invisible to it.
        other.run("BEGIN IMMEDIATE");
        // On the emptied table max(COD) is Null, so ifnull gives 0 and ALFA gets code 1.
        other.run(
            "INSERT INTO Vu_TER (COD, NUME) SELECT ifnull(max(COD), 0) + 1, 'ALFA' FROM Vu_TER");

        // Shared by the adding thread and the test thread. The flags are read and set under the
        // mutex, and each change is followed by a notify, so neither side can miss the other's
        // step.
        struct Meeting {
            std::mutex mutex;
            std::condition_variable changed;
            bool waiting = false;  // this instance found the file locked
            bool released = false;
            bool finished = false;
        } meeting;
        // SQLite calls this when the file is locked. It replaces a timed wait by a meeting point:
        // report the wait, sleep until released, then return 1 so that SQLite tries again. The
        // test needs the add to work on this same handle, or waiting is never set.
        sqlite3_busy_handler(
            db.handle(),
            [](void* data, int) {
                auto& m = *static_cast<Meeting*>(data);
                std::unique_lock lock(m.mutex);
                m.waiting = true;
                m.changed.notify_all();
                m.changed.wait(lock, [&m] { return m.released; });
                return 1;
            },
            &meeting);

        std::optional<PartnerWrite> result;
        std::string failure;
        // An exception leaving the thread function would end the whole program, so the error text
        // is kept and compared after the join.
        std::thread adding([&] {
            try {
                result = masterdata::addPartner(named(QString::fromUtf8(c.name)),
                                                QStringLiteral("ana"), kToday);
            } catch (const platform::Error& e) {
                failure = e.what();
            }
            // Set after success and after failure alike. Without it, an add that never met the
            // lock would leave the test thread waiting forever.
            const std::lock_guard lock(meeting.mutex);
            meeting.finished = true;
            meeting.changed.notify_all();
        });
        {
            std::unique_lock lock(meeting.mutex);
            meeting.changed.wait(lock, [&] { return meeting.waiting || meeting.finished; });
            EXPECT_TRUE(meeting.waiting) << "the add never waited for the other instance";
        }
        // Committed only once the add is known to be waiting, and before it is released, so the
        // retry finds the lock gone and ALFA stored. The name check and the next code must
        // therefore use what is in the file after the wait: "Alfa" is refused and BETA takes 2.
        other.run("COMMIT");
        {
            const std::lock_guard lock(meeting.mutex);
            meeting.released = true;
            meeting.changed.notify_all();
        }
        // After the join the thread is gone, so result and failure can be read without the mutex.
        adding.join();
        // Setting a timeout replaces the busy handler, which holds a pointer to meeting. That
        // object dies at the end of this round, so the handler must be gone before then.
        sqlite3_busy_timeout(db.handle(), 10000);

        EXPECT_EQ(failure, "");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->refusal, c.refusal);
        EXPECT_EQ(names(), c.stored);
    }
}

// The field checks of leaving a box: every stored kind passes the locked type box; "-" and a text
// that names none of the list are no provenance; the auxiliary code is a number when given.
TEST(PartnerFields, ChecksOfLeavingABox) {
    const QString kind = QStringLiteral(
        "Va rugam completati C (de la Client)sau F (de la Furnizor) sau M (de la Mixt - client si "
        "furnizor) !");
    const QString number = QStringLiteral("Trebuie sa precizati o valoare numerica!");
    // Each row names the check it calls. An accepted value gives an empty text, icon 0 and no
    // title; of the refusals here, just the one for the auxiliary code sets a title.
    const struct {
        masterdata::FieldRefusal (*check)(const QString&);
        const char* value;
        QString refusal;
        int icon;
        QString title;
    } cases[] = {
        {masterdata::partnerKindRefusal, "C", {}, 0, {}},
        {masterdata::partnerKindRefusal, "P", {}, 0, {}},
        {masterdata::partnerKindRefusal, "D", {}, 0, {}},
        {masterdata::partnerKindRefusal, "R", {}, 0, {}},
        {masterdata::partnerKindRefusal, "", kind, platform::kMsgCritical, {}},
        {masterdata::partnerKindRefusal, "X", kind, platform::kMsgCritical, {}},
        {masterdata::provenanceRefusal,
         "-",
         "Trebuie sa alegeti provenienta clientului!",
         platform::kMsgExclamation,
         {}},
        {masterdata::provenanceRefusal, "Subagentie", {}, 0, {}},
        {masterdata::provenanceRefusal, " internet", {}, 0, {}},
        {masterdata::provenanceRefusal,
         "123",
         "Trebuie sa alegeti provenienta clientului!",
         platform::kMsgExclamation,
         {}},
        {masterdata::auxiliaryCodeRefusal, "", {}, 0, {}},
        {masterdata::auxiliaryCodeRefusal, "0042", {}, 0, {}},
        {masterdata::auxiliaryCodeRefusal, "42A", number, platform::kMsgExclamation, "Atentie"},
    };
    for (const auto& c : cases) {
        const masterdata::FieldRefusal refusal = c.check(QString::fromLatin1(c.value));
        EXPECT_EQ(refusal.text, c.refusal) << c.value;
        EXPECT_EQ(refusal.icon, c.icon) << c.value;
        EXPECT_EQ(refusal.title, c.title) << c.value;
    }
    // The entry functions give a position in the list, or -1 for a text not in it. D has no entry
    // although partnerKindRefusal accepts it, so passing the check does not mean the list can show
    // the kind. Blanks around a provenance are ignored.
    EXPECT_EQ(masterdata::partnerKindEntry(QStringLiteral("P")), 3);
    EXPECT_EQ(masterdata::partnerKindEntry(QStringLiteral("D")), -1);
    EXPECT_EQ(masterdata::provenanceEntry(QStringLiteral("Subagentie")), 4);
    EXPECT_EQ(masterdata::provenanceEntry(QStringLiteral("altceva")), -1);
    EXPECT_EQ(masterdata::provenanceEntry(QStringLiteral("sindicat ")), 3);
}
