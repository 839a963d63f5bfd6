#include <QCoreApplication>
#include <QSignalSpy>
#include <functional>

#include "PagedFixture.h"
#include "platform/Error.h"

using controls::PagedQueryModel;
using controls::pagedsql::Aggregate;

using namespace pagedtest;

namespace {

struct OrderCase {
    const char* name;
    std::function<void(PagedQueryModel&)> sort;
    const char* expected;  // the order of the oracle
};

const OrderCase kOrders[] = {
    {"QuerySort", [](PagedQueryModel&) {}, "DATAINR, NDI, NRLINIE"},
    {"DateDescending", [](PagedQueryModel& m) { m.sortRows("[DATAINR] DESC"); },
     "DATAINR DESC, NDI DESC, NRLINIE DESC"},
    {"PartnerWithNulls", [](PagedQueryModel& m) { m.sort(kTert); }, "TERT, NDI, NRLINIE"},
    {"PartnerDescending", [](PagedQueryModel& m) { m.sort(kTert, Qt::DescendingOrder); },
     "TERT DESC, NDI DESC, NRLINIE DESC"},
    {"TextThenNoteDescending", [](PagedQueryModel& m) { m.sortRows("[expl], NDI DESC"); },
     "EXPL, NDI DESC, NRLINIE DESC"},
    {"KeyPartDescending", [](PagedQueryModel& m) { m.sortRows("[NRLINIE] DESC"); },
     "NRLINIE DESC, NDI DESC"},
    {"Rowid", [](PagedQueryModel& m) { m.sortRows("ID"); }, "ID, NDI, NRLINIE"},
    {"BackToQuerySort",
     [](PagedQueryModel& m) {
         m.sortRows("[CONT] DESC");
         m.sortRows(QString());
     },
     "DATAINR, NDI, NRLINIE"},
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class PagedOrderTest : public PagedTest, public ::testing::WithParamInterface<OrderCase> {};

}  // namespace

TEST_P(PagedOrderTest, ShowsTheRowsOfTheFullQueryAfterJumpsAndWholeScrolls) {
    open();
    GetParam().sort(model);
    Recordset expected = oracle(QString::fromLatin1(GetParam().expected));
    const int rows = expected.recordCount();
    ASSERT_EQ(model.rowCount(), rows);
    const int bound = kPageRows * kCachedPages;

    // A jump to the end reads the last page only.
    expectRow(rows - 1, expected);
    EXPECT_LE(model.cachedRows(), kPageRows);
    for (int row : {0, rows / 2, rows - 2, 1, kPageRows - 1, kPageRows, rows / 2 - 1, 0})
        expectRow(row, expected);
    EXPECT_LE(model.cachedRows(), bound);

    for (int row = 0; row < rows; ++row) expectRow(row, expected);
    EXPECT_LE(model.cachedRows(), bound);
    for (int row = rows - 1; row >= 0; --row) expectRow(row, expected);
    EXPECT_LE(model.cachedRows(), bound);
}

// A row is found again by its key in every order, Null sort values and equal texts of other
// letter case included; looked for within the first rows, only there.
TEST_P(PagedOrderTest, FindsARowByItsKeyWhereTheOrderPutsIt) {
    open();
    GetParam().sort(model);
    Recordset expected = oracle(QString::fromLatin1(GetParam().expected));
    const int rows = expected.recordCount();
    const QStringList key{QStringLiteral("ndi"), QStringLiteral("NRLINIE")};
    constexpr int kWithin = 38;
    for (int row : {0, 1, 37, 38, rows / 2, rows - 2, rows - 1}) {
        expected.setAbsolutePosition(row + 1);
        const platform::db::Params values{expected.value(kNdi), expected.value(kNrlinie)};
        EXPECT_EQ(model.findRow(key, values), row);
        EXPECT_EQ(model.findRow(key, values, kWithin), row < kWithin ? row : -1);
    }
    EXPECT_EQ(model.findRow(key, {1, 1}), -1);  // before the first note of the statement
    int firstWithoutPartner = 0;
    for (expected.moveFirst(); !expected.value(kTert).isNull(); expected.moveNext())
        ++firstWithoutPartner;
    EXPECT_EQ(model.findRow({QStringLiteral("TERT")}, {Variant::null()}), firstWithoutPartner);
}

INSTANTIATE_TEST_SUITE_P(Orders, PagedOrderTest, ::testing::ValuesIn(kOrders),
                         [](const auto& info) { return std::string(info.param.name); });

// Without kept totals the rows are counted at once only up to a page and one row more: the first
// screens show the statement's first rows in order before the rest are counted, once the events
// are processed, and come in as inserted rows. A page of rows is counted at once.
TEST_F(PagedTest, FirstRowsShowBeforeTheRestAreCounted) {
    model.setQuery(query(QStringLiteral("[DATAINR]"), kLines / 4 - kPageRows / 4));
    EXPECT_TRUE(model.isCounted());
    EXPECT_EQ(model.rowCount(), kPageRows);

    Recordset expected = oracle(QStringLiteral("DATAINR DESC, NDI DESC, NRLINIE DESC"));
    const int rows = expected.recordCount();
    model.setQuery(query(QStringLiteral("[DATAINR] DESC")));
    EXPECT_FALSE(model.isCounted());
    ASSERT_EQ(model.rowCount(), kPageRows + 1);
    for (int row = 0; row <= kPageRows; ++row) expectRow(row, expected);

    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy counted(&model, &PagedQueryModel::counted);
    QCoreApplication::processEvents();
    EXPECT_TRUE(model.isCounted());
    EXPECT_EQ(model.rowCount(), rows);
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), kPageRows + 1);
    EXPECT_EQ(inserted[0][2].toInt(), rows - 1);
    EXPECT_EQ(counted.size(), 1);
    for (int row : {kPageRows + 1, 2 * kPageRows, rows - 1}) expectRow(row, expected);
}

