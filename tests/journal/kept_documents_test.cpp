#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "data/JournalTotals.h"
#include "journal/BulkDeletion.h"
#include "journal/NoteDeletion.h"
#include "platform/db/Connection.h"
#include "support/JournalTotals.h"
#include "support/TempCompany.h"

using platform::Variant;
using platform::db::Connection;

namespace {

// A company file whose notes are written line by line: a class 4 line and its 704 counterpart.
class KeptDocuments : public ::testing::Test {
protected:
    // Note `ndi`: `amount` on the debit of `cont` (a negative one on its credit), 704 against it.
    void note(long ndi, const char* day, const char* cont, double amount, const char* marca,
              const Variant& tert) {
        db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, "
                                  "DEBIT, CREDIT, MARCA, TERT, DOC) VALUES "
                                  "(?1, 1, 'JD', ?2, ?3, max(?4, 0), max(-?4, 0), ?5, ?6, 'D'), "
                                  "(?1, 2, 'JD', ?2, '704', max(-?4, 0), max(?4, 0), NULL, NULL, "
                                  "'D')"),
                   {ndi, QString::fromLatin1(day), QString::fromLatin1(cont), amount,
                    QString::fromUtf8(marca), tert});
    }

    // Six lines of 5311 on a later day, so that a deletion of a few lines keeps to the triggers.
    void otherLines() {
        for (long ndi = 90; ndi < 93; ++ndi)
            db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, "
                                      "CREDIT) VALUES (?1, 1, '2026-06-30', '5311', 1, 0), "
                                      "(?1, 2, '2026-06-30', '704', 0, 1)"),
                       {ndi});
    }

    QString documentRow(const char* column, const char* cont, const char* ref) {
        return db
            .scalar(QStringLiteral("SELECT group_concat(%1, '|') FROM Vu_DOCUMENTE_TERT WHERE "
                                   "CONT = ? AND REF = ? AND SEMN = 0")
                        .arg(QLatin1String(column)),
                    {QString::fromLatin1(cont), QString::fromLatin1(ref)})
            .toText();
    }

    // A write and what `query` reads of the documents after it.
    struct Step {
        const char* what;
        std::function<void()> write;
        const char* expected;
    };

    // The steps in turn: after each, the query's text, and the documents equal to the lines and
    // to their rebuild.
    void expectSteps(const std::vector<Step>& steps, const QString& query) {
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            s.write();
            EXPECT_EQ(db.scalar(query).toText(), QString::fromUtf8(s.expected));
            EXPECT_EQ(testsupport::journalTotalsMismatches(db), QStringList());
            EXPECT_EQ(testsupport::partnerDocumentDifferences(
                          testsupport::keptPartnerDocuments(db),
                          testsupport::rebuiltPartnerDocuments(db), QStringLiteral("rebuilt")),
                      QStringList());
        }
    }

    testsupport::TempCompany company;
    Connection db{company.path()};
};

// Lines of partner 0 and lines without a partner are one partner's document: a deletion of
// either finds the other's lines, whether it runs through the note's deletion or the deletion
// of the old notes, and their first day is the earliest of them all.
TEST_F(KeptDocuments, PartnerZeroAndNoPartnerShareADocument) {
    const Variant none = Variant::null();
    const struct {
        const char* what;
        std::function<void()> lines;
        std::function<void()> write;
        const char* firstDay;  // of the reference's row after the write
    } cases[] = {
        {"the note without a partner deleted",
         [&] {
             note(1, "2026-01-05", "4111", 100, "Q", 0);
             note(2, "2026-01-01", "4111", 10, "Q", none);
         },
         [&] { EXPECT_TRUE(journal::deleteNote(db, 2)); }, "2026-01-05"},
        {"the old notes deleted before 02.01.2026",
         [&] {
             note(1, "2026-01-05", "4111", 100, "Q", 0);
             note(2, "2026-01-01", "4111", 10, "Q", none);
             otherLines();
         },
         [&] { EXPECT_EQ(journal::deleteLinesBefore(db, QDate(2026, 1, 2)), 2); }, "2026-01-05"},
        {"the note of partner 0 deleted",
         [&] {
             note(1, "2026-01-05", "4111", 100, "q", none);
             note(2, "2026-01-01", "4111", 10, " Q", 0);
         },
         [&] { EXPECT_TRUE(journal::deleteNote(db, 2)); }, "2026-01-05"},
        {"the first line deleted, the next of the other kind",
         [&] {
             note(1, "2026-02-01", "4111", 100, "Q", 0);
             note(2, "2026-01-15", "4111", 10, "Q", none);
             note(3, "2026-03-01", "4111", 20, "q", none);
         },
         [&] { EXPECT_TRUE(journal::deleteNote(db, 2)); }, "2026-02-01"},
        {"the first line deleted, the next with a blank after its reference",
         [&] {
             note(1, "2026-02-01", "4111", 100, "Q ", 0);
             note(2, "2026-01-15", "4111", 10, "q", none);
         },
         [&] { EXPECT_TRUE(journal::deleteNote(db, 2)); }, "2026-02-01"},
        {"a line moved from no partner to partner 0",
         [&] {
             note(1, "2026-02-01", "4111", 100, "Q", none);
             note(2, "2026-01-15", "4111", 10, "Q", none);
         },
         [&] { db.execute(QStringLiteral("UPDATE Vu_LINII SET TERT = 0 WHERE NDI = 2")); },
         "2026-01-15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        data::remakeJournalTotals(db, QStringLiteral("main"),
                                  [&] { db.execute(QStringLiteral("DELETE FROM Vu_LINII")); });
        c.lines();
        ASSERT_EQ(testsupport::journalTotalsMismatches(db), QStringList());
        EXPECT_NO_THROW(c.write());
        EXPECT_EQ(documentRow("ZI_PRIMA", "4111", "q"), QLatin1String(c.firstDay));
        EXPECT_EQ(testsupport::journalTotalsMismatches(db), QStringList());
    }
}

