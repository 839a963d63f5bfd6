/*
 * Checks how an unfinished invoice is stored for a user and reopened. SalvareTemporaraDate writes
 * the boxes and flags of a Factura as the user's row in the purchase or sale table, citestePending
 * turns that row back into box texts, and stergePending removes it. The tests read the tables
 * directly as well as through citestePending, so the stored form and the reopened form are pinned
 * separately. User names match without regard to letter case, and other users' rows must survive
 * each save and removal.
 */
#include "documents/invoices/Pending.h"

#include "InvoiceLogicFixture.h"
#include "platform/Error.h"
#include "platform/db/Recordset.h"

using invoices::Camp;
using invoices::Factura;
using invoices::RandPending;
using invoices::TipFactura;

namespace {

// The name starts with a non-ASCII letter on purpose of the case tests below: "ștefan" and
// "ȘTEFAN" must match it, which SQLite's built-in NOCASE, folding ASCII letters only, would not
// do.
const QString kUser = QStringLiteral("Ștefan");
// Passed in as today's date, so the defaults do not depend on the clock. The 31st has no
// counterpart in February, so one month later must come out as 28.02.2026.
const QDate kAzi(2026, 1, 31);

// A purchase of 10.03.2026 in EUR at 4,8765 as the window holds it.
Factura invoice() {
    Factura f;
    // The position in this list is the numeric value of Camp, so the order has to follow that
    // enum, and the loop below needs one text for each of the kNumarCampuri boxes.
    const char* boxes[] = {
        "EUR",      "JC",     "601",      "7",      "F1/26", "F1",  "MARFA ȘI AMBALAJE",
        "1.234,50", "234,56", "1.469,06", "4,8765", "CC1",   "4426"};
    for (int i = 0; i < invoices::kNumarCampuri; ++i) f.campuri[i] = QString::fromUtf8(boxes[i]);
    f.dataInr = QDate(2026, 3, 10);
    f.dataScadenta = QDate(2026, 4, 30);
    f.valuta = true;
    f.furnizorImobilizari = true;
    f.tvaInc = true;
    f.procentTva = 9.5;
    return f;
}

// Works on the fixture's fresh company file and adds two ways to look at a pending invoice: the
// raw columns through rows() and the reopened form through read().
class Pending : public invoicetest::CompanyTest {
protected:
    // One column of each row of the table, "user:value" in insertion order, Null as "-".
    QStringList rows(TipFactura tip, const QString& column) {
        QStringList shown;
        // The column text is spliced into the SQL, so callers may pass a whole expression. A Null
        // in any part of a || chain makes the whole value Null, which then shows as "-".
        for (auto r = db.query(QStringLiteral("SELECT Utilizator, ifnull(%1, '-') FROM %2 "
                                              "ORDER BY rowid")
                                   .arg(column, invoices::varianta(tip).tabel));
             !r.eof(); r.moveNext())
            shown << r.value(0).toText() + QLatin1Char(':') + r.value(1).toText();
        return shown;
    }

