/*
 * Computes the amounts that the ledger prints while its bands are formatted. The three hooks share
 * one LedgerState and rely on the order group header, lines, group footer: the header sets the
 * openings, the lines build on them, and the footer combines both. Report totals build up across
 * groups and are passed to the report footer through its captions.
 */
#include "ledger/LedgerReportHooks.h"

#include <memory>

#include "ledger/LedgerReportLayout.h"
#include "platform/Format.h"
#include "platform/Rounding.h"
#include "platform/report/ReportEngine.h"

namespace ledger {

namespace {

using platform::report::BandFormat;

// What the bands carry from one to the next while the report is generated.
struct LedgerState {
    double rcdGrup = 0, rccGrup = 0;               // the group's period sums
    double debitAnterior = 0, creditAnterior = 0;  // the group's openings
    double sumaDebitGrup = 0, sumaCreditGrup = 0;  // the group's lines so far
    double sumaSoldGrup = 0;
    double totalDebitRaport = 0, totalCreditRaport = 0, totalSoldRaport = 0;

    // Leaves the openings and the report totals alone, which outlast the lines of a group.
    void clearGroupSums() { sumaDebitGrup = sumaCreditGrup = sumaSoldGrup = 0; }
};

QString amountText(double value) {
    static const platform::Formatter format(QStringLiteral("###,##0.00"));
    return format(platform::Variant(value));
}

void onGroupHeader(LedgerState& s, BandFormat& band) {
    s.rcdGrup = band.number(QStringLiteral("RCD"));
    band.setText(QStringLiteral("txtRCD"), amountText(s.rcdGrup));
    s.rccGrup = band.number(QStringLiteral("RCC"));
    band.setText(QStringLiteral("txtRCC"), amountText(s.rccGrup));

    // Read from the running report, so a row collapsed after the hooks were connected still
    // counts. With it collapsed, the report totals cover the period lines alone.
    const bool openings =
        band.report().control(kLedgerGroupHeader, QStringLiteral("lblCumuli")).visible;
    // The cumulative sum includes the period: with DEBITCUMULI 1000 and RCD 300 the opening is
    // 700.
    s.debitAnterior = openings ? band.number(QStringLiteral("DEBITCUMULI")) - s.rcdGrup : 0;
    band.setText(QStringLiteral("txtDebitCumuli"), amountText(s.debitAnterior));
    s.totalDebitRaport += s.debitAnterior;
    s.creditAnterior = openings ? band.number(QStringLiteral("CREDITCUMULI")) - s.rccGrup : 0;
    band.setText(QStringLiteral("txtCreditCumuli"), amountText(s.creditAnterior));
    s.totalCreditRaport += s.creditAnterior;

    const double opening = s.debitAnterior - s.creditAnterior;
    band.setText(QStringLiteral("txtSoldCumuli"), amountText(opening));
    s.clearGroupSums();
    s.totalSoldRaport += platform::roundHalfEven(opening, 2);  // as printed
}

void onLine(LedgerState& s, BandFormat& band) {
    const double debit = band.number(QStringLiteral("DEBITNDI"));
    band.setText(QStringLiteral("txtDebit"), amountText(debit));
    s.sumaDebitGrup += debit;
    s.totalDebitRaport += debit;
    const double credit = band.number(QStringLiteral("CREDITNDI"));
    band.setText(QStringLiteral("txtCredit"), amountText(credit));
    s.sumaCreditGrup += credit;
    s.totalCreditRaport += credit;
    const double balance = band.number(QStringLiteral("SOLDNDI"));
    s.sumaSoldGrup += balance;
    s.totalSoldRaport += balance;
    // With openings of 700 debit and 200 credit, lines of 50 and -20 print 550 and then 530.
    band.setText(QStringLiteral("txtSold"),
                 amountText(s.debitAnterior + s.sumaSoldGrup - s.creditAnterior));
}

void onGroupFooter(LedgerState& s, BandFormat& band) {
    band.setText(QStringLiteral("txtDebitPerioada"), amountText(s.sumaDebitGrup));
    band.setText(QStringLiteral("txtCreditPerioada"), amountText(s.sumaCreditGrup));
    band.setText(QStringLiteral("txtSoldPerioada"), amountText(s.sumaDebitGrup - s.sumaCreditGrup));

    // Openings of 700 and 200 with period sums of 100 and 70 give 800, 270 and a balance of 530,
    // the same as the last running balance.
    band.setText(QStringLiteral("txtDebitCont"), amountText(s.sumaDebitGrup + s.debitAnterior));
    band.setText(QStringLiteral("txtCreditCont"), amountText(s.sumaCreditGrup + s.creditAnterior));
    band.setText(QStringLiteral("txtSoldCont"), amountText(s.debitAnterior + s.sumaDebitGrup -
                                                           s.sumaCreditGrup - s.creditAnterior));
    s.clearGroupSums();
    // Rewritten after each group, so the last group leaves the totals of the whole report without
    // anyone knowing beforehand which group is last.
    platform::report::Band& totals = band.report().band(kLedgerReportFooter);
    totals.control(QStringLiteral("lblTotalDebit")).caption = amountText(s.totalDebitRaport);
    totals.control(QStringLiteral("lblTotalCredit")).caption = amountText(s.totalCreditRaport);
    totals.control(QStringLiteral("lblTotalSold")).caption = amountText(s.totalSoldRaport);
}

}  // namespace

void connectLedgerHooks(platform::report::ReportDefinition& report) {
    // The report totals are not cleared between runs, so a definition serves one run; connecting a
    // new one starts from 0.
    const auto state = std::make_shared<LedgerState>();
    report.band(kLedgerGroupHeader).onFormat = [state](BandFormat& band) {
        onGroupHeader(*state, band);
    };
    report.detail().onFormat = [state](BandFormat& band) { onLine(*state, band); };
    report.band(kLedgerGroupFooter).onFormat = [state](BandFormat& band) {
        onGroupFooter(*state, band);
    };
}

}  // namespace ledger
