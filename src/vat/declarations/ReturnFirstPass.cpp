#include "vat/declarations/ReturnFirstPass.h"

#include <algorithm>
#include <map>
#include <optional>

#include "data/VatClosingNote.h"
#include "platform/Rounding.h"
#include "vat/declarations/ReturnAccounts.h"
#include "vat/declarations/ReturnLayout.h"
#include "vat/declarations/ReturnRows.h"
#include "vat/declarations/ReturnTurnover.h"

namespace vat::declarations {

namespace {

using platform::db::Connection;

struct Sume {
    double val = 0;
    double tva = 0;
};

// The rows of form 300 that receive what the turnovers keep apart: the regularisations of
// collected VAT, the imports with their VAT paid at customs, the regularisations of deducted VAT.
constexpr int kRandRegularizariColectata = 11;
constexpr int kRandImporturi = 21;
constexpr int kRandRegularizariDedusa = 27;

// Every operand over `perioada`, of any row: the turnovers read only the accounts under these.
std::vector<QString> operanziPerioada(const MachetaDecont& macheta, const QString& perioada) {
    std::vector<QString> conturi;
    for (const auto& [nrow, ops] : macheta.operanzi)
        for (const OperandDecont& op : ops)
            if (op.perioada == perioada && !op.operand.isEmpty()) conturi.push_back(op.operand);
    return conturi;
}

// What the detail rows read, each table once and only when a row needs it.
class Citire {
public:
    Citire(Connection& db, const MachetaDecont& macheta, const CerereDecont& c)
        : db_(db),
          macheta_(macheta),
          c_(c),
          p_(perioadeDecont(c)),
          cuCote_(std::any_of(macheta.randuri.begin(), macheta.randuri.end(),
                              [](const RandMacheta& rm) { return rm.citesteCote; })) {}

    Sume detaliu(const std::vector<OperandDecont>& ops, bool valAplica, bool tvaAplica);
    // By row, what the detail rows read on the VAT accounts that belongs to another row: the VAT
    // paid at customs, with its base, and the VAT adjustments.
    const std::map<int, Sume>& mutate() const { return mutate_; }

private:
    const std::vector<RulajCont>& rulaje(bool curenta);
    void muta(const RulajCont& r, bool credit, double semn, double procent);
    const CoteTva& cote() {
        if (!cote_) cote_.emplace(db_);
        return *cote_;
    }

    Connection& db_;
    const MachetaDecont& macheta_;
    const CerereDecont& c_;
    const PerioadeDecont p_;
    const bool cuCote_;  // a row reads rates: the accounts of several rates split by them
    std::optional<CoteTva> cote_;
    std::optional<std::vector<RulajCont>> curenta_, precedenta_;
    std::map<int, Sume> mutate_;
};

const std::vector<RulajCont>& Citire::rulaje(bool curenta) {
    std::optional<std::vector<RulajCont>>& r = curenta ? curenta_ : precedenta_;
    if (!r) {
        const CitireRulaje citire{
            c_.contTvaVanzare, c_.contTvaCumparare,
            cuCote_ ? cote().conturiCuMaiMulteCote() : std::vector<QString>{},
            operanziPerioada(macheta_, curenta ? QStringLiteral("C") : QStringLiteral("P")),
            c_.tipPlanConturi};
        r = curenta ? rulajePerioada(db_, p_.curentaDe, p_.curentaLa, citire)
                    : rulajePerioada(db_, p_.precedentaDe, p_.precedentaLa, citire);
    }
    return *r;
}

// A turnover read leaves to their rows the VAT paid at customs (the deductible account's debit)
// and the VAT adjustments (the collected account's credit, the deductible account's debit).
void Citire::muta(const RulajCont& r, bool credit, double semn, double procent) {
    if (!credit && data::contInchidereTva(r.cont, c_.contTvaCumparare)) {
        const ImportCont& i = r.import;
        Sume& importuri = mutate_[kRandImporturi];
        importuri.val += semn * (i.baza + platform::laBan(i.tvaFaraBaza / procent * 100));
        importuri.tva += semn * i.tva;
        mutate_[kRandRegularizariDedusa].tva += semn * r.regularizare;
    } else if (credit && data::contInchidereTva(r.cont, c_.contTvaVanzare)) {
        Sume& regularizari = mutate_[kRandRegularizariColectata];
        regularizari.val += semn * r.regularizare / procent * 100;
        regularizari.tva += semn * r.regularizare;
    }
}

// Each operand up to the first empty one, "-" subtracting: every account it reads, at the
// account's rate when the VAT applies (the VAT booked and the base from it), otherwise as an
// account without a rate (its turnover, or over the previous period its balance, as the amount).
Sume Citire::detaliu(const std::vector<OperandDecont>& ops, bool valAplica, bool tvaAplica) {
    Sume s;
    if (!valAplica && !tvaAplica) return s;
    for (const OperandDecont& op : ops) {
        if (op.operand.isEmpty()) break;
        const bool curenta = op.perioada == QLatin1String("C");
        if (!curenta && op.perioada != QLatin1String("P")) continue;
        const bool credit = op.cd == QLatin1String("C");
        const double semn = op.semn == QLatin1String("-") ? -1 : 1;
        const std::vector<QString> operanzi = macheta_.conturiCitite(op.perioada, op.cd);
        for (const RulajCont& r : rulaje(curenta)) {
            if (!citesteCont(r.cont, op.operand, operanzi)) continue;
            const double procent =
                tvaAplica ? cote().procent(r.cont, op.operand, r.cota, r.cotaNota) : 0;
            const double latura = credit ? r.rulaj.credit : r.rulaj.debit;
            if (procent != 0) {
                s.val += semn * latura / procent * 100;
                s.tva += semn * latura;
                if (curenta) muta(r, credit, semn, procent);
            } else if (curenta) {
                s.val += semn * latura;
            } else {
                const double sold = r.rulaj.sold;
                s.val += semn * sold;
                // 0 - x: a zero balance gives no negative zero.
                s.tva += semn * (credit ? 0 - sold : sold);
            }
        }
    }
    return s;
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
    const MachetaDecont macheta = citesteMacheta(db);
    Citire citire(db, macheta, c);
    RanduriDecont randuri(db, c.utilizator);
    for (const RandMacheta& rm : macheta.randuri) {
        if (rm.nrow.isNull()) continue;
        const int nrow = numarRand(rm.nrow);
        const RandDecont& rand = randuri.rand(nrow);
        const bool valAplica = !rand.val.nuSeAplica();
        const bool tvaAplica = !rand.tva.nuSeAplica();
        const std::vector<OperandDecont>& ops = macheta.operanziRand(nrow);
        const Sume s = rm.tip == QLatin1String("D") ? citire.detaliu(ops, valAplica, tvaAplica)
                                                    : operanzi(ops, randuri);
        if (valAplica) randuri.scrie(nrow, Coloana::Val, s.val);
        if (tvaAplica) randuri.scrie(nrow, Coloana::Tva, s.tva);
    }
    for (const auto& [nrow, s] : citire.mutate()) {
        const RandDecont* rand = randuri.gaseste(nrow);
        if (!rand || (s.val == 0 && s.tva == 0)) continue;
        if (!rand->val.nuSeAplica()) randuri.scrie(nrow, Coloana::Val, rand->val.suma() + s.val);
        if (!rand->tva.nuSeAplica()) randuri.scrie(nrow, Coloana::Tva, rand->tva.suma() + s.tva);
    }
}

}  // namespace vat::declarations
