#include "closing/CarryForward.h"

#include <QStringList>
#include <map>

#include "closing/PartnerCode.h"
#include "platform/Format.h"
#include "platform/Rounding.h"

namespace closing {

namespace {

using platform::Variant;

bool faraSume(const LinieDeschisa& l) {
    return l.debit == 0 && l.credit == 0 && l.devDebit == 0 && l.devCredit == 0;
}

// The split of a signed balance: debit when 0 or more, else credit.
void imparte(double sold, double& debit, double& credit) {
    debit = sold >= 0 ? sold : 0.0;
    credit = sold >= 0 ? 0.0 : -sold;
}

}  // namespace

NotaRedeschidere notaRedeschidere(const SelectiiRedeschidere& selectii) {
    NotaRedeschidere nota;
    // Reads the next row: its number, and what the note names when it stops there.
    const auto citeste = [&nota](const QString& cont, const Variant& tert) {
        ++nota.contor;
        nota.cont = cont;
        nota.tert = tert;
        LinieRedeschidere l;
        l.nrLinie = nota.contor;
        l.cont = cont;
        return l;
    };
    const auto sold = [&](const SoldGrupa& g, SursaLinie sursa) {
        LinieRedeschidere l = citeste(g.cont, g.tert);
        l.sursa = sursa;
        l.cod = g.cod;
        l.curs = 0.0;
        l.tert = sursa == SursaLinie::Cont ? Variant::null()
                 : g.tert.isNull()         ? Variant(0)
                                           : g.tert;
        imparte(g.sold, l.debit, l.credit);
        imparte(g.soldDev, l.devDebit, l.devCredit);
        nota.linii.push_back(l);
    };
    for (const SoldGrupa& g : selectii.conturi) sold(g, SursaLinie::Cont);
    for (const SoldGrupa& g : selectii.parteneri) sold(g, SursaLinie::SoldPartener);
    for (const LinieDeschisa& d : selectii.deschise) {
        LinieRedeschidere l = citeste(d.cont, d.tert);
        if (withoutPartner(d.tert)) {
            nota.refuz = RefuzNota::TertLipsa;
            return nota;
        }
        if (faraSume(d)) continue;
        l.sursa = SursaLinie::LiniePartener;
        l.cod = d.cod;
        l.debit = d.debit;
        l.credit = d.credit;
        l.devDebit = d.devDebit;
        l.devCredit = d.devCredit;
        l.curs = d.curs;
        l.marca = d.marca.textOrEmpty();
        l.tert = d.tert;
        l.scadenta = d.scadenta;
        l.dataDoc = d.dataDoc;
        nota.linii.push_back(l);
    }
    return nota;
}

bool notaEchilibrata(const std::vector<LinieRedeschidere>& linii) {
    double diferenta = 0;
    for (const LinieRedeschidere& l : linii) diferenta += l.debit - l.credit;
    return platform::roundHalfEven(diferenta, 1) == 0;
}

QString dezechilibruNota(const std::vector<LinieRedeschidere>& linii,
                         const std::vector<SoldGrupa>& jurnal) {
    constexpr int kMaxConturi = 20;
    double debit = 0;
    double credit = 0;
    // What the closed year holds and the note does not carry, by account, then currency.
    std::map<QString, std::map<QString, double>> rest;
    for (const SoldGrupa& g : jurnal) rest[g.cont][g.cod] += g.sold;
    for (const LinieRedeschidere& l : linii) {
        debit += l.debit;
        credit += l.credit;
        rest[l.cont][l.cod] -= l.debit - l.credit;
    }
    QStringList text{QStringLiteral("Total Debit %1, Total Credit %2.")
                         .arg(platform::formatNumber(debit, 2), platform::formatNumber(credit, 2))};
    int conturi = 0;
    for (const auto& [cont, monede] : rest) {
        double total = 0;
        for (const auto& [cod, sold] : monede) total += sold;
        if (platform::zeroLaBan(total)) continue;
        if (++conturi > kMaxConturi) continue;
        if (conturi == 1) text << QStringLiteral("Solduri care nu intra in nota (Debit - Credit):");
        for (const auto& [cod, sold] : monede)
            if (!platform::zeroLaBan(sold))
                text << cont + QLatin1Char(' ') + cod + QLatin1Char(' ') +
                            platform::formatNumber(sold, 2);
    }
    if (conturi > kMaxConturi)
        text << QStringLiteral("... si alte %1 conturi").arg(conturi - kMaxConturi);
    return text.join(QLatin1Char('\n'));
}

DateExercitiu anulUrmator(const QDate& dataIn1, const QDate& dataSn1) {
    DateExercitiu d;
    d.dataIn = dataIn1;
    d.dataSn = dataSn1;
    d.dataIn1 = dataSn1.addDays(1);
    d.dataSn1 = d.dataIn1.addYears(1).addDays(-1);
    d.dataIc = d.dataIn;
    d.dataSc = d.dataSn;
    return d;
}

}  // namespace closing
