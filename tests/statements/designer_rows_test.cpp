#include <gtest/gtest.h>

#include "platform/Error.h"
#include "statements/DesignerPairs.h"
#include "statements/DesignerRows.h"
#include "statements/StatementForm.h"

using namespace statements;
using platform::Variant;

namespace {

// Form 90 of the small fixture, with no links or pairs of the seeded forms around it.
class DesignerRows : public testsupport::StatementForm {
protected:
    void SetUp() override {
        StatementForm::SetUp();
        db.execute(
            QStringLiteral("DELETE FROM \"Randuri - Conturi\"; "
                           "DELETE FROM \"Randuri - Randuri\"; "
                           "DELETE FROM \"Randuri - Perechi\""));
    }

    // Five rows of the form, positions 1 to 5.
    std::vector<qint64> five() {
        std::vector<qint64> ids;
        for (int i = 0; i < 5; ++i) ids.push_back(row({}));
        return ids;
    }

    // "ID_Row:NRow_INT" of the form's rows by position.
    std::string order() {
        QStringList out;
        for (const DesignerRow& r : designerRows(db, kForm))
            out << QStringLiteral("%1:%2").arg(r.idRow).arg(
                db.scalar(QStringLiteral("SELECT NRow_INT FROM VU_FROW WHERE ID_Row = ?"),
                          {r.idRow})
                    .toInt());
        return out.join(QLatin1Char(' ')).toStdString();
    }

    std::string expected(const std::vector<qint64>& ids) {
        QStringList out;
        for (std::size_t i = 0; i < ids.size(); ++i)
            out << QStringLiteral("%1:%2").arg(ids[i]).arg(i + 1);
        return out.join(QLatin1Char(' ')).toStdString();
    }

    void block(const char* table, const char* event, const char* when = "1") {
        db.execute(QStringLiteral("CREATE TRIGGER blocat BEFORE %1 ON \"%2\" WHEN %3 "
                                  "BEGIN SELECT RAISE(ABORT, 'tabela blocata'); END")
                       .arg(QLatin1String(event), QLatin1String(table), QLatin1String(when)));
    }

    long count(const char* table) {
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(QLatin1String(table)))
            .toInt();
    }
};

}  // namespace

// The editor's texts as stored: the type's first letter, numbers in the Romanian format, empty
// boxes as Null; a number or constant that is no number is refused before any write.
TEST(DesignerRowValues, StoredAsTyped) {
    const struct {
        RowEditorTexts entry;
        Variant trow, nrow, op, constant;
    } cases[] = {
        {{"D - Detaliu", "7", "Active", "imobilizate", 0, "12,5"}, "D", 7, 0, 12.5},
        {{"T", "", "", "", -1, ""}, "T", Variant::null(), Variant::null(), Variant::null()},
        {{"", "10", "", "", 3, "-2"}, "", 10, 3, -2},
        {{"xyz", " 3 ", "", "", 1, "1.000,5"}, "x", 3, 1, 1000.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry.type.toStdString());
        const RowFields v = rowFields(c.entry);
        EXPECT_EQ(v.trow, c.trow);
        EXPECT_EQ(v.nrow, c.nrow);
        EXPECT_EQ(v.idOperator, c.op);
        EXPECT_EQ(v.constanta, c.constant);
        EXPECT_EQ(v.drowBold, Variant(c.entry.drowBold));
        EXPECT_EQ(v.drow, Variant(c.entry.drow));
    }
    for (const RowEditorTexts& bad :
         {RowEditorTexts{"D", "abc", "", "", -1, ""}, RowEditorTexts{"D", "1", "", "", 0, "abc"}}) {
        try {
            rowFields(bad);
            ADD_FAILURE() << "accepted " << bad.number.toStdString();
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), platform::kErrTypeMismatch);
        }
    }
    EXPECT_EQ(rowName(QStringLiteral("Active  "), QStringLiteral(" fixe ")), "Active  fixe");
    EXPECT_EQ(rowName({}, {}), QStringLiteral(" "));
}

// "/" by a constant of 0 is refused as typed, whatever its spelling; 0 with another operator, "/"
// by another constant or without one pass.
TEST(DesignerRowValues, DivisionByZeroRefused) {
    const struct {
        int op;
        const char* constant;
        bool refused;
    } cases[] = {
        {3, "0", true},  {3, "0,00", true}, {3, " -0 ", true}, {3, "0,5", false}, {3, "", false},
        {2, "0", false}, {0, "0", false},   {-1, "0", false},  {3, "abc", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.op) + " " + c.constant);
        const QString refusal =
            rowConstantRefusal({"D", "1", "", "", c.op, QString::fromLatin1(c.constant)});
        EXPECT_EQ(refusal.isEmpty(), !c.refused);
    }
}

