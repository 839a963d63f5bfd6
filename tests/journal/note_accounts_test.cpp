/*
 * Checks that journal::VerificaConturileNotei accepts a note whose lines all name accounts of the
 * chart, and otherwise throws an error naming the line and account. A table of cases is run
 * against one company, each inside its own transaction that is never committed, so that every case
 * starts with no lines. A second test covers the call without a transaction.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "journal/NoteAccounts.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "support/TempCompany.h"

using platform::Variant;
using platform::db::Connection;

namespace {

// Note 2's lines against the template's chart (701, 4111, ...), and in note 1 a line that would
// be refused were it read.
TEST(NoteAccounts, EveryLineNamesAnAccountOfTheChart) {
    testsupport::TempCompany company;
    Connection db(company.path());
    struct Case {
        const char* name;
        std::vector<std::pair<int, Variant>> lines;  // NRLINIE, CONT
        QString refusal;                             // empty: passes
    };
    const Case cases[] = {
        {"accounts of the chart", {{1, "4111"}, {2, "701"}}, {}},
        {"compared without regard to letter case", {{1, "4111"}, {2, "sold"}}, {}},
        {"no line", {}, {}},
        {"Null account", {{1, "4111"}, {2, Variant::null()}}, "Linia 2 nu are cont !"},
        {"empty account", {{1, ""}, {2, "701"}}, "Linia 1 nu are cont !"},
        {"unknown account",
         {{1, "4111"}, {2, "7019"}},
         "Contul 7019 de pe linia 2 nu exista in planul de conturi !"},
        {"blanks are part of the code",
         {{1, "4111 "}, {2, "701"}},
         "Contul 4111  de pe linia 1 nu exista in planul de conturi !"},
        {"the first refused line by its number",
         {{3, "x1"}, {2, "x2"}},
         "Contul x2 de pe linia 2 nu exista in planul de conturi !"},
    };
    // Written outside the cases' transactions so that it outlasts their rollbacks; the case with
    // "sold" finds it despite the capitals.
    db.execute(QStringLiteral("INSERT INTO vu_PC (CONT, TITLU) VALUES ('SOLD', 'Test')"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Goes out of scope uncommitted at the end of each pass, which takes back the lines; the
        // next case can then use the same note and line numbers.
        platform::db::Transaction transaction(db);
        db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, CONT) VALUES (1, 1, 'nu')"));
        for (const auto& [nrLinie, cont] : c.lines)
            db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, CONT) VALUES (2, ?, ?)"),
                       {nrLinie, cont});
        try {
            journal::VerificaConturileNotei(db, 2);
            // Reached only when nothing was thrown, so a case that expected a refusal fails here
            // and shows the missing text.
            EXPECT_EQ(QString(), c.refusal);
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), platform::kErrProgramMessage);
            EXPECT_EQ(e.description(), c.refusal);
        }
    }
    // Shows that neither the check nor the loop left any line behind.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII")).toInt(), 0);
}

// Checked after a commit, a note with an unknown account would stay: the check refuses to run
// there.
TEST(NoteAccounts, RunsOnlyInsideATransaction) {
    testsupport::TempCompany company;
    Connection db(company.path());
    // Note 1 has no lines and would pass inside a transaction, as the "no line" case does, so the
    // exception can only come from the missing transaction.
    EXPECT_THROW(journal::VerificaConturileNotei(db, 1), std::logic_error);
}

}  // namespace
