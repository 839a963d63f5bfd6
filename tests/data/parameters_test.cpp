#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "data/LoginState.h"
#include "data/ParametriSocietate.h"
#include "data/PostingChecks.h"
#include "platform/Dialogs.h"
#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "support/LoggedInCompany.h"
#include "support/OlderNames.h"

using namespace data;
using platform::Variant;

namespace {

// A company made from the template, logged in as "ADMIN" (user names match in any case),
// with every loaded variable set to a mark that no load gives.
class Parameters : public ::testing::Test {
protected:
    void SetUp() override { markVariables(); }
    void TearDown() override { RsInchideri.reset(); }

    static void markVariables() {
        for (QString* account :
             {&ContBanca, &ContCasa, &ContClienti, &ContCreditori, &ContDebitori, &ContCDifConv,
              &ContVDifConv, &ContFurnizori, &ContAvansTrezorerie, &ContTVACumparare,
              &ContTVAVanzare, &ContFurnizoriImobilizari, &ContTVANeexigibila,
              &ContCheltuieliDifConversie, &ContVenituriDifConversie})
            *account = QStringLiteral("mark");
        ClasaCheltuieli = ClasaVenituri = 99;
        DataInceputExercitiu = DataSfarsitExercitiu = QDate(1999, 9, 9);
        TipPlanConturi = TipUtilizatorParam = 99;
        RsInchideri.reset();
    }

    void execute(const QString& sql, const platform::db::Params& params = {}) {
        platform::db::Connection db(company.path());
        db.execute(sql, params);
    }

    testsupport::LoggedInCompany login{QStringLiteral("ADMIN")};
    testsupport::TempCompany& company = login.company;
    platform::ScriptedResponder responder;
};

struct Rule {
    const char* table;
    const char* column;
    Variant stored;
    std::function<Variant()> loaded;
    Variant expected;
};

template <typename T>
std::function<Variant()> var(const T& variable) {
    return [&variable] { return Variant(variable); };
}

}  // namespace

TEST_F(Parameters, NullAndEmptyRules) {
    const QDate today = QDate::currentDate();
    const Rule rules[] = {
        {"vu_PAR", "Banca", Variant::null(), var(ContBanca), ""},
        {"vu_PAR", "Banca", "", var(ContBanca), "0"},
        {"vu_PAR", "Banca", "5121", var(ContBanca), "5121"},
        {"vu_PAR", "CONTVenitDifConversie", Variant::null(), var(ContVenituriDifConversie), ""},
        {"vu_PAR", "CONTCheltDifConversie", "", var(ContCheltuieliDifConversie), "0"},
        {"vu_PAR", "FurnizoriImobilizari", Variant::null(), var(ContFurnizoriImobilizari), "0"},
        {"vu_PAR", "FurnizoriImobilizari", "", var(ContFurnizoriImobilizari), "0"},
        {"vu_PAR", "TVANeexigibila", Variant::null(), var(ContTVANeexigibila), "0"},
        {"vu_PAR", "TVANeexigibila", "", var(ContTVANeexigibila), "0"},
        {"vu_PAR", "CHELT", Variant::null(), var(ClasaCheltuieli), 0},
        {"vu_PAR", "CHELT", "", var(ClasaCheltuieli), 0},
        {"vu_PAR", "VENIT", "7", var(ClasaVenituri), 7},
        {"vu_PAR", "DATAIN", Variant::null(), var(DataInceputExercitiu), today},
        {"vu_PAR", "DATASN", Variant::null(), var(DataSfarsitExercitiu), today},
        {"vu_PAR", "DATASN", QDate(2025, 12, 31), var(DataSfarsitExercitiu), QDate(2025, 12, 31)},
        {"vu_PAR", "CODSucursalaInNote", true, var(FaraCodSucursalaInNote), false},
        {"vu_PAR", "CODSucursalaInNote", false, var(FaraCodSucursalaInNote), true},
        {"vu_PAR", "CODSucursalaInNote", Variant::null(), var(FaraCodSucursalaInNote), true},
        {"vu_PAR", "EsteCentru", 0, var(EsteSocietateCentru), false},
        {"vu_PAR", "EsteCentru", Variant::null(), var(EsteSocietateCentru), false},
        {"vu_PAR", "EsteCentru", 1, var(EsteSocietateCentru), true},
        {"vu_PAR", "EsteCentru", 5, var(EsteSocietateCentru), true},
        {"vu_PAR", "Abatere", Variant::null(), var(AbatereAdmisa), 0.0},
        {"vu_PAR", "ProcPenalizare", 0.5, var(ProcentPenalizare), 0.5},
        {"Vu_Info", "PlanC", Variant::null(), var(TipPlanConturi), 0},
        {"Vu_Info", "PlanC", 2, var(TipPlanConturi), 2},
        {"UTILIZATORI", "TIP", 1, var(TipUtilizatorParam), 1},
        // A user without a readable type gets the restricted menus, not all rights.
        {"UTILIZATORI", "TIP", Variant::null(), var(TipUtilizatorParam), kRestrictedUserType},
        {"UTILIZATORI", "TIP", "x", var(TipUtilizatorParam), kRestrictedUserType},
    };
    for (const Rule& rule : rules) {
        SCOPED_TRACE(
            std::string(rule.column) + " <" +
            (rule.stored.isNull() ? std::string("Null") : rule.stored.toText().toStdString()) +
            ">");
        execute(QStringLiteral("UPDATE %1 SET %2 = ?")
                    .arg(QLatin1String(rule.table), QLatin1String(rule.column)),
                {rule.stored});
        markVariables();
        InitParaSoc();
        EXPECT_TRUE(responder.requests().empty());
        responder.clear();
        const Variant loaded = rule.loaded();
        EXPECT_TRUE(loaded == rule.expected) << "loaded <" << loaded.toText().toStdString() << ">";
    }
}

