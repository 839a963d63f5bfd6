#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

namespace bench {

// What to make. Give the size either in journal lines (exactly that many) or in notes.
struct CompanyOptions {
    QString output;        // the company file to write; an existing file is replaced
    QString templateFile;  // the template company file it starts from (Tavelo.mdb)
    std::int64_t lines = 0;
    std::int64_t notes = 0;  // used when lines is 0
    int partners = 2000;     // at least 6: one of each kind
    int years = 1;           // the period: this many years of months up to until's month
    QDate until;             // the last entry date; today when not given
    std::uint64_t seed = 1;
    // Cash withdrawn from or deposited at the bank through 581, this many notes spread evenly
    // over the days, each one line on the cash account 5311.01; within the lines or notes given.
    std::int64_t cashTransfers = 0;
    // One currency document in so many (0: none) paid in lei, typed in "Diverse" under its
    // reference, its exchange difference typed beside but for one in four of them.
    int paidInLeiEvery = 0;
    // Clients whose every account is settled, added after the others (SettledPartners.h) on the
    // period's first day; within no budget of lines or notes.
    int settledPartners = 0;
};

// What was made, with a busy partner and a document for benchmarks and tests to query.
struct CompanySummary {
    int accounts = 0;
    int partners = 0;
    std::int64_t notes = 0;
    std::int64_t lines = 0;
    std::int64_t invoices = 0;  // posted by the invoice windows
    // Partner documents (invoices and the purchases typed in "Diverse") paid in full within their
    // year: marked "A".
    std::int64_t settled = 0;
    QDate firstDay;  // of the period
    QDate lastDay;
    int busyPartner = 0;  // the partner code with the most lines
    QString busyPartnerName;
    std::int64_t busyPartnerLines = 0;
    QString document;  // the reference (MARCA) of a sale invoice that has the most lines
    int documentPartner = 0;
    std::int64_t documentLines = 0;
};

// Makes a company file from the template: chart of accounts with analytic accounts, partners,
// journals, currencies with daily rates, VAT rates, cost centres with their budgets and a
// journal of invoices (about one in 25 typed line by line, without the VAT link, some of those
// sales invoicing an advance on 419), payments, compensations, sundry notes, VAT paid at customs,
// reverse charges, purchases without partner, VAT made non-deductible, VAT closings and the
// month ends' payroll, tax, dividend and loan notes, all written in one transaction. The same
// options give the same file. Raises std::invalid_argument for options out of range and
// platform::Error when the file cannot be written.
CompanySummary makeCompany(const CompanyOptions& options);

// The summary of a company file that makeCompany made, read from the file: the same values as
// long as nothing has written to it since, its first and last days being those of its first and
// last lines (the period's own when the journal has more than a few notes).
CompanySummary readSummary(const QString& path);

}  // namespace bench
