/*
 * Matches accounts to operands by code prefix and finds the VAT rate of a line. CoteTva loads
 * vu_COTE once, when constructed, and answers from memory afterwards, so an existing object does
 * not see later changes to the table.
 */
#include "vat/declarations/ReturnAccounts.h"

#include <algorithm>
#include <cmath>

#include "platform/db/Recordset.h"

namespace vat::declarations {

namespace {

// How far the rate a note's amounts give may be from the account's rate it is taken at: the
// VAT rounded to the ban on a base of a few lei.
constexpr double kAbatereCotaNota = 0.5;

}  // namespace

bool subCont(const QString& cont, const QString& operand) {
    // An empty operand is a prefix of every account and would match them all.
    return cont.startsWith(operand, Qt::CaseInsensitive);
}

bool citesteCont(const QString& cont, const QString& operand,
                 const std::vector<QString>& operanzi) {
    if (!subCont(cont, operand)) return false;
    // With operands 44 and 4427, account 44271 is refused to 44 because 4427 is longer and covers
    // it, while 4426 stays with 44.
    for (const QString& alt : operanzi)
        if (alt.size() > operand.size() && subCont(alt, operand) && subCont(cont, alt))
            return false;
    return true;
}

CoteTva::CoteTva(platform::db::Connection& db) {
    // ORDER BY COD fixes the order of each account's list, on which the fallback to the first rate
    // depends.
    platform::db::Recordset rs = db.query(
        QStringLiteral("SELECT CONT, PROCENT FROM vu_COTE WHERE CONT IS NOT NULL ORDER BY COD"));
    for (; !rs.eof(); rs.moveNext()) {
        const platform::Variant procent = rs.value(1);
        cote_[rs.value(0).toText()].push_back(procent.textOrEmpty().isEmpty() ? 0
                                                                              : procent.toDouble());
    }
}

double CoteTva::procent(const QString& cont, const QString& operand,
                        const std::optional<double>& cotaLinie,
                        const std::optional<double>& cotaNota) const {
    const std::pair<const QString, std::vector<double>>* gasit = nullptr;
    // With rates on 4427 and 44271, a line of 442715 read by 4427 takes those of 44271, the longer
    // match.
    for (const auto& cota : cote_)
        if (subCont(cont, cota.first) && subCont(cota.first, operand) &&
            (!gasit || cota.first.size() > gasit->first.size()))
            gasit = &cota;
    if (!gasit) return 0;
    const std::vector<double>& procente = gasit->second;
    if (cotaLinie && std::find(procente.begin(), procente.end(), *cotaLinie) != procente.end())
        return *cotaLinie;
    if (cotaNota) {
        // A note giving 18.7 matches a rate of 19, but 18.5 does not, as the limit is strict. The
        // first match in COD order wins, not the nearest.
        const auto apropiata = std::find_if(procente.begin(), procente.end(), [&](double p) {
            return std::abs(p - *cotaNota) < kAbatereCotaNota;
        });
        if (apropiata != procente.end()) return *apropiata;
    }
    return procente.front();
}

std::vector<QString> CoteTva::conturiCuMaiMulteCote() const {
    std::vector<QString> conturi;
    for (const auto& [cont, procente] : cote_)
        if (std::any_of(procente.begin(), procente.end(),
                        [&procente](double p) { return p != procente.front(); }))
            conturi.push_back(cont);
    return conturi;
}

}  // namespace vat::declarations
