// Sale and purchase invoices, in lei with VAT or in a currency without.
#include "Planner.h"

namespace bench {

namespace {

constexpr std::array kItemWeights = {40, 30, 20, 10};  // one to four items
constexpr std::array kRateWeights = {800, 150, 50};    // by kind of rate (vatRatesOn)
constexpr std::array kTerms = {15, 30, 30, 45, 60};    // days to the due date
constexpr Cents kLowest = 2000;
constexpr Cents kHighest = 2000000;
constexpr Cents kLowestForeign = 10000;
constexpr Cents kHighestForeign = 3000000;
constexpr int kEuroPerMille = 700;
constexpr int kCostCentrePerMille = 600;
constexpr int kOnCollectionPerMille = 150;  // purchases under VAT on collection
// One document in kTypedEvery is typed line by line, by its number so that the draws stay as
// they were; of those sales with one item, one in kAdvanceEvery invoices an advance.
constexpr std::size_t kTypedEvery = 25;
constexpr std::size_t kAdvanceEvery = 2;

constexpr std::array kSaleAccounts = {"707", "704", "701", "706", "708"};
constexpr std::array kSaleWeights = {50, 25, 10, 10, 5};
constexpr std::array kPurchaseAccounts = {"371", "6022", "6024", "6028", "604", "605", "611", "612",
                                          "613", "622",  "623",  "624",  "625", "626", "628"};
constexpr std::array kPurchaseWeights = {30, 4, 3, 6, 5, 6, 4, 4, 2, 3, 4, 3, 3, 5, 18};

// Collected, deductible or, for a purchase under VAT on collection, non-exigible VAT.
QString vatAccount(bool sale, bool onCollection, std::size_t rate) {
    return vatAccountOf(sale ? "4427" : onCollection ? "4428" : "4426", rate);
}

}  // namespace

// The partner line, one line per item on a revenue or expense account, one VAT line per rate,
// each rate one in force on the invoice's day. A share of the purchases is under VAT on
// collection. A share of the invoices is typed line by line (Document::typed), none under VAT on
// collection, and some of those sales of one item invoice an advance on 419.
Planner::Draft Planner::leiInvoice(int day, bool sale, bool person) {
    Draft note = draft(sale ? NoteKind::Sale : NoteKind::Purchase, day);
    const int partner = pickPartner(sale ? (person ? persons_ : clients_) : suppliers_);
    const bool onCollection = !sale && random_.chance(kOnCollectionPerMille);
    note.add(Role::Partner, chart_.ofPartner(QLatin1String(sale ? "4111" : "401"), partner));
    std::array<Cents, kVatRates.size()> bases{};
    const int items = 1 + random_.weighted(kItemWeights);
    const std::size_t number = ledger_.documents.size();
    const bool typed = !onCollection && number % kTypedEvery == kTypedEvery / 2;
    const bool advance = typed && sale && items == 1 && number / kTypedEvery % kAdvanceEvery == 0;
    for (int item = 0; item < items; ++item) {
        const std::size_t rate =
            vatRate(day, static_cast<std::size_t>(random_.weighted(kRateWeights)));
        const Cents value = amount(kLowest, kHighest);
        const int account = itemAccount(sale);
        Line& base =
            note.add(Role::Base, advance ? chart_.account(QStringLiteral("419")) : account);
        post(base, value, !sale);
        base.vatRate = static_cast<std::int8_t>(kVatRates[rate]);
        base.group = static_cast<std::int16_t>(rate + 1);
        const std::int16_t centre = costCentre(kCostCentrePerMille, sale);
        base.costCentre = advance ? std::int16_t{-1} : centre;
        bases[rate] += value;
    }
    for (std::size_t rate = 0; rate < bases.size(); ++rate) {
        if (bases[rate] == 0) continue;
        Line& vat = note.add(Role::Vat, chart_.account(vatAccount(sale, onCollection, rate)));
        post(vat, percentOf(bases[rate], kVatRates[rate]), !sale);
        vat.vatRate = static_cast<std::int8_t>(kVatRates[rate]);
        vat.group = static_cast<std::int16_t>(rate + 1);
    }
    finishInvoice(note, partner, sale, Currency::Lei, 0);
    note.document->vatOnCollection = onCollection;
    note.document->typed = typed;
    // The advance is owed to the client.
    if (advance) note.lines[1].partner = partner;
    return note;
}

// An export sale or an import, every line in the currency at the day's rate.
Planner::Draft Planner::currencyInvoice(int day, bool sale) {
    Draft note = draft(sale ? NoteKind::Export : NoteKind::Import, day);
    const Currency currency = random_.chance(kEuroPerMille) ? Currency::Eur : Currency::Usd;
    const double rate =
        period_.rates[static_cast<std::size_t>(currency)][static_cast<std::size_t>(day)];
    const int partner = pickPartner(sale ? clients_ : suppliers_);
    note.add(Role::Partner, chart_.ofPartner(QLatin1String(sale ? "4111" : "401"), partner));
    const int items = 1 + random_.weighted(std::array{60, 30, 10});
    for (int item = 0; item < items; ++item) {
        const Cents value = amount(kLowestForeign, kHighestForeign);
        Line& base = note.add(Role::Base, itemAccount(sale));
        post(base, value, toLei(value, rate), !sale);
        base.vatRate = 0;
        base.group = 1;
        base.costCentre = costCentre(kCostCentrePerMille, sale);
    }
    finishInvoice(note, partner, sale, currency, rate);
    return note;
}

int Planner::itemAccount(bool sale) {
    const char* code =
        sale ? kSaleAccounts[static_cast<std::size_t>(random_.weighted(kSaleWeights))]
             : kPurchaseAccounts[static_cast<std::size_t>(random_.weighted(kPurchaseWeights))];
    return chart_.pick(QLatin1String(code), random_);
}

// The partner line takes the total of the others and alone carries the partner and the
// document's reference, as the invoice windows post them.
void Planner::finishInvoice(Draft& note, int partner, bool sale, Currency currency, double rate) {
    Cents lei = 0;
    Cents foreign = 0;
    for (std::size_t i = 1; i < note.lines.size(); ++i) {
        lei += note.lines[i].debit + note.lines[i].credit;
        foreign += note.lines[i].devDebit + note.lines[i].devCredit;
    }
    Line& total = note.lines.front();
    if (currency == Currency::Lei)
        post(total, lei, sale);
    else
        post(total, foreign, lei, sale);
    for (Line& line : note.lines) line.currency = currency;
    book(note, total, partner, sale, rate);
}

// The partner line carries the partner and the document, which owes its amount in lei or in its
// currency, due after one of the terms.
void Planner::book(Draft& note, Line& total, int partner, bool sale, double rate) {
    total.partner = partner;
    total.document = static_cast<int>(ledger_.documents.size());
    Document& doc = note.document.emplace();
    doc.day = note.note.day;
    doc.partner = partner;
    doc.account = total.account;
    doc.due = period_.days[static_cast<std::size_t>(note.note.day)].addDays(
        kTerms[static_cast<std::size_t>(random_.below(kTerms.size()))]);
    doc.currency = total.currency;
    doc.rate = rate;
    const Cents lei = total.debit + total.credit;
    doc.amount = doc.open =
        total.currency == Currency::Lei ? lei : total.devDebit + total.devCredit;
    doc.leiOpen = lei;
    doc.sale = sale;
}

}  // namespace bench
