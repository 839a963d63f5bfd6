/*
 * Exercises the getters that read a company's result account and its expense and revenue classes
 * from the vu_PAR row. The getters take no argument: they find the company file through the global
 * data::StrConexiune, which the fixture sets before each test and clears after it. The tests
 * change the row over a connection of their own and then call the getters, so a getter has to read
 * the file as it stands at the call.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/CompanyParams.h"
#include "data/LoginState.h"
#include "platform/Error.h"
#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "support/TempCompany.h"

using platform::Variant;

namespace {

// A getter with the vu_PAR column it reads and the message it raises when that column is unset;
// column and message must belong to the same getter.
struct Getter {
    const char* name;
    std::function<QString()> read;
    QString column;
    QString message;
};

const Getter kGetters[] = {
    {"GetContProfit", data::GetContProfit, QStringLiteral("PROFIT"),
     QStringLiteral(
         "Contul de profit si pierdere nu a fost stabilit in configurarea societatii !")},
    {"GetClasaCheltuieli", data::GetClasaCheltuieli, QStringLiteral("CHELT"),
     QStringLiteral(
         "Clasa de conturi cheltuieli nu a fost stabilita in configurarea societatii !")},
    {"GetClasaVenituri", data::GetClasaVenituri, QStringLiteral("VENIT"),
     QStringLiteral("Clasa de conturi venituri nu a fost stabilita in configurarea societatii !")},
};

class CompanyParams : public ::testing::Test {
protected:
    void SetUp() override {
        data::StrConexiune = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") +
                             company.path() + QStringLiteral(";Mode=ReadWrite|Share Deny None");
    }
    // The text is a global that outlives the fixture, so it is emptied lest a later test reach
    // this test's company.
    void TearDown() override { data::StrConexiune.clear(); }

    // The connection lasts for the one statement and is gone before the getter under test reads
    // the file.
    void execute(const QString& sql, const platform::db::Params& params = {}) {
        platform::db::Connection db(company.path());
        db.execute(sql, params);
    }

    testsupport::TempCompany company;
};

}  // namespace

TEST_F(CompanyParams, NewCompanyDefaults) {
    EXPECT_EQ(data::GetContProfit(), QStringLiteral("121"));
    EXPECT_EQ(data::GetClasaCheltuieli(), QStringLiteral("6"));
    EXPECT_EQ(data::GetClasaVenituri(), QStringLiteral("7"));
}

TEST_F(CompanyParams, UnsetValueRaisesTheGetterError) {
    struct Case {
        Variant stored;
        bool raises;
    };
    const Case cases[] = {
        {Variant::null(), true},
        {QString(""), true},
        {QStringLiteral("121"), false},
        {QStringLiteral("  "), false},  // blanks count as set
    };
    for (const Getter& getter : kGetters) {
        for (const Case& c : cases) {
            SCOPED_TRACE(
                std::string(getter.name) + " <" +
                (c.stored.isNull() ? std::string("Null") : c.stored.toText().toStdString()) + ">");
            // A column name cannot be bound, so it goes in as text, while the value is bound and
            // Null arrives as a real Null. Each case overwrites the column, so nothing has to be
            // restored between cases.
            execute(QStringLiteral("update vu_PAR set %1 = ?").arg(getter.column), {c.stored});
            if (!c.raises) {
                EXPECT_EQ(getter.read(), c.stored.toText());
                continue;
            }
            try {
                getter.read();
                // ADD_FAILURE does not throw, so a getter that stays silent is reported and the
                // remaining cases still run.
                ADD_FAILURE() << "no error raised";
            } catch (const platform::Error& e) {
                EXPECT_EQ(e.number(), -2147220500L);
                EXPECT_EQ(e.description(), getter.message);
            }
        }
    }
}

// Without a row there is no value to judge as unset; only the error's type is checked here, not
// its number or text.
TEST_F(CompanyParams, MissingParametersRowReachesTheCaller) {
    execute(QStringLiteral("delete from vu_PAR"));
    for (const Getter& getter : kGetters) {
        SCOPED_TRACE(getter.name);
        EXPECT_THROW(getter.read(), platform::Error);
    }
}
