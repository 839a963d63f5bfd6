// The monthly VAT closing, the program's or typed by hand, and the credit notes typed by hand.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "Planner.h"
#include "closing/VatClosing.h"

namespace bench {

namespace {

constexpr int kTypedClosingPerMille = 300;  // of the months, closed in "Diverse" by hand
constexpr int kRoundedPerMille = 500;       // of those, VAT payable in whole lei
constexpr int kCreditedLeast = 10;          // percent of an item a credit note takes back

constexpr std::array kMonths = {"ianuarie",   "februarie", "martie",    "aprilie",
                                "mai",        "iunie",     "iulie",     "august",
                                "septembrie", "octombrie", "noiembrie", "decembrie"};

Cents cents(double lei) { return std::llround(lei * 100); }

// The month's balances of the VAT accounts of each rate, in lei, in the order of their codes.
std::vector<closing::VatBalance> balances(const char* root,
                                          const std::array<Cents, kVatRates.size()>& byRate) {
    std::vector<closing::VatBalance> out;
    for (std::size_t rate = 0; rate < kVatRates.size(); ++rate)
        if (byRate[rate] != 0)
            out.push_back({vatAccountOf(root, rate), static_cast<double>(byRate[rate]) / 100.0});
    std::sort(
        out.begin(), out.end(),
        [](const closing::VatBalance& a, const closing::VatBalance& b) { return a.cont < b.cont; });
    return out;
}

}  // namespace

// The month's collected VAT against its deductible VAT, the rest to pay or to recover: the lines
// the program's VAT closing stages, posted from the voucher window as it shows them; now and then
// the same typed in "Diverse" instead.
Planner::Draft Planner::vatClosing(int day) {
    const bool none =
        std::all_of(collected_.begin(), collected_.end(), [](Cents c) { return c == 0; }) &&
        std::all_of(deductible_.begin(), deductible_.end(), [](Cents c) { return c == 0; });
    if (none) return {};
    const bool typed = random_.chance(kTypedClosingPerMille);
    Draft note = draft(typed ? NoteKind::TypedVatClosing : NoteKind::VatClosing, day);
    for (const vouchers::StagedLine& staged :
         closing::vatClosingLines(balances("4427", collected_), balances("4426", deductible_), 0)) {
        Line& line = note.add(Role::Fixed, chart_.account(staged.cont));
        line.debit = cents(staged.plata);
        line.credit = cents(staged.incasare);
        line.text = text(staged.expl);
    }
    if (typed)
        typeClosing(note);
    else  // the voucher window lists the staged note by account and posts it in that order
        std::stable_sort(note.lines.begin(), note.lines.end(),
                         [this](const Line& a, const Line& b) {
                             return chart_.code(a.account) < chart_.code(b.account);
                         });
    return note;
}

// The closing as an accountant types it: a document and an explanation of their own, in any
// letter case ("NC 6", "Inchidere TVA iunie"), and now and then VAT payable or receivable in
// whole lei, the rounding on other operating expenses or revenue.
void Planner::typeClosing(Draft& note) {
    const int month = period_.days[static_cast<std::size_t>(note.note.day)].month();
    const auto letterCase = random_.below(3);
    const auto typedText = [letterCase](const QString& value) {
        return letterCase == 0 ? value : letterCase == 1 ? value.toUpper() : value.toLower();
    };
    note.note.typedNumber = text(typedText(QStringLiteral("NC %1").arg(month)));
    const std::int16_t explanation =
        text(typedText(QStringLiteral("Inchidere TVA ") +
                       QLatin1String(kMonths[static_cast<std::size_t>(month - 1)])));
    for (Line& line : note.lines) line.text = explanation;
    if (!random_.chance(kRoundedPerMille)) return;
    Line& balancing = note.lines.back();  // VAT payable credited or receivable debited
    const bool credit = balancing.credit != 0;
    Cents& value = credit ? balancing.credit : balancing.debit;
    const Cents whole = (value + 50) / 100 * 100;
    if (whole == 0 || whole == value) return;
    // What the other side lacks once the balancing line is whole.
    const Cents lacking = credit ? value - whole : whole - value;
    value = whole;
    Line& rounding =
        note.add(Role::Fixed, chart_.pick(QLatin1String(lacking > 0 ? "7588" : "6588"), random_));
    post(rounding, std::abs(lacking), lacking < 0);
    rounding.text = explanation;
}

// Part of one item of a recent invoice in lei taken back, debit and credit exchanged: a sale's
// revenue and VAT debited against the client, a purchase's expense and VAT credited against the
// supplier, the partner line with the invoice's reference. The VAT is at the invoice's rate, the
// one in force on its day.
Planner::Draft Planner::creditNote(int day, bool sale) {
    const std::vector<int>& recent = recentInvoices_[sale ? 1 : 0];
    if (recent.empty()) return sundry(day);
    const Note& invoice = ledger_.notes[static_cast<std::size_t>(
        recent[static_cast<std::size_t>(random_.below(static_cast<std::int64_t>(recent.size())))])];
    const auto first = ledger_.lines.begin() + invoice.first;
    const auto last = first + invoice.size;
    std::vector<Line> items;
    std::copy_if(first, last, std::back_inserter(items),
                 [](const Line& l) { return l.role == Role::Base; });
    const Line item =
        items[static_cast<std::size_t>(random_.below(static_cast<std::int64_t>(items.size())))];
    const Line vatLine = *std::find_if(first, last, [&item](const Line& l) {
        return l.role == Role::Vat && l.group == item.group;
    });
    const Document& document = ledger_.documents[static_cast<std::size_t>(invoice.number)];

    Draft note = draft(sale ? NoteKind::SaleCreditNote : NoteKind::PurchaseCreditNote, day);
    const int phrase = sale ? kSaleCreditNote : kPurchaseCreditNote;
    const Cents base = (item.debit + item.credit) * random_.between(kCreditedLeast, 100) / 100;
    const Cents vat = percentOf(base, item.vatRate);
    const auto rated = [&](const Line& of, Cents value) {
        Line& line = fixed(note, of.account, value, sale, phrase);
        line.role = of.role;
        line.vatRate = of.vatRate;
        line.group = of.group;
        line.costCentre = of.costCentre;
        line.partner = of.partner;  // an advance's (419) is owed to the client
    };
    const auto partner = [&] {
        Line& line = fixed(note, document.account, base + vat, !sale, phrase);
        line.partner = document.partner;
        line.document = invoice.number;
    };
    if (!sale) partner();
    rated(item, base);
    rated(vatLine, vat);
    if (sale) partner();
    note.settlements.push_back({invoice.number, base + vat, base + vat});
    return note;
}

}  // namespace bench
