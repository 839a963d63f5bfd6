/*
 * Works out whether to ask before posting, stopping at the first step that settles it: an account
 * that cannot be used, rows that do not lower the till, a lowest balance not below 0. The dated
 * balance is looked up only when the first two let it through.
 */
#include "documents/cash/TillBalance.h"

#include "data/JournalBalance.h"
#include "data/PostingChecks.h"
#include "platform/Format.h"
#include "platform/Rounding.h"
#include "platform/db/Connection.h"

namespace cash {

QString intrebareSoldCasa(platform::db::Connection& db, const QString& utilizator,
                          const AntetPostare& antet) {
    const QString cont =
        db.scalar(QStringLiteral("SELECT CONT FROM Vu_JUR WHERE COD = ?"), {antet.jurnal})
            .textOrEmpty();
    if (data::faraCont(cont)) return {};
    // Receipts 100 and payments 130 give -30 and go on; no rows total 0 and stop at the test
    // below.
    const double miscare = platform::laBan(
        db.scalar(QStringLiteral("SELECT total(INCASARE) - total(PLATA) FROM vu_Casa WHERE "
                                 "UserName = ? COLLATE RO_NOCASE"),
                  {utilizator})
            .toDouble());
    if (miscare >= 0) return {};
    const QString moneda = antet.lei ? QString() : antet.codValuta;
    const data::SoldMinim minim = data::soldMinimDeLa(db, cont, antet.data, moneda, miscare);
    // Rounded before the test, so a remainder of -0.001 counts as 0 and asks nothing.
    const double sold = platform::laBan(minim.sold);
    if (sold >= 0) return {};
    return QStringLiteral(
               "Dupa acest document soldul casei (contul %1) ajunge la %2 %3 pe %4. "
               "Soldul casei nu poate fi negativ. Salvati totusi documentul ?")
        .arg(cont.trimmed(), platform::formatNumber(sold, 2),
             antet.lei ? QStringLiteral("LEI") : antet.codValuta, platform::formatDate(minim.zi));
}

}  // namespace cash