// A partner's reference on 4111, 419 and 4118 is marked shared on each account while another
// account holds it, whatever takes its lines away.
TEST_F(KeptDocuments, AReferenceIsSharedWhileAnotherAccountHoldsIt) {
    note(1, "2026-01-05", "4111", 100, "F7", 5);
    note(2, "2026-01-06", "419", -30, " f7", 5);
    note(3, "2026-01-07", "4118", 5, "F7", 5);
    note(4, "2026-01-08", "4111", 7, "F8", 5);
    note(5, "2026-01-09", "419", -7, "F8", 5);
    ASSERT_EQ(documentRow("CONTURI", "4111", "f7"), QStringLiteral("1"));
    // CONTURI of the 4111 rows of F7 and F8.
    expectSteps(
        {
            {"the 419 note of F7 deleted", [&] { EXPECT_TRUE(journal::deleteNote(db, 2)); }, "1|1"},
            {"the 4118 line of F7 moved to 4111",
             [&] {
                 db.execute(QStringLiteral(
                     "UPDATE Vu_LINII SET CONT = '4111' WHERE NDI = 3 AND NRLINIE = 1"));
             },
             "0|1"},
            {"the 419 line of F8 given another reference",
             [&] {
                 db.execute(QStringLiteral(
                     "UPDATE Vu_LINII SET MARCA = 'F9' WHERE NDI = 5 AND NRLINIE = 1"));
             },
             "0|0"},
            {"the 419 line given F8 with a blank after: F8 again",
             [&] {
                 db.execute(QStringLiteral("UPDATE Vu_LINII SET MARCA = 'F8 ' WHERE MARCA = 'F9'"));
             },
             "0|1"},
            {"the 419 line given f8 with a blank before: still F8",
             [&] {
                 db.execute(
                     QStringLiteral("UPDATE Vu_LINII SET MARCA = ' f8' WHERE MARCA = 'F8 '"));
             },
             "0|1"},
        },
        QStringLiteral("SELECT group_concat(CONTURI, '|') FROM (SELECT CONTURI FROM "
                       "Vu_DOCUMENTE_TERT WHERE CONT = '4111' AND SEMN = 0 ORDER BY REF)"));
}

// A reference typed with a blank or a tab after it, with one before it, or bare, in either
// letter case of any alphabet, is one document of the partner, as the rebuild from the lines makes
// it, whether its lines are added, given another of those forms or deleted.
TEST_F(KeptDocuments, AReferenceWithBlanksAroundItIsOneDocument) {
    // REF|SUMA|ZI_PRIMA of the partner's 4111 references.
    expectSteps(
        {
            {"an invoice F1 with a blank after",
             [&] { note(1, "2026-01-05", "4111", 100, "F1 ", 5); }, "f1|100.0|2026-01-05"},
            {"its payment f1 with a blank before",
             [&] { note(2, "2026-01-09", "4111", -100, " f1", 5); }, "f1|0.0|2026-01-05"},
            {"a second invoice F1", [&] { note(3, "2026-01-12", "4111", 40, "F1", 5); },
             "f1|40.0|2026-01-05"},
            {"the payment given f1 with a blank after",
             [&] {
                 db.execute(QStringLiteral(
                     "UPDATE Vu_LINII SET MARCA = 'f1 ' WHERE NDI = 2 AND NRLINIE = 1"));
             },
             "f1|40.0|2026-01-05"},
            {"the first invoice deleted", [&] { EXPECT_TRUE(journal::deleteNote(db, 1)); },
             "f1|-60.0|2026-01-09"},
            {"the payment given F2",
             [&] {
                 db.execute(QStringLiteral(
                     "UPDATE Vu_LINII SET MARCA = 'F2' WHERE NDI = 2 AND NRLINIE = 1"));
             },
             "f1|40.0|2026-01-12;f2|-100.0|2026-01-09"},
            {"an invoice \u0218C1 and its payment \u0219c1 with a tab after",
             [&] {
                 note(4, "2026-01-13", "4111", 70,
                      "\xC8\x98"
                      "C1",
                      5);
                 note(5, "2026-01-14", "4111", -70,
                      "\xC8\x99"
                      "c1\t",
                      5);
             },
             "f1|40.0|2026-01-12;f2|-100.0|2026-01-09;\xC8\x99"
             "c1|0.0|2026-01-13"},
            {"the invoice deleted", [&] { EXPECT_TRUE(journal::deleteNote(db, 4)); },
             "f1|40.0|2026-01-12;f2|-100.0|2026-01-09;\xC8\x99"
             "c1|-70.0|2026-01-14"},
        },
        QStringLiteral("SELECT group_concat(R, ';') FROM (SELECT REF || '|' || SUMA || "
                       "'|' || ZI_PRIMA AS R FROM Vu_DOCUMENTE_TERT WHERE TERT = 5 AND "
                       "CONT = '4111' AND SEMN = 0 ORDER BY REF)"));
}

}  // namespace
