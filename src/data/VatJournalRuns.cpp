/*
 * Writes the runs of the VAT journals to vu_RulariJurnaleTVA and reads them back. Each write takes
 * a run number above those already in the table, and that number, not a date, decides which run is
 * the latest. Both readers select the same three columns in the same order, since one helper turns
 * their first row into a RulareJurnal by position.
 */
#include "data/VatJournalRuns.h"

#include "platform/db/Recordset.h"

namespace data {

namespace {

QString cod(JurnalTva jurnal) {
    return jurnal == JurnalTva::Cumparari ? QStringLiteral("C") : QStringLiteral("V");
}

// MACHETA holds the layout's number, in the order of MachetaJurnal.
std::optional<MachetaJurnal> machetaStocata(const platform::Variant& v) {
    if (v.isNull()) return std::nullopt;
    const long long n = v.toInt64();
    // A number outside 0 to 2 gives none as well, so the cast yields only layouts of the enum;
    // this relies on Incasare staying the last one.
    if (n < 0 || n > static_cast<long long>(MachetaJurnal::Incasare)) return std::nullopt;
    return static_cast<MachetaJurnal>(n);
}

std::optional<RulareJurnal> rulare(platform::db::Recordset rs) {
    if (rs.eof()) return std::nullopt;
    return RulareJurnal{rs.value(0).toDate(), rs.value(1).toDate(), machetaStocata(rs.value(2))};
}

}  // namespace

void inregistreazaRulareJurnal(platform::db::Connection& db, const QString& utilizator,
                               JurnalTva jurnal, const QDate& de, const QDate& panaLa,
                               MachetaJurnal macheta) {
    // The maximum runs over all users and journals: after 7 comes 8. On an empty table the
    // aggregate still returns one row, its Null made 0, so the first run gets 1.
    db.execute(QStringLiteral("INSERT OR REPLACE INTO vu_RulariJurnaleTVA"
                              " (UTILIZATOR, JURNAL, DELA, PANALA, NRRULARE, MACHETA)"
                              " SELECT ?, ?, ?, ?, coalesce(max(NRRULARE), 0) + 1, ?"
                              " FROM vu_RulariJurnaleTVA"),
               {utilizator, cod(jurnal), de, panaLa, static_cast<int>(macheta)});
}

std::optional<RulareJurnal> rulareJurnal(platform::db::Connection& db, const QString& utilizator,
                                         JurnalTva jurnal) {
    return rulare(db.query(QStringLiteral("SELECT DELA, PANALA, MACHETA FROM vu_RulariJurnaleTVA"
                                          " WHERE UTILIZATOR = ? AND JURNAL = ?"),
                           {utilizator, cod(jurnal)}));
}

std::optional<RulareJurnal> ultimaRulareJurnale(platform::db::Connection& db,
                                                const QString& utilizator) {
    return rulare(db.query(QStringLiteral("SELECT DELA, PANALA, MACHETA FROM vu_RulariJurnaleTVA"
                                          " WHERE UTILIZATOR = ? ORDER BY NRRULARE DESC LIMIT 1"),
                           {utilizator}));
}

}  // namespace data
