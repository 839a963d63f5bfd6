#include "closing/RevaluationLines.h"

#include <cmath>

#include "closing/PartnerCode.h"
#include "platform/Rounding.h"

namespace closing {

namespace {

using vouchers::StagedLine;

const QString kReevaluare = QStringLiteral("REEVALUARE");

// The balance's line (account, partner, reference already set) and its counter line; none when
// the difference is 0 at the ban, as there is nothing to post.
void appendPair(std::vector<StagedLine>& nota, StagedLine line, double soldValuta, double soldLei,
                const RevaluationRate& rate) {
    const double d = soldValuta * rate.curs - soldLei;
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
        appendPair(nota, std::move(line), item.soldValuta, item.soldLei, rate);
    }
}

void appendTreasuryAccounts(std::vector<StagedLine>& nota, const std::vector<TreasuryBalance>& rows,
                            const RevaluationRate& rate) {
    for (auto first = rows.begin(); first != rows.end();) {
        double soldValuta = 0;
        double soldLei = 0;
        auto row = first;
        for (; row != rows.end() && row->cont.compare(first->cont, Qt::CaseInsensitive) == 0;
             ++row) {
            soldValuta += row->soldValuta;
            soldLei += row->soldLei;
        }
        StagedLine line;
        line.cont = first->cont;
        if (!withoutPartner(first->tert)) {
            line.tert = first->tert;
            line.numeTert = first->numeTert.textOrEmpty();
        }
        appendPair(nota, std::move(line), soldValuta, soldLei, rate);
        first = row;
    }
}

}  // namespace closing