TEST_F(Parameters, EveryAccountColumnReachesItsVariable) {
    const std::pair<const char*, const QString*> accounts[] = {
        {"Banca", &ContBanca},
        {"Casa", &ContCasa},
        {"Client", &ContClienti},
        {"Creditori", &ContCreditori},
        {"Debitori", &ContDebitori},
        {"CDIFCONV", &ContCDifConv},
        {"VDIFCONV", &ContVDifConv},
        {"Furniz", &ContFurnizori},
        {"VENEXPORT", &ContAvansTrezorerie},
        {"TVACumparare", &ContTVACumparare},
        {"TVAVanzare", &ContTVAVanzare},
        {"FurnizoriImobilizari", &ContFurnizoriImobilizari},
        {"TVANeexigibila", &ContTVANeexigibila},
        {"CONTCheltDifConversie", &ContCheltuieliDifConversie},
        {"CONTVenitDifConversie", &ContVenituriDifConversie},
    };
    for (const auto& [column, variable] : accounts)
        execute(QStringLiteral("UPDATE vu_PAR SET %1 = ?").arg(QLatin1String(column)),
                {QStringLiteral("C_") + QLatin1String(column)});
    InitParaSoc();
    for (const auto& [column, variable] : accounts)
        EXPECT_EQ(*variable, QStringLiteral("C_") + QLatin1String(column)) << column;
}

TEST_F(Parameters, ClosedMonthsAreACopyTakenAtEachLoad) {
    execute(QStringLiteral("INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (2026, 1), (2026, 2)"));
    InitParaSoc();
    ASSERT_TRUE(RsInchideri);
    EXPECT_FALSE(RsInchideri->isConnected());
    EXPECT_EQ(RsInchideri->recordCount(), 2);

    // Locked meanwhile at another machine: in the copy at the next load only (the posting check
    // reads the table and sees it at once).
    execute(QStringLiteral("INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (2026, 3)"));
    EXPECT_EQ(RsInchideri->recordCount(), 2);
    EXPECT_TRUE(EsteLunaInchisa(QDate(2026, 3, 15)));
    InitParaSoc();
    EXPECT_EQ(RsInchideri->recordCount(), 3);
}

