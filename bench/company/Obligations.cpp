// What the end of a month books beside the VAT closing: the payroll's special funds and the
// payment of the month before's payroll, a quarter's profit tax and its payment, dividends and
// their payment, and a short-term bank loan drawn and repaid in monthly instalments.
#include <algorithm>

#include "MasterData.h"
#include "Planner.h"

namespace bench {

namespace {

constexpr double kUnemploymentPercent = 0.5;    // of the month's gross pay
constexpr double kDisabilityFundPercent = 1.0;  // of the month's gross pay
constexpr double kProfitTaxPercent = 1.0;       // of the quarter's sales
constexpr double kDividendPercent = 3.0;        // of the year's sales up to their month
constexpr int kDividendMonth = 4;               // declared; half paid in July, the rest in January
constexpr int kFirstDividendPayment = 7;
constexpr int kLastDividendPayment = 1;
constexpr Cents kLoanUnit = 100000;  // loans in whole thousands of lei
constexpr Cents kInstalments = 12;
constexpr double kInterestPercent = 0.6;  // a month, of the loan left

}  // namespace

// Sales count towards the month, quarter and year; sundry notes' gross pay and payroll
// liabilities towards the month.
void Planner::accrue(NoteKind kind, const Line& line) {
    if (kind == NoteKind::Sale || kind == NoteKind::Export || kind == NoteKind::ReverseChargeSale) {
        if (line.role != Role::Base) return;
        owed_.monthSales += line.credit;
        owed_.quarterSales += line.credit;
        owed_.yearSales += line.credit;
        return;
    }
    if (kind != NoteKind::Sundry) return;
    if (line.text >= 0 && line.text / 2 == kGrossPay) owed_.grossPay += line.debit;
    if (std::find(payrollAccounts_.begin(), payrollAccounts_.end(), line.account) !=
        payrollAccounts_.end())
        owed_.payroll[line.account] += line.credit - line.debit;
}

void Planner::monthEnd(int day) {
    const int month = period_.days[static_cast<std::size_t>(day)].month();
    payrollFunds(day);
    payPayroll(day);
    profitTax(day, month);
    dividends(day, month);
    serveLoan(day);
    owed_.monthSales = 0;
    if (month == 12) owed_.yearSales = 0;
}

// The employer's unemployment contribution and the disability fund on the month's gross pay.
void Planner::payrollFunds(int day) {
    const Cents unemployment = percentOf(owed_.grossPay, kUnemploymentPercent);
    const Cents disability = percentOf(owed_.grossPay, kDisabilityFundPercent);
    owed_.grossPay = 0;
    if (unemployment == 0) return;
    Draft note = draft(NoteKind::Sundry, day);
    const std::int16_t centre = costCentre(1000);
    fixed(note, chart_.account(QStringLiteral("6452")), unemployment, true, kUnemployment)
        .costCentre = centre;
    fixed(note, chart_.account(QStringLiteral("4371")), unemployment, false, kUnemployment);
    fixed(note, chart_.pick(QStringLiteral("635"), random_), disability, true, kDisabilityFund)
        .costCentre = centre;
    fixed(note, chart_.account(QStringLiteral("447")), disability, false, kDisabilityFund);
    commit(note);
}

// The month before's net pay, contributions and tax, from the bank.
void Planner::payPayroll(int day) {
    Draft note = draft(NoteKind::BankPayment, day);
    Cents total = 0;
    for (const auto& [account, value] : owed_.payrollDue) {
        if (value == 0) continue;
        fixed(note, account, value, true, kPayrollPaid);
        total += value;
    }
    if (total != 0) {
        fixed(note, leiBank(), total, false, kPayrollPaid);
        commit(note);
    }
    owed_.payrollDue = std::move(owed_.payroll);
    owed_.payroll.clear();
}

// Booked at a quarter's end, paid at the end of the month after.
void Planner::profitTax(int day, int month) {
    if (month % 3 == 0) {
        const Cents tax = percentOf(owed_.quarterSales, kProfitTaxPercent);
        owed_.quarterSales = 0;
        if (tax == 0) return;
        Draft note = twoLines(NoteKind::Sundry, day, chart_.account(QStringLiteral("691")),
                              chart_.account(QStringLiteral("4411")), tax, kProfitTax);
        if (commit(note)) owed_.profitTax += tax;
    } else if (month % 3 == 1 && owed_.profitTax != 0) {
        Draft note = twoLines(NoteKind::BankPayment, day, chart_.account(QStringLiteral("4411")),
                              leiBank(), owed_.profitTax, kProfitTaxPaid);
        if (commit(note)) owed_.profitTax = 0;
    }
}

// Declared out of the retained earnings, paid from the bank in two parts.
void Planner::dividends(int day, int month) {
    const int payable = chart_.account(QStringLiteral("457"));
    if (month == kDividendMonth) {
        const Cents declared = percentOf(owed_.yearSales, kDividendPercent);
        if (declared == 0) return;
        Draft note = twoLines(NoteKind::Sundry, day, chart_.account(QStringLiteral("1171")),
                              payable, declared, kDividends);
        if (commit(note)) owed_.dividends += declared;
        return;
    }
    if (owed_.dividends == 0 || (month != kFirstDividendPayment && month != kLastDividendPayment))
        return;
    const Cents paid = month == kFirstDividendPayment ? owed_.dividends / 2 : owed_.dividends;
    Draft note = twoLines(NoteKind::BankPayment, day, payable, leiBank(), paid, kDividendsPaid);
    if (commit(note)) owed_.dividends -= paid;
}

// Half a month's sales borrowed when no loan is left, repaid in twelve instalments with the
// month's interest on what is left.
void Planner::serveLoan(int day) {
    const int loan = chart_.account(QStringLiteral("5191"));
    const int bank = leiBank();
    if (owed_.loan == 0) {
        const Cents value = owed_.monthSales / 2 / kLoanUnit * kLoanUnit;
        if (value == 0) return;
        Draft note = twoLines(NoteKind::BankReceipt, day, bank, loan, value, kLoanDrawn);
        if (!commit(note)) return;
        owed_.loan = value;
        owed_.instalment = value / kInstalments;
        return;
    }
    const Cents repaid = owed_.loan < 2 * owed_.instalment ? owed_.loan : owed_.instalment;
    const Cents interest = percentOf(owed_.loan, kInterestPercent);
    Draft note = draft(NoteKind::BankPayment, day);
    fixed(note, loan, repaid, true, kLoanRepaid);
    fixed(note, chart_.pick(QStringLiteral("666"), random_), interest, true, kLoanRepaid)
        .costCentre = costCentre(1000);
    fixed(note, bank, repaid + interest, false, kLoanRepaid);
    if (commit(note)) owed_.loan -= repaid;
}

int Planner::leiBank() const {
    return chart_.account(QLatin1String(journalAccount(NoteKind::BankPayment, Currency::Lei)));
}

Planner::Draft Planner::twoLines(NoteKind kind, int day, int debit, int credit, Cents value,
                                 int phrase) {
    Draft note = draft(kind, day);
    fixed(note, debit, value, true, phrase);
    fixed(note, credit, value, false, phrase);
    return note;
}

}  // namespace bench