// A row found beyond the rows counted so far counts the rest first, looked for among all rows or
// within the first ones; a row among those counted leaves the rest to the events, as does a row
// not found within the first ones.
TEST_F(PagedTest, FindingARowBeyondTheCountedOnesCountsTheRest) {
    Recordset expected = oracle(QStringLiteral("DATAINR, NDI, NRLINIE"));
    const int rows = expected.recordCount();
    const QStringList key{QStringLiteral("NDI"), QStringLiteral("NRLINIE")};
    const auto keyOf = [&](int row) {
        expected.setAbsolutePosition(row + 1);
        return platform::db::Params{expected.value(kNdi), expected.value(kNrlinie)};
    };
    const int far = 5 * kPageRows;
    for (const int within : {-1, 2 * far, rows + 10}) {
        SCOPED_TRACE(within);
        model.setQuery(query());
        EXPECT_EQ(model.findRow(key, keyOf(3), within), 3);
        EXPECT_EQ(model.findRow(key, keyOf(far), far), -1);
        EXPECT_FALSE(model.isCounted());
        EXPECT_EQ(model.findRow(key, keyOf(far), within), far);
        EXPECT_TRUE(model.isCounted());
        EXPECT_EQ(model.rowCount(), rows);
    }
}

// requery counts anew as setQuery does; the rest of the count failing is reported once and
// leaves the count as it was.
TEST_F(PagedTest, TheRestOfTheCountFailingIsReportedOnce) {
    std::vector<long> reports;
    model.setErrorHandler([&](const platform::Error& error) { reports.push_back(error.number()); });
    open();
    model.requery();
    EXPECT_FALSE(model.isCounted());
    db.execute(QStringLiteral("DROP TABLE Vu_LINII"));
    QCoreApplication::processEvents();
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_FALSE(model.isCounted());
    EXPECT_EQ(model.rowCount(), kPageRows + 1);
}

TEST_F(PagedTest, FootersAreTheSqlAggregatesAndFollowRequery) {
    model.setFooters({{kDebit}, {kCredit}, {kTert, Aggregate::Count}});
    open();
    const QString totals = QStringLiteral(
        "SELECT count(*), sum(DEBIT), sum(CREDIT), count(TERT) FROM Vu_LINII WHERE NDI >= ?");
    Recordset sums = db.query(totals, {kFirstNote});
    EXPECT_EQ(model.rowCount(), sums.value(0).toInt());
    EXPECT_EQ(model.footerValue(kDebit), sums.value(1));
    EXPECT_EQ(model.footerValue(kCredit), sums.value(2));
    EXPECT_EQ(model.footerValue(kTert), sums.value(3));
    EXPECT_EQ(model.footerText(kDebit), controls::cellText(sums.value(1), model.columns()[kDebit]));
    EXPECT_EQ(model.footerText(kTert), sums.value(3).toText());
    EXPECT_TRUE(model.footerValue(kNdi).isEmpty());

    // Lines posted after the query show, with their amounts, once it is read again.
    model.index(0, 0).data();
    addLines(kLines, kLines + 30);
    model.requery();
    EXPECT_EQ(model.cachedRows(), 0);
    model.countRest();
    sums = db.query(totals, {kFirstNote});
    EXPECT_EQ(model.rowCount(), sums.value(0).toInt());
    EXPECT_EQ(model.footerValue(kDebit), sums.value(1));
    Recordset expected = oracle(QStringLiteral("DATAINR, NDI, NRLINIE"));
    expectRow(model.rowCount() - 1, expected);
}

