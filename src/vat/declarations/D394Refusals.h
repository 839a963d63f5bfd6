#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "vat/declarations/D394Partners.h"

// What declaration 394 refuses to declare, in both eras: a company without the identification it
// needs, a period its journals were not built for, and VAT payers whose code the form can't take.
namespace vat::declarations {

// The refusal of a company row (vu_Info; no row refused too) without the fiscal code, which the
// declaration can't go without: kIdentificareIncompleta, then the missing field named as
// "Societate" > "Configurare" shows it and where to fill it; empty when the code is there. The
// code is missing when Null, or empty without its "RO" and blanks (as cuiSocietate has it).
QString refuzIdentificareD394(const platform::db::Recordset& info);

// "Construiti jurnalele de cumparari si vanzari pentru perioada <de> - <la>." (or the one
// journal) unless the user's last run of each journal was built for exactly [de, la] in the 2007
// layout or that of OMF 1372/2008, followed by " Nu bifati TVA la incasare." when a journal's
// run was built in another layout; empty when both were.
QString refuzJurnaleD394(platform::db::Connection& db, const QString& utilizator, const QDate& de,
                         const QDate& la);

// One refused payer: "Furnizorul" or "Clientul", its name, its code as the journal holds it
// (or "fara cod fiscal") and its documents, as one line.
QString linieRespinsD394(const PartenerRespinsD394& p);

// The refusal naming every refused payer, one a line.
QString refuzParteneriD394(const std::vector<PartenerRespinsD394>& respinsi);

}  // namespace vat::declarations
