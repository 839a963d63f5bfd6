/*
 * Fills the master tables of the company database: financial year and identity, currencies with
 * daily rates, journals, VAT rates and cost centres. The rows come from constant tables, except
 * the exchange rates, which are a bounded random walk. Two results feed the line writer: the rates
 * appended to the period, looked up by currency and day, and the list of cost centres, looked up
 * by position. Both must therefore exist before lines are written. The journal lookups touch no
 * database and pick a row of the journal table by its position.
 */
#include "MasterData.h"

#include <algorithm>

#include "VatRates.h"
#include "platform/db/Connection.h"

namespace bench {

using platform::Variant;
using platform::db::Connection;

namespace {

// Rows are picked by position in journal(), so inserting, removing or moving one means changing
// the indexes there. A null bankAccount marks a journal that is not a bank's.
struct JournalRow {
    const char* code;
    const char* title;
    const char* account;
    const char* kind;
    int regime;
    const char* bankAccount;
};

// Kinds: B bank, C purchases, D sundry, R cash, V sales, I import. "OD" takes the period-end
// notes; "TI" the purchases and "VI" the sales under the reverse charge (regimes 11 and 13).
constexpr JournalRow kJournals[] = {
    {"BL", "BANCA LEI", "5121.01", "B", 0, "RO49BTRL03001202X1234501"},
    {"BE", "BANCA EUR", "5124.01", "B", 0, "RO12BTRL03004201X1234502"},
    {"BU", "BANCA USD", "5124.02", "B", 0, "RO87BTRL03004202X1234503"},
    {"CL", "CASA LEI", "5311.01", "R", 21, nullptr},
    {"JC", "JURNAL CUMPĂRĂRI", "401", "C", 3, nullptr},
    {"JV", "JURNAL VÂNZĂRI", "4111", "V", 12, nullptr},
    {"VE", "VÂNZĂRI EXPORT", "4111", "V", 14, nullptr},
    {"IM", "IMPORTURI", "401", "I", 5, nullptr},
    {"JD", "NOTE CONTABILE DIVERSE", "", "D", 0, nullptr},
    {"OD", "OPERAȚII DIVERSE", "", "D", 0, nullptr},
    {"TI", "CUMPĂRĂRI TAXARE INVERSĂ", "401", "C", 11, nullptr},
    {"VI", "VÂNZĂRI TAXARE INVERSĂ", "4111", "V", 13, nullptr},
};

// The first characters of usable and kind decide whether writeCostCentres returns the row to its
// caller.
struct CentreRow {
    const char* code;
    const char* title;
    const char* usable;  // D detail, N total
    const char* kind;    // blank cost centre, T treasury code
    const char* english;
};

// Among the blank-kind rows each total stands before its details, whose codes extend its own: VNZ,
// then VNZ01 to VNZ04. The order of the detail rows sets the indexes that note lines use.
constexpr CentreRow kCentres[] = {
    {"ADM", "ADMINISTRATIV", "N", " ", "ADMINISTRATION"},
    {"ADM01", "CONDUCERE", "D", " ", "MANAGEMENT"},
    {"ADM02", "CONTABILITATE", "D", " ", "ACCOUNTING"},
    {"ADM03", "RESURSE UMANE", "D", " ", "HUMAN RESOURCES"},
    {"LOG", "LOGISTICĂ", "N", " ", "LOGISTICS"},
    {"LOG01", "DEPOZIT", "D", " ", "WAREHOUSE"},
    {"LOG02", "TRANSPORT", "D", " ", "TRANSPORT"},
    {"PRD", "PRODUCȚIE", "N", " ", "PRODUCTION"},
    {"PRD01", "SECȚIA 1", "D", " ", "WORKSHOP 1"},
    {"PRD02", "SECȚIA 2", "D", " ", "WORKSHOP 2"},
    {"PRD03", "ÎNTREȚINERE", "D", " ", "MAINTENANCE"},
    {"VNZ", "VÂNZĂRI", "N", " ", "SALES"},
    {"VNZ01", "MAGAZIN CLUJ", "D", " ", "CLUJ SHOP"},
    {"VNZ02", "MAGAZIN IAȘI", "D", " ", "IASI SHOP"},
    {"VNZ03", "VÂNZĂRI ONLINE", "D", " ", "ONLINE SALES"},
    {"VNZ04", "EXPORT", "D", " ", "EXPORT"},
    {kReceiptsCode, "ÎNCASĂRI CLIENȚI", "D", "T", "CUSTOMER RECEIPTS"},
    {kPaymentsCode, "PLĂȚI FURNIZORI", "D", "T", "SUPPLIER PAYMENTS"},
    {"T03", "SALARII ȘI CONTRIBUȚII", "D", "T", "PAYROLL"},
    {"T04", "TAXE ȘI IMPOZITE", "D", "T", "TAXES"},
    {"T05", "ALTE ÎNCASĂRI ȘI PLĂȚI", "D", "T", "OTHER"},
};

// Holds the rate as a whole number of ten-thousandths, so the daily steps add up without rounding
// error.
struct CurrencyRow {
    Currency currency;
    const char* title;
    int start;  // rate on the first day, in ten-thousandths
};

// Lei has no row and so gets no rates here.
constexpr CurrencyRow kCurrencies[] = {{Currency::Eur, "EURO", 49500},
                                       {Currency::Usd, "DOLAR AMERICAN", 44000}};
// In ten-thousandths like the start: 120 is 0.0120 lei.
constexpr int kRateStep = 120;    // largest change from one day to the next
// Keeps EUR between 4.6500 and 5.2500 and USD between 4.1000 and 4.7000.
constexpr int kRateRange = 3000;  // largest distance from the first day's rate

// The literals hold Romanian letters, so they are decoded as UTF-8 explicitly.
QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// Maps a note to its row of kJournals. Currency matters only for bank notes; the other kinds
// ignore it. The reference is to a constant table and stays valid.
const JournalRow& journal(NoteKind kind, Currency currency) {
    const auto index = [&] {
        switch (kind) {
            case NoteKind::BankReceipt:
            case NoteKind::BankPayment:
                // The enumerator's value is the row index, so lei, euro and dollar must be 0, 1
                // and 2 to meet BL, BE and BU.
                return static_cast<int>(currency);
            case NoteKind::CashReceipt:
            case NoteKind::CashPayment:
                return 3;
            case NoteKind::Purchase:
            case NoteKind::PurchaseCreditNote:
            case NoteKind::Customs:
            case NoteKind::TypedPurchase:
                return 4;
            case NoteKind::Sale:
            case NoteKind::SaleCreditNote:
                return 5;
            case NoteKind::Export:
                return 6;
            case NoteKind::Import:
                return 7;
            case NoteKind::Sundry:
            case NoteKind::TypedVatClosing:
            case NoteKind::SundryCustoms:
            case NoteKind::CustomsReversal:
                return 8;
            case NoteKind::ReverseCharge:
                return 10;
            case NoteKind::ReverseChargeSale:
                return 11;
            case NoteKind::VatClosing:
                break;
        }
        // Row 9 is OD, reached by the staged VAT closing and by a kind that no case lists.
        return 9;
    }();
    return kJournals[index];
}

}  // namespace

// The updates have no WHERE clause: they change each row present and add none, so the tables must
// already hold their row. A period ending in March 2024 gives a year from 1 January to 31 December
// 2024, even if it began in 2023.
void writeCompany(Connection& connection, const Period& period) {
    const int year = period.until.year();
    const QDate first(year, 1, 1);
    const QDate last(year, 12, 31);
    // Values bind by position; the pair ending in 1 takes the following year.
    connection.execute(
        QStringLiteral("UPDATE vu_PAR SET DATAIN = ?, DATASN = ?, DATAIN1 = ?, DATASN1 = ?, "
                       "DATAIC = ?, DATASC = ?"),
        {first, last, first.addYears(1), last.addYears(1), first, last});
    // The key accounts' roots; the bank's takes the lei and the currency accounts.
    connection.execute(
        QStringLiteral("UPDATE vu_PAR SET Client = ?, Furniz = ?, Debitori = ?, "
                       "Creditori = ?, Casa = ?, Banca = ?"),
        {text("4111"), text("401"), text("461"), text("462"), text("5311"), text("512")});
    connection.execute(
        QStringLiteral("UPDATE Vu_Info SET DENUMIRE = ?, CODFISCAL = ?, NREGCOM = ?, ORAS1 = ?"),
        {text("SINTETIC PRODCOM S.R.L."), text("RO14399840"), text("J40/1234/2001"),
         text("București")});
}

// Needs period.days filled and the rate lists empty: it appends one rate per day, so that
// rates[currency][day] matches days[day]. A second call would append again and insert the rates
// again.
void writeCurrencies(Connection& connection, Random& random, Period& period) {
    // The code is bound twice, as the value and in the test, so a currency already present keeps
    // its title.
    const QString currency = QStringLiteral(
        "INSERT INTO vu_VAL (COD, TITLU) SELECT ?, ? "
        "WHERE NOT EXISTS (SELECT 1 FROM vu_VAL WHERE COD = ?)");
    const QString rate = QStringLiteral("INSERT INTO vu_VAL2 (COD, DATA, CURS) VALUES (?, ?, ?)");
    for (const CurrencyRow& row : kCurrencies) {
        const QString code = text(kCurrencyCodes[static_cast<std::size_t>(row.currency)]);
        connection.execute(currency, {code, text(row.title), code});
        auto& rates = period.rates[static_cast<std::size_t>(row.currency)];
        int value = row.start;
        for (const QDate& day : period.days) {
            // The step comes before the first rate is stored, so EUR's first rate lies within
            // 0.0120 of 4.9500.
            value += static_cast<int>(random.between(-kRateStep, kRateStep));
            // The limits are around the start, not the previous day: EUR at 52450 with a step of
            // +100 stops at 52500.
            value = std::clamp(value, row.start - kRateRange, row.start + kRateRange);
            rates.push_back(value / 10000.0);
            // Binds the very value just kept in the period, so the table and the note lines agree.
            connection.execute(rate, {code, day, rates.back()});
        }
    }
}

// The template's journal gives way to the company's own list.
void writeJournals(Connection& connection) {
    // Must precede the inserts, as it empties the whole table.
    connection.execute(QStringLiteral("DELETE FROM Vu_JUR"));
    const QString insert = QStringLiteral(
        "INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP, BANCA, CONTBN, SerieChitante, NrInceput, "
        "NrSfarsit, FEL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const JournalRow& row : kJournals) {
        // Bank name and account are set together or both null; the receipt series and its number
        // range belong to the cash journal alone.
        const bool bank = row.bankAccount != nullptr;
        const bool cash = *row.kind == 'R';
        connection.execute(
            insert,
            {text(row.code), text(row.title), text(row.account), text(row.kind),
             bank ? Variant(text("Banca Transilvania")) : Variant::null(),
             bank ? Variant(text(row.bankAccount)) : Variant::null(),
             cash ? Variant(text("CH")) : Variant::null(), cash ? Variant(1) : Variant::null(),
             cash ? Variant(999999) : Variant::null(), row.regime});
    }
}

// The template's rates stay, today's first, and the earlier ones follow, each rate on its
// deductible and its collected VAT account; then each rate on 4428, which holds the VAT of
// purchases under VAT on collection until they are paid.
void writeVatRates(Connection& connection) {
    // A pair of account and rate is added only if absent, so rows already there keep their place
    // and a second call adds nothing.
    const QString insert = QStringLiteral(
        "INSERT INTO vu_COTE (CONT, PROCENT) SELECT ?, ? "
        "WHERE NOT EXISTS (SELECT 1 FROM vu_COTE WHERE CONT = ? AND PROCENT = ?)");
    // The index selects both the account under the root and its percentage, which keeps the two in
    // step.
    const auto add = [&](const char* root, std::size_t rate) {
        const QString account = vatAccountOf(root, rate);
        const double percent = kVatRates[rate];
        connection.execute(insert, {account, percent, account, percent});
    };
    for (std::size_t rate = 0; rate < kVatRates.size(); ++rate) {
        add("4426", rate);
        add("4427", rate);
    }
    // A separate loop, so that the 4428 rows come after those of 4426 and 4427.
    for (std::size_t rate = 0; rate < kVatRates.size(); ++rate) add("4428", rate);
}

// The position in the returned list is what a line's costCentre holds: 0 is ADM01 and 3 is LOG01,
// since the total LOG is left out. The inserts are unconditional, so the codes must not be in the
// table yet.
std::vector<QString> writeCostCentres(Connection& connection) {
    const QString insert = QStringLiteral(
        "INSERT INTO vu_cc (COD, TITLU, UTILIZABIL, TIP, TITLUENG) VALUES (?, ?, ?, ?, ?)");
    std::vector<QString> offered;
    for (const CentreRow& row : kCentres) {
        connection.execute(insert, {text(row.code), text(row.title), text(row.usable),
                                    text(row.kind), text(row.english)});
        // Totals and treasury codes are written to the table but kept out of the list, so no line
        // is booked on them by index.
        if (*row.kind == ' ' && *row.usable == 'D') offered.push_back(text(row.code));
    }
    return offered;
}

// Points to a literal, so the caller has nothing to free.
const char* journalCode(NoteKind kind, Currency currency) { return journal(kind, currency).code; }

// An empty string, not null, for the sundry journals JD and OD.
const char* journalAccount(NoteKind kind, Currency currency) {
    return journal(kind, currency).account;
}

}  // namespace bench
