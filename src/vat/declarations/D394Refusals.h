#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "platform/db/Connection.h"
#include "vat/declarations/D394Partners.h"

// What declaration 394 refuses to declare, in both eras: a period its journals were not built
// for, and VAT payers whose code the form can't take.
namespace vat::declarations {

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
