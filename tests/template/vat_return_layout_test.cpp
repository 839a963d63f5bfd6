// The VAT return layout a new company starts with: rows 1 to 37 numbered as the printed return,
// whose fixed rows the computation knows by number.
#include <gtest/gtest.h>

#include "QueryColumn.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "support/TempCompany.h"

using platform::db::Connection;
using templatetest::column;

namespace {

class VatReturnLayout : public ::testing::Test {
protected:
    testsupport::TempCompany company_;
    Connection db_{company_.path()};
};

}  // namespace

// Rows 1 to 37 in four sections that follow the row numbers, each section with its heading.
TEST_F(VatReturnLayout, RowsAndSections) {
    EXPECT_EQ(db_.scalar(QStringLiteral("select count(*) || ' ' || min(NROW) || ' ' || max(NROW) "
                                        "from VU_TROW"))
                  .toText(),
              QStringLiteral("37 1 37"));
    EXPECT_EQ(db_.scalar(QStringLiteral("select count(*) from VU_TROW where TROW not in ('D', "
                                        "'T') or TROW is null or trim(ifnull(DRow, '')) = '' or "
                                        "length(DRow) > 240 or COD not between 1 and 4"))
                  .toInt(),
              0);
    // A section's rows come together, so that printing sections by code keeps the row order.
    EXPECT_EQ(db_.scalar(QStringLiteral("select count(*) from VU_TROW a join VU_TROW b on b.NROW "
                                        "= a.NROW + 1 where b.COD < a.COD"))
                  .toInt(),
              0);
    EXPECT_EQ(column(db_, QStringLiteral("select COD as x from VU_LTVAT where trim(ifnull(TAXA, "
                                         "'')) <> '' order by COD")),
              column(db_, QStringLiteral("select distinct COD as x from VU_TROW order by COD")));
    EXPECT_EQ(db_.scalar(QStringLiteral("select count(*) from VU_TLST where CODE = 30")).toInt(),
              1);
    EXPECT_EQ(db_.scalar(QStringLiteral("select count(*) from VU_LTVA")).toInt(), 0);
}

// Exactly the cells the printed return crosses out are flagged as not applying; the balances
// (rows 30 to 37) carry VAT alone.
TEST_F(VatReturnLayout, CellsThatDoNotApply) {
    EXPECT_EQ(column(db_, QStringLiteral("select NROW as x from VU_TROW where VAL_ACC = 0 order "
                                         "by NROW")),
              QStringLiteral("17,25,26,27,28,29,30,31,32,33,34,35,36,37"));
    EXPECT_EQ(column(db_, QStringLiteral("select NROW as x from VU_TROW where TVA_ACC = 0 order "
                                         "by NROW")),
              QStringLiteral("1,2,8,9,20"));
    EXPECT_EQ(db_.scalar(QStringLiteral("select count(*) from VU_TROW where VAL_ACC not in (0, "
                                        "1) or TVA_ACC not in (0, 1) or VAL_ACC is null or "
                                        "TVA_ACC is null"))
                  .toInt(),
              0);
}

// A total row adds, with "+", rows computed before it; the applicable cells it adds are those
// its fixed rule adds, so the generic total and the rule agree. Rows the rules write alone
// have no operands.
TEST_F(VatReturnLayout, TotalRowsMatchTheirRules) {
    const struct {
        int row;
        const char* amounts;  // nullptr: the rule leaves the amount to the generic total
        const char* vat;
    } totals[] = {
        {5, "1,2,3,4", "3,4"},
        {10, "6,7,8,9", "6,7"},
        {12, "5,10,11", "5,10,11"},
        {16, "13,14,15", "13,14,15"},
        {17, nullptr, "16"},  // carries the VAT of row 16 into the deducted total
        {24, "18,19,20,21,22,23", "18,19,21,22,23"},
        {29, "", "17,25,26,27,28"},
        {33, nullptr, "31,32"},
        {35, nullptr, "30,34"},
    };
    const QString added = QStringLiteral(
        "select o.NROW as x from VU_TDES d join VU_TROW o on o.NROW = cast(d.OPER_NR as integer) "
        "where d.NROW = ? and o.%1 = 1 order by o.NROW");
    QStringList totalRows;
    for (const auto& t : totals) {
        SCOPED_TRACE(t.row);
        totalRows << QString::number(t.row);
        if (t.amounts) {
            EXPECT_EQ(column(db_, added.arg(QStringLiteral("VAL_ACC")), {t.row}),
                      QLatin1String(t.amounts));
        }
        EXPECT_EQ(column(db_, added.arg(QStringLiteral("TVA_ACC")), {t.row}), QLatin1String(t.vat));
    }
    EXPECT_EQ(column(db_, QStringLiteral("select NROW as x from VU_TROW where TROW = 'T' order by "
                                         "NROW")),
              totalRows.join(QLatin1Char(',')));
    EXPECT_EQ(db_.scalar(QStringLiteral(
                             "select count(*) from VU_TDES d join VU_TROW t on t.NROW = d.NROW "
                             "where t.TROW = 'T' and (d.SEMN <> '+' or d.SEMN is null or "
                             "d.OPER_NR glob '*[^0-9]*' or d.PERIOADA is not null or d.CD is not "
                             "null or not exists (select 1 from VU_TROW o where o.NROW = "
                             "cast(d.OPER_NR as integer) and o.NROW < t.NROW))"))
                  .toInt(),
              0);
    EXPECT_EQ(column(db_, QStringLiteral("select NROW as x from VU_TDES where NROW in (25, 30, 31, "
                                         "36, 37)")),
              QString());
    EXPECT_EQ(db_.scalar(QStringLiteral("select count(*) from VU_TDES where NROW not in (select "
                                        "NROW from VU_TROW)"))
                  .toInt(),
              0);
}

