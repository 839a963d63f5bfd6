/*
 * Checks alegeCotaTva, which applies a VAT item to one voucher line: it stores the rate on that
 * line and adds, replaces or deletes the VAT line of its group. Rows go into vu_Div through add(),
 * line() reads one back as the LinieTva handed to the pick, and userLines() turns a user's rows
 * into text for comparison. The counters are loaded from the table and supply the number of a
 * written VAT line, so each test loads them only once its starting rows are in place. Failures
 * must leave both the rows and the counters as they were.
 */
#include <gtest/gtest.h>

#include "VoucherFixture.h"
#include "data/ListFilling.h"
#include "platform/Error.h"
#include "vouchers/LineCounters.h"
#include "vouchers/Templates.h"
#include "vouchers/VatLine.h"

using platform::Variant;
using namespace vouchers;

namespace {

// Lines of "Ștefan" and, with the same numbers, of "bogdan", whose lines no pick may touch.
class VatLine : public vouchertest::VoucherTest {
protected:
    // A line of the user; its ID.
    Variant add(const QString& user, int nrLinie, const char* cont, double plata, double incasare,
                const Variant& cota = Variant::null()) {
        // LINREF 5 and 'F1' are fixed, so all lines added here share one group number, bogdan's
        // included. Only UserName tells the two users' groups apart.
        db.execute(QStringLiteral("INSERT INTO vu_Div (NRLINIE, CONT, PLATA, INCASARE, COTATVA, "
                                  "LINREF, DocExplicatie, UserName) VALUES (?, ?, ?, ?, ?, 5, "
                                  "'F1', ?)"),
                   {nrLinie, QString::fromLatin1(cont), plata, incasare, cota, user});
        return Variant(static_cast<long long>(db.lastInsertId()));
    }

    void othersLines() {
        add(QStringLiteral("bogdan"), 1, "371", 500, 0);
        add(QStringLiteral("bogdan"), 3, "4426", 95, 0, 19.0);
        add(QStringLiteral("bogdan"), 9, "401", 0, 595);
    }

    // The user's lines by NRLINIE: "NRLINIE|CONT|PLATA|INCASARE|COTATVA|LINREF|DocExplicatie".
    QStringList userLines(const QString& user) {
        // A null rate or document shows as "-", which keeps "no rate" distinct from a stored rate
        // of 0. Decimals come out with a comma, as in "5,5".
        QStringList shown;
        for (auto r =
                 db.query(QStringLiteral("SELECT NRLINIE, CONT, PLATA, INCASARE, "
                                         "ifnull(COTATVA, '-'), LINREF, ifnull(DocExplicatie, '-') "
                                         "FROM vu_Div WHERE UserName = ? ORDER BY NRLINIE, ID"),
                          {user});
             !r.eof(); r.moveNext()) {
            QStringList fields;
            for (int f = 0; f < r.fieldCount(); ++f) fields << r.value(f).toText();
            shown << fields.join(QLatin1Char('|'));
        }
        return shown;
    }

    // The result is a copy of the row at this moment and does not follow later changes. The
    // columns are selected in the order of LinieTva's fields, since the braces fill them by
    // position. The line must exist, as the row is read without an eof() test.
    LinieTva line(const Variant& id) {
        auto r = db.query(
            QStringLiteral("SELECT ID, CONT, PLATA, INCASARE, LINREF, DocExplicatie FROM vu_Div "
                           "WHERE ID = ?"),
            {id});
        return {r.value(0), r.value(1), r.value(2), r.value(3), r.value(4), r.value(5)};
    }