    // Empty when the user has no row in that table; callers assert on it before using the result.
    std::optional<RandPending> read(TipFactura tip) {
        return invoices::citestePending(db, tip, kUser, kAzi);
    }
};

TEST_F(Pending, AFreshUserHasNoRow) {
    // Another user's row is present, so the empty result shows that the reading filters by user
    // and not merely that the table is empty.
    db.execute(QStringLiteral("INSERT INTO vu_lin_c (Utilizator, JURNAL) VALUES ('Ana', 'JC')"));
    EXPECT_FALSE(read(TipFactura::Cumparare));
    EXPECT_FALSE(read(TipFactura::Vanzare));
}

TEST_F(Pending, ASavedInvoiceReopensAsItWasLeft) {
    for (TipFactura tip : {TipFactura::Cumparare, TipFactura::Vanzare}) {
        const bool cumparare = tip == TipFactura::Cumparare;
        invoices::SalvareTemporaraDate(db, tip, kUser, invoice());
        const std::optional<RandPending> p = read(tip);
        ASSERT_TRUE(p);
        // Amounts are stored as numbers, so the grouping dot and trailing zeros are gone on
        // reopening: "1.234,50" returns as "1234,5". The decimal comma is kept.
        const QStringList expected = {
            "EUR",    "JC",     "601",     "7",      "F1/26", "F1",  "MARFA ȘI AMBALAJE",
            "1234,5", "234,56", "1469,06", "4,8765", "CC1",   "4426"};
        EXPECT_EQ(QStringList(p->campuri.begin(), p->campuri.end()), expected);
        EXPECT_EQ(p->dataInr, QDate(2026, 3, 10));
        EXPECT_EQ(p->dataScadenta, QDate(2026, 4, 30));
        EXPECT_TRUE(p->valuta);
        // invoice() sets both flags, but only a purchase keeps them; a sale reopens with both
        // false.
        EXPECT_EQ(p->furnizorImobilizari, cumparare);
        EXPECT_EQ(p->tvaInc, cumparare);
        // Built from the VAT account and the rate with a decimal comma: 4426 and 9.5 give
        // "4426_9,5".
        EXPECT_EQ(p->intrareCota, QStringLiteral("4426_9,5"));
        EXPECT_EQ(rows(tip, QStringLiteral("DOCEXPLICATIE")), QStringList{kUser + ":F1/26"});
    }
    // The flags are stored as codes: TIPFUR is 2 for a fixed-asset supplier and 1 otherwise,
    // TVAINC is -1 for true and 0 for false.
    EXPECT_EQ(rows(TipFactura::Cumparare, QStringLiteral("TIPFUR")), QStringList{kUser + ":2"});
    EXPECT_EQ(rows(TipFactura::Cumparare, QStringLiteral("TVAINC")), QStringList{kUser + ":-1"});
}

TEST_F(Pending, LeiAndBlankBoxesAreStoredAsTheWindowMeansThem) {
    Factura f = invoice();
    f.valuta = false;  // the hidden currency boxes keep "EUR" and "4,8765"
    f.furnizorImobilizari = false;
    f.tvaInc = false;
    // A blank partner is stored as Null, whereas an unreadable or empty amount is stored as 0
    // without an error. The total is stored as typed, not recomputed from the others.
    f.camp(Camp::TERT) = QStringLiteral("  ");
    f.camp(Camp::FARATVA) = QStringLiteral("12A");
    f.camp(Camp::TVA) = QString();
    f.camp(Camp::EXPL) = QString();
    invoices::SalvareTemporaraDate(db, TipFactura::Cumparare, kUser, f);
    // typeof(TERT) stands in for the value because the Null partner would otherwise turn the whole
    // joined text into Null.
    EXPECT_EQ(rows(TipFactura::Cumparare, QStringLiteral("COD || '/' || CURS || '/' || "
                                                         "typeof(TERT) || '/' || FARATVA || '/' "
                                                         "|| TVA || '/' || TOTAL || '/' || "
                                                         "TIPFUR || '/' || TVAINC")),
              QStringList{kUser + ":LEI/0.0/null/0.0/0.0/1469.06/1/0"});
    // The text "12A" is lost by the save: the net reopens as "0", while the Null partner reopens
    // as an empty box.
    const std::optional<RandPending> p = read(TipFactura::Cumparare);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->valuta);
    EXPECT_FALSE(p->furnizorImobilizari);
    EXPECT_FALSE(p->tvaInc);
    EXPECT_EQ(p->camp(Camp::COD), QStringLiteral("LEI"));
    EXPECT_EQ(p->camp(Camp::CURS), QStringLiteral("0"));
    EXPECT_EQ(p->camp(Camp::TERT), QString());
    EXPECT_EQ(p->camp(Camp::FARATVA), QStringLiteral("0"));
    EXPECT_EQ(p->camp(Camp::EXPL), QString());
}

