#include "documents/invoices/Calcul.h"

#include "platform/Format.h"
#include "platform/Rounding.h"
#include "platform/Variant.h"

namespace invoices {

namespace {

std::optional<double> numar(const QString& text) {
    double valoare = 0;
    if (!platform::parseRomanianNumber(text, &valoare)) return std::nullopt;
    return valoare;
}

double round2(double x) { return platform::roundHalfEven(x, 2); }

// Two decimals with digit grouping; a zero of either sign reads "0,00".
QString suma(double x) { return platform::formatNumber(x == 0 ? 0.0 : x, 2); }

}  // namespace

Sume Calcul(int mod, double procent, const Sume& casete, bool invers) {
    double net = round2(numar(casete.faraTva).value_or(0));
    double total = round2(numar(casete.total).value_or(0));
    double tva = 0;
    if (mod == 0) {
        tva = round2(net * procent / 100);
        total = net + tva;
    } else if (mod == 1) {
        tva = round2(numar(casete.tva).value_or(0));
        if (invers)
            net = total - tva;
        else
            total = net + tva;
    } else {
        const double q = (procent / 100) / (procent / 100 + 1);
        tva = round2(q * total);
        net = total - tva;
    }
    return {suma(net), suma(tva), suma(total)};
}

std::optional<int> modLaParasire(Camp camp, const Sume& casete, bool invers) {
    const bool net = numar(casete.faraTva).has_value();
    const bool tva = numar(casete.tva).has_value();
    const bool total = numar(casete.total).has_value();
    switch (camp) {
        case Camp::FARATVA:
            if (!net) return std::nullopt;
            return tva ? 1 : 0;
        case Camp::TVA:
            if (tva && (invers ? total : net)) return 1;
            return std::nullopt;
        case Camp::TOTAL:
            if (!total) return std::nullopt;
            return tva ? 1 : 2;
        default:
            return std::nullopt;
    }
}

Sume dupaAlegereaCotei(TipFactura tip, double procent, const Sume& casete, bool invers) {
    const std::optional<double> net = numar(casete.faraTva);
    if (tip == TipFactura::Cumparare) {
        if (net || !casete.tva.isEmpty()) return Calcul(0, procent, casete, invers);
        return casete;
    }
    Sume sume = casete;
    if (net) {
        // The provisional amounts, unrounded, as plain numbers.
        const double tva = *net * procent / 100;
        sume.tva = platform::Variant(tva).toText();
        sume.total = platform::Variant(*net + tva).toText();
    }
    if (!sume.tva.isEmpty()) return Calcul(invers ? 2 : 0, procent, sume, invers);
    return sume;
}

}  // namespace invoices
