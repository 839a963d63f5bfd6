#include "documents/invoices/Calcul.h"

#include "platform/Format.h"
#include "platform/Rounding.h"
#include "platform/Variant.h"

namespace invoices {

using platform::laBan;

namespace {

std::optional<double> numarOptional(const QString& text) {
    double valoare = 0;
    if (!platform::parseRomanianNumber(text, &valoare)) return std::nullopt;
    return valoare;
}

// Two decimals with digit grouping; a zero of either sign reads "0,00".
QString suma(double x) { return platform::formatNumber(x == 0 ? 0.0 : x, 2); }

// The VAT at the rate from the net (mode 0) and from the total (mode 2).
double tvaDinNet(double net, double procent) { return laBan(net * procent / 100); }
double tvaDinTotal(double total, double procent) {
    const double q = (procent / 100) / (procent / 100 + 1);
    return laBan(q * total);
}

// Whether the VAT shown is the one the rate gave for the amounts before `camp` changed: the
// other outer box still holds its amount, and the one left held it less or plus the VAT. With
// no number in the other box nothing was computed: the VAT was typed.
bool tvaUrmeazaBaza(Camp camp, double procent, const Sume& casete) {
    const std::optional<double> celalalt =
        numarOptional(camp == Camp::FARATVA ? casete.total : casete.faraTva);
    if (!celalalt) return false;
    const double tva = laBan(numarOptional(casete.tva).value_or(0));
    const double altul = laBan(*celalalt);
    const double net = camp == Camp::FARATVA ? laBan(altul - tva) : altul;
    const double total = camp == Camp::FARATVA ? altul : laBan(altul + tva);
    return tva == tvaDinNet(net, procent) || tva == tvaDinTotal(total, procent);
}

}  // namespace

Sume Calcul(int mod, double procent, const Sume& casete, bool invers) {
    double net = laBan(numarOptional(casete.faraTva).value_or(0));
    double total = laBan(numarOptional(casete.total).value_or(0));
    double tva = 0;
    if (mod == 0) {
        tva = tvaDinNet(net, procent);
        total = net + tva;
    } else if (mod == 1) {
        tva = laBan(numarOptional(casete.tva).value_or(0));
        if (invers)
            net = total - tva;
        else
            total = net + tva;
    } else {
        tva = tvaDinTotal(total, procent);
        net = total - tva;
    }
    return {suma(net), suma(tva), suma(total)};
}

bool tvaRedeschisaUrmeazaBaza(const QString& tva) {
    return laBan(numarOptional(tva).value_or(0)) == 0;
}

std::optional<int> modLaParasire(Camp camp, const Sume& casete, bool invers, double procent,
                                 bool tvaRedeschisa) {
    const bool net = numarOptional(casete.faraTva).has_value();
    const bool tva = numarOptional(casete.tva).has_value();
    const bool total = numarOptional(casete.total).has_value();
    const auto tvaTastata = [&] {
        return tva && !tvaRedeschisa && !tvaUrmeazaBaza(camp, procent, casete);
    };
    switch (camp) {
        case Camp::FARATVA:
            if (!net) return std::nullopt;
            return tvaTastata() ? 1 : 0;
        case Camp::TVA:
            if (tva && (invers ? total : net)) return 1;
            return std::nullopt;
        case Camp::TOTAL:
            if (!total) return std::nullopt;
            return tvaTastata() ? 1 : 2;
        default:
            return std::nullopt;
    }
}

Sume dupaAlegereaCotei(TipFactura tip, double procent, const Sume& casete, bool invers) {
    const std::optional<double> net = numarOptional(casete.faraTva);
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
