#include "vat/declarations/ReturnClosingLines.h"

#include <algorithm>
#include <cstdlib>

#include "data/BalancingLines.h"

namespace vat::declarations {

namespace {

// The most VAT lines searched for the set that books.
constexpr std::size_t kCautate = 16;
constexpr std::int64_t kLeu = 100;

}  // namespace

InchidereNota liniiInchidere(const std::vector<LinieInchidere>& linii) {
    InchidereNota out{std::vector<bool>(linii.size(), false), false};
    std::int64_t tinta = 0;
    for (const LinieInchidere& l : linii)
        if (l.rol == RolInchidere::Alta) tinta -= l.suma;
    // The VAT lines an other account's line balances exactly first.
    const auto pereche = [&](const LinieInchidere& l) {
        return std::any_of(linii.begin(), linii.end(), [&](const LinieInchidere& alta) {
            return alta.rol == RolInchidere::Alta && alta.suma == -l.suma;
        });
    };
    std::vector<std::size_t> oferite;
    for (const bool primele : {true, false})
        for (std::size_t i = 0; i < linii.size(); ++i)
            if (linii[i].rol == RolInchidere::Tva && linii[i].suma != 0 &&
                pereche(linii[i]) == primele)
                oferite.push_back(i);
    for (std::size_t i = 0; i < linii.size(); ++i)
        out.inchide[i] = linii[i].rol == RolInchidere::Tva;
    if (tinta == 0) return out;
    std::vector<std::int64_t> sume;
    for (const std::size_t i : oferite) sume.push_back(linii[i].suma);
    const data::BalancingSet set = data::balancingSet(sume, tinta, kCautate);
    if (!set.found || set.several || oferite.size() > kCautate) {
        // Less than a leu that no VAT line gives: VAT payable or receivable rounded to whole lei.
        out.nedeosebita = set.found || std::abs(tinta) >= kLeu;
        return out;
    }
    for (const std::size_t i : set.lines) out.inchide[oferite[i]] = false;
    return out;
}

}  // namespace vat::declarations
