#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "data/VatJournalRuns.h"
#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "support/TempCompany.h"
#include "vat/declarations/D394Partners.h"

// A company file with partners and rows of the VAT journal work tables for declaration 394.
namespace d394_test {

// A row of vu_jct_UE or vu_jvt_UE: name, code, amounts by column ("COL7", "TOTAL"), date, user.
// Without a run recorded (construieste) the declaration reads them in the 2007 layout.
struct RandJurnal {
    platform::Variant nume, codf;
    std::vector<std::pair<QString, double>> sume;
    QDate data{2024, 6, 15};
    QString utilizator = QStringLiteral("ana");
};

// Both of the user's journals last built for [de, la] in the OMF 1372/2008 layout.
inline void construieste(platform::db::Connection& db, const QDate& de, const QDate& la,
                         const QString& utilizator = QStringLiteral("ana")) {
    for (const auto jurnal : {data::JurnalTva::Cumparari, data::JurnalTva::Vanzari})
        data::inregistreazaRulareJurnal(db, utilizator, jurnal, de, la,
                                        data::MachetaJurnal::Omf1372);
}

// "c" or "v", then type, code, name, rows, base and VAT joined by "|".
inline QStringList text(const std::vector<vat::declarations::InregistrareD394>& r) {
    QStringList t;
    for (const vat::declarations::InregistrareD394& i : r)
        t << QStringLiteral("%1 %2|%3|%4|%5|%6|%7")
                 .arg(i.cumparare ? QLatin1Char('c') : QLatin1Char('v'))
                 .arg(i.tip, i.cod, i.nume)
                 .arg(i.nrFact)
                 .arg(i.baza, 0, 'g', 15)
                 .arg(i.tva, 0, 'g', 15);
    return t;
}

class D394Company {
public:
    D394Company() : db(company.path()) {}

    // A partner of Vu_TER with its code and country code (CT).
    void partener(int cod, const QString& nume, const platform::Variant& codFiscal,
                  const platform::Variant& ct = QStringLiteral("RO")) {
        db.execute(
            QStringLiteral("INSERT INTO Vu_TER (COD, NUME, CODFISCAL, CT) VALUES (?, ?, ?, ?)"),
            {cod, nume, codFiscal, ct});
    }
    // Both of the user's journals last built for [de, la].
    void construieste(const QDate& de, const QDate& la,
                      const QString& utilizator = QStringLiteral("ana")) {
        d394_test::construieste(db, de, la, utilizator);
    }
    void cumparare(const RandJurnal& r) { rand(QStringLiteral("vu_jct_UE"), r); }
    void vanzare(const RandJurnal& r) { rand(QStringLiteral("vu_jvt_UE"), r); }

    testsupport::TempCompany company;
    platform::db::Connection db;

private:
    void rand(const QString& tabel, const RandJurnal& r) {
        QString coloane = QStringLiteral("UTILIZATOR, DATA, NUME, CODF");
        QString semne = QStringLiteral("?, ?, ?, ?");
        platform::db::Params valori{r.utilizator, r.data, r.nume, r.codf};
        for (const auto& [coloana, suma] : r.sume) {
            coloane += QStringLiteral(", ") + coloana;
            semne += QStringLiteral(", ?");
            valori.emplace_back(suma);
        }
        db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabel, coloane, semne),
                   valori);
    }
};

}  // namespace d394_test