// A new row takes the id its insert made, also when another handle inserts at the same place
// meanwhile; a name with an apostrophe saves; the pair flag reads false.
TEST_F(DesignerRows, InsertTakesItsOwnId) {
    platform::db::Connection other(company.path());
    const RowFields mine = rowFields({"D", "1", "Clienti", "d'incasat", 0, "2"});
    const RowFields theirs = rowFields({"T", "2", "Total", "", -1, ""});
    const std::int64_t first = insertRow(db, kForm, 1, mine);
    const std::int64_t second = insertRow(other, kForm, 1, theirs);
    EXPECT_NE(first, second);
    auto r = db.query(QStringLiteral("SELECT CODE, TRow, NRow, DROW_BOLD, DROW, NRow_INT, "
                                     "ID_Operator, Constanta, GetValoarePozitiva FROM VU_FROW "
                                     "WHERE ID_Row = ?"),
                      {first});
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0), Variant(kForm));
    EXPECT_EQ(r.value(1), Variant("D"));
    EXPECT_EQ(r.value(2), Variant(1));
    EXPECT_EQ(r.value(4), Variant("d'incasat"));
    EXPECT_EQ(r.value(5), Variant(1));
    EXPECT_EQ(r.value(6), Variant(0));
    EXPECT_EQ(r.value(7), Variant(2.0));
    EXPECT_FALSE(r.value(8).toBool());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT DROW_BOLD FROM VU_FROW WHERE ID_Row = ?"), {second}),
              Variant("Total"));
}

// An update rewrites type, names, number, operator and constant, never the place, the form or
// the links; a row deleted meanwhile is reported as gone.
TEST_F(DesignerRows, UpdateKeepsPlaceFormAndLinks) {
    const std::vector<qint64> ids = five();
    account(ids[1], "5121");
    ASSERT_TRUE(updateRow(db, ids[1], rowFields({"T", "", "O'Brien", "", -1, ""})));
    const DesignerRow r = designerRows(db, kForm)[1];
    EXPECT_EQ(r.idRow, ids[1]);
    EXPECT_EQ(r.trow, Variant("T"));
    EXPECT_TRUE(r.nrow.isNull());
    EXPECT_EQ(r.drowBold, Variant("O'Brien"));
    EXPECT_TRUE(r.idOperator.isNull());
    EXPECT_EQ(order(), expected(ids));
    EXPECT_EQ(count("Randuri - Conturi"), 1);
    db.execute(QStringLiteral("DELETE FROM VU_FROW WHERE ID_Row = ?"), {ids[1]});
    EXPECT_FALSE(updateRow(db, ids[1], rowFields({"D", "", "", "", -1, ""})));
}

// The third of five moved up: rows 2 and 3 exchange their places and nothing else moves; a
// failure on the second write leaves both places as they were; a row gone moves nothing.
TEST_F(DesignerRows, MoveExchangesTwoPlaces) {
    const std::vector<qint64> ids = five();
    ASSERT_TRUE(placeRows(db, ids[2], ids[1]));
    EXPECT_EQ(order(), expected({ids[0], ids[2], ids[1], ids[3], ids[4]}));
    block("VU_FROW", "UPDATE", "OLD.NRow_INT = 3");
    EXPECT_THROW(placeRows(db, ids[2], ids[1]), platform::Error);
    EXPECT_EQ(order(), expected({ids[0], ids[2], ids[1], ids[3], ids[4]}));
    db.execute(QStringLiteral("DROP TRIGGER blocat"));
    db.execute(QStringLiteral("DELETE FROM VU_FROW WHERE ID_Row = ?"), {ids[4]});
    EXPECT_FALSE(placeRows(db, ids[3], ids[4]));
    EXPECT_EQ(order(), expected({ids[0], ids[2], ids[1], ids[3]}));
}

