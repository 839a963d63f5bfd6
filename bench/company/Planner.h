#pragma once

#include <QHash>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "Budget.h"
#include "Chart.h"
#include "Compensations.h"
#include "Ledger.h"
#include "Partners.h"
#include "Random.h"
#include "VatRates.h"

namespace bench {

// Plans the journal in memory, day by day over the period: the customs steps that fall due that
// day, the day's share of invoices, credit notes, sundry notes and notes of other VAT shapes, the
// payments that fall due that day, and at the end of each month the payroll's funds and payment,
// taxes, dividends, a bank loan and, last, the VAT closing. Notes follow each other in posting
// order, each balanced to the cent.
class Planner {
public:
    Planner(const Chart& chart, const std::vector<Partner>& partners, const Period& period,
            const std::vector<QString>& costCentres, Random& random, Budget budget,
            std::int64_t cashTransfers = 0, int paidInLeiEvery = 0);
    Ledger run();

private:
    // What a payment takes off a document.
    struct Settlement {
        int document;
        Cents amount;  // in the document's currency
        Cents lei;     // booked lei it settles
    };
    // A note under construction: its lines, the invoice it books, the payments it makes.
    struct Draft {
        Note note;
        std::vector<Line> lines;
        std::optional<Document> document;
        std::vector<Settlement> settlements;
        Line& add(Role role, int account);
    };
    enum class Channel { BankLei, BankEur, BankUsd, Cash };
    struct DueKey {
        int day;
        Channel channel;
        int partner;
        bool receipt;
        auto operator<=>(const DueKey&) const = default;
    };
    struct Payment {
        int document;
        Cents amount;
    };

    // Planner.cpp: the days, the budget, posting.
    void plan(int day);
    void newDocument(int day);
    bool commit(Draft& draft);
    void schedule(int document, int day);
    QString reference(NoteKind kind, int partner);
    Draft draft(NoteKind kind, int day);
    // The index in Ledger::texts of a text, added at its first use.
    std::int16_t text(const QString& value);
    int pickPartner(const std::vector<int>& codes);
    // The index in kVatRates of a kind of rate in force on a day, its place in vatRatesOn's
    // answer.
    std::size_t vatRate(int day, std::size_t kind) const;
    Cents amount(Cents low, Cents high);
    // A cost centre now and then, a sale's among the sales centres.
    std::int16_t costCentre(int perMille, bool sale = false);

    // Invoices.cpp
    Draft leiInvoice(int day, bool sale, bool person);
    Draft currencyInvoice(int day, bool sale);
    int itemAccount(bool sale);
    void finishInvoice(Draft& note, int partner, bool sale, Currency currency, double rate);
    void book(Draft& note, Line& total, int partner, bool sale, double rate);

    // Settlements.cpp
    void settleDue(int day);
    Draft leiPayment(int day, const DueKey& key, const std::vector<Payment>& payments);
    Draft currencyPayment(int day, const DueKey& key, const Payment& payment);
    Draft currencyPaidInLei(int day, const DueKey& key, const Payment& payment);
    // A currency payment's lei at the day's rate and the lei of the document it settles.
    struct PaidLei {
        Currency currency;
        Cents lei;
        Cents booked;
    };
    PaidLei paidLei(int day, const DueKey& key, const Payment& payment) const;
    Draft reversed(int day, const Draft& note, bool red);

    // Obligations.cpp
    void accrue(NoteKind kind, const Line& line);
    void monthEnd(int day);
    void payrollFunds(int day);
    void payPayroll(int day);
    void profitTax(int day, int month);
    void dividends(int day, int month);
    void serveLoan(int day);
    Draft twoLines(NoteKind kind, int day, int debit, int credit, Cents value, int phrase);
    int leiBank() const;  // the lei bank journal's account

    // Compensations.cpp: the compensations that fall due, like the payments (settleDue).
    Cents setAside(int document);
    void compensateDue(int day);
    Draft compensation(int day, int sale, int purchase, Cents value);

    // CashTransfers.cpp
    void transferCash(int day);
    Draft cashTransfer(int day);

    // SundryNotes.cpp
    Draft sundry(int day);
    Draft consumption(int day, int lines);
    Draft salaries(int day);
    Draft simpleNote(int day, const char* debit, const char* credit, Cents value, int phrase);
    Draft goodsCost(int day);
    Draft withPartner(int day, bool debtor);
    Line& fixed(Draft& note, int account, Cents value, bool debit, int phrase);

    // VatNotes.cpp
    Draft vatClosing(int day);
    void typeClosing(Draft& note);
    Draft creditNote(int day, bool sale);

    // VatShapes.cpp
    Draft vatShape(int day);
    Draft reverseCharge(int day, bool ownJournal);
    Draft purchaseWithoutPartner(int day, bool cash);
    Draft typedImport(int day);
    Draft nonDeductible(int day);
    Draft reverseChargeSale(int day);
    Line& vatLine(Draft& note, bool collected, std::size_t rate, Cents value, bool debit,
                  int phrase);
    void typedSupplier(Draft& note, int partner, Cents value, int phrase);

