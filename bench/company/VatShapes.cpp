// The VAT shapes beside the invoices, each note placed by what it does: purchases under the
// reverse charge typed in "Diverse" in the purchase journal or in the reverse charge's own,
// purchases without partner paid by bank or cash, an import typed with its supplier and its VAT
// paid at customs, deductible VAT made non-deductible into an asset or stock, and sales under the
// reverse charge. Their VAT is at the standard rate in force on their day.
#include "MasterData.h"
#include "Planner.h"

namespace bench {

namespace {

constexpr std::int64_t kShapes = 7;  // drawn in turn
constexpr Cents kShapeLowest = 50000;
constexpr Cents kShapeHighest = 2500000;
constexpr Cents kSmallest = 2000;  // a purchase without partner, or VAT made non-deductible
constexpr Cents kLargestInCash = 80000;
constexpr Cents kLargestByBank = 400000;
constexpr Cents kLargestNonDeductible = 300000;
constexpr int kShapeCostCentrePerMille = 600;
// The goods and services bought under the reverse charge: cereals, wood, scrap, constructions.
constexpr std::array kReverseChargeAccounts = {"371", "3028", "6022", "628"};
constexpr std::array kSmallExpenseAccounts = {"604", "6028", "628"};

template <std::size_t N>
const char* oneOf(const std::array<const char*, N>& codes, Random& random) {
    return codes[static_cast<std::size_t>(random.below(N))];
}

}  // namespace

// Each shape in turn, so that a year of a few thousand lines holds each of them.
Planner::Draft Planner::vatShape(int day) {
    switch (vatShapes_++ % kShapes) {
        case 0:
            return reverseCharge(day, false);
        case 1:
            return purchaseWithoutPartner(day, false);
        case 2:
            return typedImport(day);
        case 3:
            return nonDeductible(day);
        case 4:
            return reverseCharge(day, true);
        case 5:
            return purchaseWithoutPartner(day, true);
        default:
            return reverseChargeSale(day);
    }
}

// A purchase from a supplier registered for VAT who charges none: the goods or the service with its
// VAT through the VAT button, the supplier credited under its invoice's reference, and the same VAT
// collected on a line of its own.
Planner::Draft Planner::reverseCharge(int day, bool ownJournal) {
    Draft note = draft(ownJournal ? NoteKind::ReverseCharge : NoteKind::TypedPurchase, day);
    const int partner = pickPartner(payingSuppliers_);
    const Cents base = amount(kShapeLowest, kShapeHighest);
    const std::size_t rate = vatRate(day, kStandardRate);
    const Cents vat = percentOf(base, kVatRates[rate]);
    Line& item =
        fixed(note, chart_.pick(QLatin1String(oneOf(kReverseChargeAccounts, random_)), random_),
              base, true, kReverseCharge);
    item.vatRate = static_cast<std::int8_t>(kVatRates[rate]);
    item.group = 1;
    item.costCentre = costCentre(kShapeCostCentrePerMille);
    vatLine(note, false, rate, vat, true, kReverseCharge).group = 1;
    typedSupplier(note, partner, base, kReverseCharge);
    vatLine(note, true, rate, vat, false, kReverseCharge).group = 2;
    return note;
}

// Fuel or a small expense paid at once, without partner: its base and deductible VAT against the
// lei bank or the cash account, as the bank and cash registers post a line of each.
Planner::Draft Planner::purchaseWithoutPartner(int day, bool cash) {
    Draft note = draft(cash ? NoteKind::CashPayment : NoteKind::BankPayment, day);
    const bool fuel = random_.chance(500);
    const int phrase = fuel ? kFuel : kSmallExpenses;
    const Cents base = amount(kSmallest, cash ? kLargestInCash : kLargestByBank);
    const std::size_t rate = vatRate(day, kStandardRate);
    const Cents vat = percentOf(base, kVatRates[rate]);
    const char* code = fuel ? "6022" : oneOf(kSmallExpenseAccounts, random_);
    Line& item = fixed(note, chart_.pick(QLatin1String(code), random_), base, true, phrase);
    item.vatRate = static_cast<std::int8_t>(kVatRates[rate]);
    item.costCentre = costCentre(kShapeCostCentrePerMille);
    vatLine(note, false, rate, vat, true, phrase);
    const int treasury =
        cash ? chart_.account(QLatin1String(journalAccount(note.note.kind, Currency::Lei)))
             : leiBank();
    fixed(note, treasury, base + vat, false, phrase);
    return note;
}

// Goods imported, typed in the purchase journal with their supplier: the goods and their VAT
// through the VAT button, the supplier credited under its invoice's reference, the VAT paid at
// customs against the customs duties (446), which the bank pays some days later (atCustoms).
Planner::Draft Planner::typedImport(int day) {
    Draft note = draft(NoteKind::TypedPurchase, day);
    const int partner = pickPartner(suppliers_);
    const Cents goods = amount(kShapeLowest, kShapeHighest);
    const std::size_t rate = vatRate(day, kStandardRate);
    const Cents vat = percentOf(goods, kVatRates[rate]);
    Line& item = fixed(note, chart_.pick(QStringLiteral("371"), random_), goods, true, kImport);
    item.vatRate = static_cast<std::int8_t>(kVatRates[rate]);
    item.group = 1;
    vatLine(note, false, rate, vat, true, kImport).group = 1;
    typedSupplier(note, partner, goods, kImport);
    fixed(note, chart_.account(QStringLiteral("446")), vat, false, kImport).group = 2;
    return note;
}

// Part of the month's deductible VAT at the standard rate made non-deductible into the asset or
// the goods it was paid for, typed line by line in "Diverse"; a sundry note instead while the
// month has too little of it.
Planner::Draft Planner::nonDeductible(int day) {
    const std::size_t rate = vatRate(day, kStandardRate);
    const Cents most = deductible_[rate] / 2;
    if (most < kSmallest) return sundry(day);
    Draft note = draft(NoteKind::Sundry, day);
    const Cents vat = std::min(amount(kSmallest, kLargestNonDeductible), most);
    const int asset = random_.chance(500) ? chart_.account(QStringLiteral("2133"))
                                          : chart_.pick(QStringLiteral("371"), random_);
    fixed(note, asset, vat, true, kNonDeductible).group = 1;
    vatLine(note, false, rate, vat, false, kNonDeductible).group = 2;
    return note;
}

// A sale under the reverse charge in its own journal, through the sale invoice window: the
// client, registered for VAT, debited with the revenue alone, as it pays the VAT.
Planner::Draft Planner::reverseChargeSale(int day) {
    Draft note = draft(NoteKind::ReverseChargeSale, day);
    const int partner = pickPartner(payingClients_);
    note.add(Role::Partner, chart_.ofPartner(QStringLiteral("4111"), partner));
    const int items = 1 + random_.weighted(std::array{70, 30});
    for (int i = 0; i < items; ++i) {
        Line& base = note.add(Role::Base, itemAccount(true));
        post(base, amount(kShapeLowest, kShapeHighest), false);
        base.vatRate = 0;
        base.group = 1;
        base.costCentre = costCentre(kShapeCostCentrePerMille, true);
    }
    finishInvoice(note, partner, true, Currency::Lei, 0);
    return note;
}

Line& Planner::vatLine(Draft& note, bool collected, std::size_t rate, Cents value, bool debit,
                       int phrase) {
    Line& line = fixed(note, (collected ? collectedAccounts_ : deductibleAccounts_)[rate], value,
                       debit, phrase);
    line.role = Role::Vat;
    line.vatRate = static_cast<std::int8_t>(kVatRates[rate]);
    return line;
}

// The supplier credited under the reference of the invoice the note books.
void Planner::typedSupplier(Draft& note, int partner, Cents value, int phrase) {
    Line& line =
        fixed(note, chart_.ofPartner(QStringLiteral("401"), partner), value, false, phrase);
    book(note, line, partner, false, 0);
}

}  // namespace bench
