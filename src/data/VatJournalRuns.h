#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "platform/db/Connection.h"

// The period and layout each user's purchase and sales VAT journals were last built for
// (vu_RulariJurnaleTVA), which declaration 394 declares.
namespace data {

enum class JurnalTva { Cumparari, Vanzari };

// The legal layout a journal's rows are written in: the 2007 layout, that of OMF 1372/2008 and
// that of VAT on collection.
enum class MachetaJurnal { Model2007, Omf1372, Incasare };

struct RulareJurnal {
    QDate de, panaLa;  // both days included
    // None for a run recorded before the layout was.
    std::optional<MachetaJurnal> macheta;
};

// Records that the user's journal of one side now holds [de, panaLa] in `macheta`, as the latest
// run of any journal; on the caller's transaction, so that a run that fails leaves the earlier
// record.
void inregistreazaRulareJurnal(platform::db::Connection& db, const QString& utilizator,
                               JurnalTva jurnal, const QDate& de, const QDate& panaLa,
                               MachetaJurnal macheta);

// The period of the user's last run of one journal; none before the first.
std::optional<RulareJurnal> rulareJurnal(platform::db::Connection& db, const QString& utilizator,
                                         JurnalTva jurnal);

// The period of the user's latest run of either journal.
std::optional<RulareJurnal> ultimaRulareJurnale(platform::db::Connection& db,
                                                const QString& utilizator);

}  // namespace data
