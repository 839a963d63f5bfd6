/*
 * Follows a manual marking from the search to the saved marks. The search query gives a recordset
 * whose Marcat column holds the ticks; it is disconnected, ticked in memory, checked by
 * refuzConfirmare for equal debit and credit, and written by SalvareMarcari. Nothing reaches the
 * database before that last step, so the tests can change lines in between through another
 * connection. Expected rows are written as "NDI:A" or "NDI:-", and stored marks as
 * "note/line=mark".
 */
#include <gtest/gtest.h>

#include "MarkingFixture.h"
#include "platform/db/Recordset.h"
#include "settlement/ManualMarking.h"
#include "support/TempCompany.h"

using namespace marking_test;
using platform::Variant;
using platform::db::Connection;
using platform::db::Recordset;
using settlement::VedereMarcare;

namespace {

// ALFA's lines on 4111 in March, each note one line, with every kind of mark; beside them
// lines of another account, another partner and outside the period.
class ManualMarking : public ::testing::Test {
protected:
    // Also called by a test that empties the tables and fills them again, so it has to rely on
    // nothing but the database file and those two tables being empty.
    void SetUp() override {
        Connection db(company.path());
        parteneri(db);
        // Partner 3 gets no lines and has to be missing from the partner list; partner 4 gets one,
        // in note 9.
        db.execute(
            QStringLiteral("INSERT INTO Vu_TER (COD, NUME, TIP) VALUES "
                           "(3, 'beta fara linii', 'C'), (4, 'Carpati SA', 'C')"));
        // std::nullopt stores Null and an empty string stores '': two different marks that both
        // count as open.
        const auto alfa = [&](int ndi, const char* data, double debit, double credit,
                              const char* marca, std::optional<QString> litm) {
            Linie l{
                .ndi = ndi, .data = QString::fromLatin1(data), .debit = debit, .credit = credit};
            l.tert = 1;
            l.marca = QString::fromLatin1(marca);
            l.litm = std::move(litm);
            adauga(db, l);
        };
        // Neither dates nor references follow the note numbers, so rows that come back in order of
        // reference and date cannot be mistaken for insertion order.
        alfa(1, "2026-03-02", 1250.5, 0, "F2", std::nullopt);
        alfa(2, "2026-03-05", 0, 1000, "F1", QString());
        alfa(3, "2026-03-01", 0, 250.5, "F2", QStringLiteral(" "));
        alfa(4, "2026-03-04", 600, 0, "F1", QStringLiteral("X"));
        alfa(5, "2026-03-03", 0, 600, "F3", QStringLiteral("A"));
        // In the afternoon of the last day: a period compared with midnight of 31 March would lose
        // this line, while note 7 on the next day has to stay out.
        alfa(6, "2026-03-31 16:45:00", 400, 0, "F4", QStringLiteral("a"));
        alfa(7, "2026-04-01", 50, 0, "F1", std::nullopt);
        Linie altCont{.ndi = 8,
                      .data = QStringLiteral("2026-03-02"),
                      .cont = QStringLiteral("401"),
                      .credit = 10};
        altCont.tert = 1;
        adauga(db, altCont);
        Linie altTert{.ndi = 9, .data = QStringLiteral("2026-03-02"), .debit = 10};
        altTert.tert = 4;
        adauga(db, altTert);
        adauga(db, Linie{.ndi = 10, .data = QStringLiteral("2026-03-02"), .debit = 5});
    }

    Recordset cauta(VedereMarcare vedere, QDate inceput = QDate(2026, 3, 1),
                    QDate sfarsit = QDate(2026, 3, 31)) {
        Connection db(company.path());
        const settlement::InterogareMarcare q =
            settlement::interogareLinii({.tert = 1,
                                         .cont = QStringLiteral("4111"),
                                         .inceput = inceput,
                                         .sfarsit = sfarsit,
                                         .vedere = vedere});
        Recordset rs = db.query(q.sql, q.params);
        // The connection closes when this method returns; disconnecting first keeps the rows
        // usable and leaves later ticks in memory only.
        rs.disconnect();
        return rs;
    }

