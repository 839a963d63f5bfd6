#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "support/ReadOnlyFolder.h"
#include "vat/declarations/D394Request.h"
#include "vat/declarations/ui/D394WindowFixture.h"

using d394windowtest::D394Window;
using vat::declarations::ui::frmRapDec394;

namespace {

// A message with an OK button and no icon in the program's box, and in the system's box (the
// application's title).
std::string mesaj(const QString& text) {
    return (text + QStringLiteral("|0|Dureska")).toStdString();
}
std::string mesajSistem(const QString& text) {
    return (text + QStringLiteral("|0|") + QCoreApplication::applicationName()).toStdString();
}

}  // namespace

// "OK" since 2012 refuses a period or a declarant in the system's box (OK, no icon, the
// application's title), the date checks before the declarant's; the folder "D394" is made
// before the checks.
TEST_F(D394Window, TheFirstRefusalGoesToTheSystemBox) {
    struct Caz {
        QDate dela, la;
        const char *nume, *prenume, *functie, *mesaj;
    };
    const Caz cazuri[] = {
        {QDate(2012, 2, 1), QDate(2011, 12, 31), "", "", "",
         "Data de inceput trebuie sa fie mai mica ca cea de sfarsit"},
        {QDate(2011, 12, 31), QDate(2012, 1, 31), "", "", "",
         "Data de inceput trebuie sa fie mai mare de 2012"},
        {QDate(2024, 1, 1), QDate(2024, 1, 31), "", "", "", "Va rog completati Nume declarant"},
        {QDate(2024, 1, 1), QDate(2024, 1, 31), " ", " ", "",
         "Va rog completati Functie declarant"},
    };
    frmRapDec394& w = open();
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.mesaj);
        w.DTPdela->setDate(caz.dela);
        w.DTPla->setDate(caz.la);
        declarant(w, QString::fromLatin1(caz.nume), QString::fromLatin1(caz.prenume),
                  QString::fromLatin1(caz.functie));
        w.cmdCalcul->click();
        ASSERT_EQ(responder.requests().size(), 1u);
        EXPECT_EQ(responder.last().kind, platform::DialogRequest::Kind::StandardMessage);
        EXPECT_EQ(mesaje(), mesajSistem(QString::fromLatin1(caz.mesaj)));
    }
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(QDir(programFolder.filePath(QStringLiteral("D394"))).exists());
    EXPECT_TRUE(fisiere().isEmpty());
}

// "OK" since 2012 writes the XML file of the period its journals were built for, on which the
// window opens, and its twin in the company's folder, each announced in the program's box, from
// the logged-in user's rows alone; the window stays open.
TEST_F(D394Window, OkWritesTheUsersDeclarationAndItsTwinAnnouncingEach) {
    db.execute(QStringLiteral("UPDATE Vu_Info SET CODFISCAL = 'RO12345678'"));
    cumparare(1, QStringLiteral("RO111"), QStringLiteral("ANA"));
    cumparare(2, QStringLiteral("RO222"), QStringLiteral("bob"));
    construieste(QDate(2024, 4, 1), QDate(2024, 6, 30));
    frmRapDec394& w = open();
    EXPECT_EQ(w.DTPdela->date(), QDate(2024, 4, 1));
    EXPECT_EQ(w.DTPla->date(), QDate(2024, 6, 30));
    declarant(w, QStringLiteral("Popescu"), QStringLiteral("Ana"), QStringLiteral("Director"));
    w.cmdCalcul->click();

    const QString folder = programFolder.filePath(QStringLiteral("D394/12345678"));
    const QStringList scrise = fisiere();
    ASSERT_EQ(scrise.size(), 2);
    EXPECT_TRUE(scrise[0].startsWith(QStringLiteral("D394/12345678/D394_")));
    const auto anunt = [&](const QString& fisier) {
        return mesaj(QStringLiteral("Fisierul ") + QFileInfo(fisier).fileName() +
                     QStringLiteral(" a fost generat in catalogul ") + folder + QLatin1Char('.'));
    };
    const bool xmlIntai = scrise[0].endsWith(QStringLiteral(".xml"));
    EXPECT_EQ(mesaje(), anunt(scrise[xmlIntai ? 0 : 1]) + '\n' + anunt(scrise[xmlIntai ? 1 : 0]));
    QFile xml(
        programFolder.filePath(scrise[0].endsWith(QStringLiteral(".xml")) ? scrise[0] : scrise[1]));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    const QByteArray continut = xml.readAll();
    EXPECT_TRUE(continut.contains(R"(luna="06")")) << continut.toStdString();
    EXPECT_TRUE(continut.contains(R"(tip_D394="T")"));
    EXPECT_TRUE(continut.contains(R"(cuiP="111")"));
    EXPECT_FALSE(continut.contains("222"));
    EXPECT_TRUE(w.isVisible());
}

// "OK" since 2012 refuses in the system's box, writing no file, a period the user's journals were
// not both last built for, then a VAT payer whose code the form can't take.
TEST_F(D394Window, WhatCantBeDeclaredIsRefusedNamingWhatToMend) {
    db.execute(QStringLiteral("UPDATE Vu_Info SET CODFISCAL = 'RO12345678'"));
    cumparare(1, QStringLiteral("RO12A"), QStringLiteral("ana"));
    construieste(QDate(2024, 5, 1), QDate(2024, 5, 31));
    data::inregistreazaRulareJurnal(db, QStringLiteral("ana"), data::JurnalTva::Cumparari,
                                    QDate(2024, 6, 1), QDate(2024, 6, 30),
                                    data::MachetaJurnal::Omf1372);
    frmRapDec394& w = open();
    EXPECT_EQ(w.DTPdela->date(), QDate(2024, 6, 1));  // the latest run
    declarant(w, QStringLiteral("Popescu"), QStringLiteral("Ana"), QStringLiteral("Director"));
    w.cmdCalcul->click();
    EXPECT_EQ(mesaje(), mesajSistem(QStringLiteral(
                            "Construiti jurnalul de vanzari pentru perioada 01.06.2024 - "
                            "30.06.2024.")));

    construieste(QDate(2024, 6, 1), QDate(2024, 6, 30));
    w.cmdCalcul->click();
    const QString shown = QString::fromStdString(mesaje());
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Declaratia nu se poate genera")));
    EXPECT_TRUE(
        shown.contains(QStringLiteral("\nFurnizorul PRO12A, cod fiscal RO12A, 1 document|0|")))
        << shown.toStdString();
    EXPECT_TRUE(fisiere().isEmpty());
}

