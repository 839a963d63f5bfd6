#include "Planner.h"

#include <cmath>

#include "MasterData.h"
#include "platform/Rounding.h"

namespace bench {

namespace {

// Sale, purchase, sale to a person paid in cash, sale in a currency, purchase in a currency,
// sundry note, credit note of a sale, of a purchase, a note of another VAT shape (VatShapes.cpp).
constexpr std::array kDocumentWeights = {330, 240, 80, 45, 45, 260, 12, 8, 70};
// Paid at once, paid in parts, paid in part, not paid.
constexpr std::array kFateWeights = {720, 120, 80, 80};
constexpr int kPlanCedillaPerMille = 170;
constexpr Cents kCashLimit = 100000;  // purchases below it are sometimes paid in cash
constexpr int kCashPerMille = 300;
constexpr std::size_t kRecentInvoices = 50;  // that a credit note may reverse
// Lines kept free for the last day of a month: the largest document may overrun the mark by 8
// lines and still leave the month end's 19 at most, the VAT closing's 8 and two more.
constexpr std::int64_t kMonthEndRoom = 8 + 19 + 8 + 2;
// Notes kept free for it: the VAT closing and five more.
constexpr std::int64_t kMonthEndNotes = 6;

}  // namespace

Cents percentOf(Cents amount, double percent) {
    return std::llround(
        platform::roundHalfEven(static_cast<double>(amount) / 100.0 * percent / 100.0, 2) * 100.0);
}

Cents toLei(Cents amount, double rate) {
    return std::llround(platform::roundHalfEven(static_cast<double>(amount) / 100.0 * rate, 2) *
                        100.0);
}

void post(Line& line, Cents lei, bool debit) { (debit ? line.debit : line.credit) = lei; }

void post(Line& line, Cents amount, Cents lei, bool debit) {
    post(line, lei, debit);
    (debit ? line.devDebit : line.devCredit) = amount;
}

Line& Planner::Draft::add(Role role, int account) {
    Line& line = lines.emplace_back();
    line.role = role;
    line.account = account;
    return line;
}

Planner::Planner(const Chart& chart, const std::vector<Partner>& partners, const Period& period,
                 const std::vector<QString>& costCentres, Random& random, Budget budget,
                 std::int64_t cashTransfers, int paidInLeiEvery)
    : chart_(chart),
      partners_(partners),
      period_(period),
      random_(random),
      budget_(budget),
      cashTransfers_(cashTransfers),
      paidInLeiEvery_(paidInLeiEvery),
      supplierSeries_(partners.size() + 1, 0) {
    ledger_.texts = fixedTexts();
    for (std::size_t i = 0; i < costCentres.size(); ++i) {
        centres_.push_back(static_cast<std::int16_t>(i));
        if (costCentres[i].startsWith(QLatin1String(kSalesCentres)))
            salesCentres_.push_back(centres_.back());
    }
    for (const char* code : kPayrollLiabilities)
        payrollAccounts_.push_back(chart.account(QLatin1String(code)));
    for (std::size_t rate = 0; rate < kVatRates.size(); ++rate) {
        collectedAccounts_[rate] = chart.account(vatAccountOf("4427", rate));
        deductibleAccounts_[rate] = chart.account(vatAccountOf("4426", rate));
    }
    for (const Partner& partner : partners) {
        switch (partner.kind) {
            case PartnerKind::Client:
                clients_.push_back(partner.code);
                break;
            case PartnerKind::Supplier:
                suppliers_.push_back(partner.code);
                break;
            case PartnerKind::Mixed:
                clients_.push_back(partner.code);
                suppliers_.push_back(partner.code);
                break;
            case PartnerKind::Person:
                persons_.push_back(partner.code);
                break;
            case PartnerKind::Debtor:
                debtors_.push_back(partner.code);
                break;
            case PartnerKind::Creditor:
                creditors_.push_back(partner.code);
                break;
        }
    }
    for (const auto& [all, paying] :
         {std::pair{&clients_, &payingClients_}, std::pair{&suppliers_, &payingSuppliers_}}) {
        for (const int code : *all)
            if (partners[static_cast<std::size_t>(code - 1)].vatPayer) paying->push_back(code);
        if (paying->empty()) *paying = *all;
    }
}

Ledger Planner::run() {
    const int days = static_cast<int>(period_.days.size());
    for (int day = 0; day < days && !budget_.done(); ++day) plan(day);
    return std::move(ledger_);
}

void Planner::plan(int day) {
    const std::int64_t target = budget_.dueBy(day, static_cast<int>(period_.days.size()));
    transferCash(day);
    customsDue(day);
    if (!period_.monthEnds[static_cast<std::size_t>(day)]) {
        settleDue(day);
        while (!budget_.done() && budget_.used() < target) newDocument(day);
        return;
    }
    // The month's VAT is whole once its documents are: the notes that follow carry none. Its
    // closing is the month's last note, dated its last day, its lines kept free meanwhile.
    const std::int64_t room =
        budget_.unit() == Budget::Unit::Lines ? kMonthEndRoom : kMonthEndNotes;
    while (!budget_.done() && budget_.used() < target - room) newDocument(day);
    Draft closing = vatClosing(day);
    collected_ = {};
    deductible_ = {};
    const auto closingLines = static_cast<std::int64_t>(closing.lines.size());
    const bool closes = closingLines > 0 && budget_.fits(closingLines);
    if (closes) budget_.hold(closingLines);
    monthEnd(day);
    settleDue(day);
    while (!budget_.done() && budget_.used() < target) {
        Draft note = consumption(day, static_cast<int>(random_.between(2, 6)));
        if (!budget_.fits(static_cast<std::int64_t>(note.lines.size())))
            note = consumption(day, static_cast<int>(budget_.remaining()));
        commit(note);
    }
    budget_.release();
    if (closes) commit(closing);
}

// A document drawn at random; when it does not fit the lines left, a note of exactly those.
void Planner::newDocument(int day) {
    Draft note = [&] {
        const int kind = random_.weighted(kDocumentWeights);
        switch (kind) {
            case 0:
                return leiInvoice(day, true, false);
            case 1:
                return leiInvoice(day, false, false);
            case 2:
                return leiInvoice(day, true, true);
            case 3:
                return currencyInvoice(day, true);
            case 4:
                return currencyInvoice(day, false);
            case 5:
                return sundry(day);
            case 8:
                return vatShape(day);
            default:
                return creditNote(day, kind == 6);
        }
    }();
    if (!budget_.fits(static_cast<std::int64_t>(note.lines.size())))
        note = consumption(day, static_cast<int>(budget_.remaining()));
    if (commit(note)) atCustoms(note);
}

bool Planner::commit(Draft& draft) {
    const auto size = static_cast<std::int64_t>(draft.lines.size());
    if (!budget_.fits(size)) return false;
    budget_.take(size);
    Note note = draft.note;
    note.first = static_cast<int>(ledger_.lines.size());
    note.size = static_cast<int>(size);
    if (draft.document) {
        note.number = static_cast<int>(ledger_.documents.size());
        draft.document->reference = reference(note.kind, draft.document->partner);
        ledger_.documents.push_back(*draft.document);
        schedule(note.number, note.day);
    } else if (note.kind != NoteKind::CustomsReversal) {
        // The customs declarations are numbered in one series, whichever journal takes them.
        const NoteKind series =
            note.kind == NoteKind::SundryCustoms ? NoteKind::Customs : note.kind;
        note.number = ++series_[static_cast<std::size_t>(series)];
    }
    const int year = period_.days[static_cast<std::size_t>(note.day)].year();
    for (const Settlement& settlement : draft.settlements) {
        Document& document = ledger_.documents[static_cast<std::size_t>(settlement.document)];
        document.open -= settlement.amount;
        document.leiOpen -= settlement.lei;
        document.settled = document.open == 0 && document.leiOpen == 0 &&
                           period_.days[static_cast<std::size_t>(document.day)].year() == year;
    }
    // The month's VAT by rate, whatever note moves it but the closing's own. VAT on collection
    // is not due yet: the month's closing leaves it on 4428.
    const bool onCollection = draft.document && draft.document->vatOnCollection;
    const bool sale = note.kind == NoteKind::Sale || note.kind == NoteKind::SaleCreditNote;
    if (note.kind != NoteKind::VatClosing && note.kind != NoteKind::TypedVatClosing)
        for (const Line& line : draft.lines)
            for (std::size_t rate = 0; rate < kVatRates.size(); ++rate) {
                if (line.account == collectedAccounts_[rate])
                    collected_[rate] += line.credit - line.debit;
                else if (line.account == deductibleAccounts_[rate])
                    deductible_[rate] += line.debit - line.credit;
            }
    if ((note.kind == NoteKind::Sale || note.kind == NoteKind::Purchase) && !onCollection) {
        std::vector<int>& recent = recentInvoices_[sale ? 1 : 0];
        if (recent.size() == kRecentInvoices) recent.erase(recent.begin());
        recent.push_back(static_cast<int>(ledger_.notes.size()));
    }
    for (const Line& line : draft.lines) accrue(note.kind, line);
    ledger_.lines.insert(ledger_.lines.end(), draft.lines.begin(), draft.lines.end());
    ledger_.notes.push_back(note);
    return true;
}

// The payments of a new invoice, on the days they fall due within the period, of what a
// compensation will not settle.
void Planner::schedule(int document, int day) {
    const Document& doc = ledger_.documents[static_cast<std::size_t>(document)];
    const Cents payable = doc.amount - setAside(document);
    const PartnerKind kind = partners_[static_cast<std::size_t>(doc.partner - 1)].kind;
    Channel channel = Channel::BankLei;
    if (doc.currency == Currency::Eur)
        channel = Channel::BankEur;
    else if (doc.currency == Currency::Usd)
        channel = Channel::BankUsd;
    else if (kind == PartnerKind::Person ||
             (!doc.sale && doc.amount < kCashLimit && random_.chance(kCashPerMille)))
        channel = Channel::Cash;
    const auto pay = [&](int when, Cents amount) {
        if (amount > 0 && when < static_cast<int>(period_.days.size()))
            due_[{when, channel, doc.partner, doc.sale}].push_back({document, amount});
    };
    switch (random_.weighted(kFateWeights)) {
        case 0:
            pay(day + static_cast<int>(random_.between(2, 40)), payable);
            break;
        case 1: {
            const auto parts = random_.between(2, 3);
            Cents left = payable;
            int when = day;
            for (int part = 1; part <= parts; ++part) {
                const Cents value = part == parts ? left : left * random_.between(25, 60) / 100;
                when += static_cast<int>(random_.between(2, 20));
                pay(when, value);
                left -= value;
            }
            break;
        }
        case 2:
            pay(day + static_cast<int>(random_.between(2, 40)),
                payable * random_.between(20, 80) / 100);
            break;
        default:
            break;
    }
}

// Sales are numbered in the company's own series, under the reverse charge too; a supplier's
// invoices in its own.
QString Planner::reference(NoteKind kind, int partner) {
    const auto next = [&](NoteKind series) { return ++series_[static_cast<std::size_t>(series)]; };
    if (kind == NoteKind::Sale || kind == NoteKind::ReverseChargeSale)
        return QStringLiteral("FV%1").arg(next(NoteKind::Sale), 7, 10, QLatin1Char('0'));
    if (kind == NoteKind::Export)
        return QStringLiteral("FE%1").arg(next(kind), 6, 10, QLatin1Char('0'));
    int& last = supplierSeries_[static_cast<std::size_t>(partner)];
    if (last == 0) last = static_cast<int>(random_.between(100, 90000));
    ++last;
    if (kind == NoteKind::Import) return QStringLiteral("INV%1").arg(last);
    const QChar prefix[] = {QLatin1Char(static_cast<char>('A' + partner % 26)),
                            QLatin1Char(static_cast<char>('A' + partner / 26 % 26))};
    return QString(prefix, 2) + QLatin1Char(' ') + QString::number(last);
}

Planner::Draft Planner::draft(NoteKind kind, int day) {
    cedillas_ = random_.chance(kPlanCedillaPerMille);
    Draft note;
    note.note.kind = kind;
    note.note.day = day;
    return note;
}

std::int16_t Planner::text(const QString& value) {
    const auto it = textIndex_.constFind(value);
    if (it != textIndex_.constEnd()) return *it;
    const auto index = static_cast<std::int16_t>(ledger_.texts.size());
    ledger_.texts.push_back(value);
    textIndex_.insert(value, index);
    return index;
}

int Planner::pickPartner(const std::vector<int>& codes) {
    return codes[static_cast<std::size_t>(random_.skewed(static_cast<std::int64_t>(codes.size())))];
}

// Small amounts far more often than large ones.
Cents Planner::amount(Cents low, Cents high) {
    const double u = random_.unit();
    return low + static_cast<Cents>(static_cast<double>(high - low) * u * u);
}

std::size_t Planner::vatRate(int day, std::size_t kind) const {
    return vatRatesOn(period_.days[static_cast<std::size_t>(day)])[kind];
}

std::int16_t Planner::costCentre(int perMille, bool sale) {
    const std::vector<std::int16_t>& pool =
        sale && !salesCentres_.empty() ? salesCentres_ : centres_;
    if (pool.empty() || !random_.chance(perMille)) return -1;
    return pool[static_cast<std::size_t>(random_.below(static_cast<std::int64_t>(pool.size())))];
}

}  // namespace bench
