/*
 * Checks the rows behind the declaration: 34 amount lines per user and one shared set of 16
 * payment rows. asiguraSume makes a user's lines on his first opening and later keeps them,
 * initializeazaSume puts them back to 0, and asiguraPlati rebuilds the payments when their number
 * is wrong or a rebuild is asked for. DeclarationCompany starts with ana's lines in place.
 * Contents are compared as well as counts, because a rebuild can leave the count unchanged.
 */
#include <gtest/gtest.h>

#include "data/LoginState.h"
#include "vat/declarations/DeclarationFixture.h"

using declarations_test::DeclarationCompany;
namespace d = vat::declarations;

namespace {

// NR and VALOARE of the user's rows as the amounts grid reads them, "nr=valoare" joined by ",".
QString sume(DeclarationCompany& f, const QString& utilizator) {
    QStringList r;
    // The rows are joined in the order the query gives them, so a comparison with zero34() also
    // checks that they run from 1 to 34.
    for (platform::db::Recordset rs = f.db.query(d::kSqlSumeUtilizator, {utilizator}); !rs.eof();
         rs.moveNext())
        r << rs[QStringLiteral("NR")].toText() + QLatin1Char('=') +
                 rs[QStringLiteral("VALOARE")].toText();
    return r.join(QLatin1Char(','));
}

QString zero34() {
    QStringList r;
    for (int nr = 1; nr <= 34; ++nr) r << QStringLiteral("%1=0").arg(nr);
    return r.join(QLatin1Char(','));
}

}  // namespace

TEST(DeclarationAmounts, FirstOpeningMakes34ZeroLinesKeptUntilCalcul) {
    DeclarationCompany f;
    EXPECT_EQ(sume(f, QStringLiteral("ana")), zero34());
    EXPECT_EQ(d::totalSume(f.db, QStringLiteral("ana")), 0.0);

    f.suma(3, 7.5);
    f.suma(4, platform::Variant::null());
    d::asiguraSume(f.db, QStringLiteral("ana"));  // a later opening keeps the amounts
    EXPECT_EQ(d::totalSume(f.db, QStringLiteral("ana")), 7.5);

    d::asiguraSume(f.db, QStringLiteral("dan"));
    d::initializeazaSume(f.db, QStringLiteral("ana"));
    EXPECT_EQ(sume(f, QStringLiteral("ana")), zero34());
    EXPECT_EQ(f.numara(QStringLiteral("VU_LDECIMP")), 68);  // dan's own lines stay
}

TEST(DeclarationAmounts, UserRowsFoundWhateverTheCaseOrCedillaOfTheName) {
    DeclarationCompany f;
    const QString scris = QStringLiteral("\u015Ftefan");  // ş with cedilla
    const QString citit = QStringLiteral("\u0218TEFAN");  // Ș with comma below
    d::asiguraSume(f.db, scris);
    f.db.execute(QStringLiteral("UPDATE VU_LDECIMP SET VALOARE = 2 WHERE USERNAME = ?"), {scris});

    d::asiguraSume(f.db, citit);
    // 34 lines of 2 make 68, which shows that the second spelling found the rows of the first.
    EXPECT_EQ(d::totalSume(f.db, citit), 68.0);
    // Here 68 counts rows: 34 of ana and 34 of this user. A second set for the other spelling
    // would make 102.
    EXPECT_EQ(f.numara(QStringLiteral("VU_LDECIMP")), 68);
    d::initializeazaSume(f.db, citit);
    EXPECT_EQ(sume(f, scris), zero34());
    EXPECT_EQ(f.numara(QStringLiteral("VU_LDECIMP")), 68);

    data::NumeUtilizator = QStringLiteral("  Ana ");
    EXPECT_EQ(data::cheieUtilizator(), QStringLiteral("Ana"));
    data::NumeUtilizator.clear();
}