    testsupport::TempCompany company;
};

// "NDI:Marcat" of each row in order.
std::string randuri(const Recordset& linii) {
    // Rows are read through a clone, so the recordset passed in, which is const, keeps its
    // position.
    QStringList out;
    Recordset rs = linii.clone();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out << rs.value(QStringLiteral("NDI")).toText() + QLatin1Char(':') +
                   (rs.value(QStringLiteral("Marcat")).toBool() ? QLatin1Char('A')
                                                                : QLatin1Char('-'));
    return out.join(QLatin1Char(' ')).toStdString();
}

// Rows not listed keep the tick they came with, so a settled line stays ticked until it is named
// here with bifat = false.
void bifeaza(Recordset& rs, std::initializer_list<int> ndi, bool bifat = true) {
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        if (std::find(ndi.begin(), ndi.end(), rs.value(QStringLiteral("NDI")).toInt64()) !=
            ndi.end()) {
            rs.setValue(QStringLiteral("Marcat"), Variant(bifat));
            rs.update();
        }
}

// The views split the lines by the one open-line condition: Null, '', ' ', 'X' and 'a' open,
// only 'A' settled; ordered by reference and date; the whole last day counts.
TEST_F(ManualMarking, ViewsFollowTheOpenLineCondition) {
    // F1 comes first with note 4 (4 March) before note 2 (5 March), then F2 with note 3 (1 March)
    // before note 1 (2 March), then F4.
    EXPECT_EQ(randuri(cauta(VedereMarcare::Nemarcate)), "4:- 2:- 3:- 1:- 6:-");
    EXPECT_EQ(randuri(cauta(VedereMarcare::Marcate)), "5:A");
    EXPECT_EQ(randuri(cauta(VedereMarcare::Toate)), "4:- 2:- 3:- 1:- 5:A 6:-");
    // Start and end on the same day give a period of one day. Notes 8, 9 and 10 share that date
    // but differ in account or partner.
    EXPECT_EQ(randuri(cauta(VedereMarcare::Toate, QDate(2026, 3, 2), QDate(2026, 3, 2))), "1:-");
    EXPECT_EQ(cauta(VedereMarcare::Toate).fieldCount(), 16);
}

TEST_F(ManualMarking, PartnerAndAccountLists) {
    Connection db(company.path());
    Recordset terti = db.query(settlement::interogareTerti().sql);
    QStringList nume;
    for (; !terti.eof(); terti.moveNext()) nume << terti.value(QStringLiteral("NUME")).toText();
    EXPECT_EQ(nume, QStringList({"ALFA SRL", "Carpati SA"}));
    // ALFA has seven lines on 4111 and one on 401, so this also checks that an account is listed
    // once, however many lines it has.
    const settlement::InterogareMarcare conturi = settlement::interogareConturi(1);
    Recordset rs = db.query(conturi.sql, conturi.params);
    QStringList texte;
    for (; !rs.eof(); rs.moveNext()) texte << rs.value(QStringLiteral("CONTUL")).toText();
    EXPECT_EQ(texte, QStringList(
                         {QStringLiteral("401 - Furnizori"), QString::fromUtf8("4111 - Clienţi")}));
}

TEST_F(ManualMarking, SearchRefusals) {
    const QDate a(2026, 3, 1);
    const QDate b(2026, 3, 2);
    // The first calls break several conditions at once, the reversed period included, which fixes
    // the order of the checks: partner, account, then dates. Equal dates are accepted.
    EXPECT_EQ(settlement::refuzCautare(false, false, b, a),
              QStringLiteral("Va rugam selectati un tert !"));
    EXPECT_EQ(settlement::refuzCautare(true, false, b, a),
              QStringLiteral("Va rugam selectati un cont !"));
    EXPECT_EQ(settlement::refuzCautare(true, true, b, a),
              QStringLiteral(
                  "Data de inceput a perioadei trebuie sa fie mai mica decat data de sfarsit !"));
    EXPECT_EQ(settlement::refuzCautare(true, true, a, a), QString());
}

// The ticked sums at two decimals, half to even; the references are not looked at.
TEST_F(ManualMarking, TickedSumsCheck) {
    struct Case {
        std::initializer_list<int> bifate;
        const char* refuz;
    };
    // Notes 1 and 2 give 1250.5 against 1000; adding note 3 brings the credit to 1000 + 250.5 and
    // the refusal goes away. Nothing ticked is 0 against 0 and passes, which is what allows
    // reopening lines. A positive sum is preceded by an extra blank where a negative one has its
    // sign.
    const Case cases[] = {
        {{1, 2}, "Total Debit =  1250.5 <> Total Credit  1000 ! Marcarea nu se poate efectua !"},
        {{1, 2, 3}, ""},  // F2 and F1 together
        {{}, ""},
        {{2}, "Total Debit =  0 <> Total Credit  1000 ! Marcarea nu se poate efectua !"},
    };
    for (const Case& c : cases) {
        Recordset rs = cauta(VedereMarcare::Toate);
        // Note 5 is settled and so arrives ticked; its credit of 600 would otherwise enter every
        // sum.
        bifeaza(rs, {5, 6}, false);
        bifeaza(rs, c.bifate);
        EXPECT_EQ(settlement::refuzConfirmare(rs), QString::fromLatin1(c.refuz));
    }
    Connection db(company.path());
    // -10.255 lies halfway and goes to the even digit, -10.26. 0.1 + 0.2 is not exactly 0.3 in
    // binary and needs the rounding to print as such. The third row is not ticked: counting its 7
    // would change both sums.
    Recordset negative =
        db.query(QStringLiteral("SELECT -10.255 AS DEBIT, 0.1 AS CREDIT, -1 AS Marcat UNION ALL "
                                "SELECT 0, 0.2, -1 UNION ALL SELECT 7, 7, 0"));
    EXPECT_EQ(settlement::refuzConfirmare(negative),
              QStringLiteral(
                  "Total Debit = -10.26 <> Total Credit  0.3 ! Marcarea nu se poate efectua !"));
    // January has no lines. An empty recordset is refused with its own text, unlike a search with
    // rows of which none is ticked.
    EXPECT_EQ(settlement::refuzConfirmare(
                  cauta(VedereMarcare::Nemarcate, QDate(2026, 1, 1), QDate(2026, 1, 31))),
              QStringLiteral("Nu exista facturi pentru marcare ! Validarea nu se poate efectua !"));
}

// Only the lines whose mark changes are written: ticked open lines get 'A', unticked lines with
// another mark ('X' too) get ''; Null, '' and ' ' left unticked stay as they are.
TEST_F(ManualMarking, WritesOnlyTheChangedMarks) {
    Connection db(company.path());
    // The trigger fires for each row whose LITM is assigned, even to the value it already had, so
    // a needless write shows up in the log.
    db.execute(
        QStringLiteral("CREATE TABLE scrieri (NDI INTEGER);"
                       "CREATE TRIGGER scriere AFTER UPDATE OF LITM ON Vu_LINII "
                       "BEGIN INSERT INTO scrieri VALUES (NEW.NDI); END"));
    // Reading also empties the log, so each call reports only the writes since the one before. A
    // line written twice would appear twice.
    const auto scrise = [&] {
        const QString s = db.scalar(QStringLiteral("SELECT group_concat(NDI, ',') FROM (SELECT "
                                                   "NDI FROM scrieri ORDER BY NDI)"))
                              .toText();
        db.execute(QStringLiteral("DELETE FROM scrieri"));
        return s.toStdString();
    };
    Recordset nemarcate = cauta(VedereMarcare::Nemarcate);
    bifeaza(nemarcate, {2, 3, 1});
    ASSERT_EQ(settlement::refuzConfirmare(nemarcate), QString());
    EXPECT_EQ(settlement::SalvareMarcari(db, nemarcate), settlement::RezultatSalvare::Salvat);
    // 1, 2 and 3 were ticked; 4 ('X') and 6 ('a') were shown unticked and lose their marks. Note 5
    // is settled, so this view did not show it and it keeps its 'A'.
    EXPECT_EQ(scrise(), "1,2,3,4,6");
    EXPECT_EQ(marcaje(db), "1/1=A 2/1=A 3/1=A 4/1= 5/1=A 6/1= 7/1=~ 8/1=~ 9/1=~ 10/1=~");

    // "Facturi marcate" with nothing ticked reopens the lines shown.
    Recordset marcate = cauta(VedereMarcare::Marcate);
    bifeaza(marcate, {1, 2, 3, 5}, false);
    EXPECT_EQ(settlement::SalvareMarcari(db, marcate), settlement::RezultatSalvare::Salvat);
    EXPECT_EQ(scrise(), "1,2,3,5");
    EXPECT_EQ(marcaje(db), "1/1= 2/1= 3/1= 4/1= 5/1= 6/1= 7/1=~ 8/1=~ 9/1=~ 10/1=~");

    // A line marked 'X' shown unticked gets ''; a settled line kept ticked is not written.
    db.execute(
        QStringLiteral("UPDATE Vu_LINII SET LITM = 'A' WHERE NDI = 5;"
                       "UPDATE Vu_LINII SET LITM = 'X' WHERE NDI = 4"));
    // The two updates just above were logged as well; they are discarded here so that the next
    // check sees only what the save wrote.
    scrise();
    Recordset toate = cauta(VedereMarcare::Toate);
    EXPECT_EQ(settlement::SalvareMarcari(db, toate), settlement::RezultatSalvare::Salvat);
    EXPECT_EQ(scrise(), "4");
    EXPECT_EQ(marcaje(db), "1/1= 2/1= 3/1= 4/1= 5/1=A 6/1= 7/1=~ 8/1=~ 9/1=~ 10/1=~");
}

// A mark changed through another connection between the search and the confirmation, or a line
// gone meanwhile, leaves everything unwritten; a change between open marks does not.
TEST_F(ManualMarking, MarksChangedSinceTheSearchLeaveEverythingUnwritten) {
    struct Case {
        const char* dupaCautare;
        settlement::RezultatSalvare rezultat;
    };
    // What counts is whether the line is still open or settled as it was shown: 'X' to 'A' and 'A'
    // to Null cross that border, while '' to ' ' stays on the open side and the save goes ahead.
    const Case cases[] = {
        {"UPDATE Vu_LINII SET LITM = 'A' WHERE NDI = 4",
         settlement::RezultatSalvare::MarcajeSchimbate},
        {"UPDATE Vu_LINII SET LITM = NULL WHERE NDI = 5",
         settlement::RezultatSalvare::MarcajeSchimbate},
        {"DELETE FROM Vu_LINII WHERE NDI = 3", settlement::RezultatSalvare::MarcajeSchimbate},
        {"UPDATE Vu_LINII SET LITM = ' ' WHERE NDI = 2", settlement::RezultatSalvare::Salvat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dupaCautare);
        {
            // The framework has already filled the tables for the first round, and later rounds
            // find the rows of the one before; SetUp inserts the same numbers again, so both
            // tables are emptied first.
            Connection db(company.path());
            db.execute(QStringLiteral("DELETE FROM Vu_LINII; DELETE FROM Vu_TER"));
        }
        SetUp();
        // The search has to come before the change made through the other connection, since the
        // marks it read are what the save compares with the database.
        Recordset rs = cauta(VedereMarcare::Toate);
        bifeaza(rs, {1, 2, 3});
        bifeaza(rs, {5, 6}, false);
        {
            Connection other(company.path());
            other.execute(QString::fromLatin1(c.dupaCautare));
        }
        Connection db(company.path());
        // Taken after the other connection's change, so an unwritten save is compared with the
        // state that includes that change and not with the one SetUp left.
        const std::string inainte = marcaje(db);
        EXPECT_EQ(settlement::SalvareMarcari(db, rs), c.rezultat);
        if (c.rezultat == settlement::RezultatSalvare::MarcajeSchimbate)
            EXPECT_EQ(marcaje(db), inainte);
        else
            EXPECT_EQ(marcaje(db), "1/1=A 2/1=A 3/1=A 4/1= 5/1= 6/1= 7/1=~ 8/1=~ 9/1=~ 10/1=~");
    }
}

}  // namespace