// Rows written by others: the reopening of a posted note writes no TIPFUR, and older rows may
// hold Nulls and empty texts.
TEST_F(Pending, RowsWrittenElsewhereReopenWithTheirDefaults) {
    struct Case {
        const char* what;
        TipFactura tip;
        const char* columns;  // besides Utilizator
        const char* values;
        // Receives the reopened row, so a case can check just the fields its columns affect.
        std::function<void(const RandPending&)> check;
    };
    const Case cases[] = {
        {"Nulls", TipFactura::Cumparare, "JURNAL", "'JC'",
         [](const RandPending& p) {
             // A Null amount reopens as an empty box, unlike a stored 0, which reopens as "0". The
             // rate is the exception and reads "0" even when Null.
             for (int i = 0; i < invoices::kNumarCampuri; ++i) {
                 if (i == static_cast<int>(Camp::JURNAL) || i == static_cast<int>(Camp::CURS))
                     continue;
                 EXPECT_EQ(p.campuri[i], QString()) << "box " << i;
             }
             EXPECT_EQ(p.camp(Camp::CURS), QStringLiteral("0"));
             EXPECT_EQ(p.dataInr, kAzi);
             EXPECT_EQ(p.dataScadenta, QDate(2026, 2, 28));  // today plus one month
             EXPECT_FALSE(p.valuta);
             EXPECT_FALSE(p.furnizorImobilizari);  // TIPFUR Null is "Furnizor"
             EXPECT_FALSE(p.tvaInc);
         }},
        {"empty texts stay empty, numbers stay numbers", TipFactura::Vanzare,
         "JURNAL, EXPL, CODBUG, DOC, COD, CURS, FARATVA, TVA, TOTAL, TERT, CONTTVA, COTATVA, "
         "DATAINR, DATASCAD",
         "'JV', '', '', '', '', 0, 0, 19.5, -3, 12, '4427', 19, '2026-03-10', '2026-03-10'",
         [](const RandPending& p) {
             EXPECT_EQ(p.camp(Camp::EXPL), QString());
             EXPECT_EQ(p.camp(Camp::CODBUG), QString());
             EXPECT_EQ(p.camp(Camp::DOC), QString());
             EXPECT_EQ(p.camp(Camp::CURS), QStringLiteral("0"));
             EXPECT_EQ(p.camp(Camp::FARATVA), QStringLiteral("0"));
             EXPECT_EQ(p.camp(Camp::TVA), QStringLiteral("19,5"));
             EXPECT_EQ(p.camp(Camp::TOTAL), QStringLiteral("-3"));
             EXPECT_EQ(p.camp(Camp::TERT), QStringLiteral("12"));
             EXPECT_EQ(p.intrareCota, QStringLiteral("4427_19"));
             EXPECT_EQ(p.dataScadenta, QDate(2026, 3, 10));
             // An empty currency code counts as lei, just like a Null one.
             EXPECT_FALSE(p.valuta);
         }},
        {"a currency row keeps its stored rate", TipFactura::Vanzare, "JURNAL, COD, CURS",
         "'JV', 'usd', 4.1234",
         [](const RandPending& p) {
             // A code other than LEI makes it a currency invoice, and its spelling is kept as
             // stored, lower case included.
             EXPECT_TRUE(p.valuta);
             EXPECT_EQ(p.camp(Camp::COD), QStringLiteral("usd"));
             EXPECT_EQ(p.camp(Camp::CURS), QStringLiteral("4,1234"));
         }},
        {"LEI in any case is lei", TipFactura::Cumparare, "JURNAL, COD, TIPFUR, TVAINC",
         "'JC', 'lei', 1, -1",
         [](const RandPending& p) {
             EXPECT_FALSE(p.valuta);
             EXPECT_FALSE(p.furnizorImobilizari);
             EXPECT_TRUE(p.tvaInc);
         }},
        {"fixed-asset supplier", TipFactura::Cumparare, "JURNAL, TIPFUR", "'JC', 2",
         [](const RandPending& p) { EXPECT_TRUE(p.furnizorImobilizari); }},
    };
    for (const Case& c : cases) {
        const QString table = invoices::varianta(c.tip).tabel;
        // The cases share the two tables, so earlier rows go first; otherwise read() could return
        // a previous case's row.
        db.execute(QStringLiteral("DELETE FROM ") + table);
        db.execute(QStringLiteral("INSERT INTO %1 (Utilizator, %2) VALUES (?, %3)")
                       .arg(table, QString::fromUtf8(c.columns), QString::fromUtf8(c.values)),
                   {kUser});
        SCOPED_TRACE(c.what);
        const std::optional<RandPending> p = read(c.tip);
        // Stops the test here, since the check below dereferences the result.
        ASSERT_TRUE(p);
        c.check(*p);
    }
}

