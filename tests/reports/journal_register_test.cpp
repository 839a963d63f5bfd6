#include <gtest/gtest.h>

#include <QDate>
#include <functional>
#include <map>

#include "data/DataEnv.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "platform/db/PrivateHandle.h"
#include "platform/report/PageModel.h"
#include "reports/BalanceRequest.h"
#include "reports/JournalRegister.h"
#include "reports/JournalRegisterDetail.h"
#include "reports/JournalRegisterQueries.h"
#include "support/LoggedInCompany.h"

using platform::DialogRequest;
using platform::report::Document;
using reports::JournalRegisterRequest;

namespace {

// Journals BA (5121), VZ (4111), CA (5311), ZZ (462) and the template's OD (no account), with
// lines around the months the tests ask for; journal XX has lines but no row in Vu_JUR.
class JournalRegister : public ::testing::Test {
protected:
    JournalRegister() : db(company.path()) {
        db.execute(QStringLiteral(
            "INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP, FEL) VALUES ('BA', 'BANCA', '5121', 'B', "
            "0), ('VZ', 'VANZARI', '4111', 'V', 0), ('CA', 'CASA', '5311', 'R', 0), ('ZZ', "
            "'ZERO', '462', 'D', 0)"));
        db.execute(QStringLiteral(
            "INSERT INTO Vu_LINII (NDI, JURNAL, DATAINR, CONT, DEBIT, CREDIT) VALUES "
            "(1, 'BA', '2024-02-29', '5121', 100, 0), (1, 'BA', '2024-02-29', '4111', 0, 100), "
            "(2, 'VZ', '2024-03-01', '4111', 238, 0), (2, 'VZ', '2024-03-01', '707', 0, 200), "
            "(2, 'VZ', '2024-03-01', '4427', 0, 38), (2, 'VZ', '2024-03-01', '4111.01', 12, 0), "
            "(2, 'VZ', '2024-03-01', '707', 0, 12), "
            "(3, 'VZ', '2024-03-31 10:00:00', '4112', 50, 0), "
            "(3, 'VZ', '2024-03-31 10:00:00', '707', 0, 50), "
            "(4, 'CA', '2024-03-20', '6022', 20, 0), (4, 'CA', '2024-03-20', '401', 0, 20), "
            "(5, 'ZZ', '2024-03-15', '462', 0, 0), "
            "(6, 'XX', '2024-03-10', '6022', 70, 0), (6, 'XX', '2024-03-10', '401', 0, 70), "
            "(7, 'BA', '2024-04-01', '5121', 5, 0), (7, 'BA', '2024-04-01', '4111', 0, 5), "
            "(8, 'OD', '2024-12-31', '6022', 10, 0), (8, 'OD', '2024-12-31', '401', 0, 10), "
            "(9, 'OD', '2025-01-01', '6022', 1, 0), (9, 'OD', '2025-01-01', '401', 0, 1)"));
        env.setConnectionString(testsupport::connectionText(company.path()));
    }

    // The one request the run made: a preview or a message.
    DialogRequest only() {
        EXPECT_EQ(responder.requests().size(), 1u);
        const DialogRequest request =
            responder.requests().empty() ? DialogRequest() : responder.requests().front();
        responder.clear();
        return request;
    }
    DialogRequest summary(const QDate& month) {
        reports::showJournalRegister(env, month);
        return only();
    }
    DialogRequest detailed(const JournalRegisterRequest& request) {
        reports::showDetailedRegister(db, request);
        return only();
    }

