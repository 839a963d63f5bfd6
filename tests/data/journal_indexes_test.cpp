/*
 * Checks that CreeazaIndexiLinii brings the index set of Vu_LINII back to full strength from
 * several starting points: none of the nine, one already there, one that cannot be created, and a
 * company file that cannot be opened. The fixture drops the indexes and points the program-wide
 * path at its own file, because the function takes no argument. journalIndexes() then checks each
 * index's shape while collecting the names, and the tests compare those with kAll, put in the same
 * order by sorted().
 */
#include <gtest/gtest.h>

#include "data/JournalIndexes.h"
#include "data/LoginState.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "support/TempCompany.h"

using platform::db::Connection;

namespace {

// Cont must stay first: OnlyContPresentGetsTheOthers replaces item 0 of the list.
const QStringList kNine = {
    QStringLiteral("Cont"),    QStringLiteral("DataInr"), QStringLiteral("NDI"),
    QStringLiteral("NrLinie"), QStringLiteral("Tert"),    QStringLiteral("Marca"),
    QStringLiteral("Doc"),     QStringLiteral("Debit"),   QStringLiteral("Credit"),
};

// The nine, the index of the partners' balances and that of a partner's document.
const QStringList kAll =
    kNine + QStringList{QStringLiteral("TertSolduri"), QStringLiteral("TertMarca")};

// A company whose journal lines table has lost its indexes, as after a table copy.
class JournalIndexes : public ::testing::Test {
protected:
    void SetUp() override {
        // CreeazaIndexiLinii finds the company file through these two globals, so they must be set
        // before it is called.
        data::CaleBazeDate = company.folder();
        data::NumeBazaDate = QStringLiteral("Tavelo01.mdb");
        // There is no IF EXISTS, so the template has to contain all of these, as well as ContTrim.
        for (const QString& index : kNine)
            db.execute(QStringLiteral("DROP INDEX \"%1\"").arg(index));
        db.execute(QStringLiteral("DROP INDEX ContTrim"));  // the template's, not the login's
    }
    void TearDown() override {
        // The globals outlive the fixture; left set, they would point later tests at this test's
        // company.
        data::CaleBazeDate.clear();
        data::NumeBazaDate.clear();
    }

    // Expects exactly four values in the order NDI, line, Tert, Marca; the account and the debit
    // are fixed.
    void addLine(const platform::db::Params& ndiLineTertMarca) {
        db.execute(QStringLiteral("insert into Vu_LINII (NDI, NRLINIE, TERT, MARCA, CONT, DEBIT) "
                                  "values (?, ?, ?, ?, '5311', 10)"),
                   ndiLineTertMarca);
    }

    // Each index of Vu_LINII must be non-unique; the nine on the one column of their name,
    // TertSolduri on the columns of the partners' balances, TertMarca on a partner's document.
    QStringList journalIndexes() {
        QStringList names;
        for (const platform::db::IndexInfo& index : db.indexes(QStringLiteral("Vu_LINII"))) {
            EXPECT_FALSE(index.unique) << index.name.toStdString();
            if (index.name == QLatin1String("TertSolduri")) {
                EXPECT_EQ(index.columns, (QStringList{"TERT", "CONT", "DEBIT", "CREDIT"}));
            } else if (index.name == QLatin1String("TertMarca")) {
                EXPECT_EQ(index.columns, (QStringList{"TERT", "MARCA"}));
            } else {
                // Comparing with a list made of its own first item proves there is exactly one
                // column. value(0) gives an empty text for an empty list, where at(0) would be out
                // of range.
                EXPECT_EQ(index.columns, QStringList{index.columns.value(0)});
                // Letter case is ignored because names and columns differ in it, as DataInr and
                // DATAINR.
                EXPECT_EQ(index.columns.value(0).compare(index.name, Qt::CaseInsensitive), 0)
                    << index.name.toStdString();
            }
            names << index.name;
        }
        // The order in which the database lists its indexes does not matter, so both sides are
        // sorted by the same rule.
        names.sort(Qt::CaseInsensitive);
        return names;
    }

    static QStringList sorted(QStringList names) {
        names.sort(Qt::CaseInsensitive);
        return names;
    }

    testsupport::TempCompany company;
    Connection db{company.path()};
    platform::ScriptedResponder responder;
};

}  // namespace

