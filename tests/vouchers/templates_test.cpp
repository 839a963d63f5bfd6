#include "vouchers/Templates.h"

#include <gtest/gtest.h>

#include <limits>

#include "VoucherFixture.h"
#include "platform/Error.h"
#include "vouchers/LineCounters.h"

using platform::Variant;
using namespace vouchers;

namespace {

class Templates : public vouchertest::VoucherTest {
protected:
    // A template with lines of the given groups (Null for none), each line's account its
    // position.
    std::int64_t model(const std::vector<Variant>& grupuri) {
        db.execute(QStringLiteral("INSERT INTO Vu_Modele (Denumire) VALUES ('M')"));
        const Variant id(static_cast<long long>(db.lastInsertId()));
        int pozitie = 0;
        for (const Variant& grup : grupuri)
            db.execute(QStringLiteral("INSERT INTO Vu_MOdele_Detalii (ID_Model, Cont, Plata, "
                                      "Incasare, LinRef) VALUES (?, ?, 10, 0, ?)"),
                       {id, QString::number(++pozitie), grup});
        return id.toInt64();
    }

    // The user's lines by ID, "NRLINIE:LINREF:CONT".
    QStringList copiate(const QString& user = QStringLiteral("Ștefan")) {
        QStringList shown;
        for (auto rows = db.query(QStringLiteral("SELECT NRLINIE, LINREF, CONT FROM vu_Div "
                                                 "WHERE UserName = ? ORDER BY ID"),
                                  {user});
             !rows.eof(); rows.moveNext())
            shown << rows.value(0).toText() + QLatin1Char(':') + rows.value(1).toText() +
                         QLatin1Char(':') + rows.value(2).toText();
        return shown;
    }

    int count(const QString& table) {
        return db.scalar(QStringLiteral("SELECT count(*) FROM ") + table).toInt();
    }
};

// The refusals, worded as the users know them (the list's text misspelled, the applying's not).
TEST_F(Templates, RefusalTexts) {
    const QString minim = QStringLiteral("Trebuie sa aveti minim 2 inregistrari!");
    EXPECT_EQ(refuzModelNou(0), minim);
    EXPECT_EQ(refuzModelNou(1), minim);
    EXPECT_EQ(refuzModelNou(2), QString());
    EXPECT_EQ(refuzListaModele(0), QString());
    EXPECT_EQ(refuzListaModele(1), QStringLiteral("Grila nu trebuie sa contina inregitrari!"));
    EXPECT_EQ(refuzAplicareModel(0), QString());
    EXPECT_EQ(refuzAplicareModel(3), QStringLiteral("Grila nu trebuie sa contina inregistrari!"));
}

// Each distinct group takes the window's next group number in the order it first appears; the
// lines are numbered from the largest NRLINIE of the table plus 2; afterwards both counters stand
// past what was copied, and never go back.
TEST_F(Templates, ApplyingRenumbersGroupsAndLines) {
    const Variant none = Variant::null();
    struct Case {
        const char* name;
        int largestLine, largestGroup;           // another user's line; 0 for an empty table
        std::int64_t counterLine, counterGroup;  // the window's, 0 for as loaded
        std::vector<Variant> groups;
        QStringList lines;
        std::int64_t nextLine, nextGroup;
    };
    const Case cases[] = {
        {"empty table", 0, 0, 0, 0, {1, 1, 2}, {"2:1:1", "3:1:2", "4:2:3"}, 5, 3},
        {"next group 7", 10, 6, 0, 0, {1, 1, 2}, {"12:7:1", "13:7:2", "14:8:3"}, 15, 9},
        {"order of appearance; no group stays 0",
         10,
         6,
         0,
         0,
         {5, 0, none, 2, 5},
         {"12:7:1", "13:0:2", "14:0:3", "15:8:4", "16:7:5"},
         17,
         9},
        {"window ahead of the table",
         0,
         0,
         50,
         20,
         {3, 3, 1},
         {"2:20:1", "3:20:2", "4:21:3"},
         50,
         22},
        {"no lines", 4, 2, 0, 0, {}, {}, 5, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.execute(QStringLiteral("DELETE FROM vu_Div"));
        if (c.largestLine) line(QStringLiteral("bogdan"), c.largestLine, c.largestGroup);
        LineCounters counters = LineCounters::load(db);
        counters.ajungeLa(c.counterLine, c.counterGroup);
        aplicaModel(db, QStringLiteral("ȘTEFAN"), model(c.groups), counters);
        EXPECT_EQ(copiate(), c.lines);
        EXPECT_EQ(counters.urmatorulNrLinie(), c.nextLine);
        EXPECT_EQ(counters.urmatorulLinRef(), c.nextGroup);
    }
}

// A line number past the 32-bit range copies no line and leaves the counters.
TEST_F(Templates, OverflowCopiesNothing) {
    const int largest = std::numeric_limits<std::int32_t>::max();
    line(QStringLiteral("bogdan"), largest - 2, 1);
    LineCounters counters = LineCounters::load(db);
    try {
        aplicaModel(db, QStringLiteral("Ștefan"), model({1, 1}), counters);
        FAIL() << "no overflow";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), platform::kErrOverflow);
    }
    EXPECT_TRUE(copiate().isEmpty());
    EXPECT_EQ(counters.urmatorulNrLinie(), std::int64_t{largest} - 1);
    EXPECT_EQ(counters.urmatorulLinRef(), 2);
}

