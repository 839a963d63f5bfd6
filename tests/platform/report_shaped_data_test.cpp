/*
 * Runs a grouped report over a shaped recordset and compares the printed texts, in order, with a
 * written-out list. Three plain tables are filled in a temporary database, joined into nested
 * levels by the relations, and handed to the report with the path of child names from the outer
 * level to the deepest. The pages are then flattened to control=text pairs, so order, grouping and
 * sums are checked together.
 */
#include <gtest/gtest.h>

#include <QPageSize>

#include "db_TestFile.h"
#include "platform/report/ReportEngine.h"

using namespace platform;
using namespace platform::report;

// A shaped result of three levels read in place: each group reads its own level, the detail the
// deepest, and sums add up the rows of their scope.
TEST(ReportShapedData, ThreeLevelsOfAShapedResultWithTheirSums) {
    dbtest::TempDb file;
    file.db().execute(
        QStringLiteral("CREATE TABLE centres (codbug TEXT);"
                       "INSERT INTO centres VALUES ('B'), ('A'), ('C');"
                       "CREATE TABLE accounts (codbug TEXT, cont TEXT);"
                       "INSERT INTO accounts VALUES ('A', '411'), ('B', '401'), ('A', '401');"
                       "CREATE TABLE details (id INTEGER, codbug TEXT, cont TEXT, suma REAL);"
                       "INSERT INTO details VALUES (1, 'A', '401', 1.5), (2, 'B', '401', 20), (3, "
                       "'A', '411', 300),"
                       " (4, 'A', '401', 4000)"));
    // Each child is matched on its key pairs. The deepest level needs both: with CODBUG alone,
    // centre A would show rows 1, 3 and 4 under each of its two accounts.
    const std::vector<db::Relate> relations = {
        {QStringLiteral("Conturi"),
         {QStringLiteral("SELECT * FROM accounts ORDER BY cont"), {}},
         {{QStringLiteral("CODBUG"), QStringLiteral("CODBUG")}},
         {{QStringLiteral("Detalii"),
           {QStringLiteral("SELECT * FROM details ORDER BY id"), {}},
           {{QStringLiteral("CODBUG"), QStringLiteral("CODBUG")},
            {QStringLiteral("CONT"), QStringLiteral("CONT")}},
           {}}}}};
    const db::ShapedRecordset centres = db::ShapedRecordset::open(
        file.db(), {QStringLiteral("SELECT * FROM centres"), {}}, relations);

    ReportDefinition report;
    // Group 0 prints from the outermost level and group 1 from Conturi, while the detail prints
    // from Detalii. The order of the addGroup calls therefore has to follow the nesting.
    report.addGroup(QStringLiteral("GH0"), 0, QStringLiteral("GF0"), 200)
        .addField(QStringLiteral("centre"), QStringLiteral("codbug"), 0, 0, 1000, 200);
    report.addGroup(QStringLiteral("GH1"), 0, QStringLiteral("GF1"), 200)
        .addField(QStringLiteral("cont"), QStringLiteral("cont"), 0, 0, 1000, 200);
    report.detail().addField(QStringLiteral("id"), QStringLiteral("id"), 0, 0, 1000, 200);
    // All three sums read suma, a field of the deepest level, and differ only in the footer that
    // holds them.
    report.groupFooter(1).addSum(QStringLiteral("perCont"), QStringLiteral("suma"), 2, 0, 0, 2000,
                                 200);
    report.groupFooter(0).addSum(QStringLiteral("perCentru"), QStringLiteral("suma"), 2, 0, 0, 2000,
                                 200);
    report.reportFooter().addSum(QStringLiteral("total"), QStringLiteral("suma"), 2, 0, 0, 2000,
                                 200);

    const Document document =
        generate(report,
                 ReportData(centres, {QStringLiteral("Conturi"), QStringLiteral("Detalii")}))
            ->paginate(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QStringList shown;
    for (const Page& page : document.pages)
        for (const TextItem& text : page.texts)
            shown << text.source.control + QLatin1Char('=') + text.text;
    // Centre C has no accounts, so it prints its own header and a zero sum with no account or
    // detail between. For A, 1.5 + 4000 gives 4001,5, and with 300 more 4301,5; adding the 20 of B
    // gives the total 4321,5.
    EXPECT_EQ(shown, (QStringList{"centre=B", "cont=401", "id=2", "perCont=20", "perCentru=20",
                                  "centre=A", "cont=401", "id=1", "id=4", "perCont=4001,5",
                                  "cont=411", "id=3", "perCont=300", "perCentru=4301,5", "centre=C",
                                  "perCentru=0", "total=4321,5"}));
}
