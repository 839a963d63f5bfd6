/*
 * Runs scrieD394 into a temporary program folder and checks what it leaves there: the XML file,
 * its text twin, their names and bytes, the messages, and the cases that must leave no file. Each
 * test makes its own Declaratie394, whose constructor sets up the company, one purchase and the
 * quarter; some tests then change Vu_Info before scrie() or eroare() starts the run. The callback
 * given to scrieD394 keeps each message together with the folder listing of that moment, so the
 * order of writing and announcing can be checked afterwards. The program folder reaches the tested
 * code through an environment variable shared by the whole process, so fixtures must live one
 * after another.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/Error.h"
#include "support/FileChecks.h"
#include "support/ReadOnlyFolder.h"
#include "vat/declarations/D394Files.h"
#include "vat/declarations/D394Fixture.h"
#include "vat/declarations/D394Schema.h"

namespace d = vat::declarations;
using declarations_test::schemaD394;

namespace {

// ALFA SRL of Brasov, "ana"'s purchase from a payer in June 2024, the program folder a
// temporary one; each message recorded with the files of the company's folder at that moment.
class Declaratie394 : public d394_test::D394Company {
public:
    Declaratie394() {
        // Set before the tested code runs, so that the run writes under the temporary folder. The
        // destructor unsets the variable instead of restoring an earlier value.
        qputenv("DURESKA_PROGRAM_DIR", program.path().toUtf8());
        // The name holds a letter outside ASCII, so the two encodings can be told apart: bytes C8
        // 99 in the XML, one byte BA in the text. The Null FAX1 shows how a missing value is
        // written.
        db.execute(QStringLiteral(
            "UPDATE Vu_Info SET CODFISCAL = 'RO12345678', DENUMIRE = 'ALFA Bra\u0219ov SRL', "
            "JUDET1 = 'BV', ORAS1 = 'Brasov', STRADA1 = 'Lunga', NR1 = '3', BLOC1 = 'B1', "
            "AP1 = '7', TELEFON1 = '0268', FAX1 = NULL, EMAIL1 = 'a@b.ro'"));
        partener(1, QStringLiteral("BETA"), QStringLiteral("RO111"));
        // The same code as the partner stored above, which makes the purchase one of a known VAT
        // payer; 100 and 19 come back as baza and tva of the single op1.
        cumparare({QStringLiteral("BETA"),
                   QStringLiteral("RO111"),
                   {{QStringLiteral("COL6"), 100}, {QStringLiteral("COL7"), 19}}});
        // Three whole months, hence tip_D394 "T" with luna "06", the month of the end date.
        cerere.dela = QDate(2024, 4, 1);
        cerere.panaLa = QDate(2024, 6, 30);
        construieste(cerere.dela, cerere.panaLa);
        cerere.nume = QStringLiteral("Popescu");
        cerere.prenume = QStringLiteral("Ana");
        cerere.functie = QStringLiteral("Administrator");
        cerere.utilizator = QStringLiteral("ana");
    }
    ~Declaratie394() { qunsetenv("DURESKA_PROGRAM_DIR"); }

    QString folder(const QString& cod = QStringLiteral("12345678")) const {
        return program.path() + QStringLiteral("/D394/") + cod;
    }
    // The code must be the name of the company's folder, with no RO and "_" for "/"; for a wrong
    // one the listing of a folder that doesn't exist is empty and the size checks fail.
    void scrie(const QString& cod = QStringLiteral("12345678")) {
        d::scrieD394(db, cerere, [&](const d::AnuntD394& a) {
            EXPECT_FALSE(a.casetaSistem);
            mesaje << a.text;
            fisiere.push_back(QDir(folder(cod)).entryList(QDir::Files, QDir::Name));
        });
    }
    // The number of the run's error, the "D394" folder made first as the window does; 0 when
    // it ends well.
    long eroare() {
        // Making the folder is inside the try because it can fail too, as when the program folder
        // itself is read-only. Exceptions other than platform::Error pass through and fail the
        // test.
        try {
            d::asiguraFolderD394();
            scrie();
        } catch (const platform::Error& e) {
            return e.number();
        }
        return 0;
    }
    QByteArray continut(const QString& fisier) const {
        return testsupport::fileBytes(folder() + QLatin1Char('/') + fisier);
    }

    // A copy's destructor would unset the variable while the first object still relied on it.
    Declaratie394(const Declaratie394&) = delete;
    Declaratie394& operator=(const Declaratie394&) = delete;

    QTemporaryDir program;
    d::CerereD394 cerere;
    QStringList mesaje;
    std::vector<QStringList> fisiere;
};

// Matches a stamp without a counter, such as "D394_30.06.2024 - 14.05.09.xml"; a name ending in "
// (2).xml" does not match.
const QRegularExpression kNume(
    QStringLiteral("^D394_\\d\\d\\.\\d\\d\\.\\d{4} - \\d\\d\\.\\d\\d\\.\\d\\d\\.(xml|txt)$"));

}  // namespace

TEST(D394Files, TheXmlFileThenItsTwinUnderOneStampEachAnnouncedByItsName) {
    Declaratie394 run;
    d::asiguraFolderD394();
    run.scrie();
    ASSERT_EQ(run.fisiere.size(), 2u);
    ASSERT_EQ(run.fisiere[0].size(), 1);  // the text twin comes after the first message
    ASSERT_EQ(run.fisiere[1].size(), 2);
    const QString xml = run.fisiere[0][0];
    // With one stem, ".txt" sorts before ".xml", so the twin is normally at index 0; the choice
    // holds for either order.
    const QString txt = run.fisiere[1][run.fisiere[1][0] == xml ? 1 : 0];
    EXPECT_TRUE(kNume.match(xml).hasMatch() && xml.endsWith(QStringLiteral(".xml")))
        << xml.toStdString();
    EXPECT_EQ(txt, xml.chopped(3) + QStringLiteral("txt"));
    EXPECT_EQ(run.mesaje, QStringList({QStringLiteral("Fisierul ") + xml +
                                           QStringLiteral(" a fost generat in catalogul ") +
                                           run.folder() + QLatin1Char('.'),
                                       QStringLiteral("Fisierul ") + txt +
                                           QStringLiteral(" a fost generat in catalogul ") +
                                           run.folder() + QLatin1Char('.')}));

    const QByteArray document = run.continut(xml);
    EXPECT_EQ(schemaD394(document), QString());
    EXPECT_TRUE(document.contains("luna=\"06\" an=\"2024\" tip_D394=\"T\""));
    EXPECT_TRUE(document.contains("den=\"ALFA Bra\xC8\x99ov SRL\""));  // UTF-8
    EXPECT_TRUE(document.contains(
        "<op1 tip=\"A\" cuiP=\"111\" denP=\"BETA\" nrFact=\"1\" baza=\"100\" tva=\"19\"/>"));
    // The address here stops at the street, while the XML's adresa goes on with number, block and
    // flat. The Null fax is one blank between its marks, and each line ends in CR LF.
    EXPECT_EQ(run.continut(txt),
              QByteArray("394,06,2024,#T#,#Popescu#,#Ana#,#Administrator#,12345678,"
                         "#ALFA Bra\xBAov SRL#,#BV Brasov Lunga#,#0268#,# #,#a@b.ro#\r\n"
                         "#A#,111,#BETA#,1,100,19\r\n"));  // Windows-1250
}

// Names of the stamps of the next seconds already taken: each run writes files of its own.
TEST(D394Files, RunsInTheSameSecondWriteFilesOfTheirOwn) {
    Declaratie394 run;
    d::asiguraFolderD394();
    // QFile::open creates no folders, so the company's folder must exist before the names are
    // taken.
    ASSERT_TRUE(QDir().mkpath(run.folder()));
    const QDateTime acum = QDateTime::currentDateTime();
    QStringList luate;
    // Ten seconds from now, in both extensions, make 20 taken names; the two runs below must start
    // within that time to meet them.
    for (int s = 0; s < 10; ++s) {
        for (const char* extensie : {".xml", ".txt"}) {
            const QString nume = QStringLiteral("D394_") +
                                 acum.addSecs(s).toString(QStringLiteral("dd.MM.yyyy - HH.mm.ss")) +
                                 QLatin1String(extensie);
            QFile f(run.folder() + QLatin1Char('/') + nume);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("luat") == 4);
            luate << nume;
        }
    }
    run.scrie();
    run.scrie();
    const QStringList toate = QDir(run.folder()).entryList(QDir::Files);
    // The 20 taken files and two pairs of new ones, 24 in all; fewer would mean that a run wrote
    // over a file.
    EXPECT_EQ(toate.size(), luate.size() + 4);
    for (const QString& nume : luate)
        EXPECT_EQ(run.continut(nume), QByteArray("luat")) << nume.toStdString();
    // Within one second the runs get " (2)" and " (3)"; if the clock moves on between them, both
    // may get " (2)" under different stamps. Either way a pair shares its whole stem, counter
    // included.
    for (const QString& nume : toate) {
        if (luate.contains(nume)) continue;
        EXPECT_TRUE(nume.contains(QStringLiteral(" (2).")) ||
                    nume.contains(QStringLiteral(" (3).")))
            << nume.toStdString();
        EXPECT_TRUE(toate.contains(nume.chopped(3) + QStringLiteral("xml")) &&
                    toate.contains(nume.chopped(3) + QStringLiteral("txt")))
            << nume.toStdString();
    }
}

TEST(D394Files, TheCompanysCodeAsStoredAndItsAddressWithoutPaddingBlanks) {
    struct Caz {
        QString actualizare;  // of Vu_Info
        // The folder and the declared code differ for 'J/12': a slash would split the path, so the
        // folder is "J_12" while the document keeps "J/12".
        QString folder, cui, adresa;
    };
    const QString adresa = QStringLiteral("BV Brasov Lunga 3 B1 7");
    // Address parts that are Null, empty or blank drop out together with their separator, and the
    // others are trimmed: without number and city the address is "BV Lunga B1 7", with no double
    // blank.
    const std::vector<Caz> cazuri{
        {QStringLiteral("CODFISCAL = 'ro 12345678'"), QStringLiteral("12345678"),
         QStringLiteral("12345678"), adresa},
        {QStringLiteral("CODFISCAL = '12345678'"), QStringLiteral("12345678"),
         QStringLiteral("12345678"), adresa},
        {QStringLiteral("CODFISCAL = 'J/12'"), QStringLiteral("J_12"), QStringLiteral("J/12"),
         adresa},
        {QStringLiteral("BLOC1 = NULL"), QStringLiteral("12345678"), QStringLiteral("12345678"),
         QStringLiteral("BV Brasov Lunga 3 7")},
        {QStringLiteral("NR1 = '', ORAS1 = NULL"), QStringLiteral("12345678"),
         QStringLiteral("12345678"), QStringLiteral("BV Lunga B1 7")},
        {QStringLiteral("JUDET1 = NULL, ORAS1 = '  București         ', STRADA1 = ' '"),
         QStringLiteral("12345678"), QStringLiteral("12345678"),
         QStringLiteral("București 3 B1 7")},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.actualizare.toStdString());
        // A new fixture for each case, so that one update of Vu_Info does not carry over into the
        // next.
        Declaratie394 run;
        run.db.execute(QStringLiteral("UPDATE Vu_Info SET ") + caz.actualizare);
        // asiguraFolderD394 is not called first here, so the run has to make the "D394" folder
        // itself.
        run.scrie(caz.folder);
        ASSERT_EQ(run.fisiere.size(), 2u);
        // At the first message the XML is the one file in the folder, so index 0 is the document.
        const QByteArray document =
            testsupport::fileBytes(run.folder(caz.folder) + QLatin1Char('/') + run.fisiere[0][0]);
        EXPECT_TRUE(document.contains("cui=\"" + caz.cui.toUtf8() + "\" den=\"ALFA"));
        EXPECT_TRUE(document.contains("adresa=\"" + caz.adresa.toUtf8() + '"'))
            << document.constData();
    }
}

// Without the company's code (or without the company row) the run is refused naming the field.
TEST(D394Files, NoFileWithoutTheCompanysCode) {
    // 'RO' and 'ro  ' count as no code, since nothing is left once the prefix and blanks are gone.
    for (const char* sql :
         {"UPDATE Vu_Info SET CODFISCAL = NULL", "UPDATE Vu_Info SET CODFISCAL = ''",
          "UPDATE Vu_Info SET CODFISCAL = 'RO'", "UPDATE Vu_Info SET CODFISCAL = 'ro  '",
          "DELETE FROM Vu_Info"}) {
        SCOPED_TRACE(sql);
        Declaratie394 run;
        run.db.execute(QLatin1String(sql));
        // The refusal arrives as an ordinary message, not as an error, hence 0 here and one text
        // below.
        EXPECT_EQ(run.eroare(), 0);
        ASSERT_EQ(run.mesaje.size(), 1);
        EXPECT_TRUE(run.mesaje[0].startsWith(d::kIdentificareIncompleta +
                                             QStringLiteral(" Lipseste: Cod fiscal.")))
            << run.mesaje[0].toStdString();
        // isEmpty counts subfolders as well, so not even a folder for the company may be left
        // behind.
        EXPECT_TRUE(QDir(run.program.path() + QStringLiteral("/D394")).isEmpty());
    }
}

// Each depth stops the run at another step: making "D394", making the company's folder, or
// creating the files in it. The caller must see the same error number for all three.
TEST(D394Files, AFolderThatCannotBeWrittenLeavesNoFile) {
    for (const QString& sub :
         {QString(), QStringLiteral("/D394"), QStringLiteral("/D394/12345678")}) {
        SCOPED_TRACE(sub.toStdString());
        Declaratie394 run;
        ASSERT_TRUE(QDir().mkpath(run.program.path() + sub));
        {
            // The inner block ends blocat's life before the search below and before the temporary
            // folder is removed.
            const testsupport::ReadOnlyFolder blocat(run.program.path() + sub);
            EXPECT_EQ(run.eroare(), platform::kErrFileAccess);
        }
        EXPECT_TRUE(run.mesaje.isEmpty());
        // Hidden files are searched too, in the whole tree, so a half-written file under another
        // name would also be found.
        QDirIterator fisiere(run.program.path(), QDir::Files | QDir::Hidden,
                             QDirIterator::Subdirectories);
        EXPECT_FALSE(fisiere.hasNext()) << fisiere.next().toStdString();
    }
}
