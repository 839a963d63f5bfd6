// Sundry notes of the miscellaneous voucher.
#include "Names.h"
#include "Planner.h"

namespace bench {

namespace {

// Salaries, depreciation, bank fees, cost of goods sold, sundry debtor, sundry creditor,
// consumption of materials.
constexpr std::array kSundryWeights = {10, 15, 25, 25, 8, 8, 30};

// By Phrase.
constexpr std::array kPhrases = {"Salarii brute",
                                 "Salarii nete de plată",
                                 "Contribuția de asigurări sociale",
                                 "Contribuția de asigurări sociale de sănătate",
                                 "Impozit pe venitul din salarii",
                                 "Contribuția asiguratorie pentru muncă",
                                 "Amortizarea lunară a mijloacelor fixe",
                                 "Comisioane bancare",
                                 "Descărcarea gestiunii de mărfuri",
                                 "Penalități de încasat de la debitori",
                                 "Obligații față de creditori diverși",
                                 "Consum de materiale",
                                 "Ridicare numerar de la bancă",
                                 "Depunere numerar la bancă",
                                 "Contribuția unității la fondul de șomaj",
                                 "Fondul pentru persoanele cu handicap",
                                 "Plata salariilor și a contribuțiilor",
                                 "Impozitul pe profit al trimestrului",
                                 "Plata impozitului pe profit",
                                 "Dividende repartizate asociaților",
                                 "Plata dividendelor",
                                 "Credit bancar pe termen scurt",
                                 "Rambursarea creditului și dobânda",
                                 "Storno factură vânzare, retur",
                                 "Storno factură furnizor, retur",
                                 "TVA plătită în vamă",
                                 "Plata TVA în vamă",
                                 "Stornare TVA vama",
                                 "Combustibil, bon fiscal",
                                 "Cheltuieli mărunte, bon fiscal",
                                 "Achiziție cu taxare inversă",
                                 "Import mărfuri, TVA în vamă",
                                 "TVA nedeductibilă inclusă în cost"};

// Materials consumed, each against its stock account.
constexpr std::array kMaterials = {"6021", "6022", "6028"};
// Same order as kMaterials, since consumption() uses one index for both: index 1 debits 6022 and
// credits 3022. The two arrays must change together.
constexpr std::array kStocks = {"3021", "3022", "3028"};

}  // namespace

// Lays the phrases out in pairs, the text as written at 2 * phrase and its cedilla spelling right
// after, the layout from which fixed() computes its index. A phrase takes two slots even if both
// spellings are the same, otherwise the indexes after it would shift.
std::vector<QString> fixedTexts() {
    std::vector<QString> texts;
    for (const char* phrase : kPhrases) {
        texts.push_back(QString::fromUtf8(phrase));
        texts.push_back(withCedillas(texts.back()));
    }
    return texts;
}

// Draws the kind of note by weight and returns the draft its builder makes; nothing is committed
// here. The builders go on drawing from random_, so adding or moving a draw changes what the same
// seed gives afterwards.
Planner::Draft Planner::sundry(int day) {
    // The weights add up to 121. A draw of 55 passes 10, 15 and 25, leaves 5 and lands on case 3,
    // the cost of goods. The cases must keep the order of kSundryWeights; index 6 falls to the
    // default.
    switch (random_.weighted(kSundryWeights)) {
        case 0:
            return salaries(day);
        case 1: {
            const char* assets = random_.chance(500) ? "2813" : "2814";
            return simpleNote(day, "6811", assets, amount(20000, 1500000), kDepreciation);
        }
        case 2:
            return simpleNote(day, "627", "5121", amount(500, 20000), kBankFees);
        case 3:
            return goodsCost(day);
        case 4:
            return withPartner(day, true);
        case 5:
            return withPartner(day, false);
        default:
            return consumption(day, static_cast<int>(random_.between(2, 6)));
    }
}

// Gross pay against net pay, contributions and tax, and the employer's contribution.
Planner::Draft Planner::salaries(int day) {
    Draft note = draft(NoteKind::Sundry, day);
    const Cents gross = amount(300000, 6000000);
    // For a gross of 1000000 the pension is 250000, health 100000 and tax 65000, ten percent of
    // the 650000 left after the first two.
    const Cents pension = percentOf(gross, 25);
    const Cents health = percentOf(gross, 10);
    const Cents tax = percentOf(gross - pension - health, 10);
    // Comes on top of the gross, so it has a debit and a credit of its own: 22500 in the same
    // example.
    const Cents insurance = percentOf(gross, 2.25);
    // Drawn once, so that the gross pay and the insurance expense land on the same centre.
    const std::int16_t centre = costCentre(1000);
    fixed(note, chart_.pick(QStringLiteral("641"), random_), gross, true, kGrossPay).costCentre =
        centre;
    // Net pay is the remainder, 585000 in the example, and not a percentage of its own, so the
    // four credits add up to the gross however the percentages round.
    fixed(note, chart_.account(QStringLiteral("421")), gross - pension - health - tax, false,
          kNetPay);
    fixed(note, chart_.account(QStringLiteral("4315")), pension, false, kPension);
    fixed(note, chart_.account(QStringLiteral("4316")), health, false, kHealth);
    fixed(note, chart_.account(QStringLiteral("444")), tax, false, kIncomeTax);
    fixed(note, chart_.pick(QStringLiteral("646"), random_), insurance, true, kWorkInsurance)
        .costCentre = centre;
    fixed(note, chart_.account(QStringLiteral("436")), insurance, false, kWorkInsurance);
    return note;
}

// One debit against one credit, the debit on a cost centre now and then.
Planner::Draft Planner::simpleNote(int day, const char* debit, const char* credit, Cents value,
                                   int phrase) {
    Draft note = draft(NoteKind::Sundry, day);
    const std::int16_t centre = costCentre(700);
    fixed(note, chart_.pick(QLatin1String(debit), random_), value, true, phrase).costCentre =
        centre;
    fixed(note, chart_.pick(QLatin1String(credit), random_), value, false, phrase);
    return note;
}

Planner::Draft Planner::goodsCost(int day) {
    Draft note = draft(NoteKind::Sundry, day);
    // Added with zero to hold the first place, because the total is known only after the stock
    // lines are drawn.
    fixed(note, chart_.pick(QStringLiteral("607"), random_), 0, true, kGoodsCost);
    const auto stocks = random_.between(1, 3);
    Cents total = 0;
    for (int i = 0; i < stocks; ++i) {
        const Cents value = amount(5000, 1000000);
        fixed(note, chart_.pick(QStringLiteral("371"), random_), value, false, kGoodsCost);
        total += value;
    }
    // Balances the note: stock credits of 200000 and 300000 make a debit of 500000. The cost line
    // must still be the first one here.
    note.lines.front().debit = total;
    return note;
}

// A penalty owed by a sundry debtor, or a debt to a sundry creditor, on the partner's account.
Planner::Draft Planner::withPartner(int day, bool debtor) {
    Draft note = draft(NoteKind::Sundry, day);
    const int partner = pickPartner(debtor ? debtors_ : creditors_);
    const Cents value = amount(5000, 500000);
    const int account = chart_.ofPartner(QLatin1String(debtor ? "461" : "462"), partner);
    const int counter = chart_.pick(QLatin1String(debtor ? "7588" : "6588"), random_);
    const int phrase = debtor ? kDebtors : kCreditors;
    // The debit line goes in first in both cases: the partner's account for a debtor, the expense
    // for a creditor.
    fixed(note, debtor ? account : counter, value, true, phrase);
    fixed(note, debtor ? counter : account, value, false, phrase);
    // Follows from that order: the partner's line is at index 0 for a debtor and 1 for a creditor.
    // The counter line is given no partner.
    note.lines[debtor ? 0 : 1].partner = partner;
    return note;
}

// Materials of one kind consumed by cost centres: any number of lines from two up.
Planner::Draft Planner::consumption(int day, int lines) {
    Draft note = draft(NoteKind::Sundry, day);
    const auto kind = static_cast<std::size_t>(random_.below(kMaterials.size()));
    Cents total = 0;
    // Starts at 1 because the closing stock credit counts as a line: lines = 4 gives three debits
    // and one credit. Below 2 there would be no debit at all.
    for (int i = 1; i < lines; ++i) {
        const Cents value = amount(1000, 300000);
        const std::int16_t centre = costCentre(1000);
        const int account = chart_.pick(QLatin1String(kMaterials[kind]), random_);
        fixed(note, account, value, true, kConsumption).costCentre = centre;
        total += value;
    }
    fixed(note, chart_.account(QLatin1String(kStocks[kind])), total, false, kConsumption);
    return note;
}

// Adds a line and posts the value on one side of it. The reference returned lets a caller set the
// cost centre; callers use it at once, before adding another line.
Line& Planner::fixed(Draft& note, int account, Cents value, bool debit, int phrase) {
    Line& line = note.add(Role::Fixed, account);
    post(line, value, debit);
    // Index into the pairs of fixedTexts(): phrase 3 gives 6, or 7 when cedillas_ is set.
    line.text = static_cast<std::int16_t>(2 * phrase + (cedillas_ ? 1 : 0));
    return line;
}

}  // namespace bench
