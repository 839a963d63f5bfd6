#include "data/CurrencyItems.h"

#include <algorithm>
#include <cmath>

#include "platform/Rounding.h"

namespace data {

QString liniaDoarLei(const QString& alias) {
    const QString prefix = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    return QStringLiteral("ifnull(%1DOC, '') = 'REEVALUARE' COLLATE NOCASE").arg(prefix);
}

std::vector<ParteLinie> ValoareArticol::adauga(const std::vector<LinieArticol>& linii) {
    std::vector<ParteLinie> parti(linii.size());
    for (std::size_t inceput = 0; inceput < linii.size();) {
        std::size_t sfarsit = inceput;
        while (sfarsit < linii.size() && linii[sfarsit].nota == linii[inceput].nota) ++sfarsit;
        // The note's lines of the currency and those that move only lei first, then the rest
        // of its lines in lei as one.
        double net = 0;
        for (std::size_t i = inceput; i < sfarsit; ++i) {
            const LinieArticol& l = linii[i];
            if (l.inValuta) {
                parti[i].valuta = l.dev;
                valuta += l.dev;
                rulajValuta += l.rulaj;
            } else {
                rulajLei += l.rulaj;
                if (!l.doarLei) {
                    net += l.lei;
                    continue;
                }
            }
            lei += l.lei;
            leiValuta += l.lei;
        }
        const bool achita =
            !platform::zeroLaBan(lei) && !platform::zeroLaBan(net) && (net > 0) != (lei > 0);
        const double achitat = achita ? -valuta * std::min(1.0, std::abs(net / lei)) : 0.0;
        for (std::size_t i = inceput; i < sfarsit; ++i) {
            const LinieArticol& l = linii[i];
            if (l.inValuta || l.doarLei) continue;
            parti[i].aValutei = achita;
            if (achita) parti[i].valuta = achitat * l.lei / net;
        }
        lei += net;
        valuta += achitat;
        if (achita) leiValuta += net;
        inceput = sfarsit;
    }
    return parti;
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