// An amount beyond the largest one the program keeps, after its rounding to the ban, is refused
// naming the limit; what is no number is left to the grid's own refusal.
TEST(DeclarationAmounts, AnAmountBeyondTheLargestIsRefusedNamingTheLimit) {
    using platform::Variant;
    const QString limita = QStringLiteral(
        "Suma trebuie sa fie cuprinsa intre -999.999.999.999,99 si 999.999.999.999,99 !");
    // Rounding comes before the comparison: -999999999999.994 becomes -999999999999.99 and passes,
    // while 999999999999.999 becomes 1000000000000.00 and is refused. The text with dots is read
    // as a number with grouped thousands. An empty refuz means no refusal.
    const struct {
        Variant valoare;
        QString refuz;
    } cazuri[] = {
        {Variant(999999999999.99), {}},
        {Variant(-999999999999.994), {}},
        {Variant(999999999999.999), limita},
        {Variant(-1e12), limita},
        {Variant(QStringLiteral("1.000.000.000.000")), limita},
        {Variant(QStringLiteral("12abc")), {}},
        {Variant::null(), {}},
        {Variant(), {}},
    };
    for (const auto& c : cazuri)
        EXPECT_EQ(d::refuzSumaDeclaratie(c.valoare), c.refuz)
            << c.valoare.textOrEmpty().toStdString();
}

TEST(DeclarationPayments, OtherThan16RowsOrStergereMake16EmptyRows) {
    struct Caz {
        int randuri;
        bool reface;
        bool pastreaza;
    };
    for (const Caz& c : {Caz{15, false, false}, Caz{17, false, false}, Caz{0, false, false},
                         Caz{16, false, true}, Caz{16, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.randuri << " rows, reface " << c.reface);
        DeclarationCompany f;
        f.db.execute(QStringLiteral("DELETE FROM VU_tmp_IMPOZIT"));
        // The rows are filled so that kept ones, with amount 10, can be told from rebuilt ones,
        // which hold null, null and 0.
        for (int i = 1; i <= c.randuri; ++i)
            f.db.execute(QStringLiteral("INSERT INTO VU_tmp_IMPOZIT (\"Index\", ID_Index, Data, "
                                        "Valoare) VALUES (?, '1', '2024-03-05', 10)"),
                         {i});
        d::asiguraPlati(f.db, c.reface);
        if (c.pastreaza) {
            EXPECT_EQ(f.numara(QStringLiteral("VU_tmp_IMPOZIT WHERE Valoare = 10")), 16);
            continue;
        }
        QStringList randuri;
        for (platform::db::Recordset r = f.db.query(d::kSqlPlati); !r.eof(); r.moveNext())
            randuri << QStringLiteral("%1 %2 %3 %4")
                           .arg(r.value(1).toText(), r.value(2).isNull() ? "-" : "?",
                                r.value(3).isNull() ? "-" : "?", r.value(4).toText());
        ASSERT_EQ(randuri.size(), 16);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(randuri[i], QStringLiteral("%1 - - 0").arg(i + 1));
    }
}

TEST(DeclarationRowsWrite, AFailedWriteKeepsTheEarlierRows) {
    DeclarationCompany f;
    f.suma(3, 7.5);
    f.esueazaLaInserare(QStringLiteral("VU_LDECIMP"), QStringLiteral("NEW.NR = 20"));
    EXPECT_THROW(d::initializeazaSume(f.db, QStringLiteral("ana")), platform::Error);
    // The 7.5 shows that these are the old lines: a complete new set would also count 34 but add
    // up to 0.
    EXPECT_EQ(d::totalSume(f.db, QStringLiteral("ana")), 7.5);
    EXPECT_EQ(f.numara(QStringLiteral("VU_LDECIMP")), 34);

    // With 15 rows asiguraPlati has to rebuild, and row 9 then fails. Finding 15 again means the
    // whole rebuild was undone; a deletion that stayed would leave fewer.
    f.db.execute(QStringLiteral("DELETE FROM VU_tmp_IMPOZIT WHERE \"Index\" = 16"));
    f.esueazaLaInserare(QStringLiteral("VU_tmp_IMPOZIT"), QStringLiteral("NEW.\"Index\" = 9"));
    EXPECT_THROW(d::asiguraPlati(f.db, false), platform::Error);
    EXPECT_EQ(f.numara(QStringLiteral("VU_tmp_IMPOZIT")), 15);
}
