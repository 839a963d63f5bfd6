/*
 * Writes the texts that depend on the lines already passed: the line numbers, the running balance
 * and the day's closing balance. Both hooks hold the same RegisterState, so dayTotal prints the
 * balance that line left behind and has to run after the lines of its day. The balance starts from
 * the caption of the opening balance label, read once at the first line, before any day total
 * writes over it.
 */
#include "documents/cash/report/CashRegisterHooks.h"

#include <cstdint>
#include <memory>

#include "documents/cash/report/CashRegisterLayout.h"
#include "platform/Format.h"
#include "platform/report/ReportEngine.h"

namespace cash::report {

namespace {

using platform::report::BandFormat;

// What the lines carry from one to the next while the report is generated.
struct RegisterState {
    std::int32_t nrCrt = 1;  // the number the next numbered line shows
    double soldLaZi = 0;     // the balance after the last line
    bool soldPreluat = false;
};

QString amount(double value) {
    static const platform::Formatter format(QStringLiteral("###,##0.00"));
    return format(platform::Variant(value));
}

// A text is judged by its length alone, so the text "0" counts as filled while a numeric 0 counts
// as empty.
bool isEmptyValue(const platform::Variant& value) {
    if (value.isNull() || value.isEmpty()) return true;
    if (value.isText()) return value.toText().isEmpty();
    return value.isNumeric() && value.toDouble() == 0;
}

void line(RegisterState& s, BandFormat& band) {
    if (!isEmptyValue(band.value(QStringLiteral("NRLINIE")))) {
        band.setText(QStringLiteral("txtNrCrt"), QString::number(s.nrCrt));
        ++s.nrCrt;
    }
    const double sold = band.number(QStringLiteral("Sold"));
    // With an opening balance of 100, lines whose Sold is 50 and -30 show 150 and then 120.
    if (!s.soldPreluat) {
        s.soldPreluat = true;
        // The opening balance as printed, two decimals.
        double printed = 0;
        platform::parseRomanianNumber(band.report().control(kReportHeader, kOpeningBalance).caption,
                                      &printed);
        s.soldLaZi = printed + sold;
    } else {
        s.soldLaZi += sold;
    }
    band.setText(QStringLiteral("txtSold"), amount(s.soldLaZi));
}

void dayTotal(const RegisterState& s, BandFormat& band) {
    band.setText(QStringLiteral("txtTotalIncasari"),
                 amount(band.number(QStringLiteral("TotalIncasari"))));
    band.setText(QStringLiteral("txtTotalPlati"),
                 amount(band.number(QStringLiteral("TotalPlati"))));
    const QString balance = amount(s.soldLaZi);
    band.setText(QStringLiteral("txtTotalSold"), balance);
    // The first line has set soldPreluat by now, so the new caption is not added to the balance a
    // second time.
    band.report().control(kReportHeader, kOpeningBalance).caption = balance;
}

}  // namespace

void connectCashRegisterHooks(platform::report::ReportDefinition& report) {
    // The two lambdas own the state together, which keeps it alive after this function has
    // returned.
    const auto state = std::make_shared<RegisterState>();
    report.detail().onFormat = [state](BandFormat& band) { line(*state, band); };
    report.groupFooter(0).onFormat = [state](BandFormat& band) { dayTotal(*state, band); };
}

}  // namespace cash::report