// Detail rows read the sales and purchase VAT accounts over the period, on the collected and
// deducted sides: the standard rate's row today's 21 % analytic and the synthetic account (19 %
// before August 2025), the reduced rates' row today's 11 % analytic and those of 9 and 5 %, the
// rates named in the rows' texts, so that every rated account is read, and by the row of its
// rate; and the VAT payable and recoverable over the year before it, as the previous balances
// the cumulated rows add.
TEST_F(VatReturnLayout, DetailOperandsReadTemplateAccounts) {
    EXPECT_EQ(db_.scalar(QStringLiteral(
                             "select count(*) from VU_TDES d join VU_TROW r on r.NROW = d.NROW "
                             "where r.TROW = 'D' and (d.SEMN <> '+' or d.SEMN is null or "
                             "d.PERIOADA is null or d.CD is null or r.TVA_ACC <> 1)"))
                  .toInt(),
              0);
    EXPECT_EQ(column(db_, QStringLiteral("select d.NROW || ':' || d.OPER_NR || ' ' || d.CD as x "
                                         "from VU_TDES d where d.PERIOADA = 'C' order by d.NROW, "
                                         "d.OPER_NR")),
              column(db_, QStringLiteral(
                              "select '6:' || TVAVanzare || ' C,6:' || TVAVanzare || '.21 C,7:' || "
                              "TVAVanzare || '.05 C,7:' || TVAVanzare || '.09 C,7:' || TVAVanzare "
                              "|| '.11 C,18:' || TVACumparare || ' D,18:' || TVACumparare || "
                              "'.21 D,19:' || TVACumparare || '.05 D,19:' || TVACumparare || "
                              "'.09 D,19:' || TVACumparare || '.11 D' as x from vu_PAR")));
    EXPECT_EQ(column(db_, QStringLiteral("select NROW as x from VU_TROW where DRow like '%cota "
                                         "standard de 21!% (19!%%' escape '!' order by NROW")),
              QStringLiteral("6,18"));
    EXPECT_EQ(column(db_, QStringLiteral("select NROW as x from VU_TROW where DRow like '%cota "
                                         "redusa de 11!% (9!% si 5!%%' escape '!' order by NROW")),
              QStringLiteral("7,19"));
    EXPECT_EQ(db_.scalar(QStringLiteral("select count(*) from vu_COTE c where not exists (select "
                                        "1 from VU_TDES d where d.PERIOADA = 'C' and c.CONT like "
                                        "d.OPER_NR || '%')"))
                  .toInt(),
              0);
    // The operand closest to a rate's account is on the row whose text names the rate.
    EXPECT_EQ(column(db_, QStringLiteral(
                              "select c.CONT || ' ' || d.NROW as x from vu_COTE c join VU_TDES d "
                              "on d.PERIOADA = 'C' and c.CONT like d.OPER_NR || '%' join VU_TROW "
                              "r on r.NROW = d.NROW and r.DRow like '%' || cast(c.PROCENT as "
                              "integer) || '!%%' escape '!' where not exists (select 1 from "
                              "VU_TDES e where e.PERIOADA = 'C' and c.CONT like e.OPER_NR || '%' "
                              "and length(e.OPER_NR) > length(d.OPER_NR)) order by c.COD")),
              QStringLiteral("4426.21 18,4427.21 6,4426.11 19,4427.11 7"));
    // Over the previous period: an account without a rate, so that the row reads its balance,
    // on the side that makes the balance a positive VAT; each row feeds its cumulated row.
    EXPECT_EQ(column(db_, QStringLiteral(
                              "select d.OPER_NR || ' ' || d.CD || ' ' || t.NROW as x from VU_TDES "
                              "d join VU_TDES t on t.OPER_NR = cast(d.NROW as text) where "
                              "d.PERIOADA = 'P' and d.OPER_NR not in (select CONT from vu_COTE) "
                              "order by d.OPER_NR")),
              QStringLiteral("4423 C 33,4424 D 35"));
    EXPECT_EQ(db_.scalar(QStringLiteral("select count(*) from VU_TDES where PERIOADA not in ('C', "
                                        "'P') or CD not in ('C', 'D')"))
                  .toInt(),
              0);
}

// The layout's row number is required and unique; a user has one computed row per number,
// whatever the letter case of the name.
TEST_F(VatReturnLayout, RowKeys) {
    try {
        db_.execute(QStringLiteral("insert into VU_TROW (TROW) values ('D')"));
        ADD_FAILURE() << "a row without a number was stored";
    } catch (const platform::Error& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("NOT NULL constraint failed")))
            << e.description().toStdString();
    }
    EXPECT_ANY_THROW(
        db_.execute(QStringLiteral("insert into VU_TROW (NROW, TROW) values (5, 'D')")));

    const QString insert =
        QStringLiteral("insert into VU_LTVA (NRow, USERNAME, VAL, TVA) values (?, ?, 0, 0)");
    db_.execute(insert, {1, QStringLiteral("ȘTEFAN")});
    db_.execute(insert, {1, QStringLiteral("ANA")});
    db_.execute(insert, {2, QStringLiteral("ȘTEFAN")});
    EXPECT_ANY_THROW(db_.execute(insert, {1, QStringLiteral("ştefan")}));
}
