/*
 * Checks the text and numbers of the journal's printed listing: the page header made from a search
 * condition, the print settings that carry it, and the totals of chosen rows. The totals test runs
 * the real query through a paged model and passes row positions to `rowTotals`, so it depends on
 * the order the query gives.
 */
#include <gtest/gtest.h>

#include "EntriesFixture.h"
#include "journal/EntriesListing.h"
#include "journal/EntriesQuery.h"

using journaltest::EntriesFixture;

TEST(EntriesListing, HeaderCarriesTheConditionWithSiBetweenItsClauses) {
    // An empty condition leaves out CONDITII but keeps the blank after the title. A lower-case
    // "and" inside a searched text stays, while an upper-case AND becomes SI even within brackets.
    const struct {
        const char* condition;
        const char* header;
    } cases[] = {
        {"", "R A P O R T "},
        {"JURNAL = 'B01' AND CONT = '5121'",
         "R A P O R T     CONDITII: JURNAL = 'B01' SI CONT = '5121'"},
        {"EXPL contine plata and incasare AND DOC = 7",
         "R A P O R T     CONDITII: EXPL contine plata and incasare SI DOC = 7"},
        {"(CONT = 401 AND DOC = 1) OR CONT = 5121",
         "R A P O R T     CONDITII: (CONT = 401 SI DOC = 1) OR CONT = 5121"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(journal::listingHeader(QLatin1String(c.condition)), QLatin1String(c.header));

    const controls::GridPrintSettings settings =
        journal::listingSettings(QStringLiteral("CONT = 401"), QStringLiteral("ALFA SRL"));
    EXPECT_EQ(settings.pageHeader, QStringLiteral("R A P O R T     CONDITII: CONT = 401"));
    EXPECT_EQ(settings.heading.lines(), QStringList{QStringLiteral("ALFA SRL")});
    EXPECT_EQ(settings.pageFooter, controls::GridPrintSettings::kFooter);
    for (const int margin :
         {settings.marginTop, settings.marginBottom, settings.marginLeft, settings.marginRight})
        EXPECT_EQ(margin, 300);
    EXPECT_TRUE(settings.headerBold && settings.headingsOnEveryPage && settings.selectedRowsOnly);
    EXPECT_EQ(settings.previewCaption, QStringLiteral("R A P O R T"));
}

// The totals of the chosen rows, an empty currency amount counting as 0.
TEST_F(EntriesFixture, RowTotalsCountEmptyAmountsAsZero) {
    db.execute(QStringLiteral("UPDATE Vu_LINII SET DEVDEBIT = '', DEVCREDIT = '' WHERE NDI = 1"));
    controls::PagedQueryModel model;
    model.setColumns(journal::entryColumns());
    model.setQuery(journal::searchedEntries(company.path(), QString(), {}));
    ASSERT_EQ(lines(model), (QStringList{"3/1", "3/2", "5/1", "2/1", "1/1", "1/2", "4/1"}));
    const QMap<int, QString> totals = journal::rowTotals(model, {3, 4, 5});
    // `values()` of a QMap follows ascending keys, which fixes the order of the four texts.
    EXPECT_EQ(totals.values(), (QStringList{"199,50", "100,00", "20,00", "0,00"}));
    // Choosing no rows still gives four zero totals, not an empty map.
    EXPECT_EQ(journal::rowTotals(model, {}).values(),
              (QStringList{"0,00", "0,00", "0,00", "0,00"}));
}