    testsupport::TempCompany company;
    platform::db::Connection db;
    data::DataEnv env;
    platform::ScriptedResponder responder;
};

// Each line of the band's occurrences that shows one of the controls, top to bottom, as the
// texts of the controls joined by "|" (a control that shows nothing gives "").
QStringList rows(const Document& document, const QString& band, const QStringList& controls) {
    QStringList found;
    for (const platform::report::Page& page : document.pages) {
        std::map<double, std::map<QString, QString>> byTop;
        for (const platform::report::TextItem& text : page.texts)
            if (text.source.band == band)
                byTop[text.rect.top()][text.source.control.toLower()] = text.text;
        for (const auto& [top, texts] : byTop) {
            QStringList row;
            bool shown = false;
            for (const QString& control : controls) {
                const auto it = texts.find(control.toLower());
                shown = shown || it != texts.end();
                row << (it == texts.end() ? QString() : it->second);
            }
            if (shown) found << row.join(QLatin1Char('|'));
        }
    }
    return found;
}

QStringList texts(const Document& document, const QString& control) {
    QStringList found;
    for (const platform::report::Page& page : document.pages)
        for (const platform::report::TextItem& text : page.texts)
            if (text.source.control == control) found << text.text;
    return found;
}

const QStringList kRegisterColumns = {"Text1", "Text2", "Text3", "Text4"};

TEST_F(JournalRegister, SumsEachJournalOfTheMonthOrAnswersThatItHasNoLines) {
    struct Case {
        QDate month;
        QString title;      // lblLuna
        QStringList lines;  // the journals' rows
        QString total;      // TOTAL LUNA
        QString message;    // for a month without lines
    };
    const Case cases[] = {
        // The leap day counts; April's lines do not.
        {{2024, 2, 10}, "Luna februarie 2024", {"BA|BANCA|100,00|100,00"}, "100,00|100,00", {}},
        // A line of the last day with a time of day counts; a journal with zero sums keeps its
        // row; XX, missing from the journals, is in no row and not in the total.
        {{2024, 3, 31},
         "Luna martie 2024",
         {"CA|CASA|20,00|20,00", "VZ|VANZARI|300,00|300,00", "ZZ|ZERO|0,00|0,00"},
         "320,00|320,00",
         {}},
        // December ends on the 31st of its own year.
        {{2024, 12, 1},
         "Luna decembrie 2024",
         {"OD|OPERATIUNI DIVERSE|10,00|10,00"},
         "10,00|10,00",
         {}},
        {{2023, 2, 1}, {}, {}, {}, "Nu exista inregistrari in perioada 01.02.2023 - 28.02.2023"},
        {{2025, 12, 5}, {}, {}, {}, "Nu exista inregistrari in perioada 01.12.2025 - 31.12.2025"},
    };
    // One DataEnv for every run: each run closes its result for the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month.toString(Qt::ISODate).toStdString());
        const DialogRequest shown = summary(c.month);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(shown.kind, DialogRequest::Kind::ProgramMessage);
            EXPECT_EQ(shown.text, c.message);
            EXPECT_EQ(shown.icon, QString());
            continue;
        }
        ASSERT_EQ(shown.kind, DialogRequest::Kind::Preview);
        EXPECT_EQ(shown.title, QStringLiteral("Registru Jurnal"));
        ASSERT_TRUE(shown.document);
        EXPECT_EQ(texts(*shown.document, "lblLuna"), QStringList{c.title});
        EXPECT_EQ(rows(*shown.document, "Section1", kRegisterColumns), c.lines);
        EXPECT_EQ(rows(*shown.document, "Section5", {"Label11", "Function1", "Function2"}),
                  QStringList{"TOTAL LUNA|" + c.total});
        EXPECT_EQ(rows(*shown.document, "Section3", {"Label10", "Label8", "Label13", "Label12"}),
                  QStringList{"Pagina|1|/|1"});
    }
}

