#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "Budget.h"
#include "Chart.h"
#include "Ledger.h"
#include "Partners.h"
#include "Random.h"

namespace bench {

// Plans the journal in memory, day by day over the period: the day's share of invoices and
// sundry notes, the payments that fall due that day, and at the end of each month the VAT
// closing. Notes follow each other in posting order, each balanced to the cent.
class Planner {
public:
    Planner(const Chart& chart, const std::vector<Partner>& partners, const Period& period,
            int costCentres, Random& random, Budget budget, std::int64_t cashTransfers = 0);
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
    int pickPartner(const std::vector<int>& codes);
    Cents amount(Cents low, Cents high);
    std::int16_t costCentre(int perMille);

    // Invoices.cpp
    Draft leiInvoice(int day, bool sale, bool person);
    Draft currencyInvoice(int day, bool sale);
    int itemAccount(bool sale);
    void finishInvoice(Draft& note, int partner, bool sale, Currency currency, double rate);

    // Settlements.cpp
    void settleDue(int day);
    Draft leiPayment(int day, const DueKey& key, const std::vector<Payment>& payments);
    Draft currencyPayment(int day, const DueKey& key, const Payment& payment);

    // CashTransfers.cpp
    void transferCash(int day);
    Draft cashTransfer(int day);

    // SundryNotes.cpp
    Draft sundry(int day);
    Draft consumption(int day, int lines);
    Draft vatClosing(int day);
    Draft salaries(int day);
    Draft simpleNote(int day, const char* debit, const char* credit, Cents value, int phrase);
    Draft goodsCost(int day);
    Draft withPartner(int day, bool debtor);
    Line& fixed(Draft& note, int account, Cents value, bool debit, int phrase);

    const Chart& chart_;
    const std::vector<Partner>& partners_;
    const Period& period_;
    const int costCentres_;
    Random& random_;
    Budget budget_;
    const std::int64_t cashTransfers_;  // notes to make over the period
    std::int64_t transfersMade_ = 0;
    Ledger ledger_;
    std::vector<int> clients_, suppliers_, persons_, debtors_, creditors_;
    std::map<DueKey, std::vector<Payment>> due_;
    std::array<int, kNoteKinds> series_{};  // last number of each note kind
    std::vector<int> supplierSeries_;       // last invoice number of each supplier
    std::array<Cents, 3> collected_{};      // VAT of the month, by rate
    std::array<Cents, 3> deductible_{};
    bool cedillas_ = false;  // the note being drafted writes ş and ţ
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
    kExchangeDifference,
    kVatClosing,
    kCashWithdrawn,
    kCashDeposited
};

// Puts an amount on the debit or the credit side of a line, in lei or in its currency too.
void post(Line& line, Cents lei, bool debit);
void post(Line& line, Cents amount, Cents lei, bool debit);

// The VAT rates that invoices use, in percent; a VAT line's group is its rate's index + 1.
inline constexpr std::array<int, 3> kVatRates = {19, 9, 5};

// Rounded half to even, to the cent.
Cents percentOf(Cents amount, double percent);
Cents toLei(Cents amount, double rate);

// Fixed explanations, in the comma-below and the cedilla forms.
std::vector<QString> fixedTexts();

}  // namespace bench