TEST_F(JournalIndexes, ExistaIndexIgnoresLetterCaseAndAnswersFalseOnFailure) {
    db.execute(QStringLiteral("CREATE INDEX Cont ON Vu_LINII (CONT)"));
    EXPECT_TRUE(data::ExistaIndex(QStringLiteral("VU_LINII"), QStringLiteral("CONT"), db));
    EXPECT_TRUE(data::ExistaIndex(QStringLiteral("vu_linii"), QStringLiteral("cont"), db));
    EXPECT_FALSE(data::ExistaIndex(QStringLiteral("Vu_LINII"), QStringLiteral("Doc"), db));
    EXPECT_FALSE(data::ExistaIndex(QStringLiteral("Lipsa"), QStringLiteral("Cont"), db));
    // UTILIZATORI has no index Cont although Vu_LINII has one: the answer is for the table asked
    // about, not for the whole file.
    EXPECT_FALSE(data::ExistaIndex(QStringLiteral("UTILIZATORI"), QStringLiteral("Cont"), db));
}

// A run that stopped after the first index must not leave the others missing for good.
TEST_F(JournalIndexes, OnlyContPresentGetsTheOthers) {
    db.execute(QStringLiteral("CREATE INDEX CONT ON Vu_LINII (CONT)"));
    data::CreeazaIndexiLinii();
    QStringList expected = kAll;
    // The index made by hand keeps its capitals, which shows it was recognised and left alone
    // instead of being created again.
    expected.replace(0, QStringLiteral("CONT"));
    EXPECT_EQ(journalIndexes(), sorted(expected));
    EXPECT_TRUE(responder.requests().empty());
}

TEST_F(JournalIndexes, NoIndexesGetsAllOverExistingRows) {
    addLine({1, 1, 7, QStringLiteral("F1")});
    // A unique index could not be built over these two rows, so this also shows that the indexes
    // allow duplicates.
    addLine({1, 1, 7, QStringLiteral("F1")});  // the same note and line twice
    addLine({2, 1, platform::Variant::null(), platform::Variant::null()});
    addLine({2, 2, platform::Variant::null(), QString("")});
    data::CreeazaIndexiLinii();
    EXPECT_EQ(journalIndexes(), sorted(kAll));
    EXPECT_TRUE(responder.requests().empty());

    // With the indexes in place a third identical row must still go in, which makes 3 rows for NDI
    // 1.
    addLine({1, 1, 7, QStringLiteral("F1")});
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from Vu_LINII where NDI = 1")).toInt(), 3);

    data::CreeazaIndexiLinii();  // nothing left to do
    EXPECT_EQ(journalIndexes(), sorted(kAll));
    EXPECT_TRUE(responder.requests().empty());
}

TEST_F(JournalIndexes, FailingIndexIsReportedAndTheRestAreCreated) {
    db.execute(QStringLiteral("CREATE TABLE Alta (MARCA TEXT)"));
    // Index names are shared by the whole database, so this one on another table makes creating
    // Marca on Vu_LINII fail, although Vu_LINII itself has no such index.
    db.execute(QStringLiteral("CREATE INDEX Marca ON Alta (MARCA)"));
    data::CreeazaIndexiLinii();

    QStringList expected = kAll;
    expected.removeOne(QStringLiteral("Marca"));
    EXPECT_EQ(journalIndexes(), sorted(expected));
    // One failure gives one message, and the indexes that come after Marca are still created.
    ASSERT_EQ(responder.requests().size(), 1u);
    const platform::DialogRequest& report = responder.last();
    EXPECT_EQ(report.kind, platform::DialogRequest::Kind::ProgramMessage);
    EXPECT_TRUE(report.text.startsWith(QStringLiteral("Eroare "))) << report.text.toStdString();
    EXPECT_TRUE(report.text.endsWith(
        QStringLiteral(" in procedura CreeazaIndexiLinii din Module Module1 Linia: 0")))
        << report.text.toStdString();
}

TEST_F(JournalIndexes, UnopenableCompanyFileIsReported) {
    // The folder does not exist, so opening fails before any index is tried: there is a single
    // report, not one for each index.
    data::CaleBazeDate = company.folder() + QStringLiteral("lipsa/");
    data::CreeazaIndexiLinii();
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.last().kind, platform::DialogRequest::Kind::ProgramMessage);
    EXPECT_TRUE(responder.last().text.contains(
        QStringLiteral(" in procedura CreeazaIndexiLinii din Module Module1")));
}
