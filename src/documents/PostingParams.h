#pragma once

#include <QString>

#include "data/KeyAccounts.h"
#include "platform/db/Recordset.h"

namespace platform::db {
class Connection;
}

// What the bank and cash postings read alike: the company parameters of their partner accounts,
// exchange lines and cost centres, and the account of the document's journal.
namespace documents {

// The company parameters both postings read, taken once by the caller.
struct ParametriDiferente {
    data::RadaciniConturi radacini;  // a partner account's side
    QString contCDifConv;            // expense of exchange differences
    QString contVDifConv;            // revenue of exchange differences
    int clasaCheltuieli = 0;
    int clasaVenituri = 0;
    bool faraCodSucursalaInNote = true;

    // The values loaded at login (data/ParametriSocietate.h).
    static ParametriDiferente curente();

    // The cost centre a line on `cont` carries: `centru` on every line with
    // faraCodSucursalaInNote, else on expense and revenue lines (by the account's first digit)
    // only.
    QString codBug(const QString& cont, const QString& centru) const;
};

// The account (CONT) of the work row `rand` stands on; a row without one raises platform::Error
// kErrProgramMessage "Linia <NRLINIE> nu are cont !".
QString contRand(const platform::db::Recordset& rand);

// The account of journal `jurnal` (Vu_JUR.CONT), where the document's bank or cash lines go. A
// journal gone ("Jurnalul <cod> nu mai exista !") or without account ("Jurnalul <cod> nu are cont
// asociat !") raises platform::Error kErrProgramMessage.
QString contJurnal(platform::db::Connection& db, const QString& jurnal);

}  // namespace documents
