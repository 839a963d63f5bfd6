/*
 * Turns the accounts' turnovers into the base and VAT of the return's detail rows, then gathers
 * the VAT those rows left unread. The turnovers of a period are fetched on first use and kept.
 * detaliu records in citite_ the positions of the current period's VAT accounts it has read at a
 * rate, and mutate and conturiLaRegularizari rely on these marks, so both must run after detaliu
 * has handled every detail row. The positions refer to the kept list, which therefore must not be
 * reordered or reloaded.
 */
#include "vat/declarations/ReturnReading.h"

#include <algorithm>

#include "data/VatClosingNote.h"
#include "platform/Format.h"
#include "platform/Rounding.h"

namespace vat::declarations {

namespace {

// Every operand over `perioada`, of any row: the turnovers read only the accounts under these.
std::vector<QString> operanziPerioada(const MachetaDecont& macheta, const QString& perioada) {
    std::vector<QString> conturi;
    for (const auto& [nrow, ops] : macheta.operanzi)
        for (const OperandDecont& op : ops)
            if (op.perioada == perioada && !op.operand.isEmpty()) conturi.push_back(op.operand);
    return conturi;
}

// The rows of what the notes place elsewhere, collected VAT first, deducted VAT second.
int randFel(FelTva fel, bool colectata) {
    switch (fel) {
        case FelTva::IntracomunitarC:
            return colectata ? kRandIntracomunitarColectata : kRandIntracomunitarDedusa;
        case FelTva::TaxareInversa:
            return colectata ? kRandInversaColectata : kRandInversaDedusa;
        case FelTva::Import:
            return kRandImporturi;
        // Covers ordinary VAT that no row read, VAT moved into a cost, and lines no rule places;
        // they add up in one row per side.
        default:
            return colectata ? kRandRegularizariColectata : kRandRegularizariDedusa;
    }
}

// One of `operanzi` may read an account under `contTva` (data::contInchidereTva): an operand
// under the account's first four characters, or above them.
bool citesteContTva(const std::vector<QString>& operanzi, const QString& contTva) {
    // For an account "4427.01" the root is "4427", so operands such as "4427.02" or "442" both
    // count. An empty account matches nothing.
    const QString radacina = contTva.left(4);
    return !radacina.isEmpty() &&
           std::any_of(operanzi.begin(), operanzi.end(), [&radacina](const QString& op) {
               return subCont(op, radacina) || subCont(radacina, op);
           });
}

}  // namespace

// The layout and the request are held by reference, so both must outlive this object. Nothing is
// read from the database yet.
CitireDecont::CitireDecont(platform::db::Connection& db, const MachetaDecont& macheta,
                           const CerereDecont& c)
    : db_(db),
      macheta_(macheta),
      c_(c),
      p_(perioadeDecont(c)),
      cuCote_(std::any_of(macheta.randuri.begin(), macheta.randuri.end(),
                          [](const RandMacheta& rm) { return rm.citesteCote; })) {}

// Returns a reference to the kept list, so later calls give the same entries at the same
// positions.
const std::vector<RulajCont>& CitireDecont::rulaje(bool curenta) {
    std::optional<std::vector<RulajCont>>& r = curenta ? curenta_ : precedenta_;
    if (!r) {
        const std::vector<QString> operanzi =
            operanziPerioada(macheta_, curenta ? QStringLiteral("C") : QStringLiteral("P"));
        // The current period's VAT accounts give the rows of what their notes place elsewhere;
        // the previous period's are placed line by line only for an operand that reads one of
        // them (both named, as a note's shape knows both).
        const bool tva = curenta || citesteContTva(operanzi, c_.contTvaVanzare) ||
                         citesteContTva(operanzi, c_.contTvaCumparare);
        CitireRulaje citire{tva ? c_.contTvaVanzare : QString(),
                            tva ? c_.contTvaCumparare : QString(),
                            cuCote_ ? cote().conturiCuMaiMulteCote() : std::vector<QString>{},
                            operanzi, c_.tipPlanConturi};
        // Set only when the request names an account; otherwise the default of CitireRulaje
        // stands.
        if (!c_.contTvaNeexigibila.isEmpty()) citire.contTvaNeexigibila = c_.contTvaNeexigibila;
        r = curenta ? rulajePerioada(db_, p_.curentaDe, p_.curentaLa, citire)
                    : rulajePerioada(db_, p_.precedentaDe, p_.precedentaLa, citire);
    }
    return *r;
}

bool CitireDecont::colectata(const RulajCont& r) const {
    return data::contInchidereTva(r.cont, c_.contTvaVanzare);
}

bool CitireDecont::peTva(const RulajCont& r) const {
    return colectata(r) || data::contInchidereTva(r.cont, c_.contTvaCumparare);
}

Sume CitireDecont::detaliu(const std::vector<OperandDecont>& ops, bool valAplica, bool tvaAplica) {
    Sume s;
    // Leaves before any account is read, so a row without applicable cells marks nothing as read.
    if (!valAplica && !tvaAplica) return s;
    for (const OperandDecont& op : ops) {
        // The first empty operand ends the row, whatever follows it, while an unknown period skips
        // just its own operand.
        if (op.operand.isEmpty()) break;
        const bool curenta = op.perioada == QLatin1String("C");
        if (!curenta && op.perioada != QLatin1String("P")) continue;
        const bool credit = op.cd == QLatin1String("C");
        const double semn = op.semn == QLatin1String("-") ? -1 : 1;
        // The accounts named anywhere in the layout for this period and side are passed along, so
        // whether this operand reads an account depends on the other rows too.
        const std::vector<QString> operanzi = macheta_.conturiCitite(op.perioada, op.cd);
        const std::vector<RulajCont>& toate = rulaje(curenta);
        for (std::size_t i = 0; i < toate.size(); ++i) {
            const RulajCont& r = toate[i];
            if (!citesteCont(r.cont, op.operand, operanzi)) continue;
            const double procent =
                tvaAplica ? cote().procent(r.cont, op.operand, r.cota, r.cotaNota) : 0;
            const double latura = credit ? r.rulaj.credit : r.rulaj.debit;
            if (procent != 0) {
                // The turnover is the VAT and the base is worked back from it: 190 at a rate of 19
                // gives 190 / 19 * 100 = 1000. With "-" both are subtracted.
                s.val += semn * latura / procent * 100;
                s.tva += semn * latura;
                // Marked only when read on its own side, credit for collected and debit for
                // deductible VAT; otherwise its ordinary VAT still goes to the adjustments in
                // mutate.
                if (curenta && peTva(r) && credit == colectata(r)) citite_.insert(i);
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

std::map<int, Sume> CitireDecont::mutate(const std::set<int>& randuri,
                                         const std::set<int>& valAplica) {
    std::map<int, Sume> mutate;
    const std::vector<RulajCont>& toate = rulaje(true);
    for (std::size_t i = 0; i < toate.size(); ++i) {
        const RulajCont& r = toate[i];
        if (!peTva(r)) continue;
        const bool k = colectata(r);
        for (std::size_t f = 0; f < r.tva.size(); ++f) {
            // The position in r.tva is the value of FelTva, so the order of the enumeration must
            // match the way the list is filled.
            const FelTva fel = static_cast<FelTva>(f);
            double tva = r.tva[f];
            if (fel == FelTva::Obisnuita)
                tva = citite_.contains(i) ? 0 : k ? r.rulaj.credit : r.rulaj.debit;
            const int nrow = randFel(fel, k);
            // A row absent from `randuri` receives nothing, and a zero amount creates no entry in
            // the result.
            if (tva == 0 || !randuri.contains(nrow)) continue;
            Sume& s = mutate[nrow];
            s.tva += tva;
            if (!valAplica.contains(nrow)) continue;
            const double procent = cote().procent(r.cont, QString(), r.cota, r.cotaNota);
            // An import may carry its base already; only the VAT without one is converted. A base
            // of 500 plus 19 of such VAT at a rate of 19 gives 500 + 100 = 600.
            if (fel == FelTva::Import)
                s.val += r.bazaImport +
                         (procent != 0 ? platform::laBan(r.tvaImportFaraBaza / procent * 100) : 0);
            else if (procent != 0)
                s.val += tva / procent * 100;
        }
    }
    return mutate;
}

QStringList CitireDecont::conturiLaRegularizari() {
    QStringList conturi;
    const std::vector<RulajCont>& toate = rulaje(true);
    for (std::size_t i = 0; i < toate.size(); ++i) {
        const RulajCont& r = toate[i];
        const double obisnuita = colectata(r) ? r.rulaj.credit : r.rulaj.debit;
        // Rounding first keeps a tiny floating-point remainder from naming an account. An account
        // split by rates has several entries but is listed once.
        if (peTva(r) && !citite_.contains(i) && platform::laBan(obisnuita) != 0 &&
            !conturi.contains(r.cont, Qt::CaseInsensitive))
            conturi << r.cont;
    }
    return conturi;
}

QStringList CitireDecont::documenteNeincadrate() { return documente(&RulajCont::neincadrate); }

QStringList CitireDecont::inchideriNedeosebite() {
    return documente(&RulajCont::inchideriNedeosebite);
}

// `lista` selects which list of documents is gathered from the accounts; the marks in citite_ play
// no part.
QStringList CitireDecont::documente(std::vector<std::pair<QDate, QString>> RulajCont::*lista) {
    std::vector<std::pair<QDate, QString>> toate;
    for (const RulajCont& r : rulaje(true))
        toate.insert(toate.end(), (r.*lista).begin(), (r.*lista).end());
    std::sort(toate.begin(), toate.end());
    // unique drops only neighbouring duplicates, hence the sort before it, by date and then by
    // document. A document found under several accounts is thus named once.
    toate.erase(std::unique(toate.begin(), toate.end()), toate.end());
    QStringList documente;
    for (const auto& [zi, doc] : toate)
        documente << QStringLiteral("%1 din %2").arg(doc, platform::formatDate(zi));
    return documente;
}

}  // namespace vat::declarations
