/*
 * Runs the journal functions against a temporary logged-in company and checks what they leave in
 * Vu_JUR. Those functions take no connection, so the fixture opens its own on the same company's
 * file, to clear the tables beforehand and to read the rows back afterwards. Add, delete and code
 * change answer with a refusal text, empty when the step is allowed; the tests compare that text
 * and then the table. The tests outside the fixture check cell edits, kinds and VAT regime lists,
 * which need no company.
 */
#include "masterdata/Journals.h"

#include <gtest/gtest.h>

#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/LoggedInCompany.h"

using masterdata::JournalBox;
using masterdata::JournalInput;
using platform::Variant;

namespace {

// A company without journals but those a test adds, none of them used by journal lines.
class Journals : public ::testing::Test {
protected:
    Journals() : db(login.company.path()) {
        db.execute(QStringLiteral("DELETE FROM Vu_JUR"));
        // With no lines left, a journal counts as used only after a test calls useInLines.
        db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
    }

    // COD|TITLU|CONT|TIP|FEL of every journal, by code; Null shown as "<null>".
    QStringList journals() {
        // The order is by code, not by time of adding: "B'2" comes before "B1" because an
        // apostrophe sorts before a digit.
        platform::db::Recordset rows =
            db.query(QStringLiteral("SELECT COD, TITLU, CONT, TIP, FEL FROM Vu_JUR ORDER BY COD"));
        QStringList out;
        for (; !rows.eof(); rows.moveNext()) {
            QStringList values;
            // Null gets its own mark so that an empty text, such as the TIP of a journal added
            // without a kind, cannot pass for it.
            for (int i = 0; i < rows.fieldCount(); ++i)
                values << (rows.value(i).isNull() ? QStringLiteral("<null>")
                                                  : rows.value(i).toText());
            out << values.join(QLatin1Char('|'));
        }
        return out;
    }

    void useInLines(const QString& journal) {
        db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL) VALUES (1, 1, ?)"),
                   {journal});
    }

    // Must stay above db: members are built in the order declared, and db opens the path that
    // login provides. They are destroyed in reverse, so the connection goes before the company
    // does.
    testsupport::LoggedInCompany login;
    platform::db::Connection db;
    platform::ScriptedResponder responder;  // none of these shows a message
};

// A valid input that stores as 5121, B and regime 0, so a test can spoil one value and know which
// one caused the refusal.
JournalInput journal(const QString& code, const QString& account = QStringLiteral("5121-Banca")) {
    return {code, QStringLiteral("Banca lei"), account, QStringLiteral("B (Banca)"),
            QStringLiteral(" -")};
}

}  // namespace

// Codes and titles are trimmed and bound (an apostrophe works), the account keeps its code only,
// TIP is the kind's first letter, FEL the regime index whatever the kind.
TEST_F(Journals, AddStoresTheInputAsTyped) {
    const JournalInput added[] = {
        {QStringLiteral(" B1 "), QStringLiteral(" O'BANK "),
         QStringLiteral("5121-Conturi la banci"), QStringLiteral("B (Banca)"),
         QStringLiteral("V-Bunuri taxabile-12")},
        {QStringLiteral("B'2"), QStringLiteral("X"), QStringLiteral("-x"),
         QStringLiteral("I(Import)"), QStringLiteral(" o-CASA-21 ")},
        {QStringLiteral("C1"), QStringLiteral("Y"), QStringLiteral("401-Furnizori-interni"),
         QString(), QStringLiteral(" -")},
        {QStringLiteral("C2"), QStringLiteral("Z"), QStringLiteral("401-Furnizori-interni"),
         QString(), QString()},
    };
    for (const JournalInput& input : added) {
        const masterdata::JournalRefusal refusal = masterdata::addJournal(input);
        EXPECT_TRUE(refusal.text.isEmpty()) << refusal.text.toStdString();
    }
    EXPECT_EQ(journals(),
              (QStringList{"B'2|X||I|21", "B1|O'BANK|5121|B|12", "C1|Y|401||0", "C2|Z|401||0"}));
    // A refusal comes back as a return value; the functions themselves must not open a message
    // box.
    EXPECT_TRUE(responder.requests().empty());
}

