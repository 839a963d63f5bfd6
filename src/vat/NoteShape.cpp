/*
 * Gathers a note's lines into flags and sums, then tells from them what the note does with its
 * VAT. ConturiForma::adauga takes one line at a time and matches its account by prefix; flags are
 * only ever raised and sums added to, so the lines may come in any order. The predicates read the
 * finished shape and mean nothing until the note's last line is in. Sums are whole bani, which
 * lets parteneriCuTva compare them for equality.
 */
#include "vat/NoteShape.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "data/VatClosingNote.h"
#include "vat/CustomsAccounts.h"

namespace vat {

namespace {

bool inversaDinJurnal(int fel) {
    return std::find(std::begin(kFeluriInversa), std::end(kFeluriInversa), fel) !=
           std::end(kFeluriInversa);
}

}  // namespace

// A purchase with partner C 1,190, base D 1,000 and VAT D 190 passes: 119,000 = 19,000 + 100,000
// bani. A reverse charge with partner C 1,000, base D 1,000 and VAT 190 on both sides fails:
// 100,000 is not 119,000.
bool parteneriCuTva(const FormaNota& n) {
    for (const int latura : {0, 1}) {
        const int alta = 1 - latura;
        // Without the test for VAT, a partner line equal to a base without VAT would pass as
        // carrying it.
        if (n.parteneri[latura] != 0 && n.tva[alta] != 0 &&
            n.parteneri[latura] == n.tva[alta] + n.bazeVenituri[alta])
            return true;
    }
    return false;
}

// A reverse-charge regime decides by itself, whatever the lines hold; the lines are weighed for
// the other regimes.
bool taxareInversa(const FormaNota& n) {
    return inversaDinJurnal(n.fel) ||
           (n.colectata && n.deductibila && (n.partener || n.bazaDebit || n.bazaCredit) &&
            !parteneriCuTva(n));
}

// Excludes both grounds of taxareInversa, so a note is never both.
bool vanzareSiCumparare(const FormaNota& n) {
    return n.colectata && n.deductibila && parteneriCuTva(n) && !inversaDinJurnal(n.fel);
}

bool subLike(const QString& cont, const QStringList& prefixe) {
    const auto litera = [](QChar ch) {
        const char16_t u = ch.unicode();
        return u >= u'A' && u <= u'Z' ? static_cast<char16_t>(u - u'A' + u'a') : u;
    };
    return std::any_of(prefixe.begin(), prefixe.end(), [&](const QString& prefix) {
        // The length is checked first, since std::equal would otherwise read past the end of a
        // shorter account.
        return cont.size() >= prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), cont.begin(),
                          [&](QChar a, QChar b) { return litera(a) == litera(b); });
    });
}

QStringList conturiInchidere(int tipPlanConturi) {
    return {data::contTvaDePlata(tipPlanConturi), data::contTvaDeRecuperat(tipPlanConturi)};
}

ConturiForma::ConturiForma(QStringList colectata, QStringList deductibila, QStringList neexigibila,
                           QStringList inchidere)
    : colectata_(std::move(colectata)),
      deductibila_(std::move(deductibila)),
      neexigibila_(std::move(neexigibila)),
      inchidere_(std::move(inchidere)),
      stat_{kDecontariStat},
      terti_{kClasaTerti},
      vama_{kContVama},
      trezorerie_(conturiTrezorerie()),
      clase_(claseBaza()),
      venituri_{kClasaVenituri},
      nedeductibila_{kTvaNedeductibila} {}

void ConturiForma::adauga(FormaCitita& f, const QString& cont, bool tert, double debit,
                          double credit, int fel) const {
    FormaNota& n = f.forma;
    const bool stat = subLike(cont, stat_);
    const bool colectata = subLike(cont, colectata_);
    const bool deductibila = subLike(cont, deductibila_);
    const bool neexigibila = subLike(cont, neexigibila_);
    const bool cost = subLike(cont, clase_);
    // 635 falls under class 6, so it counts as a cost but not as a base.
    const bool baza = cost && !subLike(cont, nedeductibila_);
    n.partener = n.partener || tert || (subLike(cont, terti_) && !stat);
    n.vama = n.vama || subLike(cont, vama_);
    n.trezorerie = n.trezorerie || subLike(cont, trezorerie_);
    n.neexigibila = n.neexigibila || neexigibila;
    n.colectata = n.colectata || colectata;
    n.deductibila = n.deductibila || deductibila;
    n.bazaDebit = n.bazaDebit || (baza && debit != 0);
    n.bazaCredit = n.bazaCredit || (baza && credit != 0);
    n.costDebit = n.costDebit || (cost && debit != 0);
    n.costCredit = n.costCredit || (cost && credit != 0);
    n.inafaraStat = n.inafaraStat || !stat;
    n.alteStat = n.alteStat || (stat && !colectata && !deductibila && !neexigibila);
    // The highest regime among the lines stands, whatever their order.
    n.fel = std::max(n.fel, fel);
    const bool peTva = colectata || deductibila || neexigibila;
    const bool bazaVenit = cost || subLike(cont, venituri_);
    // Narrower than the flag above: a partner named on a VAT, base, revenue or state line doesn't
    // bring that line into the partner sums, where its amount would upset the comparison of
    // parteneriCuTva.
    const bool partener =
        (subLike(cont, terti_) && !stat) || (tert && !peTva && !bazaVenit && !stat);
    // Rounded, not truncated: 0.29 * 100 falls just under 29 in a double and would lose a ban.
    const std::int64_t sume[2] = {std::llround(debit * 100), std::llround(credit * 100)};
    for (const int latura : {0, 1}) {
        if (partener) n.parteneri[latura] += sume[latura];
        if (peTva) n.tva[latura] += sume[latura];
        if (bazaVenit) n.bazeVenituri[latura] += sume[latura];
    }
    f.inchisa = f.inchisa || subLike(cont, inchidere_);
    f.altele = f.altele || !(colectata || deductibila);
}

bool ConturiForma::colectata(const QString& cont) const { return subLike(cont, colectata_); }

// Leaves out non-exigible VAT, which the VAT sums of adauga include.
bool ConturiForma::tva(const QString& cont) const {
    return subLike(cont, colectata_) || subLike(cont, deductibila_);
}

bool ConturiForma::inchidere(const QString& cont) const { return subLike(cont, inchidere_); }

bool ConturiForma::trezorerie(const QString& cont) const { return subLike(cont, trezorerie_); }

}  // namespace vat
