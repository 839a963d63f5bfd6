#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace bench {

// Amounts are whole cents (bani or the currency's cents) until they are written.
using Cents = std::int64_t;

enum class Currency : std::uint8_t { Lei, Eur, Usd };
inline constexpr std::array<const char*, 3> kCurrencyCodes = {"LEI", "EUR", "USD"};

// The working days of the period and the exchange rates of each day.
struct Period {
    QDate until;
    std::vector<QDate> days;
    std::vector<bool> monthEnds;               // the last working day of a whole month
    std::array<std::vector<double>, 3> rates;  // by currency, one per day; none for lei
};

enum class NoteKind : std::uint8_t {
    Sale,
    Purchase,
    Export,
    Import,
    BankReceipt,
    BankPayment,
    CashReceipt,
    CashPayment,
    Sundry,
    VatClosing,       // the program's, staged by the VAT closing and posted from "Diverse"
    TypedVatClosing,  // the same typed in "Diverse" under the accountant's own document
    // Credit notes typed in "Diverse" in the invoice's journal, debit and credit exchanged.
    SaleCreditNote,
    PurchaseCreditNote,
    // VAT paid at customs typed in "Diverse" under the customs declaration's number, in the
    // purchase journal or among the sundry notes, and its reversal typed under the same number.
    Customs,
    SundryCustoms,
    CustomsReversal,
    // Typed in "Diverse" with the supplier's invoice, in the purchase journal or in the reverse
    // charge's own.
    TypedPurchase,
    ReverseCharge,
    ReverseChargeSale  // a sale invoice under the reverse charge, without VAT
};
inline constexpr std::size_t kNoteKinds = static_cast<std::size_t>(NoteKind::ReverseChargeSale) + 1;

// Posted by the invoice windows.
inline bool isInvoice(NoteKind kind) {
    return kind == NoteKind::Sale || kind == NoteKind::Purchase || kind == NoteKind::Export ||
           kind == NoteKind::Import || kind == NoteKind::ReverseChargeSale;
}
// Its note books a partner document (Note::number is the document's index).
inline bool booksDocument(NoteKind kind) {
    return isInvoice(kind) || kind == NoteKind::TypedPurchase || kind == NoteKind::ReverseCharge;
}

// What a line is to its note, which decides its explanation and the columns it fills.
enum class Role : std::uint8_t {
    Partner,     // the partner account of a document: invoice, payment
    Base,        // an invoice's or a credit note's revenue or expense
    Vat,         // an invoice's or a credit note's VAT
    Treasury,    // bank or cash
    Difference,  // a currency payment's exchange gain or loss, with the reference it pays
    Fixed        // a line with a fixed explanation
};

struct Line {
    std::int32_t account = 0;    // index in the chart
    std::int32_t partner = 0;    // partner code, 0 when none
    std::int32_t document = -1;  // the partner document whose reference it carries
    Cents debit = 0;
    Cents credit = 0;
    Cents devDebit = 0;
    Cents devCredit = 0;
    std::int16_t text = -1;        // fixed explanation, an index in Ledger::texts
    std::int16_t costCentre = -1;  // index in the cost centres
    std::int8_t vatRate = -1;      // percent, -1 when none
    std::int16_t group = 0;        // ties base lines to their VAT line, or a payment's pair
    Role role = Role::Fixed;
    Currency currency = Currency::Lei;
};

struct Note {
    NoteKind kind = NoteKind::Sundry;
    std::int16_t typedNumber = -1;  // a document number typed by hand, in Ledger::texts
    std::int32_t day = 0;           // index in Period::days
    std::int32_t first = 0;         // its first line in Ledger::lines
    std::int32_t size = 0;          // its number of lines
    // In the series of its kind, the document it books (booksDocument), or for a reversal of
    // VAT paid at customs the declaration it reverses.
    std::int32_t number = 0;
};

// A partner document, an invoice: its settlement group is its reference, partner and account.
struct Document {
    QString reference;
    std::int32_t day = 0;  // of the invoice, in Period::days
    std::int32_t partner = 0;
    std::int32_t account = 0;
    QDate due;
    Currency currency = Currency::Lei;
    double rate = 0;    // the rate it was booked at
    Cents amount = 0;   // in its currency
    Cents open = 0;     // in its currency, left after the payments made
    Cents leiOpen = 0;  // booked lei left after the payments made
    bool sale = true;
    bool vatOnCollection = false;  // a purchase whose VAT waits on 4428 until it is paid
    // Typed line by line, without the VAT button: its lines carry no rate and its items are tied
    // to no VAT line.
    bool typed = false;
    // Paid in full within the year of the invoice: its group is marked settled, and any year's
    // end sees it whole or not at all.
    bool settled = false;
};

struct Ledger {
    std::vector<Note> notes;
    std::vector<Line> lines;
    std::vector<Document> documents;
    std::vector<QString> texts;
};

}  // namespace bench
