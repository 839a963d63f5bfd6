/*
 * Turns the selected balances and open lines into the numbered lines of a reopening note, moving
 * the amounts of documents on collection out of the balances into lines of their own. Account
 * balances go first, then partner balances, then open lines, and one shared counter numbers them,
 * so the order of the calls decides the numbers. Separate functions test whether the lines
 * balance, describe a difference by account and currency, and move the financial year's dates
 * forward.
 */
#include "closing/CarryForward.h"

#include <QStringList>
#include <algorithm>
#include <map>
#include <tuple>

#include "closing/PartnerCode.h"
#include "data/OpenLines.h"
#include "platform/Format.h"
#include "platform/Rounding.h"

namespace closing {

namespace {

using platform::Variant;

// The test is for exact zeros, not zero at the ban, and a line with currency but no lei still
// counts as having amounts.
bool faraSume(const LinieDeschisa& l) {
    return l.debit == 0 && l.credit == 0 && l.devDebit == 0 && l.devCredit == 0;
}

// The split of a signed balance: debit when 0 or more, else credit.
void imparte(double sold, double& debit, double& credit) {
    // A balance of -50 becomes debit 0 and credit 50.
    debit = sold >= 0 ? sold : 0.0;
    credit = sold >= 0 ? 0.0 : -sold;
}

bool acelasiText(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Two null partners do not match, so a row without a partner is never paired with a document.
bool acelasiTert(const Variant& a, const Variant& b) {
    return !a.isNull() && !b.isNull() && a.toInt() == b.toInt();
}

// The partner's balance each document comes out of: the one of its account, partner, currency
// and reference, else the one of its account, partner and currency without a reference (its
// first cost centre); none when the partner's balance is 0.
std::vector<const SoldGrupa*> grupeDocumente(const SelectiiRedeschidere& selectii) {
    // Runs parallel to `laIncasare`, null where no balance fits. The pointers lead into
    // `parteneri`, so that vector must stay unchanged while they are in use.
    std::vector<const SoldGrupa*> grupe;
    for (const DocumentLaIncasare& d : selectii.laIncasare) {
        const SoldGrupa* faraReferinta = nullptr;
        const SoldGrupa* grupa = nullptr;
        for (const SoldGrupa& g : selectii.parteneri) {
            if (!acelasiText(d.cont, g.cont) || !acelasiTert(d.tert, g.tert) ||
                !acelasiText(d.cod, g.cod))
                continue;
            // The search goes on after this, since a later balance with the document's own
            // reference takes precedence.
            if (g.marca.isEmpty() && !faraReferinta) faraReferinta = &g;
            if (!g.marca.isEmpty() &&
                data::cheieReferinta(g.marca) == data::cheieReferinta(d.referinta)) {
                grupa = &g;
                break;
            }
        }
        grupe.push_back(grupa ? grupa : faraReferinta);
    }
    return grupe;
}

// The document of an open line: of its account, partner and reference, in its currency or, for
// a line in lei, in the currency of the document it settles.
const DocumentLaIncasare* documentLinie(const std::vector<DocumentLaIncasare>& documente,
                                        const LinieDeschisa& l) {
    for (const DocumentLaIncasare& d : documente)
        if (acelasiText(d.cont, l.cont) && acelasiTert(d.tert, l.tert) &&
            (acelasiText(d.cod, l.cod) || acelasiText(l.cod, QStringLiteral("LEI"))) &&
            acelasiText(d.referinta, l.referinta))
            return &d;
    return nullptr;
}

}  // namespace

NotaRedeschidere notaRedeschidere(const SelectiiRedeschidere& selectii) {
    NotaRedeschidere nota;
    // Reads the next row: its number, and what the note names when it stops there.
    const auto citeste = [&nota](const QString& cont, const Variant& tert) {
        // The number is taken even if the row later yields no line, so numbers can have gaps: with
        // the second of three rows dropped, the lines are 1 and 3.
        ++nota.contor;
        nota.cont = cont;
        nota.tert = tert;
        LinieRedeschidere l;
        l.nrLinie = nota.contor;
        l.cont = cont;
        return l;
    };
    // A line of a document under VAT on collection, numbered after the row it comes out of.
    const auto document = [&nota](const DocumentLaIncasare& d, SursaLinie sursa,
                                  const QString& cont, double sold, double soldDev) {
        LinieRedeschidere l;
        l.nrLinie = ++nota.contor;
        l.sursa = sursa;
        l.cont = cont;
        l.cod = d.cod;
        l.curs = 0.0;
        l.tert = d.tert;
        l.marca = d.referinta;
        l.dataDoc = d.data;
        l.tvaInc = true;
        imparte(sold, l.debit, l.credit);
        imparte(soldDev, l.devDebit, l.devCredit);
        nota.linii.push_back(l);
    };
    std::vector<QString> conturiTva;  // the VAT accounts whose pending VAT is carried
    const std::vector<const SoldGrupa*> grupeDoc = grupeDocumente(selectii);
    const auto sold = [&](const SoldGrupa& grupa, SursaLinie sursa) {
        // The amounts are reduced on a copy; `grupa` itself stays a reference because its address
        // identifies the balance below.
        SoldGrupa g = grupa;
        LinieRedeschidere l = citeste(g.cont, g.tert);
        l.sursa = sursa;
        l.cod = g.cod;
        l.curs = 0.0;
        l.codBug = g.codBug;
        l.marca = g.marca;
        // An account balance carries no partner, while a partner balance with a null one is
        // written with partner 0.
        l.tert = sursa == SursaLinie::Cont ? Variant::null()
                 : g.tert.isNull()         ? Variant(0)
                                           : g.tert;
        // The documents' lines the balance gives up: the document, its lei and currency amounts.
        std::vector<std::tuple<const DocumentLaIncasare*, double, double>> parti;
        if (sursa == SursaLinie::SoldPartener) {
            for (std::size_t i = 0; i < grupeDoc.size(); ++i)
                if (grupeDoc[i] == &grupa) {
                    const DocumentLaIncasare& d = selectii.laIncasare[i];
                    // A balance of 1000 with documents of 300 and 200 leaves 500 on its own line,
                    // followed by lines of 300 and 200, so the total stays 1000.
                    g.sold -= d.deschis;
                    g.soldDev -= d.deschisDev;
                    parti.emplace_back(&d, d.deschis, d.deschisDev);
                }
        } else if (acelasiText(g.cod, QStringLiteral("LEI")) &&
                   std::none_of(conturiTva.begin(), conturiTva.end(),
                                [&g](const QString& c) { return acelasiText(c, g.cont); })) {
            for (const DocumentLaIncasare& d : selectii.laIncasare)
                for (const TvaNeexigibila& t : d.tva)
                    if (acelasiText(t.cont, g.cont)) {
                        g.sold -= t.tva;
                        parti.emplace_back(&d, t.tva, 0.0);
                    }
            // The same account may come in several balances. Only the first one in lei that meets
            // pending VAT gives it up; otherwise the documents' VAT would be carried again with
            // each balance.
            if (!parti.empty()) conturiTva.push_back(g.cont);
        }
        // A balance without documents is written even at 0. One that its documents use up is
        // dropped only when both lei and currency are 0 at the ban.
        if (parti.empty() || !platform::zeroLaBan(g.sold) || !platform::zeroLaBan(g.soldDev)) {
            imparte(g.sold, l.debit, l.credit);
            imparte(g.soldDev, l.devDebit, l.devCredit);
            nota.linii.push_back(l);
        }
        for (const auto& [d, lei, dev] : parti) document(*d, sursa, g.cont, lei, dev);
    };
    for (const SoldGrupa& g : selectii.conturi) sold(g, SursaLinie::Cont);
    for (const SoldGrupa& g : selectii.parteneri) sold(g, SursaLinie::SoldPartener);
    for (const LinieDeschisa& d : selectii.deschise) {
        LinieRedeschidere l = citeste(d.cont, d.tert);
        // This test precedes the one for empty amounts, so even a line at 0 without a partner
        // stops the note. The lines built so far stay in it, and its counter, account and partner
        // point at the refused row.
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
        l.codBug = d.codBug;
        // A line that belongs to a document takes the reference as the document spells it, the
        // match having ignored letter case.
        if (const DocumentLaIncasare* doc = documentLinie(selectii.laIncasare, d)) {
            l.marca = doc->referinta;
            l.tvaInc = true;
        }
        nota.linii.push_back(l);
    }
    return nota;
}

// Accounts starting with 8 or 9 stay out of both the balance test and its explanation.
bool inAfaraNotei(const QString& cont) {
    return cont.startsWith(QLatin1Char('8')) || cont.startsWith(QLatin1Char('9'));
}

bool notaEchilibrata(const std::vector<LinieRedeschidere>& linii) {
    double diferenta = 0;
    for (const LinieRedeschidere& l : linii)
        if (!inAfaraNotei(l.cont)) diferenta += l.debit - l.credit;
    // Rounding to one decimal lets small differences pass: 0.04 gives 0 and balances, 0.06 gives
    // 0.1 and does not.
    return platform::roundHalfEven(diferenta, 1) == 0;
}

QString dezechilibruNota(const std::vector<LinieRedeschidere>& linii,
                         const std::vector<SoldGrupa>& jurnal) {
    constexpr int kMaxConturi = 20;
    double debit = 0;
    double credit = 0;
    // What the closed year holds and the note does not carry, by account, then currency.
    std::map<QString, std::map<QString, double>> rest;
    // Journal balances are added here and the note's lines subtracted below, so 100 in the journal
    // against 90 in the note leaves 10. An account found only in the note shows up with the
    // opposite sign.
    for (const SoldGrupa& g : jurnal)
        if (!inAfaraNotei(g.cont)) rest[g.cont][g.cod] += g.sold;
    for (const LinieRedeschidere& l : linii) {
        if (inAfaraNotei(l.cont)) continue;
        debit += l.debit;
        credit += l.credit;
        rest[l.cont][l.cod] -= l.debit - l.credit;
    }
    QStringList text{QStringLiteral("Total Debit %1, Total Credit %2.")
                         .arg(platform::formatNumber(debit, 2), platform::formatNumber(credit, 2))};
    int conturi = 0;
    for (const auto& [cont, monede] : rest) {
        double total = 0;
        // An account is judged by its sum over the currencies: 30 left in one and -30 in another
        // cancel out, and it is not listed.
        for (const auto& [cod, sold] : monede) total += sold;
        if (platform::zeroLaBan(total)) continue;
        // Counting continues past the limit so that the closing line can tell how many accounts
        // were left out: 23 accounts list 20 and report 3.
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

// The next year becomes the current one and a new next year follows it. Given 1 January to 31
// December 2024, the new next year is 1 January to 31 December 2025.
DateExercitiu anulUrmator(const QDate& dataIn1, const QDate& dataSn1) {
    DateExercitiu d;
    d.dataIn = dataIn1;
    d.dataSn = dataSn1;
    d.dataIn1 = dataSn1.addDays(1);
    // Adding the year before taking off the day keeps leap years right: a start on 1 March 2023
    // ends on 29 February 2024.
    d.dataSn1 = d.dataIn1.addYears(1).addDays(-1);
    d.dataIc = d.dataIn;
    d.dataSc = d.dataSn;
    return d;
}

}  // namespace closing
