/*
 * Edits a report definition in place: two routines fold one row of a group band away, and a third
 * gives one font size to a fixed list of controls. Controls are looked up by name and are hidden
 * or moved, not removed, so SetFontRaport can still name the boxes of a collapsed row. The three
 * do not call each other and keep no state but the name list.
 */
#include "ledger/LedgerReportRows.h"

#include "ledger/LedgerReportLayout.h"
#include "platform/Error.h"
#include "platform/Variant.h"

namespace ledger {

namespace {

using platform::report::Band;
using platform::report::Control;

// Leaves `top` as it is, so a caller that wants the control out of the way must also move it.
void collapse(Control& control) {
    control.visible = false;
    control.height = 0;
}

QString numbered(const char* prefix, int n) { return QLatin1String(prefix) + QString::number(n); }

}  // namespace

void AscundeCumuliAnteriori(platform::report::ReportDefinition& report) {
    Band& band = report.band(kLedgerGroupHeader);
    for (const char* name : {"lblCumuli", "txtDebitCumuli", "txtCreditCumuli", "txtSoldCumuli"})
        collapse(band.control(QLatin1String(name)));
    // LCumUp1 is only read here: its position is where the six upright rules and the bottom rule
    // are gathered.
    const int top = band.control(QStringLiteral("LCumUp1")).top;
    for (int n = 1; n <= 6; ++n) {
        Control& rule = band.control(numbered("LCumV", n));
        rule.height = 0;
        rule.top = top;
    }
    Control& bottom = band.control(QStringLiteral("LCumB1"));
    bottom.top = top;
    collapse(bottom);
}

void AscundeSoldPerioada(platform::report::ReportDefinition& report) {
    Band& band = report.band(kLedgerGroupFooter);
    for (const char* name :
         {"lblSoldPerioada", "txtDebitPerioada", "txtCreditPerioada", "txtSoldPerioada"})
        collapse(band.control(QLatin1String(name)));
    for (int n = 1; n <= 6; ++n) collapse(band.control(numbered("LSV", n)));
    // The account-total row takes the place of the collapsed row, so its boxes and its upright
    // rules all start at 0.
    for (const char* name :
         {"lblCont", "txtCont", "lblSold", "txtDebitCont", "txtCreditCont", "txtSoldCont"})
        band.control(QLatin1String(name)).top = 0;
    for (int n = 1; n <= 6; ++n) band.control(numbered("LCV", n)).top = 0;
    Control& between = band.control(QStringLiteral("LContUp1"));
    between.visible = false;
    between.top = 0;
    // lblCont now starts at 0, so its height is also its lower edge: a label 240 high puts the
    // rule at 240.
    band.control(QStringLiteral("LContB1")).top = band.control(QStringLiteral("lblCont")).height;
    // Reads the 0 that collapse() has just stored; taken before that loop, it would be the row's
    // old height.
    band.height = band.control(QStringLiteral("txtSoldPerioada")).height;
}

void SetFontRaport(platform::report::ReportDefinition& report, const QString& size) {
    const double points = platform::Variant(size).toDouble();
    if (points <= 0) throw platform::Error(380, QStringLiteral("Invalid property value"));
    // Built on the first call and reused. A control absent from this list keeps the size it has in
    // the layout.
    static const QStringList names = {
        // report header
        QStringLiteral("lblUnitate"), QStringLiteral("lblEmitere"), QStringLiteral("lblTitlu"),
        QStringLiteral("lblContextLucru"),
        // page header
        QStringLiteral("lblNDS"), QStringLiteral("lblJurnal"), QStringLiteral("lblDataInreg"),
        QStringLiteral("lblNDocPrimar"), QStringLiteral("lblExplicatie"),
        QStringLiteral("lblDebit"), QStringLiteral("lblMarc"), QStringLiteral("lblCredit"),
        QStringLiteral("lblSoldCumulat"),
        // group header
        QStringLiteral("lblCumuli"), QStringLiteral("txtDebitCumuli"),
        QStringLiteral("txtCreditCumuli"), QStringLiteral("txtSoldCumuli"),
        QStringLiteral("txtContAntet"), QStringLiteral("txtContTitle"),
        // detail
        QStringLiteral("txtNDI"), QStringLiteral("txtJurnal"), QStringLiteral("txtDataInr"),
        QStringLiteral("txtNrDocPrimar"), QStringLiteral("txtExplicatie"),
        QStringLiteral("txtDebit"), QStringLiteral("txtCredit"), QStringLiteral("txtSold"),
        QStringLiteral("txtMarc"),
        // group footer
        QStringLiteral("txtDebitCont"), QStringLiteral("txtCreditCont"),
        QStringLiteral("txtSoldCont"), QStringLiteral("txtDebitPerioada"),
        QStringLiteral("txtCreditPerioada"), QStringLiteral("txtSoldPerioada"),
        QStringLiteral("lblSoldPerioada"), QStringLiteral("lblSold"), QStringLiteral("lblCont"),
        QStringLiteral("txtCont"),
        // page footer
        QStringLiteral("lblPageMessage"), QStringLiteral("lblPag"), QStringLiteral("lblp1"),
        QStringLiteral("lblm"), QStringLiteral("lblp2"),
        // report footer
        QStringLiteral("lblTOTAL"), QStringLiteral("lblTotalDebit"),
        QStringLiteral("lblTotalCredit"), QStringLiteral("lblTotalSold")};
    report.setFontSize(points, names);
}

}  // namespace ledger
