/*
 * Checks that switching a company to another chart of accounts happens completely or not at all.
 * The switch is tried at three levels: replaceChart() does the work, ModificaPlanConturi() reports
 * a refusal or failure as a message and returns false, and PlanConturiFrame starts it from a
 * click. PlanCompany supplies a company whose chart, rates and key accounts are all recognisable,
 * so any leftover or unwanted change shows. The tests for refusal and failure end with
 * expectUnchanged(), which compares everything with what the constructor stored.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QRadioButton>
#include <QSignalSpy>

#include "data/ParametriSocietate.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "shell/PlanConturi.h"
#include "shell/ui/PlanConturiFrame.h"
#include "support/LoggedInCompany.h"

using platform::ScriptedResponder;
using platform::db::Connection;

namespace {

// The key-account and class columns of vu_PAR, in one text ("-" for Null).
const char* const kParameterColumns[] = {"Capital",
                                         "IMO",
                                         "STOC",
                                         "CHELT",
                                         "VENIT",
                                         "PROFIT",
                                         "Furniz",
                                         "FurnizoriImobilizari",
                                         "Client",
                                         "Debitori",
                                         "Creditori",
                                         "Banca",
                                         "Casa",
                                         "TVAVanzare",
                                         "TVACumparare",
                                         "TVANeexigibila",
                                         "VENEXPORT",
                                         "VENSCCUDED",
                                         "VENSCFARADED",
                                         "CDIFCONV",
                                         "VDIFCONV",
                                         "CONTVenitDifConversie",
                                         "CONTCheltDifConversie"};

// A company on the general plan with an account added by hand, a balance, rates of its own
// and key accounts that differ from every plan's defaults.
struct PlanCompany {
    PlanCompany() {
        // None of these key accounts equals the default expected after a switch, and there are
        // three rates where a reset leaves two. A value left over from here can therefore be told
        // from one the replacement wrote.
        db.execute(QStringLiteral(
            "INSERT INTO vu_PC (CONT, TITLU, DEBITN, SOLDN) VALUES ('4111.01', 'CLIENT X', 5, 5);"
            "UPDATE vu_PC SET DEBITN = 100, SOLDN = 100 WHERE CONT = '4111';"
            "DELETE FROM vu_COTE;"
            "INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES (1, '4426', 9), (2, '4427', 9),"
            " (3, '4428', 5);"
            "UPDATE vu_PAR SET Capital = '8', IMO = '8', STOC = '8', CHELT = '8', VENIT = '8',"
            " PROFIT = '1171', Furniz = '408', FurnizoriImobilizari = '405', Client = '4111',"
            " Debitori = '4111', Creditori = '408', Banca = '5124', Casa = '5314',"
            " TVAVanzare = '4423', TVACumparare = '4424', TVANeexigibila = '4424',"
            " VENEXPORT = '581', VENSCCUDED = '707', VENSCFARADED = '708', CDIFCONV = '666',"
            " VDIFCONV = '766', CONTVenitDifConversie = '7651', CONTCheltDifConversie = '6651'"));
        // The plan kind is a global of the program, so it is set here and reset in the destructor;
        // otherwise one test's switch would carry over into the next.
        data::TipPlanConturi = 0;
    }
    ~PlanCompany() { data::TipPlanConturi = 0; }

    // Joins the values in the order of kParameterColumns, not the table's order. The "-" keeps the
    // place of a NULL, so a cleared account cannot shift the ones after it.
    QString parameters() {
        QStringList values;
        const platform::db::Recordset row = db.query(QStringLiteral("SELECT * FROM vu_PAR"));
        for (const char* column : kParameterColumns) {
            const platform::Variant value = row.value(QLatin1String(column));
            values << (value.isNull() ? QStringLiteral("-") : value.toText());
        }
        return values.join(QLatin1Char(','));
    }
    // One text in the form "1 4426 9,2 4427 9". The inner query sorts by COD before the rows are
    // joined, and %g drops trailing zeros, so 9.0 reads as 9.
    QString rates() {
        return db
            .scalar(
                QStringLiteral("SELECT group_concat(x, ',') FROM (SELECT COD || ' ' || CONT "
                               "|| ' ' || printf('%g', PROCENT) AS x FROM vu_COTE ORDER BY COD)"))
            .toText();
    }
    // Returns the first value of any query as an integer, so it also serves to read a single
    // amount.
    int count(const QString& sql) { return db.scalar(sql).toInt(); }
    int planC() { return db.scalar(QStringLiteral("SELECT PlanC FROM Vu_Info")).toInt(); }

    // Nothing of the above changed, and the program still holds the general plan.
    void expectUnchanged() {
        // The total includes the account 4111.01 that the constructor adds. These expected values
        // repeat the constructor's data, so the two have to be changed together.
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM vu_PC")), 634);
        EXPECT_EQ(count(QStringLiteral("SELECT DEBITN FROM vu_PC WHERE CONT = '4111'")), 100);
        EXPECT_EQ(rates(), QStringLiteral("1 4426 9,2 4427 9,3 4428 5"));
        EXPECT_EQ(planC(), 0);
        EXPECT_EQ(parameters(), QStringLiteral("8,8,8,8,8,1171,408,405,4111,4111,408,5124,5314,"
                                               "4423,4424,4424,581,707,708,666,766,7651,6651"));
        EXPECT_EQ(data::TipPlanConturi, 0);
    }

    // Must stay before db, whose initialiser asks it for the path of the company file.
    testsupport::LoggedInCompany login;
    Connection db{login.company.path()};
};

}  // namespace

// Each plan replaces the whole chart, resets the rates to accounts of the chart and writes its
// defaults, every one of them in the chart; the conversion-difference accounts are kept.
TEST(PlanReplacement, WritesChartRatesPlanAndDefaults) {
    // The cases run on one company and their order matters. The first plan leaves TVANeexigibila
    // alone, so its row expects the 4424 stored by PlanCompany. The next plan sets 4428; running
    // it first would change what the first row has to expect.
    const struct {
        int kind;
        const char* table;
        const char* parameters;
    } cases[] = {
        {shell::kPlanObstesc, "PLANORG",
         "1,2,3,6,7,-,401,404,411,461,462,512,531,4427,4426,4424,-,-,-,665,765,7651,6651"},
        {shell::kPlanBugetar, "PLANBUG",
         "1,2,3,6,7,121,401,404,411,461,462,512,531,4427,4426,4428,542,-,-,665,765,7651,6651"},
        {shell::kPlanGeneral, "vu_pc_2006",
         "1,2,3,6,7,121,401,404,411,461,462,512,531,4427,4426,4428,542,-,-,665,765,7651,6651"},
    };
    PlanCompany company;
    ScriptedResponder responder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        shell::replaceChart(c.kind, QDate(2026, 3, 14));
        const QString table = QLatin1String(c.table);
        // The expected size comes from the plan's own table, so adding accounts to a plan does not
        // break the test.
        const int planRows = company.count(QStringLiteral("SELECT count(*) FROM ") + table);
        EXPECT_EQ(company.count(QStringLiteral("SELECT count(*) FROM vu_PC")), planRows);
        // Counts the accounts that match the plan in code and title, carry the given date and have
        // zero balances. The result equals the plan's row count only if every account was copied
        // and none kept an old amount.
        EXPECT_EQ(company.count(QStringLiteral(
                                    "SELECT count(*) FROM vu_PC p JOIN %1 s ON s.Cont = p.CONT AND "
                                    "s.Titlu = p.TITLU WHERE p.Creare = '2026-03-14' AND p.DEBITN "
                                    "= 0 AND p.CREDITN = 0 AND p.SOLDN = 0 AND p.DebitN_1 = 0 AND "
                                    "p.CreditN_1 = 0 AND p.CODBUG = '' AND p.NeUtilizabil = 0")
                                    .arg(table)),
                  planRows);
        EXPECT_EQ(company.rates(), QStringLiteral("1 4426 19,2 4427 19"));
        // A rate whose account is missing from the new chart would point at nothing.
        EXPECT_EQ(company.count(QStringLiteral("SELECT count(*) FROM vu_COTE WHERE CONT NOT IN "
                                               "(SELECT CONT FROM vu_PC)")),
                  0);
        EXPECT_EQ(company.planC(), c.kind);
        EXPECT_EQ(company.parameters(), QLatin1String(c.parameters));
        // The plan's chart has every account its defaults name.
        for (const shell::PlanDefault& d : shell::planDefaults(c.kind)) {
            // Defaults with another action have no code to compare; the parameter text above
            // covers them. The next test shows that a default missing from the chart is cleared,
            // so finding the code here means that the chart has the account.
            if (d.action == shell::PlanDefault::Action::Set) {
                EXPECT_EQ(company.db.scalar(QStringLiteral("SELECT %1 FROM vu_PAR").arg(d.column)),
                          platform::Variant(d.code))
                    << d.column.toStdString();
            }
        }
    }
    EXPECT_TRUE(responder.requests().empty());
}

// A company file whose plan table lacks a default account (one not upgraded yet) gets that key
// account cleared rather than pointing outside its chart.
TEST(PlanReplacement, DefaultTheChartLacksIsCleared) {
    PlanCompany company;
    // Removes the default from the plan's source table, so the new chart will not contain it. The
    // company held 4424 before, so a NULL afterwards can only come from clearing.
    company.db.execute(QStringLiteral("DELETE FROM vu_pc_2006 WHERE Cont = '4428'"));
    shell::replaceChart(shell::kPlanGeneral, QDate(2026, 3, 14));
    EXPECT_TRUE(company.db.scalar(QStringLiteral("SELECT TVANeexigibila FROM vu_PAR")).isNull());
    // The missing account affects its own column only; the other defaults are still written, here
    // 4427 in place of 4423.
    EXPECT_EQ(company.db.scalar(QStringLiteral("SELECT TVAVanzare FROM vu_PAR")),
              platform::Variant("4427"));
}

// With journal lines the options are disabled, and the replacement itself refuses: a line
// recorded after the form opened does not let the chart go.
TEST(PlanReplacement, RefusedWithJournalLines) {
    PlanCompany company;
    ScriptedResponder responder;
    company.db.execute(
        QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, CONT, DEBIT) VALUES "
                       "(1, 1, '4111', 10)"));
    shell::PlanConturiFrame frame;
    // The frame looks for journal lines when it shows the plan, so the line has to be inserted
    // before this call.
    frame.showPlan(platform::Variant(0));
    EXPECT_FALSE(frame.isEnabled());
    EXPECT_FALSE(shell::canChangePlan());

    // Called directly, as the disabled frame would not pass on a click. The refusal must not
    // depend on the state of the window.
    EXPECT_FALSE(shell::ModificaPlanConturi(shell::kPlanObstesc));
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_TRUE(responder.last().text.contains(
        QStringLiteral("Planul de conturi nu se poate schimba deoarece exista Inregistrari ! in "
                       "procedura ModificaPlanConturi din Form frmParamSoc")))
        << responder.last().text.toStdString();
    company.expectUnchanged();
}

// A failure anywhere rolls the whole replacement back: the chart, the rates, the plan kind and
// the parameters stay, the stored plan's option is shown again and TipPlanConturi keeps it.
TEST(PlanReplacement, FailureRollsBackEverything) {
    // The trigger lets the work begin and stops it at the update of vu_PAR. The other two cases
    // have no accounts to copy, because the plan table is empty or gone.
    const struct {
        const char* name;
        const char* setup;
        int kind;
    } cases[] = {
        {"last statement fails",
         "CREATE TRIGGER refuz BEFORE UPDATE ON vu_PAR BEGIN SELECT RAISE(ABORT, 'refuzat'); END",
         shell::kPlanBugetar},
        {"empty plan table", "DELETE FROM PLANORG", shell::kPlanObstesc},
        {"missing plan table", "DROP TABLE PLANBUG", shell::kPlanBugetar},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new company for each case, since the setup damages its file for good.
        PlanCompany company;
        ScriptedResponder responder;
        // Runs after the constructor, which updates vu_PAR itself and would be stopped by the
        // trigger.
        company.db.execute(QLatin1String(c.setup));
        shell::PlanConturiFrame frame;
        // A NULL plan counts as the general one, so its option is checked before the click.
        frame.showPlan(platform::Variant::null());
        QSignalSpy replaced(&frame, &shell::PlanConturiFrame::planReplaced);

        (c.kind == shell::kPlanBugetar ? frame.optBugetar : frame.optObstesc)->click();
        ASSERT_EQ(responder.requests().size(), 1u);
        EXPECT_TRUE(responder.last().text.contains(QStringLiteral("ModificaPlanConturi")));
        // The click had already moved the selection. It must return to the stored plan, or the
        // window would show a plan the company does not have.
        EXPECT_TRUE(frame.optGeneral->isChecked());
        // No signal on failure, so whoever listens does not reload defaults that were never
        // written.
        EXPECT_EQ(replaced.count(), 0);
        company.expectUnchanged();
    }
    PlanCompany company;
    ScriptedResponder responder;
    // A kind that belongs to no plan has to be refused without touching the data.
    EXPECT_FALSE(shell::ModificaPlanConturi(7));
    company.expectUnchanged();
}

// The stored plan is shown without a replacement; choosing another option replaces the chart.
TEST(PlanReplacement, FrameShowsAndReplaces) {
    PlanCompany company;
    ScriptedResponder responder;
    shell::PlanConturiFrame frame;
    QSignalSpy replaced(&frame, &shell::PlanConturiFrame::planReplaced);
    // The order matters in two places. Kind 7 follows a known plan, so an option that is already
    // checked has to be unchecked. NULL comes last because expectUnchanged() below needs
    // TipPlanConturi back at 0.
    const struct {
        platform::Variant planC;
        QRadioButton* checked;
        int kind;
    } shown[] = {
        {platform::Variant(1), frame.optBugetar, 1},
        {platform::Variant(7), nullptr, 7},
        {platform::Variant(2), frame.optObstesc, 2},
        {platform::Variant::null(), frame.optGeneral, 0},
    };
    for (const auto& s : shown) {
        frame.showPlan(s.planC);
        // An unknown kind is kept in the global as it is, although no option stands for it.
        EXPECT_EQ(data::TipPlanConturi, s.kind);
        for (QRadioButton* option : {frame.optGeneral, frame.optBugetar, frame.optObstesc})
            EXPECT_EQ(option->isChecked(), option == s.checked) << s.kind;
    }
    EXPECT_TRUE(frame.isEnabled());
    // Showing a plan changes the options from code, which must not be mistaken for a user's choice
    // and replace the chart.
    EXPECT_EQ(replaced.count(), 0);
    company.expectUnchanged();

    frame.optBugetar->click();
    ASSERT_EQ(replaced.count(), 1);
    // The signal carries the kind of the new plan as its first argument.
    EXPECT_EQ(replaced.first().first().toInt(), shell::kPlanBugetar);
    EXPECT_EQ(data::TipPlanConturi, shell::kPlanBugetar);
    EXPECT_EQ(company.planC(), shell::kPlanBugetar);
    // The account added by hand belongs to no plan, so its absence shows that the old chart was
    // replaced and not merged.
    EXPECT_EQ(company.count(QStringLiteral("SELECT count(*) FROM vu_PC WHERE CONT = '4111.01'")),
              0);
    EXPECT_TRUE(responder.requests().empty());
}