// In both eras a company code that is Null, or empty without its prefix, ends the run in the
// program's box naming the missing field and where to fill it, with no file written; since 2012
// the folder "D394" is made all the same.
TEST_F(D394Window, AnIncompleteCompanyCodeWritesNothing) {
    frmRapDec394& w = open();
    declarant(w, QStringLiteral("Popescu"), QStringLiteral("Ana"), QStringLiteral("Director"));
    for (const bool dupa2012 : {true, false}) {
        w.CheckD394_2012->setChecked(dupa2012);
        for (const char* cod : {"NULL", "'RO  '"}) {
            SCOPED_TRACE(cod);
            db.execute(QStringLiteral("UPDATE Vu_Info SET CODFISCAL = ") + QLatin1String(cod));
            w.cmdCalcul->click();
            EXPECT_EQ(mesaje(), mesaj(QStringLiteral(
                                    "Datele de identificare ale persoanei inregistrate in scopuri "
                                    "de TVA nu sunt complete. Lipseste: Cod fiscal. Completati-l "
                                    "in \"Societate\" > \"Configurare\" si generati din nou "
                                    "declaratia.")));
            EXPECT_TRUE(fisiere().isEmpty());
        }
    }
    EXPECT_TRUE(QDir(programFolder.filePath(QStringLiteral("D394"))).exists());
}

// A folder that cannot be written ends the run in the common error form of "cmdCalcul_Click"
// with no file written.
TEST_F(D394Window, AFolderThatCannotBeWrittenIsReportedInTheCommonForm) {
    db.execute(QStringLiteral("UPDATE Vu_Info SET CODFISCAL = 'RO12345678'"));
    frmRapDec394& w = open();
    declarant(w, QStringLiteral("Popescu"), QStringLiteral("Ana"), QStringLiteral("Director"));
    {
        const testsupport::ReadOnlyFolder readOnly(programFolder.path());
        w.cmdCalcul->click();
    }
    const QString shown = QString::fromStdString(mesaje());
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Eroare 75 - "))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(
        QStringLiteral(" in procedura cmdCalcul_Click din Form frmRapDec394 Linia: 0|0|")))
        << shown.toStdString();
    EXPECT_TRUE(fisiere().isEmpty());
}

// With the era before 2012 chosen, "OK" runs the semester picked: the declarant refused in the
// system's box, then the chosen text written and announced and the printed summary shown; the
// folder "D394" is not made.
TEST_F(D394Window, TheEraBefore2012WritesTheSemestersTextAndShowsItsSummary) {
    testsupport::setFiscalYear(login.company.path(), QDate(2011, 1, 1), QDate(2011, 12, 31));
    db.execute(QStringLiteral("UPDATE Vu_Info SET CODFISCAL = 'RO12345678'"));
    db.execute(
        QStringLiteral("INSERT INTO Vu_TER (COD, NUME, CODFISCAL, CT) "
                       "VALUES (1, 'BETA', '111', 'RO')"));
    for (const char* tabel : {"vu_jct_UE", "vu_jvt_UE"})
        db.execute(QStringLiteral("INSERT INTO %1 (UTILIZATOR, DATA, NUME, CODF, COL6, COL7) "
                                  "VALUES ('ANA', ?, 'BETA', '111', 100, 19)")
                       .arg(QLatin1String(tabel)),
                   {QDate(2011, 9, 1)});
    construieste(QDate(2011, 7, 1), QDate(2011, 12, 31));
    frmRapDec394& w = open();
    QTest::mouseClick(w.CheckD394_2012, Qt::LeftButton);
    QTest::mouseClick(w.Option2, Qt::LeftButton);
    w.cmdCalcul->click();
    EXPECT_EQ(mesaje(), mesajSistem(QStringLiteral("Va rog completati Nume Declarant")));
    EXPECT_TRUE(fisiere().isEmpty());

    declarant(w, QStringLiteral("Popescu"), QStringLiteral("Ana"), QStringLiteral("Director"));
    w.cmdCalcul->click();
    ASSERT_FALSE(responder.requests().empty());
    const platform::DialogRequest rezumat = responder.last();
    EXPECT_EQ(rezumat.kind, platform::DialogRequest::Kind::Preview);
    EXPECT_EQ(rezumat.title, QStringLiteral("Listare Dclaratie 394"));
    const QString fisier = programFolder.filePath(QStringLiteral("394_S211_J12345678.txt"));
    EXPECT_EQ(mesaje(),
              mesaj(QStringLiteral("Fisierul ") + fisier + QStringLiteral(" a fost generat. ")) +
                  '\n' + mesaj(QStringLiteral("Declaratia s-a generat fara erori.")) +
                  "\n|0|Listare Dclaratie 394");
    EXPECT_EQ(fisiere(), QStringList{QStringLiteral("394_S211_J12345678.txt")});
    EXPECT_TRUE(w.isVisible());
}
