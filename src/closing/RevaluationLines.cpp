#include "closing/RevaluationLines.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "closing/PartnerCode.h"
#include "data/CurrencyItems.h"
#include "platform/Rounding.h"

namespace closing {

namespace {

using vouchers::StagedLine;

const QString kReevaluare = QStringLiteral("REEVALUARE");

// The book value the difference is reckoned from (see the header); none for a balance kept in
// lei.
std::optional<double> bookValue(const RevaluedSums& s, const RevaluationRate& rate) {
    const data::ValoareContabila c = readBalance(s, rate);
    if (c.citire == data::CitireArticol::TinutInLei) return std::nullopt;
    return c.lei;
}

// The balance's line (account, partner, reference already set) and its counter line; none for
// a balance kept in lei or when the difference is 0 at the ban, as there is nothing to post.
void appendPair(std::vector<StagedLine>& nota, StagedLine line, const RevaluedSums& sums,
                const RevaluationRate& rate) {
    const std::optional<double> book = bookValue(sums, rate);
    if (!book) return;
    // The currency to the ban at the rate, to the ban, less the book value: a half ban is rounded
    // once, so that the same rate finds nothing left.
    const double d =
        platform::laBan(platform::laBan(platform::laBan(sums.soldValuta) * rate.curs) - *book);
    if (d == 0) return;
    line.expl = revaluationExplanation(rate.cod, rate.curs);
    StagedLine counter;
    counter.expl = kReevaluare;
    if (d < 0) {
        line.incasare = counter.plata = std::abs(d);
        counter.cont = rate.contCheltuieli;
    } else {
        line.plata = counter.incasare = d;
        counter.cont = rate.contVenituri;
    }
    line.nrLinie = static_cast<int>(nota.size()) + 1;
    nota.push_back(std::move(line));
    counter.nrLinie = static_cast<int>(nota.size()) + 1;
    nota.push_back(std::move(counter));
}

}  // namespace

namespace {

// The balance as an item's value, and the lowest and highest rate it is read against.
template <class Read>
auto readAgainstRates(const RevaluedSums& s, const RevaluationRate& rate, Read read) {
    data::ValoareArticol v;
    v.lei = s.soldLei;
    v.valuta = s.soldValuta;
    v.leiValuta = s.soldLeiValuta;
    v.rulajValuta = s.rulajValuta;
    v.rulajLei = s.rulajLei;
    const double lowest = rate.cursMinim > 0 ? std::min(rate.cursMinim, rate.curs) : rate.curs;
    return read(v, lowest, std::max(rate.cursMaxim, rate.curs));
}

}  // namespace

data::ValoareContabila readBalance(const RevaluedSums& s, const RevaluationRate& rate) {
    return readAgainstRates(s, rate, data::valoareContabila);
}

bool unreadBalance(const RevaluedSums& s, const RevaluationRate& rate) {
    return readAgainstRates(s, rate, data::articolNecitit);
}

RevaluedSums& RevaluedSums::operator+=(const RevaluedSums& other) {
    soldValuta += other.soldValuta;
    soldLei += other.soldLei;
    soldLeiValuta += other.soldLeiValuta;
    rulajValuta += other.rulajValuta;
    rulajLei += other.rulajLei;
    return *this;
}

QString revaluationExplanation(const QString& cod, double curs) {
    return cod + QStringLiteral(" REEVALUARE ") + platform::Variant(curs).toText();
}

void appendPartnerItems(std::vector<StagedLine>& nota, const std::vector<PartnerItem>& items,
                        const RevaluationRate& rate) {
    for (const PartnerItem& item : items) {
        StagedLine line;
        line.cont = item.cont;
        line.tert = item.tert;
        line.numeTert = item.numeTert;
        line.marca = item.marca;
        appendPair(nota, std::move(line), item.sume, rate);
    }
}

void appendTreasuryAccounts(std::vector<StagedLine>& nota, const std::vector<TreasuryBalance>& rows,
                            const RevaluationRate& rate) {
    for (auto first = rows.begin(); first != rows.end();) {
        RevaluedSums sums;
        auto row = first;
        for (; row != rows.end() && row->cont.compare(first->cont, Qt::CaseInsensitive) == 0; ++row)
            sums += row->sume;
        StagedLine line;
        line.cont = first->cont;
        if (!withoutPartner(first->tert)) {
            line.tert = first->tert;
            line.numeTert = first->numeTert.textOrEmpty();
        }
        appendPair(nota, std::move(line), sums, rate);
        first = row;
    }
}

}  // namespace closing
