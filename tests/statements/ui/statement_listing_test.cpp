/*
 * Prints statements through ListareFormular and listarebilant and checks what the user would see.
 * The fixture puts a program-wide data environment in place for each test and drops it afterwards.
 * Both tests walk a table of cases, run the print held in each, then read the dialog request that
 * the responder recorded last: a preview in the first test, an error message in the second.
 */
#include <gtest/gtest.h>

#include <functional>

#include "statements/StatementPrintFixture.h"
#include "statements/ui/StatementListing.h"

namespace {

// The windows and the designer print through the company's Data Environment.
class StatementListing : public testsupport::StatementPrintFixture {
protected:
    // The base fixture is built first, so data::StrConexiune is read here as that leaves it.
    StatementListing() {
        data::DataEnvSocietate = std::make_unique<data::DataEnv>();
        data::DataEnvSocietate->setConnectionString(data::StrConexiune);
    }
    // Runs before the base fixture is torn down, so the global environment never outlives it.
    ~StatementListing() override { data::DataEnvSocietate.reset(); }
};

}  // namespace

// Each caller prints its form for the logged-in user, in the preview "Listare formulare".
TEST_F(StatementListing, PrintsTheLoggedInUsersForm) {
    // One row per form, each with its own name, so txtDenumire tells which form was printed.
    row(10, 1, 1, QString(), QStringLiteral("Active"), 1, 2);
    row(20, 1, 1, QString(), QStringLiteral("Venituri"), 1, 2);
    row(30, 1, 1, QString(), QStringLiteral("Fluxuri"), 1, 2);
    // Form 10 is expected under the heading BILANT with its row Active; form 30, passed with the
    // name Fluxuri, under FLUXURI.
    const struct {
        std::function<void()> print;
        const char *title, *name;
    } cases[] = {
        {[] { statements::ListareFormular(10, QDate(2024, 1, 1), QDate(2024, 12, 31)); }, "BILANT",
         "Active"},
        {[] { statements::ListareFormular(20, QDate(2024, 1, 1), QDate(2024, 12, 31)); },
         "CONT DE PROFIT SI PIERDERI", "Venituri"},
        {[] { statements::listarebilant(30, QStringLiteral("Fluxuri"), QDate(2024, 12, 31)); },
         "FLUXURI", "Fluxuri"},
    };
    for (const auto& c : cases) {
        c.print();
        EXPECT_EQ(responder.last().kind, platform::DialogRequest::Kind::Preview);
        EXPECT_EQ(responder.last().title, QStringLiteral("Listare formulare"));
        EXPECT_EQ(text(QStringLiteral("lblDenFormular")), QLatin1String(c.title));
        EXPECT_EQ(text(QStringLiteral("txtDenumire")), QLatin1String(c.name));
    }
}

// A failure of the print (no company row) is shown in the standard error form of the caller's
// procedure and window, with no preview.
TEST_F(StatementListing, ReportsAFailureInTheStandardErrorForm) {
    row(10, 1, 1, QString(), QStringLiteral("Active"), 1, 2);
    row(20, 1, 1, QString(), QStringLiteral("Venituri"), 1, 2);
    db.execute(QStringLiteral("DELETE FROM Vu_Info"));
    const struct {
        std::function<void()> print;
        // The expected end of the message; ListareFormular names frmRapBilant for form 10 but
        // frmRapCPP for form 20.
        const char* where;
    } cases[] = {
        {[] { statements::ListareFormular(10, QDate(2024, 1, 1), QDate(2024, 12, 31)); },
         " in procedura ListareFormular din Form frmRapBilant Linia: 0"},
        {[] { statements::ListareFormular(20, QDate(2024, 1, 1), QDate(2024, 12, 31)); },
         " in procedura ListareFormular din Form frmRapCPP Linia: 0"},
        {[] { statements::listarebilant(10, QStringLiteral("Bilant"), QDate(2024, 12, 31)); },
         " in procedura listarebilant din Form frmConfBilant Linia: 0"},
    };
    for (const auto& c : cases) {
        c.print();
        // Exactly one request also rules out a preview beside the error, and the assertion stops
        // the test before last() could read an empty list.
        ASSERT_EQ(responder.requests().size(), 1U);
        EXPECT_EQ(responder.last().kind, platform::DialogRequest::Kind::StandardMessage);
        // Only the start and end are compared; the error's own text between them is left free.
        EXPECT_TRUE(responder.last().text.startsWith(QStringLiteral("Eroare ")))
            << responder.last().text.toStdString();
        EXPECT_TRUE(responder.last().text.endsWith(QLatin1String(c.where)))
            << responder.last().text.toStdString();
        // Without this the next case would count two requests.
        responder.clear();
    }
}
