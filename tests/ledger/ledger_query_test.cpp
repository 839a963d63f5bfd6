/*
 * Checks that ledger requests give the right groups, lines and sums from a journal with known
 * contents. The fixture fills a company database with that journal, march() makes a base request
 * that a test then varies, and openLedger() runs it. The resulting recordset has one row per
 * group, with the group's lines in a chapter named by ledgerChapter(), and groups() flattens both
 * levels into short texts that are compared with the expected ones. The database connection of the
 * fixture serves to set up and inspect the data; the requests themselves are not handed it. The
 * last test adds a second handle that holds an open transaction while requests run.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "ledger/LedgerQuery.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "platform/db/PrivateHandle.h"
#include "support/LoggedInCompany.h"

using ledger::LedgerFamily;
using ledger::LedgerQueryRequest;
using platform::db::ShapedRecordset;

namespace {

// One journal for March 2024, its notes written out of their order. Partners CORAL SA (1),
// ALFA SRL (2) and GAMMA SA (1000000); the chart holds 401, 4111, 4118, 5121 and 707, not 9999.
//   note  journal  date              account   lei      mark  currency  partner
//   1.1   JV       29.02 23:30       4111      D 50     Null  LEI       1
//   2.1   JD       15.02             5121      D 10     Null  LEI
//   3.1   JV       01.03 08:00       4111      D 100    Null  LEI       1   (DocExplicatie "")
//   3.2   JV       01.03 08:00       707       C 100    Null  LEI           (DocExplicatie X3)
//   4.1   JV       05.03             4111      D 200    "A"   LEI       1
//   4.2   JV       05.03             4118      D 30     " "   LEI       1
//   5.1   JD       10.03             4111      C 40     ""    EUR C 8   2
//   6.1   JV       31.03 14:30       4111      D 20     Null  EUR D 4   1000000
//   7.1   JD       20.03             9999      D 5      Null  LEI
//   8.1   JV       01.04             4111      D 1000   Null  LEI       1
//   9.1   JD       15.03             4111      D 7      Null  USD D 1.5 1
//   10.1  JV       20.02             4111      D 60     "A"   EUR D 12  1
//   11.1  JV       12.03             4111      D 25     Null  EUR D 5   1
//   12.1  JV       08.03             4111      D 3      Null  LEI       (none)
//   13.1  JD       09.03             401       C 9      Null  LEI       1
class LedgerQuery : public ::testing::Test {
protected:
    // The connection opens the database file of the logged-in company, so that company must exist
    // first; the order of the two fields at the end of the class ensures it.
    LedgerQuery() : db(logged.company.path()) {
        db.execute(QStringLiteral("DELETE FROM vu_PC"));
        db.execute(QStringLiteral(
            "INSERT INTO vu_PC (CONT, TITLU) VALUES ('401', 'Furnizori'), ('4111', 'Clienti'), "
            "('4118', 'Clienti incerti'), ('5121', 'Banca'), ('707', 'Venituri')"));
        // The order of insertion (2, 1000000, 1), the order of codes (1, 2, 1000000) and the order
        // of names (ALFA, CORAL, GAMMA, so 2, 1, 1000000) all differ. The partner tests can
        // therefore tell a sort on the name from the other two.
        db.execute(
            QStringLiteral("INSERT INTO Vu_TER (COD, NUME) VALUES (2, 'ALFA SRL'), "
                           "(1000000, 'GAMMA SA'), (1, 'CORAL SA')"));
        // The rows go in out of date order, and 3.2 before 3.1, so the order of lines the tests
        // expect has to come from the query. The amounts are chosen so that a wrongly included or
        // dropped line changes a sum: taking 8.1 of 1 April in, for instance, would add 1000 to
        // account 4111.
        db.execute(QStringLiteral(
            "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, EXPL, DEBIT, CREDIT, DOC, "
            "DocExplicatie, LITM, COD, DEVDEBIT, DEVCREDIT, TERT) VALUES "
            "(13, 1, 'JD', '2024-03-09', '401', 'x', 0, 9, 'N13', 'N13', NULL, 'LEI', 0, 0, 1),"
            "(1, 1, 'JV', '2024-02-29 23:30:00', '4111', 'x', 50, 0, 'F1', 'F1', NULL, 'LEI', 0, "
            "0, 1),"
            "(2, 1, 'JD', '2024-02-15', '5121', 'x', 10, 0, 'N2', 'N2', NULL, 'LEI', 0, 0, NULL),"
            "(3, 2, 'JV', '2024-03-01 08:00:00', '707', 'marfa', 0, 100, 'F3', 'X3', NULL, "
            "'LEI', 0, 0, NULL),"
            "(3, 1, 'JV', '2024-03-01 08:00:00', '4111', 'marfa', 100, 0, 'F3', '', NULL, 'LEI', "
            "0, 0, 1),"
            "(4, 1, 'JV', '2024-03-05', '4111', 'x', 200, 0, 'F4', 'F4', 'A', 'LEI', 0, 0, 1),"
            "(4, 2, 'JV', '2024-03-05', '4118', 'x', 30, 0, 'F4', 'F4', ' ', 'LEI', 0, 0, 1),"
            "(5, 1, 'JD', '2024-03-10', '4111', 'x', 0, 40, 'N5', 'N5', '', 'EUR', 0, 8, 2),"
            "(6, 1, 'JV', '2024-03-31 14:30:00', '4111', 'x', 20, 0, 'F6', 'F6', NULL, 'EUR', 4, "
            "0, 1000000),"
            "(7, 1, 'JD', '2024-03-20', '9999', 'x', 5, 0, 'N7', 'N7', NULL, 'LEI', 0, 0, NULL),"
            "(8, 1, 'JV', '2024-04-01', '4111', 'x', 1000, 0, 'F8', 'F8', NULL, 'LEI', 0, 0, 1),"
            "(9, 1, 'JD', '2024-03-15', '4111', 'x', 7, 0, 'N9', 'N9', NULL, 'USD', 1.5, 0, 1),"
            "(10, 1, 'JV', '2024-02-20', '4111', 'x', 60, 0, 'F10', 'F10', 'A', 'EUR', 12, 0, 1),"
            "(11, 1, 'JV', '2024-03-12', '4111', 'x', 25, 0, 'F11', 'F11', NULL, 'EUR', 5, 0, 1),"
            "(12, 1, 'JV', '2024-03-08', '4111', 'x', 3, 0, 'F12', 'F12', NULL, 'LEI', 0, 0, "
            "NULL)"));
    }

    // March 2024 in lei, all lines, every account.
    static LedgerQueryRequest march(LedgerFamily family) {
        LedgerQueryRequest request;
        request.family = family;
        request.lower = QStringLiteral("0");
        // As text, a digit sorts before a letter, so even 9999 lies below this bound. Its absence
        // from the results is then due to the chart and not to the bounds.
        request.upper = QStringLiteral("9ZZZZZZZZZZZZZZZ");
        request.root = QStringLiteral("41");
        request.currency = QStringLiteral("LEI");
        request.start = QDate(2024, 3, 1);
        request.end = QDate(2024, 3, 31);
        return request;
    }

    // Each group as "key title [account] debit/credit=balance RCD/RCC: note.line ...".
    static QStringList groups(const ShapedRecordset& ledger, const QString& chapter,
                              bool partners) {
        // A whole ledger becomes one text per group, so a single comparison covers the order of
        // groups, their sums, and which lines they hold in which order. For account 401 the text
        // is "401 Furnizori 0/9=-9 0/9: 13.1".
        QStringList out;
        for (std::int64_t g = 0; g < ledger.recordCount(); ++g) {
            const auto value = [&](const char* name) {
                return ledger.valueAt(g, ledger.fieldIndex(QLatin1String(name))).toText();
            };
            // For partners the CONT column holds the partner's code and TITLU the name, so a text
            // begins "2 ALFA SRL"; the account comes from Expr1. For the account families CONT is
            // the account itself.
            QString text = value("CONT") + QLatin1Char(' ') + value("TITLU") + QLatin1Char(' ');
            if (partners) text += value("Expr1") + QLatin1Char(' ');
            text += value("DEBITCUMULI") + QLatin1Char('/') + value("CREDITCUMULI") +
                    QLatin1Char('=') + value("SOLDCUMULAT") + QLatin1Char(' ') + value("RCD") +
                    QLatin1Char('/') + value("RCC") + QLatin1Char(':');
            // The chapter name must be the one that belongs to the request, since it changes with
            // the family, the currency and the marked lines.
            const ShapedRecordset lines = ledger.chapterAt(g, chapter);
            for (std::int64_t l = 0; l < lines.recordCount(); ++l)
                text += QLatin1Char(' ') +
                        lines.valueAt(l, lines.fieldIndex(QStringLiteral("NDI"))).toText() +
                        QLatin1Char('.') +
                        lines.valueAt(l, lines.fieldIndex(QStringLiteral("NRLINIE"))).toText();
            out << text;
        }
        return out;
    }

    // Declared before the connection, because fields are built in this order and destroyed in
    // reverse: the path exists when the connection opens, and the connection closes before the
    // company goes away.
    testsupport::LoggedInCompany logged;
    platform::db::Connection db;
};

// One request and what it must give. The fields of the request replace those set by march();
// chapter is the name the request must map to, and groups holds the expected texts in their order.
// An empty list means that the ledger opens but has no group.
struct LedgerCase {
    const char* name;
    LedgerFamily family;
    const char* currency;
    bool markedLines;
    const char* journal;
    const char* lower;
    const char* upper;
    const char* chapter;
    QStringList groups;
};

// Lines only before the period make no group (5121); an account missing from the chart is left
// out (9999); the sums run over every date up to the end, a time of day counting on its day at
// both ends; in a currency only that currency's lines are listed and summed; without marked
// lines "A" is neither listed nor summed while " " and "" are both; a partner gets one group per
// account under the root, partners in name order whatever their code (above 99999 too, in lei
// as in a currency), lines without a partner or on other roots never.
TEST_F(LedgerQuery, GroupsLinesSumsAndPeriodTotalsOfEveryMember) {
    const LedgerCase cases[] = {
        {"accounts",
         LedgerFamily::Accounts,
         "LEI",
         true,
         "",
         "0",
         "9ZZZZZZZZZZZZZZZ",
         "CM_CUMULI",
         {"401 Furnizori 0/9=-9 0/9: 13.1",
          "4111 Clienti 465/40=425 355/40: 3.1 4.1 12.1 5.1 11.1 9.1 6.1",
          "4118 Clienti incerti 30/0=30 30/0: 4.2", "707 Venituri 0/100=-100 0/100: 3.2"}},
        {"accounts, empty currency",
         LedgerFamily::Accounts,
         " ",
         true,
         "",
         "4118",
         "707",
         "CM_CUMULI",
         {"4118 Clienti incerti 30/0=30 30/0: 4.2", "707 Venituri 0/100=-100 0/100: 3.2"}},
        {"accounts, lines only before",
         LedgerFamily::Accounts,
         "lei",
         true,
         "",
         "5121",
         "5121",
         "CM_CUMULI",
         {}},
        {"accounts, open",
         LedgerFamily::Accounts,
         "LEI",
         false,
         "",
         "0",
         "9ZZZZZZZZZZZZZZZ",
         "CM_CUMULI_NEM",
         {"401 Furnizori 0/9=-9 0/9: 13.1",
          "4111 Clienti 205/40=165 155/40: 3.1 12.1 5.1 11.1 9.1 6.1",
          "4118 Clienti incerti 30/0=30 30/0: 4.2", "707 Venituri 0/100=-100 0/100: 3.2"}},
        {"accounts, EUR",
         LedgerFamily::Accounts,
         "EUR",
         true,
         "",
         "0",
         "9ZZZZZZZZZZZZZZZ",
         "CM_CUMULI_VAL",
         {"4111 Clienti 21/8=13 9/8: 5.1 11.1 6.1"}},
        {"accounts, EUR, open",
         LedgerFamily::Accounts,
         "eur",
         false,
         "",
         "0",
         "9ZZZZZZZZZZZZZZZ",
         "CM_CUMULI_VAL_NEM",
         {"4111 Clienti 9/8=1 9/8: 5.1 11.1 6.1"}},
        {"journal JV",
         LedgerFamily::AccountsInJournal,
         "LEI",
         true,
         "JV",
         "0",
         "9ZZZZZZZZZZZZZZZ",
         "CM_CONTJNL",
         {"4111 Clienti 458/0=458 348/0: 3.1 4.1 12.1 11.1 6.1",
          "4118 Clienti incerti 30/0=30 30/0: 4.2", "707 Venituri 0/100=-100 0/100: 3.2"}},
        {"journal JD",
         LedgerFamily::AccountsInJournal,
         "LEI",
         true,
         "JD",
         "0",
         "9ZZZZZZZZZZZZZZZ",
         "CM_CONTJNL",
         {"401 Furnizori 0/9=-9 0/9: 13.1", "4111 Clienti 7/40=-33 7/40: 5.1 9.1"}},
        {"journal JV, open",
         LedgerFamily::AccountsInJournal,
         "LEI",
         false,
         "JV",
         "0",
         "9ZZZZZZZZZZZZZZZ",
         "CM_CONTJNL_NEM",
         {"4111 Clienti 198/0=198 148/0: 3.1 12.1 11.1 6.1",
          "4118 Clienti incerti 30/0=30 30/0: 4.2", "707 Venituri 0/100=-100 0/100: 3.2"}},
        {"journal JV, EUR",
         LedgerFamily::AccountsInJournal,
         "EUR",
         true,
         "JV",
         "0",
         "9ZZZZZZZZZZZZZZZ",
         "CM_CONTJNL_VAL",
         {"4111 Clienti 21/0=21 9/0: 11.1 6.1"}},
        {"journal JV, EUR, open",
         LedgerFamily::AccountsInJournal,
         "EUR",
         false,
         "JV",
         "0",
         "9ZZZZZZZZZZZZZZZ",
         "CM_CONTJNL_VAL_NEM",
         {"4111 Clienti 9/0=9 9/0: 11.1 6.1"}},
        {"partners",
         LedgerFamily::Partners,
         "LEI",
         true,
         "",
         "",
         "",
         "CM_T",
         {"2 ALFA SRL 4111 0/40=-40 0/40: 5.1", "1 CORAL SA 4111 442/0=442 332/0: 3.1 4.1 11.1 9.1",
          "1 CORAL SA 4118 30/0=30 30/0: 4.2", "1000000 GAMMA SA 4111 20/0=20 20/0: 6.1"}},
        {"partners, open",
         LedgerFamily::Partners,
         "",
         false,
         "",
         "",
         "",
         "CM_T_NEM",
         {"2 ALFA SRL 4111 0/40=-40 0/40: 5.1", "1 CORAL SA 4111 182/0=182 132/0: 3.1 11.1 9.1",
          "1 CORAL SA 4118 30/0=30 30/0: 4.2", "1000000 GAMMA SA 4111 20/0=20 20/0: 6.1"}},
        {"partners, EUR",
         LedgerFamily::Partners,
         "EUR",
         true,
         "",
         "",
         "",
         "CM_T_VAL",
         {"2 ALFA SRL 4111 0/8=-8 0/8: 5.1", "1 CORAL SA 4111 17/0=17 5/0: 11.1",
          "1000000 GAMMA SA 4111 4/0=4 4/0: 6.1"}},
        {"partners, EUR, open",
         LedgerFamily::Partners,
         "EUR",
         false,
         "",
         "",
         "",
         "CM_T_VAL_NEM",
         {"2 ALFA SRL 4111 0/8=-8 0/8: 5.1", "1 CORAL SA 4111 5/0=5 5/0: 11.1",
          "1000000 GAMMA SA 4111 4/0=4 4/0: 6.1"}},
    };
    // Stands in for the user during all the cases; the check after the loop expects that no
    // request opened a dialog.
    platform::ScriptedResponder responder;
    for (const LedgerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh request for each case, so nothing set for one case carries into the next.
        LedgerQueryRequest request = march(c.family);
        request.currency = QLatin1String(c.currency);
        request.markedLines = c.markedLines;
        request.journal = QLatin1String(c.journal);
        request.lower = QLatin1String(c.lower);
        request.upper = QLatin1String(c.upper);
        // The name depends on the request alone and is checked before the ledger is opened. The
        // suffix _VAL goes with a currency other than lei and _NEM with leaving out the marked
        // lines; both can occur, in that order.
        EXPECT_EQ(ledger::ledgerChapter(request), QLatin1String(c.chapter));
        const data::ShapedStart opened = ledger::openLedger(request);
        // A failed ASSERT leaves the whole test, so the cases after it do not run, while a failed
        // EXPECT lets them go on.
        ASSERT_NE(opened.reader, nullptr);
        // A reference into opened, which must therefore stay in scope as long as the recordset is
        // read.
        const ShapedRecordset& ledger = opened.first;
        // Both lists are joined into one text with a group on each row, so that a failure prints
        // readable groups and shows the row that differs. Two empty lists give equal empty texts,
        // as the case with lines only before the period needs.
        EXPECT_EQ(groups(ledger, QLatin1String(c.chapter), c.family == LedgerFamily::Partners)
                      .join(QLatin1Char('\n'))
                      .toStdString(),
                  c.groups.join(QLatin1Char('\n')).toStdString());
    }
    EXPECT_TRUE(responder.requests().empty());
}

// A period that ends inside a month sums the days up to its end, a time of day counting on its
// day, and nothing of the month after it, in lei as in a currency.
TEST_F(LedgerQuery, PeriodEndingInsideAMonthSumsItsDaysOnly) {
    const struct {
        const char* currency;
        QStringList groups;
    } cases[] = {
        {"LEI",
         {"401 Furnizori 0/9=-9 0/9: 13.1", "4111 Clienti 413/40=373 303/40: 3.1 4.1 12.1 5.1",
          "4118 Clienti incerti 30/0=30 30/0: 4.2", "707 Venituri 0/100=-100 0/100: 3.2"}},
        {"EUR", {"4111 Clienti 12/8=4 0/8: 5.1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.currency);
        LedgerQueryRequest request = march(LedgerFamily::Accounts);
        request.currency = QLatin1String(c.currency);
        request.end = QDate(2024, 3, 10);
        const data::ShapedStart opened = ledger::openLedger(request);
        ASSERT_NE(opened.reader, nullptr);
        const ShapedRecordset& ledger = opened.first;
        EXPECT_EQ(groups(ledger, ledger::ledgerChapter(request), false)
                      .join(QLatin1Char('\n'))
                      .toStdString(),
                  c.groups.join(QLatin1Char('\n')).toStdString());
    }
}

// The year reopening's note dated the period's first day (DOC "redeschidere" in any letter case)
// is no line of the period: it sums before it, by account and by partner alike, and an account
// whose only line of the period it is makes no group.
TEST_F(LedgerQuery, TheOpeningNoteOfTheFirstDaySumsBeforeThePeriod) {
    // Both rows are dated 1 March, the first day of the period, and differ in the letter case of
    // DOC. The row on 5121 is the only one of that account in March, so a group for 5121 would
    // show that the note was taken as a line of the period.
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, EXPL, DEBIT, CREDIT, DOC, "
        "DocExplicatie, LITM, COD, DEVDEBIT, DEVCREDIT, TERT) VALUES "
        "(20, 1, 'OD', '2024-03-01', '4111', 'REDESCHIDERE', 500, 0, 'REDESCHIDERE', '', NULL, "
        "'LEI', 0, 0, 1),"
        "(20, 2, 'OD', '2024-03-01', '5121', 'REDESCHIDERE', 77, 0, 'Redeschidere', '', NULL, "
        "'LEI', 0, 0, NULL)"));
    const struct {
        LedgerFamily family;
        QStringList groups;
    } cases[] = {
        {LedgerFamily::Accounts,
         {"401 Furnizori 0/9=-9 0/9: 13.1", "4111 Clienti 913/40=873 303/40: 3.1 4.1 12.1 5.1",
          "4118 Clienti incerti 30/0=30 30/0: 4.2", "707 Venituri 0/100=-100 0/100: 3.2"}},
        {LedgerFamily::Partners,
         {"2 ALFA SRL 4111 0/40=-40 0/40: 5.1", "1 CORAL SA 4111 910/0=910 300/0: 3.1 4.1",
          "1 CORAL SA 4118 30/0=30 30/0: 4.2"}},
    };
    for (const auto& c : cases) {
        LedgerQueryRequest request = march(c.family);
        request.end = QDate(2024, 3, 10);
        const data::ShapedStart opened = ledger::openLedger(request);
        ASSERT_NE(opened.reader, nullptr);
        EXPECT_EQ(
            groups(opened.first, ledger::ledgerChapter(request), c.family == LedgerFamily::Partners)
                .join(QLatin1Char('\n'))
                .toStdString(),
            c.groups.join(QLatin1Char('\n')).toStdString());
    }
}

// The columns of the groups and of their lines, by member; the document shown is DocExplicatie, or
// DOC when that is the empty text.
TEST_F(LedgerQuery, LinesCarryTheirColumns) {
    // The order counts as well as the names, since the lists are compared position by position.
    const QStringList accountColumns = {"DEBITCUMULI", "CREDITCUMULI", "SOLDCUMULAT", "CONT",
                                        "NRLINIE",     "DATAINR",      "DEBITNDI",    "CREDITNDI",
                                        "SOLDNDI",     "NDOCPRIM",     "EXPLICATIE",  "JURNAL",
                                        "MARC",        "TITLU",        "NDI"};
    const QStringList partnerColumns = {"DEBITCUMULI", "CREDITCUMULI", "SOLDCUMULAT", "NRLINIE",
                                        "DATAINR",     "DEBITNDI",     "CREDITNDI",   "SOLDNDI",
                                        "NDOCPRIM",    "EXPLICATIE",   "JURNAL",      "MARC",
                                        "NDI",         "CONT",         "TITLU",       "Expr1"};
    const QStringList accountGroup = {"CONT",        "TITLU", "DEBITCUMULI", "CREDITCUMULI",
                                      "SOLDCUMULAT", "RCD",   "RCC"};
    const QStringList partnerGroup = {"TITLU",        "CONT",        "Expr1", "DEBITCUMULI",
                                      "CREDITCUMULI", "SOLDCUMULAT", "RCD",   "RCC"};
    // In a currency the extra columns differ by family: accounts add Expr1 and COD at the end,
    // accounts in a journal only Expr1, and partners place COD fifth, after NRLINIE.
    const struct {
        LedgerFamily family;
        const char* currency;
        QStringList columns;
    } cases[] = {
        {LedgerFamily::Accounts, "LEI", accountColumns},
        {LedgerFamily::Accounts, "EUR", accountColumns + QStringList{"Expr1", "COD"}},
        {LedgerFamily::AccountsInJournal, "EUR", accountColumns + QStringList{"Expr1"}},
        {LedgerFamily::Partners, "LEI", partnerColumns},
        {LedgerFamily::Partners, "EUR",
         partnerColumns.mid(0, 4) + QStringList{"COD"} + partnerColumns.mid(4)},
    };
    for (const auto& c : cases) {
        LedgerQueryRequest request = march(c.family);
        request.currency = QLatin1String(c.currency);
        // Set for each family, though only the journal family names a journal by its kind. Just
        // the columns are compared here, so the sums it might change play no part.
        request.journal = QStringLiteral("JV");
        SCOPED_TRACE(ledger::ledgerChapter(request).toStdString());
        const data::ShapedStart opened = ledger::openLedger(request);
        ASSERT_NE(opened.reader, nullptr);
        const ShapedRecordset& ledger = opened.first;
        // The lines are read from the first group, so there has to be one.
        ASSERT_GT(ledger.recordCount(), 0);
        QStringList parent;
        for (int i = 0; i < ledger.fieldCount(); ++i) parent << ledger.field(i).name;
        EXPECT_EQ(parent, c.family == LedgerFamily::Partners ? partnerGroup : accountGroup);
        // The recordset carries exactly one chapter, the one named for this request.
        EXPECT_EQ(ledger.chapters(), QStringList{ledger::ledgerChapter(request)});
        const ShapedRecordset lines = ledger.chapterAt(0, ledger::ledgerChapter(request));
        QStringList names;
        for (int i = 0; i < lines.fieldCount(); ++i) names << lines.field(i).name;
        EXPECT_EQ(names, c.columns);
    }

    const data::ShapedStart opened = ledger::openLedger(march(LedgerFamily::Accounts));
    ASSERT_NE(opened.reader, nullptr);
    const ShapedRecordset& ledger = opened.first;
    // The groups come in account order, so index 1 is 4111, after 401, and index 3 further down is
    // 707. This copy is not const because it is moved to its second line below.
    ShapedRecordset clients = ledger.chapterAt(1, QStringLiteral("CM_CUMULI"));
    EXPECT_EQ(clients.value(QStringLiteral("NDOCPRIM")).toText(), QStringLiteral("F3"));
    EXPECT_EQ(clients.value(QStringLiteral("SOLDNDI")).toDouble(), 100);
    EXPECT_EQ(clients.value(QStringLiteral("EXPLICATIE")).toText(), QStringLiteral("marfa"));
    EXPECT_EQ(clients.value(QStringLiteral("JURNAL")).toText(), QStringLiteral("JV"));
    // The time of day is kept in the column, even though lines are assigned to the period by their
    // day.
    EXPECT_EQ(clients.value(QStringLiteral("DATAINR")).toDateTime(),
              QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    // A missing mark stays Null and does not turn into an empty text; the next line, 4.1, has the
    // mark "A".
    EXPECT_TRUE(clients.value(QStringLiteral("MARC")).isNull());
    clients.moveNext();
    EXPECT_EQ(clients.value(QStringLiteral("MARC")).toText(), QStringLiteral("A"));
    const ShapedRecordset revenue = ledger.chapterAt(3, QStringLiteral("CM_CUMULI"));
    EXPECT_EQ(revenue.value(QStringLiteral("NDOCPRIM")).toText(), QStringLiteral("X3"));
    // The balance of a line is its debit less its credit, here 0 - 100.
    EXPECT_EQ(revenue.value(QStringLiteral("SOLDNDI")).toDouble(), -100);
}

// A typed bound is a value, never SQL text.
TEST_F(LedgerQuery, TypedBoundsAreValues) {
    LedgerQueryRequest request = march(LedgerFamily::AccountsInJournal);
    // No journal has this whole text as its name, so compared as a value it matches no line. As
    // part of the statement, its quote would end the literal and the rest would make the condition
    // true for any line.
    request.journal = QStringLiteral("JV' OR '1'='1");
    request.lower = QStringLiteral("0' OR 1=1 --");
    platform::ScriptedResponder responder;
    const data::ShapedStart opened = ledger::openLedger(request);
    ASSERT_NE(opened.reader, nullptr);
    const ShapedRecordset& ledger = opened.first;
    // An unmatched value is an ordinary empty result: there is a reader, no group and, as checked
    // next, no dialog.
    EXPECT_EQ(ledger.recordCount(), 0);
    EXPECT_TRUE(responder.requests().empty());
}

// Requests made while another user's handle is posting read the journal whole as last committed
// and write nothing; the note shows in the next request once it is committed.
TEST_F(LedgerQuery, RequestsWhileAnotherHandlePostsReadTheCommittedJournalAndWriteNothing) {
    const LedgerQueryRequest request = march(LedgerFamily::Accounts);
    const QString chapter = ledger::ledgerChapter(request);
    // Lists the names of the objects in the database, so that a table or index left behind by a
    // request shows up as a difference.
    const auto schema = [&] {
        QStringList objects;
        for (auto r = db.query(QStringLiteral("SELECT name FROM sqlite_schema ORDER BY name"));
             !r.eof(); r.moveNext())
            objects << r.value(0).toText();
        return objects;
    };
    const QStringList tables = schema();
    // The expected state is taken before the other handle starts, and the requests made during its
    // transaction must give the same groups.
    const QStringList before = groups(ledger::openLedger(request).first, chapter, false);

    platform::db::PrivateHandle poster = platform::db::openPrivate(logged.company.path(), false);
    // In SQLite this takes the write lock at once and holds it until COMMIT. A request that tried
    // to write to the same file in the meantime would run into that lock.
    platform::db::runPrivate(poster.get(), "BEGIN IMMEDIATE");
    platform::db::runPrivate(
        poster.get(),
        "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, EXPL, DEBIT, CREDIT, DOC, "
        "DocExplicatie, COD, TERT) VALUES "
        "(20, 1, 'JV', '2024-03-18', '4111', 'x', 70, 0, 'F20', 'F20', 'LEI', 1),"
        "(20, 2, 'JV', '2024-03-18', '707', 'x', 0, 70, 'F20', 'F20', 'LEI', NULL)");
    // Two requests in a row, so that the second also shows that the first left nothing behind that
    // changes the reading.
    for (int handle = 0; handle < 2; ++handle) {
        const data::ShapedStart opened = ledger::openLedger(request);
        ASSERT_NE(opened.reader, nullptr);
        const ShapedRecordset& ledger = opened.first;
        EXPECT_EQ(groups(ledger, chapter, false), before) << handle;
    }
    platform::db::runPrivate(poster.get(), "COMMIT");

    // Neither the requests before the commit nor the commit itself may have added or removed an
    // object.
    EXPECT_EQ(schema(), tables);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM VU_LIN1")).toInt(), 0);
    // Opened anew after the commit: the recordsets read earlier are results of their own requests
    // and are not expected to change.
    const QString after = groups(ledger::openLedger(request).first, chapter, false).join(' ');
    // The space before the number is the one groups() writes before each line, so the match begins
    // at the start of a note number. Both lines of the note must show, one on 4111 and one on 707.
    EXPECT_TRUE(after.contains(QStringLiteral(" 20.1")) && after.contains(QStringLiteral(" 20.2")))
        << after.toStdString();
}

}  // namespace