    // Customs.cpp
    void atCustoms(const Draft& note);
    void customsDue(int day);
    void declare(int day, std::size_t kind, Cents lei);
    int nextMonth(int day) const;  // its first working day

    const Chart& chart_;
    const std::vector<Partner>& partners_;
    const Period& period_;
    std::vector<std::int16_t> centres_;       // every cost centre, by index
    std::vector<std::int16_t> salesCentres_;  // those of the sales group
    Random& random_;
    Budget budget_;
    const std::int64_t cashTransfers_;  // notes to make over the period
    const int paidInLeiEvery_;          // CompanyOptions::paidInLeiEvery
    std::int64_t transfersMade_ = 0;
    Ledger ledger_;
    std::vector<int> clients_, suppliers_, persons_, debtors_, creditors_;
    // The clients and suppliers registered for VAT, who deal under the reverse charge; all of them
    // when none is.
    std::vector<int> payingClients_, payingSuppliers_;
    std::map<DueKey, std::vector<Payment>> due_;
    Compensations compensations_;
    std::array<int, kNoteKinds> series_{};             // last number of each note kind
    std::vector<int> supplierSeries_;                  // last invoice number of each supplier
    std::array<Cents, kVatRates.size()> collected_{};  // VAT of the month, by rate
    std::array<Cents, kVatRates.size()> deductible_{};
    // The accounts of each rate: collected (4427) and deductible (4426) VAT.
    std::array<int, kVatRates.size()> collectedAccounts_{}, deductibleAccounts_{};
    std::int64_t vatShapes_ = 0;  // drawn so far, which gives the next one's kind
    // What follows an import at customs, by day: the declaration of its VAT, the payment of the
    // customs duties (446), or the reversal of a declaration typed in error. A declaration holds
    // the import's lei and the kind of rate (vatRate) it takes in force on its day; a reversal
    // the VAT it takes back and its rate's index.
    struct CustomsStep {
        enum class Kind { Declaration, Payment, Reversal } kind;
        std::size_t rate = 0;
        Cents value = 0;
        int declaration = 0;  // the number of the one reversed
    };
    std::multimap<int, CustomsStep> customs_;
    // The last invoices in lei that carry their VAT, purchases and sales: notes' indexes.
    std::array<std::vector<int>, 2> recentInvoices_;
    QHash<QString, std::int16_t> textIndex_;  // of the texts added to Ledger::texts
    bool cedillas_ = false;                   // the note being drafted writes ş and ţ
    // What the month's ends book and pay: the payroll liabilities, taxes, dividends, a loan.
    struct Owed {
        std::map<int, Cents> payroll;     // the month's payroll liabilities, by account
        std::map<int, Cents> payrollDue;  // the month before's, paid at this month's end
        Cents grossPay = 0;               // of the month
        Cents monthSales = 0;
        Cents quarterSales = 0;
        Cents yearSales = 0;
        Cents profitTax = 0;  // booked for the last quarter, paid a month later
        Cents dividends = 0;  // declared, not paid yet
        Cents loan = 0;       // left to repay
        Cents instalment = 0;
    } owed_;
    std::vector<int> payrollAccounts_;  // the payroll liabilities' accounts
};

// Fixed explanations of lines.
enum Phrase : int {
    kGrossPay,
    kNetPay,
    kPension,
    kHealth,
    kIncomeTax,
    kWorkInsurance,
    kDepreciation,
    kBankFees,
    kGoodsCost,
    kDebtors,
    kCreditors,
    kConsumption,
    kCashWithdrawn,
    kCashDeposited,
    kUnemployment,
    kDisabilityFund,
    kPayrollPaid,
    kProfitTax,
    kProfitTaxPaid,
    kDividends,
    kDividendsPaid,
    kLoanDrawn,
    kLoanRepaid,
    kSaleCreditNote,
    kPurchaseCreditNote,
    kCustomsVat,
    kCustomsPaid,
    kCustomsReversed,
    kFuel,
    kSmallExpenses,
    kReverseCharge,
    kImport,
    kNonDeductible
};

// Puts an amount on the debit or the credit side of a line, in lei or in its currency too.
void post(Line& line, Cents lei, bool debit);
void post(Line& line, Cents amount, Cents lei, bool debit);

// The payroll's liabilities, paid from the bank at the next month's end.
inline constexpr std::array kPayrollLiabilities = {"421", "4315", "4316", "444",
                                                   "436", "4371", "447"};

// Rounded half to even, to the cent.
Cents percentOf(Cents amount, double percent);
Cents toLei(Cents amount, double rate);

// Fixed explanations, in the comma-below and the cedilla forms.
std::vector<QString> fixedTexts();

}  // namespace bench
