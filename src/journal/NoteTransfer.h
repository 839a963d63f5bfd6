#pragma once

#include <QDateTime>
#include <QString>

#include "journal/TransferMapping.h"
#include "journal/TransferTarget.h"

namespace platform::db {
class Connection;
}

// The move of a posted note into the current user's unfinished document of its entry window,
// as the entries browser's "Transfer" runs it.
namespace journal {

// "Va rugam stergeti inregistrarile din grila de <Banca|Casa|Diverse|Cumparare|Vanzari> !"
QString refuzTintaOcupata(TransferTarget tinta);

// True when the user has line rows of the target's work table (a header row alone is no line).
bool tintaOcupata(platform::db::Connection& db, TransferTarget tinta, const QString& utilizator);

// "Documentul cu NDI = <ndi> nu se poate transfera in grila de <Cumparare|Vanzari> fara
// pierderea unor linii !"
QString refuzFactura(TransferTarget tinta, long ndi);

struct RezultatTransfer {
    enum class Stare {
        Mutat,         // the note is in the work tables and gone from the journal
        TintaOcupata,  // the user's lines appeared meanwhile: nothing changed
        PierdeLinii,   // the invoice row cannot hold the note: nothing changed
        LunaInchisa,   // a line of the note lies in a closed month: nothing changed
    };
    Stare stare = Stare::Mutat;
    QString jurnal, doc;  // of the note's first line
};

// Moves note `ndi` into `tinta` for `utilizator` in one write transaction (BEGIN IMMEDIATE) on
// `db`: the target's emptiness test again, the note read by NRLINIE and its months tested against
// the month locks, the journal accounts and partner names looked up on the same file, the user's
// header and line rows replaced by the document documentRedeschis gives (`cod`: the currency of
// the browser's row), the settlement groups of the note's lines judged again without them
// (data::RejudecaGrupuriNota), the note deleted and, for the cash target, SchimbareCotaTVA. A
// note without lines raises; any error (a journal::EroarePostare with the step reached) rolls
// everything back.
RezultatTransfer TransferDocument(platform::db::Connection& db, TransferTarget tinta, long ndi,
                                  const QString& cod, const QString& utilizator,
                                  const ConturiTransfer& conturi);

// The cash grid's form of the user's VAT groups: in each group (LINREF) that has a VAT line
// (an account beginning with a VAT root), lines whose first four characters equal a VAT root
// lose their rate and the others take the VAT line's rate. Other users' rows stay.
void SchimbareCotaTVA(platform::db::Connection& db, const QString& utilizator,
                      const ConturiTransfer& conturi);

// "dd.MM.yyyy_HH:mm:ss_<user>_Transfer NDI<ndi>_<jurnal>_<doc>"
QString transferAuditLine(const QDateTime& moment, const QString& user, long ndi,
                          const QString& jurnal, const QString& doc);

}  // namespace journal
