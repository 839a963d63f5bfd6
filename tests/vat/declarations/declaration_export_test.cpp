/*
 * Checks how a month's amounts, payments and company data become one comma-separated line, and how
 * that line reaches the disk. pregatesteExport returns folder, path and text, or a refusal with
 * these three empty; scrieExport takes such a result and writes it. ExportCompany holds the
 * database whose cells a test sets before exporting. Fields are found by position: 4 leading ones,
 * 34 lines, the control total, 80 for payments and 6 at the end, 125 together.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "data/LoginState.h"
#include "support/ReadOnlyFolder.h"
#include "vat/declarations/DeclarationExport.h"
#include "vat/declarations/DeclarationFixture.h"

using declarations_test::DeclarationCompany;
namespace d = vat::declarations;

namespace {

// ALFA SRL, fiscal code "RC", no bank; "ana"'s amounts all 0 and 16 empty payment rows.
class ExportCompany : public DeclarationCompany {
public:
    ExportCompany() {
        info(QStringLiteral("CODFISCAL"), QStringLiteral("RC"));
        info(QStringLiteral("DENUMIRE"), QStringLiteral("ALFA SRL"));
    }
    // A column name can't be bound as a parameter, so it goes into the SQL text and must be a
    // plain name; the value is bound.
    void info(const QString& coloana, const platform::Variant& valoare) {
        db.execute(QStringLiteral("UPDATE Vu_Info SET %1 = ?").arg(coloana), {valoare});
    }
    // ID_Index is '1' whichever row is set, so the 1 and the 16 that open the exported payments
    // come from Index.
    void plata(int index, const platform::Variant& data, const platform::Variant& valoare) {
        db.execute(QStringLiteral("UPDATE VU_tmp_IMPOZIT SET ID_Index = '1', Data = ?, "
                                  "Valoare = ? WHERE \"Index\" = ?"),
                   {data, valoare, index});
    }
    // The default user is ANA while the rows belong to ana, so these exports also rely on names
    // matching whatever their case.
    d::FisierExport exporta(const QString& utilizator = QStringLiteral("ANA")) {
        return d::pregatesteExport(db, {utilizator, 3, 2024, QStringLiteral("/baze/")});
    }
    // The line's fields, without its "\n".
    QStringList campuri() {
        // The text ends in a bare line feed; CR LF appears only in the written file. Left in
        // place, the line feed would stick to the last field.
        const QString text = exporta().text;
        EXPECT_TRUE(text.endsWith(QLatin1Char('\n')) && !text.endsWith(QStringLiteral("\r\n")));
        return text.chopped(1).split(QLatin1Char(','));
    }
};

constexpr int kTotal = 4 + 34;      // index of the control total's field
constexpr int kPlati = kTotal + 1;  // index of the first payment field

}  // namespace

TEST(DeclarationExport, AmountFieldsAndTheControlTotalTheyAddUpTo) {
    struct Caz {
        const char* nume;
        std::map<int, double> sume;
        QStringList asteptat;  // fields of lines 1, 2 and the total
    };
    // 0.004 is 0 after rounding to two decimals and gives an empty field, while 0.4 is written as
    // 0. The total adds the rounded fields: 0.4 and 0.3 give 0 + 0, hence empty, where the raw sum
    // 0.7 would round to 1. 10.5 and 11.5 give 10 + 12 = 22. 9007199254740992 is 2^53, beyond
    // which a double skips whole numbers.
    const std::vector<Caz> cazuri{
        {"a zero line empty", {{1, 1500.49}, {2, 0}}, {"1500", "", "1500"}},
        {"halves to even", {{1, 10.5}, {2, 11.5}}, {"10", "12", "22"}},
        {"a total of 0 empty", {{1, 5}, {2, -5}}, {"5", "-5", ""}},
        {"the total of the written fields", {{1, 0.4}, {2, 0.3}}, {"0", "0", ""}},
        {"0 in bani empty", {{1, 0.004}, {2, -0.005}}, {"", "", ""}},
        {"the largest whole lei a double holds",
         {{1, 9007199254740992.0}, {2, -1}},
         {"9007199254740992", "-1", "9007199254740991"}},
        {"a line further on", {{1, 0.6}, {34, 2.5}}, {"1", "", "3"}},
        {"all zero", {}, {"", "", ""}},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        ExportCompany f;
        for (const auto& [nr, suma] : c.sume) f.suma(nr, suma);
        const QStringList campuri = f.campuri();
        ASSERT_EQ(campuri.size(), 125);
        EXPECT_EQ(campuri.mid(0, 4), (QStringList{"100", "C", "03", "2024"}));
        EXPECT_EQ((QStringList{campuri[4], campuri[5], campuri[kTotal]}), c.asteptat);
        // After the year come 34 empty lines and an empty total, each followed by a comma, hence
        // 35 commas.
        if (c.sume.empty()) {
            EXPECT_TRUE(f.exporta().text.startsWith(QStringLiteral("100,C,03,2024,") +
                                                    QString(35, QLatin1Char(','))));
        }
    }
}

TEST(DeclarationExport, AnAmountClearedToNullIsAnEmptyField) {
    ExportCompany f;
    f.suma(1, platform::Variant::null());
    f.suma(2, 4);
    const QStringList campuri = f.campuri();
    EXPECT_EQ((QStringList{campuri[4], campuri[5], campuri[kTotal]}), (QStringList{"", "4", "4"}));
}

TEST(DeclarationExport, PaymentRowsFiveFieldsEachEmptyWithoutDateOrAmount) {
    ExportCompany f;
    f.plata(1, QStringLiteral("2024-03-05"), 100.5);
    f.plata(2, QStringLiteral("2024-03-06"), 0);
    f.plata(3, platform::Variant::null(), 40);
    f.plata(16, QStringLiteral("2024-12-31 10:30:00"), -7);
    const QStringList campuri = f.campuri();
    // Day and month have no leading zero, and 100.5 becomes 100 because halves go to the even
    // neighbour.
    EXPECT_EQ(campuri.mid(kPlati, 5), (QStringList{"1", "5", "3", "2024", "100"}));
    // Row 2 lacks an amount and row 3 a date; either gap empties the row number too. The five
    // fields stay, so later rows don't shift.
    EXPECT_EQ(campuri.mid(kPlati + 5, 10), QStringList(10, QString()));
    // Row n starts 5 * (n - 1) fields after kPlati, 75 for row 16. The time of day is dropped.
    EXPECT_EQ(campuri.mid(kPlati + 75, 5), (QStringList{"16", "31", "12", "2024", "-7"}));

    ExportCompany goala;
    const QString cuRanduri = goala.exporta().text;
    // Missing rows must read like empty ones, so that the number of fields doesn't depend on the
    // table.
    goala.db.execute(QStringLiteral("DELETE FROM VU_tmp_IMPOZIT"));
    EXPECT_EQ(goala.exporta().text, cuRanduri);
    EXPECT_EQ(goala.exporta().text.count(QLatin1Char(',')), 124);  // 80 payment fields
}

TEST(DeclarationExport, FiscalCodeBankAndAccountFields) {
    struct Caz {
        platform::Variant cod;
        QString camp;
    };
    const platform::Variant nul = platform::Variant::null();
    // A leading R is dropped in either case, and an O right after it too: RC gives C, RO123 gives
    // 123. Blanks around the rest go as well, and a null code acts as an empty one.
    for (const Caz& c : {Caz{"RC", "C"}, Caz{"RO123", "123"}, Caz{"rO123", "123"}, Caz{"r5", "5"},
                         Caz{"R", ""}, Caz{"123", "123"}, Caz{"", ""}, Caz{nul, ""},
                         Caz{"ro 14399840", "14399840"}, Caz{" RO  5 ", "5"}}) {
        SCOPED_TRACE(c.camp.toStdString());
        ExportCompany f;
        f.info(QStringLiteral("CODFISCAL"), c.cod);
        EXPECT_EQ(f.campuri()[1], c.camp);
        EXPECT_TRUE(f.exporta().cale.endsWith(QStringLiteral("/100_0324_J") + c.camp +
                                              QStringLiteral(".txt")));
    }

    ExportCompany f;
    f.info(QStringLiteral("BANCA"), QString());
    f.info(QStringLiteral("CONTBANCAR"), nul);
    // Bank and account close the line and stay as ## when empty or null, which keeps the field
    // count.
    EXPECT_TRUE(f.exporta().text.endsWith(QStringLiteral(",##,##,##,##,##,##\n")));
    f.info(QStringLiteral("BANCA"), QStringLiteral("BCR"));
    f.info(QStringLiteral("CONTBANCAR"), QStringLiteral("RO49"));
    EXPECT_TRUE(f.exporta().text.endsWith(QStringLiteral(",##,##,##,##,#BCR#,#RO49#\n")));
}

// What the file can't hold exactly is refused, naming the line, and nothing is made.
TEST(DeclarationExport, AmountsBeyondWhatTheFileHoldsExactlyAreRefused) {
    struct Caz {
        const char* nume;
        std::map<int, double> sume;
        double plata;
        QString refuz;
    };
    // 5e18 still fits a 64-bit integer, so overflow is not the only bound. 5e15 is below 2^53,
    // about 9.007e15, but two of them add up to 1e16, so there the total is refused and not a
    // line.
    const std::vector<Caz> cazuri{
        {"1e30", {{3, 1e30}}, 0, d::kRefuzSuma.arg(3)},
        {"-1e30", {{1, -1e30}}, 0, d::kRefuzSuma.arg(1)},
        {"5e18", {{2, 5e18}}, 0, d::kRefuzSuma.arg(2)},
        {"a total beyond", {{1, 5e15}, {2, 5e15}}, 0, d::kRefuzTotal},
        {"a payment", {}, 1e30, d::kRefuzPlata},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        ExportCompany f;
        for (const auto& [nr, suma] : c.sume) f.suma(nr, suma);
        if (c.plata != 0) f.plata(1, QStringLiteral("2024-03-05"), c.plata);
        const d::FisierExport e = f.exporta();
        EXPECT_EQ(e.refuz, c.refuz);
        EXPECT_TRUE(e.folder.isEmpty() && e.cale.isEmpty() && e.text.isEmpty());
    }
}

TEST(DeclarationExport, OnlyLines1To34AndEveryOneOfThem) {
    ExportCompany f;
    d::asiguraSume(f.db, QStringLiteral("dan"));
    f.db.execute(
        QStringLiteral("INSERT INTO VU_LDECIMP (NR, VALOARE, USERNAME) VALUES "
                       "(35, 9, 'ana'), (0, 9, 'ana')"));
    EXPECT_EQ(f.campuri().size(), 125);

    // A hole at 17 would move the later lines one field to the left. With rows 35 and 0 added ana
    // still has 35 rows, so their number alone would not show the hole.
    f.db.execute(QStringLiteral("DELETE FROM VU_LDECIMP WHERE NR = 17 AND USERNAME = 'ana'"));
    d::FisierExport gaura = f.exporta();
    EXPECT_EQ(gaura.refuz, d::kRefuzExport);
    EXPECT_TRUE(gaura.folder.isEmpty() && gaura.cale.isEmpty() && gaura.text.isEmpty());

    // Now the lines stop at 16: a short end instead of a hole.
    f.db.execute(QStringLiteral("DELETE FROM VU_LDECIMP WHERE NR > 17 AND USERNAME = 'ana'"));
    EXPECT_EQ(f.exporta().refuz, d::kRefuzExport);
    EXPECT_EQ(f.exporta(QStringLiteral("Dan")).refuz, QString());
}

TEST(DeclarationExport, FolderAndFileNameUnderTheDatabasesFolder) {
    ExportCompany f;
    d::FisierExport e = f.exporta();
    EXPECT_EQ(e.refuz, QString());
    EXPECT_EQ(e.folder, QStringLiteral("/baze/Declaratii/ALFA SRL/2024/03/"));
    EXPECT_EQ(e.cale, QStringLiteral("/baze/Declaratii/ALFA SRL/2024/03/100_0324_JC.txt"));

    // Kept as it is, the slash would open a further folder level.
    f.info(QStringLiteral("DENUMIRE"), QStringLiteral("SC A/B SRL"));
    EXPECT_EQ(f.exporta().folder, QStringLiteral("/baze/Declaratii/SC A_B SRL/2024/03/"));

    // A missing name raises an error instead of returning a refusal, and null and empty names
    // raise different ones.
    for (const auto& [denumire, eroare] :
         {std::pair{platform::Variant::null(), platform::kErrInvalidUseOfNull},
          std::pair{platform::Variant(QString()), platform::kErrFileAccess}}) {
        f.info(QStringLiteral("DENUMIRE"), denumire);
        try {
            f.exporta();
            ADD_FAILURE() << "a company without a name exported";
        } catch (const platform::Error& err) {
            EXPECT_EQ(err.number(), eroare);
        }
    }

    // These globals outlive the test, so they are cleared once the request is taken, before the
    // checks. The request holds the user name without its outer blanks.
    data::NumeUtilizator = QStringLiteral(" ana ");
    data::CaleBazeDate = f.company.folder();
    const d::CerereDeclaratie c = d::cerereDeclaratie(QDate(2024, 10, 15));
    data::NumeUtilizator.clear();
    data::CaleBazeDate.clear();
    EXPECT_EQ(c.utilizator, QStringLiteral("ana"));
    EXPECT_EQ(c.luna, 10);
    EXPECT_EQ(c.an, 2024);
    EXPECT_EQ(c.caleBazeDate, f.company.folder());
}

// The folder is made with its parents and the line written in Windows-1250 with CR LF; a
// second export replaces the file; a folder that cannot be made raises error 75.
TEST(DeclarationExport, TheFileIsWrittenInItsFolderOrItsFailureRaised) {
    QTemporaryDir baza;
    d::FisierExport e;
    e.folder = baza.filePath(QStringLiteral("Declaratii/ALFA SRL/2024/03/"));
    e.cale = e.folder + QStringLiteral("100_0324_JC.txt");
    e.text = QStringLiteral("100,C,03,2024\n");
    d::scrieExport(e);
    // Windows-1250 has no S with comma below; its byte AA, S with cedilla, takes the place.
    // Reading back just this byte and CR LF also shows that the longer first text is gone.
    e.text = QString(QChar(0x0218)) + QStringLiteral("\n");
    d::scrieExport(e);  // an existing folder is kept, the file replaced
    QFile scris(e.cale);
    ASSERT_TRUE(scris.open(QIODevice::ReadOnly));
    EXPECT_EQ(scris.readAll(), QByteArray("\xAA\r\n"));

    // Only the folder changes; the path still names the file written above, so the error expected
    // here is about making the folder. blocat has to exist before it becomes read-only.
    e.folder = baza.filePath(QStringLiteral("blocat/Declaratii/ALFA SRL/2024/03/"));
    QDir(baza.path()).mkdir(QStringLiteral("blocat"));
    testsupport::ReadOnlyFolder blocat(baza.filePath(QStringLiteral("blocat")));
    try {
        d::scrieExport(e);
        ADD_FAILURE() << "a folder made in a read-only folder";
    } catch (const platform::Error& err) {
        EXPECT_EQ(err.number(), platform::kErrFileAccess);
    }
}
