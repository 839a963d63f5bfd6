#include "vat/declarations/ReturnFirstPass.h"

#include "vat/declarations/ReturnLayout.h"
#include "vat/declarations/ReturnRows.h"
#include "vat/declarations/ReturnTurnover.h"

namespace vat::declarations {

namespace {

using platform::Variant;
using platform::db::Connection;

struct Sume {
    double val = 0;
    double tva = 0;
};

// The rate of a VAT account, the lowest COD's when rates share it; 0 without one.
double procentCont(Connection& db, const QString& cont) {
    const Variant procent = db.scalar(
        QStringLiteral("SELECT PROCENT FROM vu_COTE WHERE CONT = ? ORDER BY COD LIMIT 1"), {cont});
    return procent.textOrEmpty().isEmpty() ? 0 : procent.toDouble();
}

Sume detaliu(Connection& db, const OperandDecont& op, bool tvaAplica, const PerioadeDecont& p) {
    const bool curenta = op.perioada == QLatin1String("C");
    if (op.operand.isEmpty() || (!curenta && op.perioada != QLatin1String("P"))) return {};
    const double procent = tvaAplica ? procentCont(db, op.operand) : 0;
    if (procent == 0 && !tvaAplica) return {};
    const Rulaj rulaj = curenta ? rulajCont(db, op.operand, p.curentaDe, p.curentaLa)
                                : rulajCont(db, op.operand, p.precedentaDe, p.precedentaLa);
    const double latura = op.cd == QLatin1String("C") ? rulaj.credit : rulaj.debit;
    if (procent != 0) return {latura / procent * 100, latura};
    if (curenta) return {latura, 0};
    // 0 - x: a zero balance gives no negative zero.
    return {rulaj.sold(), op.cd == QLatin1String("C") ? 0 - rulaj.sold() : rulaj.sold()};
}

Sume operanzi(const std::vector<OperandDecont>& ops, const RanduriDecont& randuri) {
    Sume s;
    for (const OperandDecont& op : ops) {
        if (op.operand.isEmpty()) break;
        const RandDecont* rand = randuri.gaseste(numarRand(op.operand));
        const double semn = op.semn == QLatin1String("+")   ? 1
                            : op.semn == QLatin1String("-") ? -1
                                                            : 0;
        if (!rand || semn == 0) continue;
        s.val += semn * rand->val.suma();
        s.tva += semn * rand->tva.suma();
    }
    return s;
}

}  // namespace

void primaTrecere(Connection& db, const CerereDecont& c) {
    prorataDecont(c.prorata);
    const PerioadeDecont perioade = perioadeDecont(c);
    const MachetaDecont macheta = citesteMacheta(db);
    RanduriDecont randuri(db, c.utilizator);
    for (const RandMacheta& rm : macheta.randuri) {
        if (rm.nrow.isNull()) continue;
        const int nrow = numarRand(rm.nrow);
        const RandDecont& rand = randuri.rand(nrow);
        const bool valAplica = !rand.val.nuSeAplica();
        const bool tvaAplica = !rand.tva.nuSeAplica();
        const std::vector<OperandDecont>& ops = macheta.operanziRand(nrow);
        Sume s;
        if (!ops.empty())
            s = rm.tip == QLatin1String("D") ? detaliu(db, ops.front(), tvaAplica, perioade)
                                             : operanzi(ops, randuri);
        if (valAplica) randuri.scrie(nrow, Coloana::Val, s.val);
        if (tvaAplica) randuri.scrie(nrow, Coloana::Tva, s.tva);
    }
}

}  // namespace vat::declarations
