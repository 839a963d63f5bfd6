#include "closing/RevaluationLines.h"

#include <cmath>

#include "closing/PartnerCode.h"
#include "platform/Rounding.h"

namespace closing {

namespace {

using vouchers::StagedLine;

const QString kReevaluare = QStringLiteral("REEVALUARE");

// The sums a balance is revalued from.
struct Sums {
    double soldValuta = 0;
    double soldLei = 0;
    double rulajValuta = 0;
    double rulajLei = 0;
};

// The balance's line (account, partner, reference already set) and its counter line; none for
// a balance kept in lei or when the difference is 0 at the ban, as there is nothing to post.
void appendPair(std::vector<StagedLine>& nota, StagedLine line, const Sums& sums,
                const RevaluationRate& rate) {
    if (!platform::zeroLaBan(sums.rulajLei) && sums.rulajLei >= sums.rulajValuta) return;
    const double d = sums.soldValuta * rate.curs - sums.soldLei;
    if (platform::zeroLaBan(d)) return;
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
        appendPair(nota, std::move(line),
                   {item.soldValuta, item.soldLei, item.rulajValuta, item.rulajLei}, rate);
    }
}

void appendTreasuryAccounts(std::vector<StagedLine>& nota, const std::vector<TreasuryBalance>& rows,
                            const RevaluationRate& rate) {
    for (auto first = rows.begin(); first != rows.end();) {
        Sums sums;
        auto row = first;
        for (; row != rows.end() && row->cont.compare(first->cont, Qt::CaseInsensitive) == 0;
             ++row) {
            sums.soldValuta += row->soldValuta;
            sums.soldLei += row->soldLei;
            sums.rulajValuta += row->rulajValuta;
            sums.rulajLei += row->rulajLei;
        }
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