    const QString user = QStringLiteral("Ștefan");
};

// A pick on the line "1|371" or "1|707" of group 5; the counter stands at 10, past bogdan's 9.
TEST_F(VatLine, PickWritesTheRateAndTheGroupsVatLine) {
    // A line added to group 5 beside the picked one, with the arguments of add() in the same
    // order.
    struct Existing {
        int nrLinie;
        const char* cont;
        double plata, incasare;
        Variant cota;
    };
    // cont, plata and incasare describe the picked line, which is always number 1. The item is
    // written as account, underscore, rate. An empty refusal means the pick went through.
    struct Case {
        const char* name;
        const char* cont;
        double plata, incasare;
        std::vector<Existing> existing;  // more lines of the user's group
        const char* item;
        ModTva mod;
        QString refusal;
        QStringList lines;
        // It is 11 when the pick took number 10 and 10 when it took none. Rate 0 also ends at 11,
        // although it leaves no VAT line behind.
        std::int64_t counter;  // after the pick
    };
    const Case cases[] = {
        {"direct, debit: the VAT on the debit with the rate",
         "371",
         1000,
         0,
         {},
         "4426_19",
         ModTva::Direct,
         {},
         {"1|371|1000|0|19|5|F1", "10|4426|190|0|19|5|F1"},
         11},
        {"direct, credit: the VAT on the credit without the rate",
         "707",
         0,
         1000,
         {},
         "4427_19",
         ModTva::Direct,
         {},
         {"1|707|0|1000|19|5|F1", "10|4427|0|190|-|5|F1"},
         11},
        {"invers, debit: the VAT on the credit, the line keeps its amount",
         "371",
         1190,
         0,
         {},
         "4426_19",
         ModTva::Invers,
         {},
         {"1|371|1190|0|19|5|F1", "10|4426|0|190|-|5|F1"},
         11},
        {"invers, credit: the VAT on the debit with the rate",
         "707",
         0,
         1190,
         {},
         "4427_19",
         ModTva::Invers,
         {},
         {"1|707|0|1190|19|5|F1", "10|4427|190|0|19|5|F1"},
         11},
        {"a rate with decimals",
         "371",
         1000,
         0,
         {},
         "4426_5,5",
         ModTva::Direct,
         {},
         {"1|371|1000|0|5,5|5|F1", "10|4426|55|0|5,5|5|F1"},
         11},
        {"a second pick replaces the VAT line, renumbered",
         "371",
         1000,
         0,
         {{3, "4426", 190, 0, 19.0}},
         "4427_9",
         ModTva::Direct,
         {},
         {"1|371|1000|0|9|5|F1", "10|4427|90|0|9|5|F1"},
         11},
        {"a VAT line moved to the credit keeps its rate",
         "707",
         0,
         1000,
         {{3, "4426", 190, 0, 19.0}},
         "4427_9",
         ModTva::Direct,
         {},
         {"1|707|0|1000|9|5|F1", "10|4427|0|90|19|5|F1"},
         11},
        {"of two VAT lines, the first by number is the group's",
         "371",
         1000,
         0,
         {{4, "4426", 1, 0, 19.0}, {3, "4427", 2, 0, 19.0}},
         "4426_9",
         ModTva::Direct,
         {},
         {"1|371|1000|0|9|5|F1", "4|4426|1|0|19|5|F1", "10|4426|90|0|9|5|F1"},
         11},
        {"rate 0 deletes the VAT line",
         "371",
         1000,
         0,
         {{3, "4426", 190, 0, 19.0}},
         "4426_0",
         ModTva::Direct,
         {},
         {"1|371|1000|0|0|5|F1"},
         11},
        {"a negative amount stores only the rate",
         "371",
         -100,
         0,
         {{3, "4426", 190, 0, 19.0}},
         "4427_9",
         ModTva::Direct,
         {},
         {"1|371|-100|0|9|5|F1", "3|4426|190|0|19|5|F1"},
         10},
        {"no amount: refused",
         "371",
         0,
         0,
         {{3, "4426", 190, 0, 19.0}},
         "4426_9",
         ModTva::Direct,
         QStringLiteral("Va rugam adaugati o suma de plata sau incasare !"),
         {"1|371|0|0|-|5|F1", "3|4426|190|0|19|5|F1"},
         10},
        {"two amounts: refused",
         "371",
         10,
         20,
         {},
         "4426_9",
         ModTva::Invers,
         QStringLiteral("Va rugam adaugati o singura suma pentru contul 371 !"),
         {"1|371|10|20|-|5|F1"},
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is shared by the cases, so it is emptied to bring the largest number back to
        // bogdan's 9 each time.
        db.execute(QStringLiteral("DELETE FROM vu_Div"));
        othersLines();
        // Taken before the pick, to be compared with the same reading after it.
        const QStringList others = userLines(QStringLiteral("bogdan"));
        const Variant id = add(user, 1, c.cont, c.plata, c.incasare);
        for (const Existing& e : c.existing)
            add(user, e.nrLinie, e.cont, e.plata, e.incasare, e.cota);
        // Loading must follow the inserts, because the start is the largest NRLINIE in the table
        // plus one. The check is fatal since the expected texts contain the number 10.
        LineCounters counters = LineCounters::load(db);
        ASSERT_EQ(counters.urmatorulNrLinie(), 10);

        EXPECT_EQ(alegeCotaTva(db, user, line(id), citesteArticolTva(QString::fromLatin1(c.item)),
                               c.mod, counters),
                  c.refusal);
        EXPECT_EQ(userLines(user), c.lines);
        EXPECT_EQ(counters.urmatorulNrLinie(), c.counter);
        EXPECT_EQ(userLines(QStringLiteral("bogdan")), others);
    }
}

// The items as the window's list holds them; a rate that is no number raises Type mismatch.
TEST_F(VatLine, ItemsReadAsTheListWroteThem) {
    // Existing rates are removed so that the list holds exactly one item. The rate is stored as
    // 5.5 and must come back as 5.5 after passing through the item's text.
    db.execute(QStringLiteral("DELETE FROM vu_COTE"));
    db.execute(QStringLiteral("INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES (1, '4426', 5.5)"));
    const QStringList items = data::FillComboBox(QStringLiteral("cboContTVA"));
    ASSERT_EQ(items.size(), 1);
    const ArticolTva articol = citesteArticolTva(items[0]);
    EXPECT_EQ(articol.cont, QStringLiteral("4426"));
    EXPECT_EQ(articol.cota, 5.5);

    db.execute(QStringLiteral("DELETE FROM vu_COTE"));
    // With no rates the list still has one entry, a message. It too has an underscore, but what
    // follows it is not a number, so reading it as an item must raise.
    const QStringList none = data::FillComboBox(QStringLiteral("cboContTVA"));
    ASSERT_EQ(none, QStringList{QStringLiteral("0_Nu exista inregistrari !")});
    try {
        citesteArticolTva(none[0]);
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), platform::kErrTypeMismatch);
    }
}