TEST_F(Pending, TheRowIsReplacedForTheUserOnlyAndKeptWhenTheSaveFails) {
    db.execute(QStringLiteral("INSERT INTO vu_lin_c (Utilizator, DOC) VALUES ('Ana', 'A1')"));
    Factura f = invoice();
    // Saved under a different letter case, then again under kUser: the second save must replace
    // this row, leaving one row that carries the later spelling.
    invoices::SalvareTemporaraDate(db, TipFactura::Cumparare, QStringLiteral("ștefan"), f);
    f.camp(Camp::DOC) = QStringLiteral("F2");
    invoices::SalvareTemporaraDate(db, TipFactura::Cumparare, kUser, f);  // the same user
    const QStringList kept = {"Ana:A1", kUser + ":F2"};
    EXPECT_EQ(rows(TipFactura::Cumparare, QStringLiteral("DOC")), kept);

    // Failures before and during the replacement leave the earlier row.
    db.execute(
        QStringLiteral("CREATE TRIGGER fail_insert BEFORE INSERT ON vu_lin_c "
                       "WHEN NEW.DOC = 'FAIL' BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    // In a currency the rate must be a number, so a bad one raises a type mismatch, unlike the
    // net, which falls back to 0. The trigger case fails after the old row is already deleted;
    // RAISE(ABORT) undoes only the failing INSERT, so the old row survives only if the whole
    // transaction is rolled back.
    const struct {
        const char* what;
        std::function<void(Factura&)> change;
        bool typeMismatch;
    } failures[] = {
        {"empty rate in a currency", [](Factura& g) { g.camp(Camp::CURS) = QString(); }, true},
        {"rate no number", [](Factura& g) { g.camp(Camp::CURS) = QStringLiteral("4,8x"); }, true},
        {"insert fails after the delete", [](Factura& g) { g.camp(Camp::DOC) = "FAIL"; }, false},
    };
    for (const auto& c : failures) {
        Factura g = invoice();
        c.change(g);
        // Stays 0 when nothing is thrown, so the check below also catches a save that wrongly
        // succeeds.
        long number = 0;
        try {
            invoices::SalvareTemporaraDate(db, TipFactura::Cumparare, kUser, g);
        } catch (const platform::Error& e) {
            number = e.number();
        }
        EXPECT_NE(number, 0) << c.what;
        if (c.typeMismatch) {
            EXPECT_EQ(number, platform::kErrTypeMismatch) << c.what;
        }
        EXPECT_EQ(rows(TipFactura::Cumparare, QStringLiteral("DOC")), kept) << c.what;
        // A transaction left open would carry over into the next case and into later saves on this
        // connection.
        EXPECT_EQ(db.transactionDepth(), 0) << c.what;
    }
}

TEST_F(Pending, ClearingRemovesOnlyTheUsersRow) {
    for (TipFactura t : {TipFactura::Cumparare, TipFactura::Vanzare}) {
        const QString table = invoices::varianta(t).tabel;
        // Two spellings of the same user are inserted, and the removal must take both, not just
        // the exact match.
        db.execute(QStringLiteral("INSERT INTO %1 (Utilizator, DOC) VALUES ('Ana', 'A1'), "
                                  "('ȘTEFAN', 'S1'), ('Ștefan', 'S2')")
                       .arg(table));
    }
    invoices::stergePending(db, TipFactura::Cumparare, kUser);
    EXPECT_EQ(rows(TipFactura::Cumparare, QStringLiteral("DOC")), QStringList{"Ana:A1"});
    EXPECT_FALSE(read(TipFactura::Cumparare));
    // The sale table still has its three rows, so the removal is limited to the table of the given
    // type.
    EXPECT_EQ(rows(TipFactura::Vanzare, QStringLiteral("DOC")).size(), 3);
    EXPECT_TRUE(read(TipFactura::Vanzare));
}

}  // namespace
