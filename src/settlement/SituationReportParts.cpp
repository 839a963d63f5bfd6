/*
 * Lays out the bands two reports have in common and, in a second step, fits a built report to one
 * run. A SituationRow ties a band to a top position, so its methods take just the horizontal place
 * and hand back the added control for further changes. The second step, applySituationRun, finds
 * controls by name; it therefore has to follow the layout, and a name changed on one side must
 * change on the other. It also looks up lblTert, txtDebit and txtCredit, which the report's own
 * layout must supply.
 */
#include "settlement/SituationReportParts.h"

#include "platform/Format.h"

namespace settlement {

using platform::report::Band;
using platform::report::Control;

namespace {

const QString kAmountMask = QStringLiteral("###,##0.00");

// A control with its font and alignment.
Control& situationStyled(Control& control, Qt::Alignment alignment, bool bold = false,
                         double size = 8.25) {
    control.alignment = alignment;
    control.font.bold = bold;
    control.font.pointSize = size;
    return control;
}

}  // namespace

Control& SituationRow::label(const char* name, const char* caption, int left, int width,
                             Qt::Alignment alignment, bool bold) {
    return situationStyled(
        band.addLabel(QLatin1String(name), QLatin1String(caption), left, top, width, kSituationRow),
        alignment, bold);
}

Control& SituationRow::field(const char* name, const char* column, int left, int width,
                             Qt::Alignment alignment, bool bold) {
    return situationStyled(
        band.addField(QLatin1String(name), QLatin1String(column), left, top, width, kSituationRow),
        alignment, bold);
}

Control& SituationRow::amount(const char* name, const char* column, int left, int width,
                              bool bold) {
    Control& c = field(name, column, left, width, Qt::AlignRight, bold);
    c.mask = kAmountMask;
    return c;
}

// Alignment and bold are fixed here and the mask is that of amount(), so a total lines up with the
// column it sums when given the same left and width.
Control& SituationRow::total(const char* name, const char* column, int left, int width) {
    Control& c = situationStyled(
        band.addSum(QLatin1String(name), QLatin1String(column), 0, left, top, width, kSituationRow),
        Qt::AlignRight, true);
    c.mask = kAmountMask;
    return c;
}

void situationReportHeader(Band& band, const SituationHeaderPlaces& at) {
    band.name = QStringLiteral("Section4");
    band.height = at.height;
    SituationRow first{band, 0};
    first.label("lblUnitate", "Unitatea", at.company.left, at.company.width, Qt::AlignLeft, true);
    first.label("lblEmitere", "Data emitere ", at.issuedLeft, 1500, Qt::AlignLeft, true);
    situationStyled(band.addLabel(QStringLiteral("lblTitlu"), QStringLiteral("SITUATIE TERTI"),
                                  at.title.left, at.title.top, 9975, 345),
                    Qt::AlignHCenter, true, 12);
    // Skips situationStyled, so the context keeps the default font and alignment; its caption
    // stays empty until applySituationRun fills it.
    band.addLabel(QStringLiteral("lblContextLucru"), QString(), at.context.left, at.context.top,
                  at.context.width, kSituationRow);
}

SituationRow situationPageHeader(Band& band, int width) {
    band.name = QStringLiteral("Section2");
    band.height = 360;
    band.addLine(QStringLiteral("LineTop"), 0, 15, width, 0);
    band.addLine(QStringLiteral("LineBottom"), 0, 330, width, 0);
    // A 255-twip row at 30 ends at 285, clear of the lower rule at 330.
    return {band, 30};
}

SituationRow situationReportFooter(Band& band, int width, int top, int captionLeft,
                                   int captionWidth) {
    band.name = QStringLiteral("Section5");
    band.height = 360;
    band.addLine(QStringLiteral("LineTotal"), 0, 15, width, 0);
    // The band is 360 twips high, so a 255-twip row fits with `top` up to 105.
    SituationRow row{band, top};
    row.label("lblTOTAL", "TOTAL SITUATIE TERTI", captionLeft, captionWidth, Qt::AlignLeft, true);
    return row;
}

void applySituationRun(platform::report::ReportDefinition& report,
                       const SituationReportSettings& s) {
    Band& header = report.reportHeader();
    header.control(QStringLiteral("lblUnitate")).caption = s.company;
    header.control(QStringLiteral("lblEmitere")).caption = platform::formatDate(s.issued);
    header.control(QStringLiteral("lblContextLucru")).caption = s.context;
    // One test covers the three captions, since situationTitles fills all of them or none.
    if (!s.titles.title.isEmpty()) {
        header.control(QStringLiteral("lblTitlu")).caption = s.titles.title;
        report.groupHeader(0).control(QStringLiteral("lblTert")).caption = s.titles.partner;
        report.reportFooter().control(QStringLiteral("lblTOTAL")).caption = s.titles.total;
    }
    report.reportFooter().visible = s.grandTotal;
    // The columns are switched to currency but not back, so a run needs a report still bound to
    // its design columns.
    if (s.inCurrency) {
        report.detail().control(QStringLiteral("txtDebit")).field = QStringLiteral("DEVDEBIT");
        report.detail().control(QStringLiteral("txtCredit")).field = QStringLiteral("DEVCREDIT");
    }
}

}  // namespace settlement
