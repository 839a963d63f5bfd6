/*
 * Tests the codes of vu_cc, which cost centres and treasury codes share and TIP tells apart, and
 * the budgets kept for them in vu_CC_VAL. The functions return a refusal text, empty when the
 * action is allowed, and show no dialog themselves where the tests check for one. Each test
 * inserts its rows through the fixture's connection, calls the functions, which are handed no
 * connection, and reads the tables back.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "masterdata/Budgets.h"
#include "masterdata/CostCentres.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "support/LoggedInCompany.h"

using namespace masterdata;

namespace {

const QString kCodeExists =
    QStringLiteral("Acest cod exista deja ! Adaugarea nu se poate efectua !");
const QString kUsedInLines =
    QStringLiteral("Centrul de cost nu poate fi sters deoarece este utilizat in Inregistrari !");
const QString kUsedInBudgets =
    QStringLiteral("Centrul de cost nu poate fi sters deoarece este utilizat in Bugete !");

// Unlike the chart's fixture, this one clears no tables: the tests rely on a new company having no
// codes, lines or budgets that would upset their expected lists.
class CostCentresTest : public ::testing::Test {
protected:
    CostCentresTest() : db(login.company.path()) {}

    // COD|TITLU|UTILIZABIL|TIP|TITLUENG of every code, by code; <null> for Null.
    QStringList codes() {
        // Ordering by COD makes the result independent of insertion order, so it can be compared
        // as a whole list.
        platform::db::Recordset rows = db.query(
            QStringLiteral("SELECT COD, TITLU, UTILIZABIL, TIP, TITLUENG FROM vu_cc ORDER BY COD"));
        QStringList out;
        for (; !rows.eof(); rows.moveNext()) {
            QStringList fields;
            for (int f = 0; f < rows.fieldCount(); ++f)
                fields << (rows.value(f).isNull() ? QStringLiteral("<null>")
                                                  : rows.value(f).toText());
            out << fields.join(QLatin1Char('|'));
        }
        return out;
    }

    // Reads the codes through openCodeList and keeps its order, so a test checks both which codes
    // a list holds and how they are sorted.
    static QStringList listed(CodeList list) {
        platform::db::Recordset rows = openCodeList(list);
        QStringList out;
        for (; !rows.eof(); rows.moveNext()) out << rows.value(QStringLiteral("COD")).toText();
        return out;
    }

    // Must stay declared before db: members are built in this order, and db opens the path of the
    // company that login provides.
    testsupport::LoggedInCompany login;
    platform::db::Connection db;
    platform::ScriptedResponder responder;
};

}  // namespace

// A cost centre's TIP may be Null, empty or blanks, as other writers leave it.
TEST_F(CostCentresTest, EachListHoldsItsOwnCodesByCode) {
    // Inserted out of order, so that the sorted lists below prove the sorting. X has a TIP of
    // neither kind and must appear in neither list.
    db.execute(
        QStringLiteral("INSERT INTO vu_cc (COD, TIP) VALUES ('E', NULL), ('D', ''), "
                       "('C', ' '), ('B', '  '), ('T2', 'T'), ('T1', 'T'), ('X', 'X')"));
    EXPECT_EQ(listed(CodeList::CostCentres), (QStringList{"B", "C", "D", "E"}));
    EXPECT_EQ(listed(CodeList::Treasury), (QStringList{"T1", "T2"}));

    EXPECT_EQ(codeListOf(QStringLiteral("T")), CodeList::Treasury);
    // Only the exact "T" means treasury; a small letter or a leading blank falls back to cost
    // centres.
    for (const char* tipcc : {" ", "", "t", " T"})
        EXPECT_EQ(codeListOf(QString::fromLatin1(tipcc)), CodeList::CostCentres) << tipcc;
    EXPECT_EQ(codeListCaption(CodeList::CostCentres), QStringLiteral("Centre de Cost"));
    EXPECT_EQ(codeListCaption(CodeList::Treasury), QStringLiteral("Coduri de trezorerie"));
}

TEST_F(CostCentresTest, AddsTrimmedCodesOfEachListAndRefusesATakenOne) {
    // The last argument becomes UTILIZABIL: true is stored as "D", false as "N". The list decides
    // TIP, a single blank for a cost centre and "T" for a treasury code.
    EXPECT_EQ(
        addCode(CodeList::CostCentres, QStringLiteral(" A1 "), QStringLiteral(" VANZARI "), true),
        QString());
    EXPECT_EQ(addCode(CodeList::Treasury, QStringLiteral("O'K"), QStringLiteral("L'AVANS"), false),
              QString());
    EXPECT_EQ(codes(), (QStringList{"A1|VANZARI|D| |<null>", "O'K|L'AVANS|N|T|<null>"}));

    // Both lists share the codes, in any letter case.
    const struct {
        CodeList list;
        const char* code;
    } taken[] = {
        {CodeList::Treasury, "A1"}, {CodeList::CostCentres, "o'k"}, {CodeList::Treasury, " a1"}};
    // " a1" meets A1 only after trimming and ignoring case, and from the other list as well.
    for (const auto& t : taken) {
        EXPECT_EQ(addCode(t.list, QString::fromLatin1(t.code), QStringLiteral("X"), true),
                  kCodeExists)
            << t.code;
    }
    // Still the two codes added above, so a refused addition leaves no row behind.
    EXPECT_EQ(codes().size(), 2);
    EXPECT_TRUE(responder.requests().empty());
}

// With both boxes empty only the code is asked for; a box holding just blanks counts as empty.
TEST_F(CostCentresTest, EmptyBoxesAreRefusedCodeFirst) {
    const struct {
        const char *code, *title, *refusal;
    } cases[] = {
        {"", "", "Va rugam introduceti codul !"},
        {"  ", "X", "Va rugam introduceti codul !"},
        {"A", " ", "Va rugam introduceti denumirea !"},
        {"A", "X", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(newCodeRefusal(QString::fromLatin1(c.code), QString::fromLatin1(c.title)),
                  QString::fromLatin1(c.refusal))
            << c.code << "/" << c.title;
}

// Journal lines are tested first, through CODBUG only: a treasury code that lines carry in
// CODTREZO is deleted all the same.
TEST_F(CostCentresTest, DeletesOnlyCodesNeitherLinesNorBudgetsUse) {
    // One code for each outcome: L is used by a line, LB by a line and a budget, B by a budget
    // only, T by CODTREZO only, and O'K by nothing, its apostrophe having to pass through the
    // delete unharmed.
    db.execute(
        QStringLiteral("INSERT INTO vu_cc (COD, TIP) VALUES ('L', ' '), ('LB', ' '), "
                       "('B', ' '), ('T', 'T'), ('O''K', ' ')"));
    // The line carries "l" while the code is "L", so the use test must ignore letter case.
    db.execute(
        QStringLiteral("INSERT INTO Vu_LINII (NDI, CODBUG, CODTREZO) VALUES "
                       "(1, 'l', NULL), (2, 'LB', 'T')"));
    db.execute(QStringLiteral("INSERT INTO vu_CC_VAL (COD) VALUES ('LB'), ('B')"));
    const struct {
        const char* code;
        QString refusal;
    } cases[] = {
        {"L", kUsedInLines}, {"LB", kUsedInLines}, {"B", kUsedInBudgets},
        {"T", QString()},    {"O'K", QString()},
    };
    // LB is used in both places and gets the message about lines, which shows the order of the
    // tests.
    for (const auto& c : cases)
        EXPECT_EQ(deleteCode(QString::fromLatin1(c.code)), c.refusal) << c.code;
    // The refused codes remain and T and O'K are gone. TITLU and UTILIZABIL are Null because the
    // insert above gave only COD and TIP.
    EXPECT_EQ(codes(), (QStringList{"B|<null>|<null>| |<null>", "L|<null>|<null>| |<null>",
                                    "LB|<null>|<null>| |<null>"}));
    EXPECT_EQ(
        deleteCodeQuestion(QStringLiteral("A1")),
        QStringLiteral("Sunteti sigur ca doriti sa stergeti centrul de cost cu codul : A1 ?"));
}

// A code that lines, budgets or accounts of the chart use keeps it, tested in that order; a
// treasury code that lines carry in CODTREZO only may change, as it may be deleted.
TEST_F(CostCentresTest, AUsedCodeKeepsItsCode) {
    // No row is added to vu_cc: the refusal depends on where the code is used, not on its being in
    // the list.
    db.execute(
        QStringLiteral("INSERT INTO Vu_LINII (NDI, CODBUG, CODTREZO) VALUES "
                       "(1, 'L', NULL), (2, NULL, 'T')"));
    db.execute(QStringLiteral("INSERT INTO vu_CC_VAL (COD) VALUES ('L'), ('B')"));
    // B also has a budget, so its refusal must name the budgets, while C is used by an account
    // alone and reaches the last test.
    db.execute(
        QStringLiteral("INSERT INTO vu_PC (CONT, CODBUG) VALUES ('X401', 'B'), "
                       "('X5121', 'C')"));
    const QString used =
        QStringLiteral("Codul centrului de cost nu se poate modifica deoarece este utilizat in ");
    const struct {
        const char* code;
        QString refusal;
    } cases[] = {
        {"L", used + QStringLiteral("Inregistrari !")},
        {"B", used + QStringLiteral("Bugete !")},
        {"C", used + QStringLiteral("Planul de conturi !")},
        {"T", QString()},
        {"O'K", QString()},
        {"", QString()},
    };
    // An empty code, as for a row not yet given one, is free to change.
    for (const auto& c : cases)
        EXPECT_EQ(codeChangeRefusal(QString::fromLatin1(c.code)), c.refusal) << c.code;
    EXPECT_TRUE(responder.requests().empty());
}

TEST_F(CostCentresTest, BudgetsOfACodeAreDeletedTogether) {
    // O'K and o'k count as the same code, but OK without the apostrophe is another one and must
    // survive.
    db.execute(
        QStringLiteral("INSERT INTO vu_CC_VAL (COD, B1) VALUES ('O''K', 1), ('o''k', 2), "
                       "('OK', 3)"));
    EXPECT_EQ(openBudgets(QStringLiteral("O'K")).recordCount(), 2);
    deleteBudgets(QStringLiteral("O'K"));
    // group_concat joins the codes of all remaining rows, so a plain "OK" proves that exactly one
    // budget is left.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(COD) FROM vu_CC_VAL")).toText(),
              QStringLiteral("OK"));
    EXPECT_EQ(openBudgets(QStringLiteral("O'K")).recordCount(), 0);
}