TEST_F(Journals, AddRefusalsLeaveTheTableAsItWas) {
    ASSERT_TRUE(masterdata::addJournal(journal(QStringLiteral("BCR"))).text.isEmpty());
    // Each input has a single fault. A missing or unlisted value names the box to return to, while
    // a taken code and a short account name none. "bcr" collides with the stored "BCR", so codes
    // compare in any letter case. "51-Conturi" is too short because the length is that of the code
    // before the dash, here 2.
    const struct {
        JournalInput input;
        QString message;
        JournalBox focus;
    } cases[] = {
        {journal(QStringLiteral("  ")), "Va rugam completati codul jurnalului  !",
         JournalBox::Code},
        {{"BT", "  ", "5121-Banca", "B (Banca)", " -"},
         "Va rugam completati titlul  !",
         JournalBox::Title},
        {journal(QStringLiteral("BT"), QString()), "Va rugam selectati un cont",
         JournalBox::Account},
        {{"BT", "Banca", "5121-Banca", "O", " -"},
         "Va rugam selectati un tip de jurnal din lista !",
         JournalBox::Kind},
        {{"BT", "Banca", "5121-Banca", "B (Banca)", "V-Bunuri taxabile"},
         "Va rugam selectati un regim TVA din lista !",
         JournalBox::Regime},
        {journal(QStringLiteral("bcr")),
         "Acest cod de jurnal exista deja ! Adaugarea nu se poate efectua !", JournalBox::None},
        {journal(QStringLiteral("BT"), QStringLiteral("51-Conturi")),
         "Va rugam selectati un cont corespunzator (minim 3 caractere) !", JournalBox::None},
    };
    for (const auto& c : cases) {
        const masterdata::JournalRefusal refusal = masterdata::addJournal(c.input);
        EXPECT_EQ(refusal.text, c.message);
        EXPECT_EQ(refusal.focus, c.focus) << c.message.toStdString();
    }
    // The stored row is compared whole, so a refused "bcr" must not have altered BCR either.
    EXPECT_EQ(journals(), QStringList{"BCR|Banca lei|5121|B|0"});
}

// A typed account without "-" cannot give a code: the add fails with an error that names it.
TEST_F(Journals, AccountTextWithoutDashFailsTheAdd) {
    // Caught by hand because the text is checked too: the error has to quote the account as typed.
    try {
        masterdata::addJournal(journal(QStringLiteral("BT"), QStringLiteral("5121")));
        ADD_FAILURE() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("\"5121\""))) << e.what();
    }
    EXPECT_TRUE(journals().isEmpty());
}

