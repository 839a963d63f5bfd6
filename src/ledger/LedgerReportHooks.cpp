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

    void clearGroupSums() { sumaDebitGrup = sumaCreditGrup = sumaSoldGrup = 0; }
};

QString amount(double value) {
    static const platform::Formatter format(QStringLiteral("###,##0.00"));
    return format(platform::Variant(value));
}

void groupHeader(LedgerState& s, BandFormat& band) {
    s.rcdGrup = band.number(QStringLiteral("RCD"));
    band.setText(QStringLiteral("txtRCD"), amount(s.rcdGrup));
    s.rccGrup = band.number(QStringLiteral("RCC"));
    band.setText(QStringLiteral("txtRCC"), amount(s.rccGrup));

    const bool openings =
        band.report().control(kLedgerGroupHeader, QStringLiteral("lblCumuli")).visible;
    s.debitAnterior = openings ? band.number(QStringLiteral("DEBITCUMULI")) - s.rcdGrup : 0;
    band.setText(QStringLiteral("txtDebitCumuli"), amount(s.debitAnterior));
    s.totalDebitRaport += s.debitAnterior;
    s.creditAnterior = openings ? band.number(QStringLiteral("CREDITCUMULI")) - s.rccGrup : 0;
    band.setText(QStringLiteral("txtCreditCumuli"), amount(s.creditAnterior));
    s.totalCreditRaport += s.creditAnterior;

    const double opening = s.debitAnterior - s.creditAnterior;
    band.setText(QStringLiteral("txtSoldCumuli"), amount(opening));
    s.clearGroupSums();
    s.totalSoldRaport += platform::roundHalfEven(opening, 2);  // as printed
}

void line(LedgerState& s, BandFormat& band) {
    const double debit = band.number(QStringLiteral("DEBITNDI"));
    band.setText(QStringLiteral("txtDebit"), amount(debit));
    s.sumaDebitGrup += debit;
    s.totalDebitRaport += debit;
    const double credit = band.number(QStringLiteral("CREDITNDI"));
    band.setText(QStringLiteral("txtCredit"), amount(credit));
    s.sumaCreditGrup += credit;
    s.totalCreditRaport += credit;
    const double balance = band.number(QStringLiteral("SOLDNDI"));
    s.sumaSoldGrup += balance;
    s.totalSoldRaport += balance;
    band.setText(QStringLiteral("txtSold"),
                 amount(s.debitAnterior + s.sumaSoldGrup - s.creditAnterior));
}

void groupFooter(LedgerState& s, BandFormat& band) {
    band.setText(QStringLiteral("txtDebitPerioada"), amount(s.sumaDebitGrup));
    band.setText(QStringLiteral("txtCreditPerioada"), amount(s.sumaCreditGrup));
    band.setText(QStringLiteral("txtSoldPerioada"), amount(s.sumaDebitGrup - s.sumaCreditGrup));

    band.setText(QStringLiteral("txtDebitCont"), amount(s.sumaDebitGrup + s.debitAnterior));
    band.setText(QStringLiteral("txtCreditCont"), amount(s.sumaCreditGrup + s.creditAnterior));
    band.setText(QStringLiteral("txtSoldCont"),
                 amount(s.debitAnterior + s.sumaDebitGrup - s.sumaCreditGrup - s.creditAnterior));
    s.clearGroupSums();
    platform::report::Band& totals = band.report().band(kLedgerReportFooter);
    totals.control(QStringLiteral("lblTotalDebit")).caption = amount(s.totalDebitRaport);
    totals.control(QStringLiteral("lblTotalCredit")).caption = amount(s.totalCreditRaport);
    totals.control(QStringLiteral("lblTotalSold")).caption = amount(s.totalSoldRaport);
}

}  // namespace

void connectLedgerHooks(platform::report::ReportDefinition& report) {
    const auto state = std::make_shared<LedgerState>();
    report.band(kLedgerGroupHeader).onFormat = [state](BandFormat& band) {
        groupHeader(*state, band);
    };
    report.detail().onFormat = [state](BandFormat& band) { line(*state, band); };
    report.band(kLedgerGroupFooter).onFormat = [state](BandFormat& band) {
        groupFooter(*state, band);
    };
}

}  // namespace ledger
