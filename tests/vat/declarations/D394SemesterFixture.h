#pragma once

#include <QDate>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "platform/Settings.h"
#include "platform/db/Connection.h"
#include "support/TempCompany.h"
#include "vat/declarations/D394Fixture.h"
#include "vat/declarations/D394Request.h"
#include "vat/declarations/D394SemesterFiles.h"

// A company file for declaration 394 by semester: ALFA SRL, code "RO12345678", fiscal year
// 2011, "ana" declaring semester 1 as the reporting text, her journals built for it; the
// program folder a temporary one;
// the messages of a run recorded.
namespace d394semester_test {

class SemesterCompany {
public:
    SemesterCompany() : db(company.path()) {
        qputenv("DURESKA_PROGRAM_DIR", programFolder.path().toUtf8());
        db.execute(
            QStringLiteral("UPDATE Vu_Info SET CODFISCAL = 'RO12345678', "
                           "DENUMIRE = 'ALFA SRL', JUDET1 = 'CJ', ORAS1 = 'Cluj', "
                           "STRADA1 = 'Lunga', NR1 = '3', BLOC1 = 'B2', AP1 = '7', "
                           "TELEFON1 = '0264', FAX1 = '0265', EMAIL1 = 'a@b.ro'"));
        cerere.dupa2012 = false;
        cerere.nume = cerere.prenume = cerere.functie = QStringLiteral("x");
        cerere.utilizator = QStringLiteral("ana");
        cerere.inceputExercitiu = QDate(2011, 1, 1);
        cerere.sfarsitExercitiu = QDate(2011, 12, 31);
        construieste(QDate(2011, 1, 1), QDate(2011, 6, 30));
    }
    ~SemesterCompany() {
        platform::settings::saveSetting(QStringLiteral("Dureska"), QStringLiteral("Declaratii"),
                                        vat::declarations::kSetareAplicatieD394, QString());
        qunsetenv("DURESKA_PROGRAM_DIR");
    }

    // Both of the user's journals last built for [de, la].
    void construieste(const QDate& de, const QDate& la) { d394_test::construieste(db, de, la); }
    void info(const QString& coloana, const platform::Variant& valoare) {
        db.execute(QStringLiteral("UPDATE Vu_Info SET %1 = ?").arg(coloana), {valoare});
    }
    // A partner whose country code is `ct`: "RO" pays VAT.
    void partener(const platform::Variant& codFiscal, const platform::Variant& ct = "RO") {
        db.execute(QStringLiteral("INSERT INTO Vu_TER (NUME, CODFISCAL, CT) VALUES (?, ?, ?)"),
                   {QStringLiteral("p%1").arg(++parteneri_), codFiscal, ct});
    }
    // A row of "ana" in semester 1 unless told; base in COL6, VAT in COL7.
    void vanzare(const platform::Variant& nume, const platform::Variant& cod, double baza,
                 double tva, const QDate& data = QDate(2011, 3, 1),
                 const QString& utilizator = QStringLiteral("ANA")) {
        rand(QStringLiteral("vu_jvt_UE"), nume, cod, baza, tva, data, utilizator);
    }
    void cumparare(const platform::Variant& nume, const platform::Variant& cod, double baza,
                   double tva, const QDate& data = QDate(2011, 3, 1),
                   const QString& utilizator = QStringLiteral("ANA")) {
        rand(QStringLiteral("vu_jct_UE"), nume, cod, baza, tva, data, utilizator);
    }

    vat::declarations::AnuntaD394 anunta() {
        return [this](const vat::declarations::AnuntD394& a) { mesaje << a.text; };
    }

    // A file's text as written (Windows-1250 read as Latin-1 is enough for these texts).
    static QString citeste(const QString& cale) {
        QFile f(cale);
        if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<missing>");
        return QString::fromLatin1(f.readAll());
    }
    QString program() const { return QDir(programFolder.path()).absolutePath() + QLatin1Char('/'); }

    testsupport::TempCompany company;
    platform::db::Connection db;
    QTemporaryDir programFolder;
    vat::declarations::CerereD394 cerere;
    QStringList mesaje;

private:
    int parteneri_ = 0;

    void rand(const QString& tabel, const platform::Variant& nume, const platform::Variant& cod,
              double baza, double tva, const QDate& data, const QString& utilizator) {
        db.execute(QStringLiteral("INSERT INTO %1 (UTILIZATOR, DATA, NUME, CODF, COL6, COL7) "
                                  "VALUES (?, ?, ?, ?, ?, ?)")
                       .arg(tabel),
                   {utilizator, data, nume, cod, baza, tva});
    }
};

}  // namespace d394semester_test
