/*
 * Fills the user's rows in two stages: each layout row in turn, then the amounts that belong on
 * other rows. RanduriDecont carries the results between rows, so a total reads what earlier rows
 * have written. CitireDecont is asked for the moved amounts only after the loop, when every detail
 * row has been through detaliu().
 */
#include "vat/declarations/ReturnFirstPass.h"

#include <set>

#include "vat/declarations/ReturnLayout.h"
#include "vat/declarations/ReturnReading.h"
#include "vat/declarations/ReturnRows.h"

namespace vat::declarations {

namespace {

using platform::db::Connection;

Sume operanzi(const std::vector<OperandDecont>& ops, const RanduriDecont& randuri) {
    Sume s;
    for (const OperandDecont& op : ops) {
        // An empty operand ends the list, whereas one that names no row or has another sign is
        // only skipped.
        if (op.operand.isEmpty()) break;
        const RandDecont* rand = randuri.gaseste(numarRand(op.operand));
        const double semn = op.semn == QLatin1String("+")   ? 1
                            : op.semn == QLatin1String("-") ? -1
                                                            : 0;
        if (!rand || semn == 0) continue;
        // Adding a row of 100 and 19 and subtracting one of 40 and 8 gives 60 and 11.
        s.val += semn * rand->val.suma();
        s.tva += semn * rand->tva.suma();
    }
    return s;
}

}  // namespace

void primaTrecere(Connection& db, const CerereDecont& c) {
    // The result is not used; the call comes first so that an error from it leaves every row
    // untouched.
    prorataDecont(c.prorata);
    const MachetaDecont macheta = citesteMacheta(db);
    CitireDecont citire(db, macheta, c);
    RanduriDecont randuri(db, c.utilizator);
    for (const RandMacheta& rm : macheta.randuri) {
        if (rm.nrow.isNull()) continue;
        const int nrow = numarRand(rm.nrow);
        const RandDecont& rand = randuri.rand(nrow);
        const bool valAplica = !rand.val.nuSeAplica();
        const bool tvaAplica = !rand.tva.nuSeAplica();
        const std::vector<OperandDecont>& ops = macheta.operanziRand(nrow);
        // Any kind other than "D" is computed as a total over rows.
        const Sume s = rm.tip == QLatin1String("D") ? citire.detaliu(ops, valAplica, tvaAplica)
                                                    : operanzi(ops, randuri);
        if (valAplica) randuri.scrie(nrow, Coloana::Val, s.val);
        if (tvaAplica) randuri.scrie(nrow, Coloana::Tva, s.tva);
    }
    // The rows that take what the rows of a rate leave: those whose VAT applies.
    std::set<int> primesc, cuValoare;
    for (const int nrow :
         {kRandIntracomunitarColectata, kRandInversaColectata, kRandRegularizariColectata,
          kRandIntracomunitarDedusa, kRandInversaDedusa, kRandImporturi, kRandRegularizariDedusa}) {
        const RandDecont* rand = randuri.gaseste(nrow);
        // A row absent from the user's return, or whose VAT does not apply, is not offered to
        // mutate(). cuValoare is the subset that can take the base as well.
        if (!rand || rand->tva.nuSeAplica()) continue;
        primesc.insert(nrow);
        if (!rand->val.nuSeAplica()) cuValoare.insert(nrow);
    }
    for (const auto& [nrow, s] : citire.mutate(primesc, cuValoare)) {
        const RandDecont& rand = randuri.rand(nrow);
        // The moved amounts are added to what the loop wrote: VAT of 19 with 5 moved in becomes
        // 24. A row outside cuValoare takes the VAT alone.
        if (cuValoare.contains(nrow)) randuri.scrie(nrow, Coloana::Val, rand.val.suma() + s.val);
        randuri.scrie(nrow, Coloana::Tva, rand.tva.suma() + s.tva);
    }
}

}  // namespace vat::declarations