// A failure writes neither the rate nor the VAT line and leaves the counter: one in writing the
// VAT line names AdaugaTVA, a line gone meanwhile does not.
TEST_F(VatLine, FailureWritesNothing) {
    const Variant id = add(user, 1, "371", 1000, 0);
    const QStringList before = userLines(user);
    LineCounters counters = LineCounters::load(db);
    db.execute(
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON vu_Div "
                       "WHEN NEW.CONT LIKE '442%' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    try {
        alegeCotaTva(db, user, line(id), {QStringLiteral("4426"), 19}, ModTva::Direct, counters);
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.source(), QStringLiteral("AdaugaTVA"));
        EXPECT_TRUE(e.description().contains(QStringLiteral("refused")));
    }
    EXPECT_EQ(userLines(user), before);
    EXPECT_EQ(counters.urmatorulNrLinie(), 2);

    // Read while the row still exists, so that the pick receives plausible values for a line that
    // is then deleted.
    const LinieTva gone = line(id);
    db.execute(QStringLiteral("DELETE FROM vu_Div"));
    try {
        alegeCotaTva(db, user, gone, {QStringLiteral("4426"), 19}, ModTva::Direct, counters);
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), 3021);
        // The trigger is still in place, so a pick that got as far as inserting the VAT line would
        // have reported AdaugaTVA here.
        EXPECT_NE(e.source(), QStringLiteral("AdaugaTVA"));
    }
    EXPECT_EQ(counters.urmatorulNrLinie(), 2);
}

// A template's groups 1, 1, 2 applied at the window's next group 7 become 7, 7, 8; a pick on the
// line of group 8 then writes that group's VAT line and leaves group 7's VAT line alone.
TEST_F(VatLine, PickAfterATemplateActsOnItsOwnGroup) {
    // Groups 1 and 2 are saved as the template from the user's current lines. No rate or document
    // is given, hence the "-" in the expected texts.
    db.execute(QStringLiteral("INSERT INTO vu_Div (NRLINIE, CONT, PLATA, INCASARE, LINREF, "
                              "UserName) VALUES (1, '371', 1000, 0, 1, ?), "
                              "(2, '4426', 190, 0, 1, ?), (3, '704', 0, 500, 2, ?)"),
               {user, user, user});
    const std::int64_t model =
        salveazaModelNou(db, user, {QStringLiteral("M"), QStringLiteral("JD"), QString()});
    // The source lines go once the template is saved, so only the applied ones remain for the pick
    // to act on.
    db.execute(QStringLiteral("DELETE FROM vu_Div"));
    LineCounters counters = LineCounters::load(db);
    // On the empty table the group counter loads as 1. Moving it to 7 makes the applied groups
    // differ from the template's own, so a pick using the old group number 2 would be noticed.
    counters.ajungeLa(0, 7);
    aplicaModel(db, user, model, counters);
    // Applying the template creates new rows, so the ID is looked up by account, and 704 occurs
    // once.
    const Variant id = db.scalar(QStringLiteral("SELECT ID FROM vu_Div WHERE CONT = '704'"));

    EXPECT_EQ(
        alegeCotaTva(db, user, line(id), {QStringLiteral("4427"), 19}, ModTva::Direct, counters),
        QString());
    // The VAT is 500 * 19 / 100 = 95 on the credit, without a rate, in group 8 under the next
    // number, 5. The 190 in group 7 is unchanged.
    EXPECT_EQ(userLines(user), (QStringList{"2|371|1000|0|-|7|-", "3|4426|190|0|-|7|-",
                                            "4|704|0|500|19|8|-", "5|4427|0|95|-|8|-"}));
}

}  // namespace