// Saving copies only the saving user's lines, whatever the letter case of the name, with their
// values as held, apostrophes included; applying gives them back to another user as his own,
// a missing partner and VAT rate staying Null and other missing texts written empty.
TEST_F(Templates, SavedLinesComeBackAsTheyWere) {
    db.execute(QStringLiteral(
        "INSERT INTO vu_Div (NRLINIE, CONT, EXPL, TERT, NUMETERT, MARCA, PLATA, INCASARE, COTATVA, "
        "CODBUG, LINREF, TipOp, UserName) VALUES "
        "(1, '4111', 'Factura d''avans', 1, 'O''NEIL SRL', 'F1', 1190.5, 0, Null, 'CC1', 1, 'V', "
        "'ştefan'), "
        "(2, '707', Null, Null, Null, Null, 0, 1000.125, 19, Null, Null, Null, 'Ștefan'), "
        "(1, '5311', 'alt utilizator', Null, Null, '', 5, 0, Null, '', 1, '', 'bogdan')"));
    const std::int64_t id = salveazaModelNou(db, QStringLiteral("ȘTEFAN"),
                                             {QStringLiteral("Avans d'la client"), "OD", "EUR"});
    EXPECT_EQ(db.query(QStringLiteral("SELECT Denumire || '|' || CODJurnal || '|' || Deviza "
                                      "FROM Vu_Modele WHERE ID_Model = ?"),
                       {Variant(static_cast<long long>(id))})
                  .value(0)
                  .toText(),
              QStringLiteral("Avans d'la client|OD|EUR"));

    db.execute(QStringLiteral("DELETE FROM vu_Div"));
    LineCounters counters = LineCounters::load(db);
    aplicaModel(db, QStringLiteral("bogdan"), id, counters);
    QStringList shown;
    for (auto r = db.query(QStringLiteral(
             "SELECT NRLINIE, CONT, quote(EXPL), quote(TERT), quote(NUMETERT), quote(MARCA), "
             "PLATA, INCASARE, quote(COTATVA), quote(CODBUG), LINREF, quote(TipOp), UserName "
             "FROM vu_Div ORDER BY ID"));
         !r.eof(); r.moveNext()) {
        QStringList fields;
        for (int f = 0; f < r.fieldCount(); ++f) fields << r.value(f).toText();
        shown << fields.join(QLatin1Char('|'));
    }
    EXPECT_EQ(shown,
              QStringList({"2|4111|'Factura d''avans'|1|'O''NEIL SRL'|'F1'|1190,5|0|NULL|'CC1'|1|"
                           "'V'|bogdan",
                           "3|707|''|NULL|NULL|''|0|1000,125|19.0|''|0|''|bogdan"}));
}

// A failing statement leaves neither the template's row nor its lines: when saving, and when
// deleting.
TEST_F(Templates, SavingAndDeletingAreAllOrNothing) {
    line(QStringLiteral("Ștefan"), 1, 1);
    line(QStringLiteral("Ștefan"), 2, 1);
    const std::int64_t kept = salveazaModelNou(db, QStringLiteral("Ștefan"), {"Pastrat", "", ""});
    const std::int64_t gone = salveazaModelNou(db, QStringLiteral("Ștefan"), {"Sters", "", ""});

    db.execute(
        QStringLiteral("CREATE TRIGGER refuz BEFORE INSERT ON Vu_MOdele_Detalii "
                       "BEGIN SELECT RAISE(ABORT, 'refuzat'); END"));
    EXPECT_THROW(salveazaModelNou(db, QStringLiteral("Ștefan"), {"Nou", "", ""}), platform::Error);
    db.execute(QStringLiteral("DROP TRIGGER refuz"));
    EXPECT_EQ(count(QStringLiteral("Vu_Modele")), 2);

    db.execute(
        QStringLiteral("CREATE TRIGGER refuz BEFORE DELETE ON Vu_MOdele_Detalii "
                       "BEGIN SELECT RAISE(ABORT, 'refuzat'); END"));
    EXPECT_THROW(stergeModel(db, gone), platform::Error);
    db.execute(QStringLiteral("DROP TRIGGER refuz"));
    EXPECT_EQ(count(QStringLiteral("Vu_Modele")), 2);
    EXPECT_EQ(count(QStringLiteral("Vu_MOdele_Detalii")), 4);

    stergeModel(db, gone);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(ID_Model) FROM Vu_Modele")).toText(),
              QString::number(kept));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Vu_MOdele_Detalii WHERE ID_Model = ?"),
                        {Variant(static_cast<long long>(kept))})
                  .toInt(),
              2);
    EXPECT_EQ(count(QStringLiteral("Vu_MOdele_Detalii")), 2);
}

}  // namespace