// "Modificare": the regime only where its letter fits the new kind; a bare account code (as a
// row selection leaves it) and an empty title keep the stored ones.
TEST_F(Journals, ChangesFollowTheFitRule) {
    using Changes = std::vector<std::pair<QString, Variant>>;
    // The changes are compared in order: title, account, kind, regime. "O-Casa-21" fits kind R and
    // gives FEL 21, but with kind C it is left out, so the stored regime stays. The letter fits in
    // either case, as "v-bunuri taxabile-12" shows. "-x" does contain a dash, so it sets an empty
    // account, where the bare "5311" sets nothing. An empty kind is still written as TIP, and no
    // regime fits it.
    const struct {
        JournalInput input;
        Changes changes;
    } cases[] = {
        {{"", "CASA", "5311-Casa", "R (Casa)", "O-Casa-21"},
         {{"TITLU", "CASA"}, {"CONT", "5311"}, {"TIP", "R"}, {"FEL", 21}}},
        {{"", "", "5311", "C (Cumparari)", "O-Casa-21"}, {{"TIP", "C"}}},
        {{"", "", "-x", "V (Vanzari)", " -"}, {{"CONT", ""}, {"TIP", "V"}}},
        {{"", "", "", "V (Vanzari)", "v-bunuri taxabile-12"}, {{"TIP", "V"}, {"FEL", 12}}},
        {{"", "", "", "C", "C-Bunuri scutite-4"}, {{"TIP", "C"}, {"FEL", 4}}},
        {{"", "", "", "", "C-Bunuri scutite-4"}, {{"TIP", ""}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(masterdata::journalChanges(c.input), c.changes) << c.input.regime.toStdString();
}

TEST_F(Journals, OnlyAJournalWithoutLinesIsDeletedOrRecoded) {
    for (const char* code : {"OD", "B'1"})
        ASSERT_TRUE(masterdata::addJournal(journal(QString::fromLatin1(code))).text.isEmpty());
    useInLines(QStringLiteral("OD"));

    EXPECT_EQ(
        masterdata::deleteJournal(QStringLiteral("OD")),
        QStringLiteral("Jurnalul nu se poate sterge deoarece este utilizat in Inregistrari !"));
    EXPECT_EQ(
        masterdata::journalCodeChangeRefusal(QStringLiteral("OD")),
        QStringLiteral(
            "Codul jurnalului nu se poate modifica deoarece este utilizat in Inregistrari !"));
    // Asked before the delete below, while B'1 still exists; the apostrophe also checks that the
    // code reaches both queries as a value.
    EXPECT_TRUE(masterdata::journalCodeChangeRefusal(QStringLiteral("B'1")).isEmpty());
    EXPECT_TRUE(masterdata::deleteJournal(QStringLiteral("B'1")).isEmpty());
    EXPECT_EQ(journals(), QStringList{"OD|Banca lei|5121|B|0"});
    EXPECT_TRUE(responder.requests().empty());
}

// The check of a grid cell's new value, with the row's receipt numbers before the edit.
TEST(JournalCells, AccountLengthAndReceiptRange) {
    const Variant null = Variant::null();
    const QString notNumber = QStringLiteral("Va rog introduceti o valoare numerica!");
    const QString order = QStringLiteral("Nr de la trebuie sa fie mai mic decat Nr pana la");
    const QString shortAccount =
        QStringLiteral("Introduceti un cont format din minim 3 caractere !");
    const QString kind = QStringLiteral("Va rugam selectati un tip de jurnal din lista !");
    // The new value stands in for the old one of its own field and is compared with the other end
    // of the range: NrSfarsit 5 against a start of 7 is refused, 7 against 7 passes. When either
    // end is Null there is no comparison, and zeroField names the end that is empty, be it the
    // edited one or the other. Icon 0 goes with no refusal. A Null account is refused but a Null
    // kind passes, and the kind must be a capital letter here.
    const struct {
        const char* field;
        Variant value, from, to;
        QString refusal;
        int icon;
        QString zeroField;
    } cases[] = {
        {"NrSfarsit", 5, 7, null, order, platform::kMsgInformation, {}},
        {"nrsfarsit", 7, 7, null, {}, 0, {}},
        {"NrInceput", 8, 7, 7, order, platform::kMsgInformation, {}},
        {"NrInceput", 3, 7, 7, {}, 0, {}},
        {"NrInceput", null, 7, 9, {}, 0, "NrInceput"},
        {"NrInceput", 7, null, null, {}, 0, "NrSfarsit"},
        {"NrSfarsit", 5, null, null, {}, 0, "NrInceput"},
        {"NrSfarsit", null, 7, 9, {}, 0, "NrSfarsit"},
        {"NrSfarsit", "abc", 1, 2, notNumber, platform::kMsgInformation, {}},
        {"CONT", "51", null, null, shortAccount, platform::kMsgCritical, {}},
        {"CONT", null, null, null, shortAccount, platform::kMsgCritical, {}},
        {"CONT", "512", null, null, {}, 0, {}},
        {"TITLU", "", null, null, {}, 0, {}},
        {"TIP", "O", null, null, kind, platform::kMsgCritical, {}},
        {"TIP", "b", null, null, kind, platform::kMsgCritical, {}},
        {"TIP", "R", null, null, {}, 0, {}},
        {"TIP", null, null, null, {}, 0, {}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        // Puts the case's index into a failure message, since many cases share a field name.
        SCOPED_TRACE(i);
        const masterdata::CellCheck check =
            masterdata::journalCellCheck(QString::fromLatin1(c.field), c.value, c.from, c.to);
        EXPECT_EQ(check.refusal, c.refusal);
        EXPECT_EQ(check.icon, c.icon);
        EXPECT_EQ(check.zeroField, c.zeroField);
    }
}

// A kind is a listed entry's letter, typed in either case; the regime list of a kind holds " -"
// and the regimes of its letter only.
TEST(JournalLists, KindsAndTheRegimesOfEach) {
    // An empty text is a valid answer, no kind chosen, while nullopt means the text matches no
    // listed entry. "X (Banca)" fails on its letter, whatever follows it.
    const std::pair<const char*, std::optional<QString>> kinds[] = {
        {"V (Vanzari)", "V"},        {" r", "R"}, {"I(Import)", "I"}, {"", ""}, {"O", std::nullopt},
        {"X (Banca)", std::nullopt},
    };
    for (const auto& [text, tip] : kinds)
        EXPECT_EQ(masterdata::journalKind(QString::fromLatin1(text)), tip) << text;

    const auto regimes = [](const char* kind) {
        return masterdata::regimeEntriesOfKind(QString::fromLatin1(kind));
    };
    // The numbers are positions in the full regime list, the same ones FEL stores. Position 21
    // begins with O yet belongs to kind R, so "O" itself gets just the " -" entry at 0.
    EXPECT_EQ(regimes("V (Vanzari)"), (std::vector<int>{0, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(regimes("C"), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(regimes("R (Casa)"), (std::vector<int>{0, 21}));
    EXPECT_EQ(regimes("B (Banca)"), std::vector<int>{0});
    EXPECT_EQ(regimes("O"), std::vector<int>{0});
}

TEST(JournalLists, RegimeEntriesAndTheirGridTexts) {
    const QStringList regimes = masterdata::vatRegimeTexts();
    // Stops the test here if the size is wrong, because the next line reads entry 21. The 22
    // entries are " -", eleven for C, nine for V and one for O.
    ASSERT_EQ(regimes.size(), 22);
    EXPECT_EQ(regimes[21], QStringLiteral("O-Casa-21"));
    const std::vector<controls::ValueItem> shown = masterdata::vatRegimeValueList();
    ASSERT_EQ(shown.size(), 22u);
    // The grid shows the entries without the spaces and the number at the end; the number is
    // carried in the item's value instead.
    EXPECT_EQ(shown[0].text, QStringLiteral("-"));
    EXPECT_EQ(shown[1].text, QStringLiteral("C-Bunuri de capital taxabile"));
    EXPECT_EQ(shown[16].text, QStringLiteral("V-Bunuri livrate in UE scutite (143/a,d)"));
    EXPECT_EQ(shown[21].value, Variant(21));

    // Null reads as entry 0, and -1 is accepted and comes back as -1. Outside -1 to 21, or for a
    // text, there is no entry.
    const std::pair<Variant, std::optional<int>> stored[] = {
        {Variant::null(), 0},        {Variant(-1), -1},           {Variant(21), 21},
        {Variant(22), std::nullopt}, {Variant(-2), std::nullopt}, {Variant("x"), std::nullopt},
    };
    for (const auto& [fel, entry] : stored)
        EXPECT_EQ(masterdata::vatRegimeEntry(fel), entry) << fel.toText().toStdString();
}