TEST_F(JournalRegister, DetailedByAccountsGroupsTheAccountsOnTheirFirstCharacters) {
    struct Case {
        QString length;   // as typed
        QString journal;  // the journal box
        QStringList journals;
        QStringList lines;
        QStringList totals;
        QString grandTotal;
    };
    const Case cases[] = {
        {"3",
         "",
         {"CASA", "VANZARI", "ZERO"},
         {"401|0,00|20,00", "602|20,00|0,00", "411|300,00|0,00", "442|0,00|38,00",
          "707|0,00|262,00", "462|0,00|0,00"},
         {"TOTAL:|20,00|20,00", "TOTAL:|300,00|300,00", "TOTAL:|0,00|0,00"},
         "Total General:|320,00|320,00"},
        {"4",
         "VZ-VANZARI",
         {"VANZARI"},
         {"4111|250,00|0,00", "4112|50,00|0,00", "4427|0,00|38,00", "707|0,00|262,00"},
         {"TOTAL:|300,00|300,00"},
         "Total General:|300,00|300,00"},
        // No characters: one row of the whole journal, its account empty.
        {"",
         "VZ",
         {"VANZARI"},
         {"|300,00|300,00"},
         {"TOTAL:|300,00|300,00"},
         "Total General:|300,00|300,00"},
        // More characters than any account has: each account whole.
        {"20",
         "VZ-VANZARI",
         {"VANZARI"},
         {"4111|238,00|0,00", "4111.01|12,00|0,00", "4112|50,00|0,00", "4427|0,00|38,00",
          "707|0,00|262,00"},
         {"TOTAL:|300,00|300,00"},
         "Total General:|300,00|300,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length.toStdString() + " " + c.journal.toStdString());
        const DialogRequest shown = detailed({QDate(2024, 3, 9), true, c.journal, c.length, false});
        ASSERT_EQ(shown.kind, DialogRequest::Kind::Preview);
        EXPECT_EQ(shown.title, QStringLiteral("Centralizator Jurnal - Detalii Cont"));
        ASSERT_TRUE(shown.document);
        const Document& document = *shown.document;
        EXPECT_EQ(texts(document, "lblLuna"), QStringList{"LUNA: martie 2024"});
        EXPECT_EQ(texts(document, "txtJurnal"), c.journals);
        EXPECT_EQ(rows(document, "CentralizatorJurnaleDetaliiCont_Detail",
                       {"txtCont", "txtDebit", "txtCredit"}),
                  c.lines);
        EXPECT_EQ(rows(document, "Section2", {"Label8", "txtTDebit", "txtTCredit"}), c.totals);
        EXPECT_EQ(rows(document, "ReportFooter", {"Label7", "txtTotDebit", "txtTotCredit"}),
                  QStringList{c.grandTotal});
    }
}

TEST_F(JournalRegister, CorrespondingAccountsStandOnTheSideTheJournalAccountCarriesThem) {
    const QStringList journal = {"Text8", "Text3", "Text4"};
    const QStringList accounts = {"Text7", "Text5", "txtContDebit", "Text6"};

    // A receipt of 100 debited to the bank's 5121 against 4111.
    DialogRequest shown = detailed({QDate(2024, 2, 1), true, "", "4", true});
    ASSERT_EQ(shown.kind, DialogRequest::Kind::Preview);
    EXPECT_EQ(shown.title, QStringLiteral("Corespondente"));
    ASSERT_TRUE(shown.document);
    EXPECT_EQ(texts(*shown.document, "lblLuna"), QStringList{"LUNA: februarie 2024"});
    EXPECT_EQ(texts(*shown.document, "txtJurnalTitlu"), QStringList{"BANCA"});
    EXPECT_EQ(rows(*shown.document, "Section6", journal), QStringList{"5121|100,00|0,00"});
    EXPECT_EQ(rows(*shown.document, "Detail", accounts), QStringList{"100,00|0,00||4111"});

    // CASA has no line on its own 5311 and is left out; the sub-account 4111.01 of the
    // journal's 4111 is no corresponding account.
    shown = detailed({QDate(2024, 3, 1), true, "", "4", true});
    ASSERT_TRUE(shown.document);
    EXPECT_EQ(texts(*shown.document, "txtJurnalTitlu"), (QStringList{"VANZARI", "ZERO"}));
    EXPECT_EQ(rows(*shown.document, "Section6", journal),
              (QStringList{"4111|238,00|0,00", "462|0,00|0,00"}));
    EXPECT_EQ(rows(*shown.document, "Detail", accounts),
              (QStringList{"0,00|50,00|4112|", "38,00|0,00||4427", "262,00|0,00||707"}));
}

// The journal's account and its corresponding accounts are read from one state of the file: a
// note posted between the two levels is in neither.
TEST_F(JournalRegister, CorrespondingLevelsReadOneStateOfTheFile) {
    const auto post = [&] {
        platform::db::PrivateHandle other = platform::db::openPrivate(company.path(), false);
        platform::db::runPrivate(
            other.get(),
            "INSERT INTO Vu_LINII (NDI, JURNAL, DATAINR, CONT, DEBIT, CREDIT) VALUES "
            "(10, 'BA', '2024-02-10', '5121', 50, 0), (10, 'BA', '2024-02-10', '4111', 0, 50)");
    };
    // The journal's debit and the credit of its one corresponding account.
    const auto sums = [&](const std::function<void()>& between) {
        const platform::report::ReportData rows = reports::reportRows(
            db, reports::correspondingQuery(QDate(2024, 2, 1), QString(), 4), between);
        EXPECT_EQ(rows.roots().size(), 1u);
        if (rows.roots().size() != 1 || rows.roots()[0].children.size() != 1) return QString();
        const auto& journal = rows.roots()[0];
        return rows.value(0, journal.row, rows.fieldIndex(0, QStringLiteral("Debit"))).toText() +
               QLatin1Char('|') +
               rows.value(1, journal.children[0].row, rows.fieldIndex(1, QStringLiteral("Creditu")))
                   .toText();
    };
    EXPECT_EQ(sums(post), QStringLiteral("100|100"));
    EXPECT_EQ(sums({}), QStringLiteral("150|150"));
}

TEST_F(JournalRegister, DetailedMonthWithoutLinesNamesTheMonth) {
    for (const bool corresponding : {false, true}) {
        const DialogRequest shown =
            detailed({QDate(2024, 3, 1), true, "BA-BANCA", "3", corresponding});
        EXPECT_EQ(shown.kind, DialogRequest::Kind::ProgramMessage);
        EXPECT_EQ(shown.text, QStringLiteral("Nu exista inregistrari in luna martie 2024"));
    }
}

// A whole number from 1 up; anything else is refused with the trial balance's words.
TEST(JournalRegisterRequest, NumberOfAccountCharacters) {
    const QString refused = QStringLiteral("Trebuie sa introduceti o valoare numerica");
    const struct {
        const char* typed;
        QString refusal;
    } cases[] = {
        {"1", {}},       {"12", {}},       {" 3 ", {}},      {"", refused},    {"0", refused},
        {"-2", refused}, {"3,5", refused}, {"3.5", refused}, {"abc", refused},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reports::prefixLengthRefusal(QString::fromLatin1(c.typed)), c.refusal) << c.typed;
    EXPECT_EQ(reports::groupingLength(QString()), 0);
    EXPECT_EQ(reports::groupingLength(QStringLiteral("3")), 3);
    EXPECT_EQ(reports::journalCode(QStringLiteral("VZ-VANZARI - INTERN")), QStringLiteral("VZ"));
    EXPECT_EQ(reports::journalCode(QStringLiteral("VZ")), QStringLiteral("VZ"));
}

}  // namespace
