/*
 * Collects the company's account parameters into one value and finds the two accounts a posting
 * needs, the work line's and the journal's. curente() copies the data:: globals, so codBug()
 * answers from that copy even if the globals change later. The two account readers either return
 * an account that data::faraCont lets through or raise an error, so their callers need no such
 * test.
 */
#include "documents/PostingParams.h"

#include "data/ParametriSocietate.h"
#include "data/PostingChecks.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace documents {

ParametriDiferente ParametriDiferente::curente() {
    ParametriDiferente p;
    p.radacini = data::RadaciniConturi::curente();
    p.contCDifConv = data::ContCDifConv;
    p.contVDifConv = data::ContVDifConv;
    p.clasaCheltuieli = data::ClasaCheltuieli;
    p.clasaVenituri = data::ClasaVenituri;
    p.faraCodSucursalaInNote = data::FaraCodSucursalaInNote;
    return p;
}

QString ParametriDiferente::codBug(const QString& cont, const QString& centru) const {
    // digitValue() gives -1 for a character that is no digit, the same value an empty account
    // gets. With classes 6 and 7 and the flag off, "628" takes `centru`, while "401" gets an empty
    // text.
    const int clasa = cont.isEmpty() ? -1 : cont.at(0).digitValue();
    return faraCodSucursalaInNote || clasa == clasaCheltuieli || clasa == clasaVenituri ? centru
                                                                                        : QString();
}

QString contRand(const platform::db::Recordset& rand) {
    const QString cont = rand.value(QStringLiteral("CONT")).textOrEmpty();
    if (data::faraCont(cont))
        throw platform::Error(platform::kErrProgramMessage,
                              QStringLiteral("Linia %1 nu are cont !")
                                  .arg(rand.value(QStringLiteral("NRLINIE")).textOrEmpty()));
    return cont;
}

QString contJurnal(platform::db::Connection& db, const QString& jurnal) {
    const platform::db::Recordset rs =
        db.query(QStringLiteral("SELECT CONT FROM Vu_JUR WHERE COD = ?"), {jurnal});
    // Tested before the first column is read, so a missing journal and one without an account
    // raise different messages.
    if (rs.eof())
        throw platform::Error(platform::kErrProgramMessage,
                              QStringLiteral("Jurnalul %1 nu mai exista !").arg(jurnal));
    const QString cont = rs.value(0).textOrEmpty();
    if (data::faraCont(cont))
        throw platform::Error(platform::kErrProgramMessage,
                              QStringLiteral("Jurnalul %1 nu are cont asociat !").arg(jurnal));
    return cont;
}

}  // namespace documents
