/*
 * Runs ruleazaD394Semestru end to end on a SemesterCompany fixture and checks the notices it
 * sends, the files it leaves and the summary it returns. A test first sets the request, the
 * company data and the journal rows, then runs; the notices gather in f.mesaje, which keeps
 * growing until it is cleared. A refused run sends its reasons as notices and returns an empty
 * optional, while a file that can't be written throws platform::Error. A test that moves to the
 * second semester must also call construieste for that period, because the run is refused when the
 * journals were built for another one.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <tuple>
#include <utility>

#include "D394SemesterFixture.h"
#include "platform/Error.h"
#include "platform/Format.h"
#include "support/ReadOnlyFolder.h"
#include "support/ReportTexts.h"
#include "vat/declarations/D394Semester.h"
#include "vat/declarations/D394SemesterSummary.h"

using d394semester_test::SemesterCompany;
namespace d = vat::declarations;

namespace {

// An empty result means the run was refused; the reasons are then in f.mesaje, in the order they
// were sent.
std::optional<platform::report::Preview> ruleaza(SemesterCompany& f) {
    return d::ruleazaD394Semestru(f.db, f.cerere, f.anunta());
}

// Gives the number of the platform::Error thrown by the run, or 0 when none was. A refused run
// also gives 0, so 0 alone does not prove that a file was written.
long eroare(SemesterCompany& f) {
    try {
        ruleaza(f);
    } catch (const platform::Error& e) {
        return e.number();
    }
    return 0;
}

// The blank after the full stop belongs to the message; the tests compare the whole text, so it
// must stay.
QString generat(const QString& cale) {
    return QStringLiteral("Fisierul ") + cale + QStringLiteral(" a fost generat. ");
}

const QString kFaraErori = QStringLiteral("Declaratia s-a generat fara erori.");

}  // namespace

TEST(D394Semester, SemestersOfTheFiscalYearAndTheirFileNames) {
    struct Caz {
        const char* exercitiu;  // first and last day, ISO
        bool semestrul1;
        const char* semestru;  // first and last day, ISO
        // The reporting name takes the two-digit year of the semester's first day, the
        // application's name the four-digit year of its last. For 2010-08-31 to 2011-02-27 that is
        // S110 in one and 2011S1 in the other.
        const char* raportare;
        const char* aplicatie;
    };
    // The first semester ends a day before the year's first day plus six months; the second starts
    // a day after the year's last day less six months. So 31 December goes back to 30 June and the
    // start is 1 July, while 31 August goes back to 28 February and the start is 1 March.
    const std::vector<Caz> cazuri{
        {"2011-01-01 2011-12-31", true, "2011-01-01 2011-06-30", "394_S111_J123.txt",
         "D394_2011S1_123.txt"},
        {"2011-01-01 2011-12-31", false, "2011-07-01 2011-12-31", "394_S211_J123.txt",
         "D394_2011S2_123.txt"},
        {"2010-07-01 2011-06-30", true, "2010-07-01 2010-12-31", "394_S110_J123.txt",
         "D394_2010S1_123.txt"},
        // six months before 30 June is 30 December
        {"2010-07-01 2011-06-30", false, "2010-12-31 2011-06-30", "394_S210_J123.txt",
         "D394_2011S2_123.txt"},
        // months moved keep their day, clamped to the month's last
        {"2010-08-31 2011-08-30", true, "2010-08-31 2011-02-27", "394_S110_J123.txt",
         "D394_2011S1_123.txt"},
        {"2010-08-31 2011-08-31", false, "2011-03-01 2011-08-31", "394_S211_J123.txt",
         "D394_2011S2_123.txt"},
    };
    const auto zile = [](const char* text) {
        const QStringList z = QString::fromLatin1(text).split(QLatin1Char(' '));
        return std::pair{QDate::fromString(z[0], Qt::ISODate),
                         QDate::fromString(z[1], Qt::ISODate)};
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.semestru);
        d::CerereD394 cerere;
        // zile returns the first day and then the last, the order in which the two fields are tied
        // here.
        std::tie(cerere.inceputExercitiu, cerere.sfarsitExercitiu) = zile(c.exercitiu);
        cerere.semestrul1 = c.semestrul1;
        const d::SemestruD394 s = d::semestruD394(cerere);
        EXPECT_EQ(std::pair(s.inceput, s.sfarsit), zile(c.semestru));
        EXPECT_EQ(s.numar, c.semestrul1 ? 1 : 2);
        EXPECT_EQ(d::numeRaportareD394(s, QStringLiteral("123")), QLatin1String(c.raportare));
        EXPECT_EQ(d::numeAplicatieD394(s, QStringLiteral("123")), QLatin1String(c.aplicatie));
    }
}

TEST(D394Semester, AnEmptyDeclarantFieldIsRefusedInOrderBeforeAnythingIsRead) {
    struct Caz {
        const char *nume, *prenume, *functie, *refuz;
    };
    // A field holding one blank counts as filled in, so the second row passes the name and stops
    // at the first name. The first row leaves three fields empty and still gets one notice, for
    // the first of them.
    const std::vector<Caz> cazuri{
        {"", "", "", "Va rog completati Nume Declarant"},
        {" ", "", "", "Va rog completati Prenume Declarant"},
        {"a", "b", "", "Va rog completati Functie Declarant"},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.refuz);
        SemesterCompany f;
        // A null tax code is refused too, with another text, so getting the declarant's text shows
        // that this check comes first.
        f.info(QStringLiteral("CODFISCAL"), platform::Variant::null());  // not reached
        f.cerere.nume = QString::fromLatin1(c.nume);
        f.cerere.prenume = QString::fromLatin1(c.prenume);
        f.cerere.functie = QString::fromLatin1(c.functie);
        std::vector<d::AnuntD394> anunturi;
        EXPECT_FALSE(d::ruleazaD394Semestru(f.db, f.cerere,
                                            [&](const d::AnuntD394& a) { anunturi.push_back(a); }));
        ASSERT_EQ(anunturi.size(), 1u);
        EXPECT_EQ(anunturi[0].text, QLatin1String(c.refuz));
        EXPECT_TRUE(anunturi[0].casetaSistem);
        EXPECT_TRUE(QDir(f.programFolder.path()).isEmpty());
    }
    // With blanks in all three fields the run goes through, even for a company with no journal
    // rows.
    SemesterCompany f;
    f.cerere.nume = f.cerere.prenume = f.cerere.functie = QStringLiteral(" ");
    EXPECT_TRUE(ruleaza(f));
}

TEST(D394Semester, TheChosenFileItsMessageAndNoErrorFile) {
    SemesterCompany f;
    // The journal rows need a partner with the same code; without one they give no record.
    f.partener("RO1111");
    f.vanzare("V", "RO1111", 10, 1);
    f.cumparare("C", "RO1111", 5, 1);
    ruleaza(f);
    const QString raportare = f.program() + QStringLiteral("394_S111_J12345678.txt");
    EXPECT_EQ(f.mesaje, (QStringList{generat(raportare), kFaraErori}));
    const QString text = SemesterCompany::citeste(raportare);
    EXPECT_TRUE(text.startsWith(QStringLiteral("394,12345678,#S1#,2011,#ALFA SRL#")));
    // The header closes with the purchase totals, 5 and 1; the sale's record comes next and the
    // purchase's after it.
    EXPECT_TRUE(
        text.endsWith(QStringLiteral(", 5, 1\r\n#L#,1111,#V#, 10, 1\r\n#A#,1111,#C#, 5, 1\r\n")))
        << text.toStdString();
    // The exact list of files also shows that no D394_Erori.txt was made.
    EXPECT_EQ(QDir(f.programFolder.path()).entryList(QDir::Files),
              QStringList{"394_S111_J12345678.txt"});

    // The same company now runs for the other semester and the other kind of file. The notices of
    // the first run have to go, since the check below counts positions from the start.
    f.mesaje.clear();
    f.cerere.fisierRaportare = false;
    f.cerere.semestrul1 = false;
    f.construieste(QDate(2011, 7, 1), QDate(2011, 12, 31));
    f.vanzare("V", "RO1111", 10, 1, QDate(2011, 9, 1));
    ruleaza(f);
    const QString aplicatie = f.program() + QStringLiteral("D394_2011S2_12345678.txt");
    // value(1) gives an empty string when there is no second notice, so a missing one fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(f.mesaje.value(1), generat(aplicatie));  // after the notice of no purchases
    // The purchase made earlier lies outside this semester, so nothing stands between STOP1 and
    // STOP2. The amounts line starts with base plus VAT: 10 + 1 = 11.
    EXPECT_TRUE(SemesterCompany::citeste(aplicatie).endsWith(
        QStringLiteral("STOP1\r\nSTOP2\r\n1111, 11, 10, 1\r\n")));
}

TEST(D394Semester, APayerWithoutAUsableCodeRefusesTheRunAndGoesToTheErrorFile) {
    SemesterCompany f;
    f.partener("RO1111");
    f.partener("12345678901");
    // A good client beside the bad one: one bad code is enough to stop the whole declaration, this
    // client's record included.
    f.vanzare("BUN", "RO1111", 10, 1);
    f.vanzare("LUNG", "12345678901", 10, 1);
    // A second document of the same client raises the count in its line to 2 and adds no line of
    // its own.
    f.vanzare("LUNG", "12345678901", 20, 2, QDate(2011, 4, 1));
    f.cumparare("LUNG", "12345678901", 10, 1);
    EXPECT_FALSE(ruleaza(f));
    const QString erori = f.program() + QStringLiteral("D394_Erori.txt");
    const QString clientul = QStringLiteral("Clientul LUNG, cod fiscal 12345678901, 2 documente");
    const QString furnizorul =
        QStringLiteral("Furnizorul LUNG, cod fiscal 12345678901, 1 document");
    ASSERT_EQ(f.mesaje.size(), 2);
    // The first notice lists the payers one to a line, clients before suppliers; the second one
    // names the error file.
    EXPECT_TRUE(f.mesaje[0].endsWith(QLatin1Char('\n') + clientul + QLatin1Char('\n') + furnizorul))
        << f.mesaje[0].toStdString();
    EXPECT_EQ(f.mesaje[1],
              QStringLiteral("Exista coduri fiscale eronate. Pentru a le corecta, va rugam "
                             "consultati fisierul ") +
                  erori + QStringLiteral(" "));
    // The error file holds the day of the run, the same lines as the notice and a blank line at
    // the end.
    EXPECT_EQ(SemesterCompany::citeste(erori),
              platform::formatDate(QDate::currentDate()) + QStringLiteral("\r\n") + clientul +
                  QStringLiteral("\r\n") + furnizorul + QStringLiteral("\r\n\r\n"));
    // Nothing but the error file.
    EXPECT_EQ(QDir(f.programFolder.path()).entryList(QDir::Files), QStringList{"D394_Erori.txt"});
}

TEST(D394Semester, ASemesterTheJournalsWereNotBuiltForIsRefused) {
    SemesterCompany f;
    f.cerere.semestrul1 = false;
    f.construieste(QDate(2011, 7, 1), QDate(2011, 12, 31));
    // Recorded after construieste, this run of the sales journal covers July alone, so the
    // semester is no longer covered. The purchase journal keeps its full period, which is why the
    // refusal names just the sales.
    data::inregistreazaRulareJurnal(f.db, QStringLiteral("ana"), data::JurnalTva::Vanzari,
                                    QDate(2011, 7, 1), QDate(2011, 7, 31),
                                    data::MachetaJurnal::Model2007);
    std::vector<d::AnuntD394> anunturi;
    EXPECT_FALSE(d::ruleazaD394Semestru(f.db, f.cerere,
                                        [&](const d::AnuntD394& a) { anunturi.push_back(a); }));
    ASSERT_EQ(anunturi.size(), 1u);
    EXPECT_EQ(anunturi[0].text, QStringLiteral("Construiti jurnalul de vanzari pentru perioada "
                                               "01.07.2011 - 31.12.2011."));
    EXPECT_TRUE(anunturi[0].casetaSistem);
    EXPECT_TRUE(QDir(f.programFolder.path()).isEmpty());
}

TEST(D394Semester, TheAuthoritysFoldersWhenItsProgramIsThere) {
    struct Caz {
        const char* nume;
        const char* program;  // the file in the authority's folder; empty: none
        bool raportare;
        QString folder;  // under the authority's folder; empty: the program folder
    };
    // The program's name is matched whatever its case. Which folder is used then depends on the
    // kind of file asked for: 394_UF for reporting, 394 for the application.
    const std::vector<Caz> cazuri{
        {"reporting", "d394.EXE", true, "394_UF/"},
        {"MF", "D394.exe", false, "394/"},
        {"without its program", "", true, ""},
        {"another program", "D393.exe", false, ""},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        SemesterCompany f;
        QTemporaryDir autoritate;
        // Both folders exist in every case, so falling back to the program folder can only come
        // from the missing program.
        QDir(autoritate.path()).mkpath(QStringLiteral("394_UF"));
        QDir(autoritate.path()).mkpath(QStringLiteral("394"));
        if (*c.program) {
            QFile exe(autoritate.path() + QLatin1Char('/') + QLatin1String(c.program));
            // Opening for writing creates the file; it stays empty, as its presence is enough.
            ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
        }
        platform::settings::saveSetting(QStringLiteral("Dureska"), QStringLiteral("Declaratii"),
                                        d::kSetareAplicatieD394, autoritate.path());
        f.cerere.fisierRaportare = c.raportare;
        ruleaza(f);
        const QString folder =
            c.folder.isEmpty() ? f.program() : autoritate.path() + QLatin1Char('/') + c.folder;
        const QString nume = c.raportare ? QStringLiteral("394_S111_J12345678.txt")
                                         : QStringLiteral("D394_2011S1_12345678.txt");
        EXPECT_TRUE(QFile::exists(folder + nume));
        EXPECT_TRUE(f.mesaje.contains(generat(folder + nume)));
    }
}

TEST(D394Semester, AFileThatCannotBeWrittenEndsTheRunWithoutASummary) {
    {
        SemesterCompany f;
        // Finding the program selects 394_UF as the target. The folder is missing, and the run
        // must fail with a file access error, neither creating it nor falling back to the program
        // folder.
        QTemporaryDir autoritate;  // the program, but not its "394_UF" folder
        QFile exe(autoritate.path() + QStringLiteral("/D394.exe"));
        ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
        platform::settings::saveSetting(QStringLiteral("Dureska"), QStringLiteral("Declaratii"),
                                        d::kSetareAplicatieD394, autoritate.path());
        EXPECT_EQ(eroare(f), platform::kErrFileAccess);
        EXPECT_FALSE(QDir(autoritate.path()).exists(QStringLiteral("394_UF")));
    }
    SemesterCompany f;
    {
        // The inner block ends the lock before the folder is listed below.
        testsupport::ReadOnlyFolder blocat(f.programFolder.path());
        EXPECT_EQ(eroare(f), platform::kErrFileAccess);
    }
    EXPECT_TRUE(QDir(f.programFolder.path()).isEmpty());
}

// The code is declared without its prefix; without one (or without the company row) the run is
// refused naming the field, and nothing is written.
TEST(D394Semester, TheCompanysCodeAndIdentity) {
    struct Caz {
        platform::Variant cod;
        QString cui;  // empty: refused
    };
    // The prefix is dropped in either case, together with a blank after it: "ro 12345678" gives
    // 12345678. "RO" alone leaves nothing and is refused like a null code.
    const std::vector<Caz> cazuri{
        {"RO12345678", "12345678"},      {"ro 12345678", "12345678"},
        {"12345678", "12345678"},  // no prefix: kept whole
        {platform::Variant::null(), ""}, {"RO", ""},
    };
    // The refusal is a notice, not an exception, hence the 0. A failed ASSERT_EQ leaves just this
    // lambda; the calling test goes on.
    const auto refuzat = [](SemesterCompany& f) {
        EXPECT_EQ(eroare(f), 0);
        ASSERT_EQ(f.mesaje.size(), 1);
        EXPECT_TRUE(f.mesaje[0].startsWith(d::kIdentificareIncompleta +
                                           QStringLiteral(" Lipseste: Cod fiscal.")))
            << f.mesaje[0].toStdString();
        EXPECT_TRUE(QDir(f.programFolder.path()).isEmpty());
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.cod.textOrEmpty().toStdString());
        SemesterCompany f;
        f.info(QStringLiteral("CODFISCAL"), c.cod);
        if (c.cui.isEmpty()) {
            refuzat(f);
            continue;
        }
        EXPECT_EQ(eroare(f), 0);
        EXPECT_TRUE(QFile::exists(f.program() + QStringLiteral("394_S111_J") + c.cui +
                                  QStringLiteral(".txt")));
    }
    SemesterCompany f;
    // With the row gone there is no code to read, and the refusal is the same as for a null one.
    f.db.execute(QStringLiteral("DELETE FROM Vu_Info"));
    refuzat(f);
}

TEST(D394Semester, TheSummaryShowsTheIdentityAndTheTotals) {
    SemesterCompany f;
    // The empty county must leave no blank at the start of the address, and the sector goes
    // between the block and the flat: "Cluj Lunga 3 B2 2 7".
    f.info(QStringLiteral("JUDET1"), "");
    f.info(QStringLiteral("SECTOR1"), "2");
    f.info(QStringLiteral("FAX1"), platform::Variant::null());
    f.cerere.semestrul1 = false;
    f.construieste(QDate(2011, 7, 1), QDate(2011, 12, 31));
    f.partener("RO1111");
    f.partener("RO2222");
    // Halves go to the even leu: 1234567.5 becomes 1.234.568, while the purchase's VAT of 0.5
    // becomes 0.
    f.vanzare("V", "RO1111", 1234567.5, 296.28, QDate(2011, 8, 1));
    f.cumparare("C", "RO2222", 1500.4, 0.5, QDate(2011, 8, 1));
    const std::optional<platform::report::Preview> p = ruleaza(f);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->modal);
    EXPECT_EQ(p->caption, d::kTitluRezumatD394);
    // The preview carries a function that lays out the pages, so the texts can be checked only
    // after calling it.
    const platform::report::Document doc = p->layout(p->pageLayout);
    EXPECT_EQ(doc.pages.size(), 1u);
    const std::vector<std::pair<const char*, QString>> asteptat{
        {"lblAnul", "2011"},
        {"lblSem", "2"},
        {"lblCF", "12345678"},
        {"lblNume", "ALFA SRL"},
        {"lblAdresa", "Cluj Lunga 3 B2 2 7"},
        {"lblTel", "0264"},
        {"lblEmail", "a@b.ro"},
        {"lblNRTERTI", "2"},
        {"lblBAZAL", "1.234.568"},
        {"lblTVAL", "296"},
        {"lblBAZAA", "1.500"},
        {"lblTVAA", "0"},
    };
    for (const auto& [control, text] : asteptat)
        EXPECT_EQ(testsupport::controlTexts(doc, QLatin1String(control)), QStringList{text})
            << control;
    // These controls must print no text: the fax is null in this company, and nothing here fills
    // the three _RF ones.
    for (const char* gol : {"lblFAX", "lblCF_RF", "lblNume_RF", "lblAdresa_RF"})
        EXPECT_TRUE(testsupport::controlTexts(doc, QLatin1String(gol)).isEmpty()) << gol;
}