// The user's type is found with the name typed in another letter case, Romanian letters and the
// cedilla forms included, also in a file not yet upgraded (NOCASE name columns).
TEST_F(Parameters, UserTypeOfANameInAnotherLetterCase) {
    execute(QStringLiteral("UPDATE UTILIZATORI SET NUME = 'ȘTEFAN', TIP = 1"));
    for (const bool upgraded : {true, false}) {
        if (!upgraded) testsupport::giveNamesNoCase(company.path());
        for (const char* typed : {"ȘTEFAN", "ștefan", "Ştefan"}) {
            SCOPED_TRACE(std::string(typed) + (upgraded ? "" : ", file not yet upgraded"));
            NumeUtilizator = QString::fromUtf8(typed);
            markVariables();
            InitParaSoc();
            EXPECT_TRUE(responder.requests().empty());
            EXPECT_EQ(TipUtilizatorParam, 1);
        }
    }
}

TEST_F(Parameters, AnErrorStopsTheLoadAtItsLine) {
    struct Case {
        QString setup;
        QString user;
        int line;
    };
    const Case cases[] = {
        {QStringLiteral("DELETE FROM vu_PAR"), QStringLiteral("admin"), 40},
        {QStringLiteral("UPDATE vu_PAR SET CHELT = 'x'"), QStringLiteral("admin"), 210},
        {QStringLiteral("UPDATE vu_PAR SET CHELT = '300'"), QStringLiteral("admin"), 210},
        {QStringLiteral("DELETE FROM Vu_Info"), QStringLiteral("admin"), 340},
        {QString(), QStringLiteral("gone"), 370},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        testsupport::TempCompany fresh;
        StrConexiune =
            QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + fresh.path();
        if (!c.setup.isEmpty()) platform::db::Connection(fresh.path()).execute(c.setup);
        NumeUtilizator = c.user;
        markVariables();
        TipUtilizatorParam = 0;  // an earlier load gave all rights
        responder.clear();

        InitParaSoc();

        ASSERT_FALSE(responder.requests().empty());
        EXPECT_TRUE(responder.last().text.startsWith(QStringLiteral("Eroare ")));
        EXPECT_TRUE(responder.last().text.endsWith(
            QStringLiteral(" in procedura InitParaSoc din Module Module1 Linia: %1").arg(c.line)))
            << responder.last().text.toStdString();
        // Earlier steps keep their new values, later ones what they held.
        EXPECT_EQ(ContBanca, c.line > 40 ? QStringLiteral("5121") : QStringLiteral("mark"));
        EXPECT_EQ(ClasaVenituri, c.line > 210 ? 7 : 99);
        EXPECT_EQ(TipPlanConturi, c.line > 340 ? 0 : 99);
        EXPECT_EQ(RsInchideri != nullptr, c.line > 360);
        // The user's type alone does not keep what it held: a failed load never leaves rights.
        EXPECT_EQ(TipUtilizatorParam, kRestrictedUserType);
    }
}

// A program just started whose first load fails before the user's type (a restricted user,
// a bad class digit in vu_PAR) has the most restricted type, never type 0, the only one that
// may change month locks. The load runs in a new process of this test program (gtest's
// "threadsafe" death-test style runs the test again from main), so the variables are those
// of a fresh start.
TEST(ParametersFreshState, AFailedFirstLoadLeavesTheMostRestrictedType) {
    // The exit code of the new process: 0 when the type was and stayed restricted.
    const auto firstLoad = [] {
        testsupport::LoggedInCompany login(QStringLiteral("ana"));
        platform::db::Connection(login.company.path())
            .execute(QStringLiteral("INSERT INTO UTILIZATORI (NUME, PAROLA, TIP) VALUES "
                                    "('ana', 'x', 2); UPDATE vu_PAR SET CHELT = 'x'"));
        platform::ScriptedResponder responder;
        const int before = TipUtilizatorParam;
        InitParaSoc();
        const bool failed = responder.requests().size() == 1 &&
                            responder.last().text.endsWith(QStringLiteral("Linia: 210"));
        std::fprintf(stderr, "before=%d after=%d failed=%d\n", before, TipUtilizatorParam, failed);
        return failed && before == kRestrictedUserType && TipUtilizatorParam == kRestrictedUserType
                   ? 0
                   : 1;
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(firstLoad()), ::testing::ExitedWithCode(0), "before=2 after=2 failed=1");
}
