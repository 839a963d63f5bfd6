#include "data/CurrencyItems.h"

#include <algorithm>
#include <cmath>

#include "platform/Rounding.h"

namespace data {

QString liniaDoarLei(const QString& alias) {
    const QString prefix = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    return QStringLiteral("ifnull(%1DOC, '') = 'REEVALUARE' COLLATE NOCASE").arg(prefix);
}

ParteLinie ValoareArticol::adauga(bool inValuta, bool doarLei, double leiLinie, double devLinie,
                                  double rulaj) {
    ParteLinie parte;
    if (inValuta) {
        parte.valuta = devLinie;
        rulajValuta += rulaj;
    } else {
        rulajLei += rulaj;
        // A line towards 0 settles its part of the currency, all of it at most.
        if (!doarLei) {
            parte.aValutei = !platform::zeroLaBan(lei) && (leiLinie > 0) != (lei > 0);
            if (parte.aValutei) parte.valuta = -valuta * std::min(1.0, std::abs(leiLinie / lei));
        }
    }
    lei += leiLinie;
    valuta += parte.valuta;
    if (parte.aValutei) leiValuta += leiLinie;
    return parte;
}

bool ValoareArticol::tinutInLei() const { return data::tinutInLei(rulajLei, rulajValuta); }

bool tinutInLei(double rulajLei, double rulajValuta) {
    return !platform::zeroLaBan(rulajLei) && rulajLei >= rulajValuta;
}

std::optional<double> valoareContabila(const ValoareArticol& v, double cursMinim,
                                       double cursMaxim) {
    if (v.tinutInLei()) return std::nullopt;
    // The book value in the balance's direction, against what is owed at the lowest and highest
    // rate.
    const double b = std::abs(v.valuta);
    const double lei = v.valuta < 0 ? -v.lei : v.lei;
    if (platform::zeroLaBan(b) ||
        (platform::laBan(lei - b * cursMinim) >= 0 && platform::laBan(b * cursMaxim - lei) >= 0))
        return v.lei;
    return v.leiValuta;
}

}  // namespace data
