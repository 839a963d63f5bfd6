/*
 * Compares a typed exchange rate with the latest one stored for the currency and words a question
 * when they lie too far apart. confirmaCursul puts that question to the user; intrebareCurs builds
 * it from cursMemorat, which finds the stored rate, and cursDepartat, which measures the gap. An
 * empty question means there is nothing to ask.
 */
#include "data/RateDistance.h"

#include <cmath>

#include "controls/AfiseazaMesaj.h"
#include "controls/Rate.h"
#include "platform/Format.h"

namespace data {

std::optional<CursMemorat> cursMemorat(Connection& db, const QString& currency, const QDate& date) {
    // Comparing with the next day keeps rates stored with a time: for 2024-03-15, an entry of
    // 2024-03-15 14:30 still counts. CURS > 0 also protects the division in cursDepartat.
    const Recordset rate =
        db.query(QStringLiteral("SELECT CURS, substr(DATA, 1, 10) FROM vu_VAL2 WHERE COD = ? AND "
                                "DATA < ? AND CURS > 0 ORDER BY DATA DESC LIMIT 1"),
                 {currency.trimmed(), date.addDays(1)});
    if (rate.eof()) return std::nullopt;
    return CursMemorat{rate.value(0).toDouble(), rate.value(1).toDate()};
}

bool cursDepartat(double typed, double stored) {
    // Rates carry at most a few decimals: a rate exactly a tenth away is not moved past it by
    // the binary fractions.
    constexpr double kToleranta = 1e-9;
    // 5.5 against 5 gives 0.10000000000000009, which passes only thanks to the tolerance; 4970
    // against 4.97 gives about 999 and is asked about.
    return std::abs(typed / stored - 1.0) > kAbatereCursAdmisa + kToleranta;
}

QString intrebareCurs(Connection& db, const QString& currency, const QDate& date,
                      const QString& rateText) {
    const std::optional<double> typed = controls::rateNumber(rateText);
    // Written as a negation so that a NaN, which fails every comparison, is left out too.
    if (!typed || !(*typed > 0)) return {};
    const std::optional<CursMemorat> stored = cursMemorat(db, currency, date);
    if (!stored || !cursDepartat(*typed, stored->curs)) return {};
    return QStringLiteral(
               "Cursul introdus, %1, difera cu mai mult de %2 % de cursul %3 din tabela Valute "
               "la data de %4, %5 !\nDoriti sa continuati cu cursul %1 ?")
        .arg(controls::exactRateText(*typed), QString::number(kAbatereCursAdmisa * 100),
             currency.trimmed(), platform::formatDate(stored->data),
             controls::exactRateText(stored->curs));
}

QString intrebareCurs(Connection& db, const AntetDocumentSalvat& antet) {
    // A lei document returns before any query is run.
    return antet.valuta ? intrebareCurs(db, antet.codValuta, antet.dataInr, antet.curs) : QString();
}

bool confirmaCursul(Connection& db, const QString& currency, const QDate& date,
                    const QString& rateText) {
    return controls::confirmed(intrebareCurs(db, currency, date, rateText));
}

}  // namespace data
