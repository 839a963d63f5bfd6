#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "data/VatJournalRuns.h"
#include "platform/Variant.h"
#include "platform/db/Connection.h"

// The groups of the user's VAT journal work tables that declaration 394 reads in both eras.
namespace vat::declarations {

// What an era sums of a journal's rows in one layout: the SQL expressions of a row's base, VAT
// and reverse-charge amounts, and the columns of which one not 0 in bani makes a row carry VAT.
struct SumeD394 {
    const char* baza;
    const char* tva;
    const char* taxare;  // "0" where the era reads none
    const char* cuTva;   // the columns that carry VAT, blank-separated: "COL7 COL9"
};

// A journal as an era sums it in each layout the declaration accepts: the two layouts hold the
// domestic amounts in columns of other numbers.
struct JurnalD394 {
    data::JurnalTva jurnal;
    const char* tabel;  // "vu_jct_UE" or "vu_jvt_UE"
    SumeD394 model2007;
    SumeD394 omf1372;
};

// The rows of a group of one kind: ordinary, or under reverse charge.
struct OperatiiD394 {
    long long randuri = 0;    // the rows with a code
    long long documente = 0;  // all the rows; 0: the group has none of this kind
    double baza = 0, tva = 0;
};

struct GrupJurnalD394 {
    platform::Variant nume;  // the group's least name and code in binary order; Null for Null
    platform::Variant cod;
    OperatiiD394 obisnuite;  // the rows whose reverse-charge amount is 0 in bani
    OperatiiD394 taxareInversa;
    long long documente() const { return obisnuite.documente + taxareInversa.documente; }
};

// The groups by name and code (without regard to case), in that order, of the user's rows
// dated from `de` to `la` (any time of that day) that carry VAT, of purchases those that are no
// import (IMPORTAT 0), summed as the layout of the user's last run of the journal holds them (the
// 2007 layout's unless that run recorded the layout of OMF 1372/2008), each group's rows apart by
// kind; Null names and codes make groups of their own. Reads only.
std::vector<GrupJurnalD394> grupuriJurnalD394(platform::db::Connection& db, const JurnalD394& j,
                                              const QString& utilizator, const QDate& de,
                                              const QDate& la);

}  // namespace vat::declarations