// Kept totals give the count and the sums they name, read again by requery; footers they do
// not all give are computed over the rows.
TEST_F(PagedTest, KeptTotalsGiveTheCountAndTheSumsTheyName) {
    db.execute(QStringLiteral("CREATE TABLE Kept (N INTEGER, DEBIT REAL)"));
    db.execute(QStringLiteral("INSERT INTO Kept VALUES (?, ?)"), {kLines - 20, 1.5});
    PagedQueryModel::Query query{company.path(), kSql, {kFirstNote}, {"NDI", "NRLINIE"}};
    query.totals = QStringLiteral("SELECT N, DEBIT AS debit FROM Kept WHERE N > ?");
    query.totalsParams = {0};
    model.setFooters({{kDebit}});
    model.setQuery(query);
    EXPECT_EQ(model.rowCount(), kLines - 20);
    EXPECT_EQ(model.footerValue(kDebit), Variant(1.5));
    Recordset expected = oracle(QStringLiteral("NDI, NRLINIE"));
    expectRow(kLines - 21, expected);

    db.execute(QStringLiteral("UPDATE Kept SET DEBIT = ?"), {2.5});
    model.requery();
    EXPECT_EQ(model.footerValue(kDebit), Variant(2.5));

    model.setFooters({{kDebit}, {kCredit}});
    const Recordset sums =
        db.query(QStringLiteral("SELECT sum(DEBIT), sum(CREDIT) FROM Vu_LINII WHERE NDI >= ?"),
                 {kFirstNote});
    EXPECT_EQ(model.footerValue(kDebit), sums.value(0));
    EXPECT_EQ(model.footerValue(kCredit), sums.value(1));
}

TEST_F(PagedTest, EmptyResultHasNoRowsAndZeroFooters) {
    model.setFooters({{kDebit}, {kTert, Aggregate::Count}});
    open(QStringLiteral("[DATAINR]"), kLines);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 9);
    EXPECT_EQ(model.footerText(kDebit), QStringLiteral("0,00"));
    EXPECT_EQ(model.footerValue(kTert), Variant(0));
    model.sort(kDatainr, Qt::DescendingOrder);
    EXPECT_FALSE(model.index(0, 0).isValid());
    EXPECT_TRUE(model.fieldValue(0, QStringLiteral("ID")).isEmpty());
    EXPECT_EQ(model.cachedRows(), 0);
}

TEST_F(PagedTest, RefusedQueriesLeaveTheModelEmpty) {
    const struct {
        const char* name;
        PagedQueryModel::Query query;
        long error;
    } cases[] = {
        {"no key", {company.path(), kSql, {1}, {}, {}}, 3001},
        {"unknown key", {company.path(), kSql, {1}, {"NDI", "rowid"}, {}}, 3265},
        {"unknown sort field", {company.path(), kSql, {1}, {"ID"}, "[DOC]"}, 3265},
        {"missing parameter", {company.path(), kSql, {}, {"ID"}, {}}, 25},
        {"statement", {company.path(), "SELECT * FROM Nowhere", {}, {"ID"}, {}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        try {
            model.setQuery(c.query);
            ADD_FAILURE() << "accepted";
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.number(), c.error);
        }
        EXPECT_EQ(model.rowCount(), 0);
        EXPECT_EQ(model.columnCount(), 0);
    }
    open();
    EXPECT_THROW(model.sortRows(QStringLiteral("[DOC]")), platform::Error);
    EXPECT_THROW(model.setFooters({{model.columnCount()}}), platform::Error);
    EXPECT_TRUE(model.footers().empty());
}

TEST_F(PagedTest, FailedReadIsReportedOnce) {
    int reports = 0;
    model.setErrorHandler([&](const platform::Error&) { ++reports; });
    model.setFooters({{kDebit}});
    open();
    db.execute(QStringLiteral("DROP TABLE Vu_LINII"));
    for (int row = 0; row < 5; ++row) EXPECT_FALSE(model.index(row, 0).data().isValid());
    EXPECT_TRUE(model.footerText(kDebit).isEmpty());
    EXPECT_EQ(reports, 1);
    EXPECT_THROW(model.value(0, 0), platform::Error);
}