// Deleting the second of five closes the gap and takes its account links, the row links that
// name it and its pairs, whose other row loses the positive-only flag; a row gone meanwhile
// changes nothing; a failure in the renumbering keeps the row too.
TEST_F(DesignerRows, DeleteClosesTheGapAndTakesTheRowsRecords) {
    const std::vector<qint64> ids = five();
    account(ids[1], "5121");
    account(ids[2], "371");
    sums(ids[4], ids[1]);
    sums(ids[4], ids[2]);
    sums(ids[3], ids[1]);
    addPair(db, ids[1], ids[3]);
    addPair(db, ids[0], ids[4]);
    ASSERT_TRUE(deleteRow(db, ids[1]));
    EXPECT_EQ(order(), expected({ids[0], ids[2], ids[3], ids[4]}));
    EXPECT_EQ(count("Randuri - Conturi"), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(ID_ParentROW || '>' || ID_ChildROW) "
                                       "FROM \"Randuri - Randuri\"")),
              Variant(QStringLiteral("%1>%2").arg(ids[4]).arg(ids[2])));
    EXPECT_EQ(count("Randuri - Perechi"), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(ID_Row) FROM VU_FROW WHERE CODE = ? "
                                       "AND GetValoarePozitiva <> 0"),
                        {kForm}),
              Variant(QStringLiteral("%1,%2").arg(ids[0]).arg(ids[4])));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT NRow FROM VU_FROW WHERE ID_Row = ?"), {ids[4]}),
              Variant(5));

    EXPECT_FALSE(deleteRow(db, ids[1]));
    EXPECT_EQ(order(), expected({ids[0], ids[2], ids[3], ids[4]}));

    block("VU_FROW", "UPDATE");
    EXPECT_THROW(deleteRow(db, ids[2]), platform::Error);
    EXPECT_EQ(order(), expected({ids[0], ids[2], ids[3], ids[4]}));
    EXPECT_EQ(count("Randuri - Conturi"), 1);
}

// Two windows on one form: whatever the other has deleted or moved, and places repeated by an
// older writer, a move or a deletion leaves the form placed 1 to n in its stored order.
TEST_F(DesignerRows, StaleListsKeepTheOrder) {
    const std::vector<qint64> ids = five();
    platform::db::Connection other(company.path());
    ASSERT_TRUE(deleteRow(other, ids[1]));
    ASSERT_TRUE(placeRows(db, ids[3], ids[2]));  // this list still shows ids[1] at place 2
    EXPECT_EQ(order(), expected({ids[0], ids[3], ids[2], ids[4]}));
    ASSERT_TRUE(placeRows(other, ids[4], ids[2]));
    ASSERT_TRUE(deleteRow(db, ids[0]));
    EXPECT_EQ(order(), expected({ids[3], ids[4], ids[2]}));

    db.execute(QStringLiteral("UPDATE VU_FROW SET NRow_INT = 1 WHERE CODE = ?"), {kForm});
    ASSERT_TRUE(placeRows(db, ids[4], ids[3]));  // placed by ID_Row first, then exchanged
    EXPECT_EQ(order(), expected({ids[2], ids[4], ids[3]}));
}

// Clearing a form's row links removes every link, direct or derived, of its rows, and nothing of
// another form, nor account links; a failure removes nothing.
TEST_F(DesignerRows, ClearingRowLinksOfAForm) {
    const std::vector<qint64> ids = five();
    sums(ids[4], ids[3]);
    sums(ids[3], ids[0]);
    db.execute(QStringLiteral("INSERT INTO \"Randuri - Randuri\" (ID_ParentROW, ID_ChildROW, "
                              "IsPlus, IsDerivat, RowSource) VALUES (?, ?, -1, -1, ?)"),
               {ids[4], ids[0], ids[3]});
    account(ids[0], "5121");
    db.execute(QStringLiteral("INSERT INTO VU_FROW (CODE, NRow_INT) VALUES (91, 1)"));
    const qint64 elsewhere = db.lastInsertId();
    sums(elsewhere, ids[0]);

    block("Randuri - Randuri", "DELETE", "OLD.IsDerivat <> 0");
    EXPECT_THROW(deleteFormRowLinks(db, kForm), platform::Error);
    EXPECT_EQ(count("Randuri - Randuri"), 4);
    db.execute(QStringLiteral("DROP TRIGGER blocat"));

    deleteFormRowLinks(db, kForm);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT ID_ParentROW FROM \"Randuri - Randuri\"")),
              Variant(elsewhere));
    EXPECT_EQ(count("Randuri - Randuri"), 1);
    EXPECT_EQ(count("Randuri - Conturi"), 1);
}
