#include "platform/report/PageNumbers.h"
#include "settlement/SituationReport.h"
#include "settlement/SituationReportParts.h"

namespace settlement {

namespace {

using platform::report::Band;
using platform::report::Control;

constexpr int kRow = 255;

Control& label(Band& band, const char* name, const char* caption, int left, int width,
               Qt::Alignment alignment = Qt::AlignLeft, bool bold = false) {
    return situationStyled(
        band.addLabel(QLatin1String(name), QLatin1String(caption), left, 30, width, kRow),
        alignment, bold);
}

Control& field(Band& band, const char* name, const char* column, int left, int width,
               Qt::Alignment alignment = Qt::AlignLeft, bool bold = false) {
    return situationStyled(
        band.addField(QLatin1String(name), QLatin1String(column), left, 15, width, kRow), alignment,
        bold);
}

Control& amount(Band& band, const char* name, const char* column, int left, int width,
                bool bold = false) {
    Control& c = field(band, name, column, left, width, Qt::AlignRight, bold);
    c.mask = kSituationAmountMask;
    return c;
}

Control& sum(Band& band, const char* name, const char* column, int left, int width) {
    Control& c = situationStyled(
        band.addSum(QLatin1String(name), QLatin1String(column), 0, left, 45, width, kRow),
        Qt::AlignRight, true);
    c.mask = kSituationAmountMask;
    return c;
}

void reportHeader(Band& band) {
    band.name = QStringLiteral("Section4");
    band.height = 1200;
    situationStyled(
        band.addLabel(QStringLiteral("lblUnitate"), QStringLiteral("Unitatea"), 0, 0, 4140, kRow),
        Qt::AlignLeft, true);
    situationStyled(band.addLabel(QStringLiteral("lblEmitere"), QStringLiteral("Data emitere "),
                                  7880, 0, 1500, kRow),
                    Qt::AlignLeft, true);
    situationStyled(band.addLabel(QStringLiteral("lblTitlu"), QStringLiteral("SITUATIE TERTI"), 0,
                                  380, 9975, 345),
                    Qt::AlignHCenter, true, 12);
    band.addLabel(QStringLiteral("lblContextLucru"), QString(), 0, 840, 7185, kRow);
}

void pageHeader(Band& band) {
    band.name = QStringLiteral("Section2");
    band.height = 360;
    label(band, "lblDataInreg", "Data doc.", 28, 879, Qt::AlignHCenter, true);
    label(band, "lblNDocPrimar", "Nr. Doc. ", 964, 907, Qt::AlignHCenter, true);
    label(band, "Label2", "Doc. Op.", 2296, 765, Qt::AlignLeft, true);
    label(band, "Label1", "Scad.", 3373, 885, Qt::AlignHCenter, true);
    label(band, "Label5", "Explicatie", 4450, 1440, Qt::AlignLeft, true);
    label(band, "Label3", "Cont", 6066, 450, Qt::AlignLeft, true);
    label(band, "lblDebit", "Debit", 6633, 1785, Qt::AlignHCenter, true);
    label(band, "lblMarc", " M", 8419, 255, Qt::AlignHCenter, true);
    label(band, "lblCredit", "Credit", 8731, 1785, Qt::AlignHCenter, true);
    label(band, "Label4", "CS", 10573, 255, Qt::AlignLeft, true);
    band.addLine(QStringLiteral("LineTop"), 0, 15, 10845, 0);
    band.addLine(QStringLiteral("LineBottom"), 0, 330, 10845, 0);
}

void groupHeader(Band& band) {
    label(band, "lblTert", "TERT:", 57, 1190, Qt::AlignLeft, true);
    field(band, "txtTert", "NUME", 1361, 6435, Qt::AlignLeft, true);
}

void detail(Band& band) {
    band.name = QStringLiteral("Section1");
    band.height = 285;
    field(band, "txtDataInr", "DATAINR", 0, 850, Qt::AlignHCenter).mask =
        QStringLiteral("dd/MM/yyyy");
    field(band, "txtNrDocPrimar", "DOC", 907, 1260);
    field(band, "txtDocExplicatie", "DOCEXPLICATIE", 2154, 1185);
    field(band, "txtDataScad", "DATASCAD", 3317, 1020, Qt::AlignHCenter);
    field(band, "TxtEXPL", "EXPL", 4309, 1710).canGrow = true;
    field(band, "txtCont", "CONT", 6038, 680);
    amount(band, "txtDebit", "DEBIT", 6775, 1565);
    field(band, "txtMarca", "LITM", 8447, 240, Qt::AlignHCenter);
    amount(band, "txtCredit", "CREDIT", 8787, 1710);
    field(band, "txtCodSucursala", "CodSucursala", 10545, 300, Qt::AlignHCenter);
}

void groupFooter(Band& band) {
    band.addLine(QStringLiteral("LineGroup"), 0, 0, 10845, 0);
    field(band, "txtTertT", "NUME", 28, 2775, Qt::AlignLeft, true);
    label(band, "lblSold", "SOLD", 3005, 840, Qt::AlignLeft, true);
    amount(band, "txtTotalSold", "TOTALSOLD", 3855, 1935, true);
    amount(band, "txtTotalDebit", "TOTALDEBIT", 6690, 1710, true);
    amount(band, "txtTotalCredit", "TOTALCREDIT", 8787, 1740, true);
}

void pageFooter(Band& band) {
    band.name = QStringLiteral("Section3");
    band.height = 360;
    band.addLine(QStringLiteral("LinePage"), 0, 15, 10845, 0);
    platform::report::addPageNumbers(band, {.top = 60,
                                            .height = kRow,
                                            .messageLeft = 60,
                                            .messageWidth = 3600,
                                            .captionLeft = 8323,
                                            .captionWidth = 600,
                                            .pageLeft = 8923,
                                            .pageWidth = 300,
                                            .slashLeft = 9223,
                                            .slashWidth = 100,
                                            .pagesLeft = 9323,
                                            .pagesWidth = 500});
}

void reportFooter(Band& band) {
    band.name = QStringLiteral("Section5");
    band.height = 360;
    band.addLine(QStringLiteral("LineTotal"), 0, 15, 10845, 0);
    situationStyled(band.addLabel(QStringLiteral("lblTOTAL"),
                                  QStringLiteral("TOTAL SITUATIE TERTI"), 57, 45, 2160, kRow),
                    Qt::AlignLeft, true);
    sum(band, "fncTotalSold", "TOTALSOLD", 3855, 1935);
    sum(band, "fncTotalDebit", "TOTALDEBIT", 6690, 1710);
    sum(band, "fncTotalCredit", "TOTALCREDIT", 8787, 1740);
}

}  // namespace

platform::report::ReportDefinition DataRep_Scadentar(const SituationReportSettings& settings) {
    platform::report::ReportDefinition report;
    reportHeader(report.reportHeader());
    pageHeader(report.pageHeader());
    report.addGroup(QStringLiteral("Section6"), 300, QStringLiteral("Section7"), 330);
    groupHeader(report.groupHeader(0));
    detail(report.detail());
    groupFooter(report.groupFooter(0));
    pageFooter(report.pageFooter());
    reportFooter(report.reportFooter());

    applySituationCaptions(report, settings);
    if (settings.inCurrency) {
        report.detail().control(QStringLiteral("txtDebit")).field = QStringLiteral("DEVDEBIT");
        report.detail().control(QStringLiteral("txtCredit")).field = QStringLiteral("DEVCREDIT");
    }
    if (!settings.details) {
        report.detail().visible = false;
        report.pageHeader().visible = false;
        report.groupHeader(0).visible = false;
    }
    return report;
}

}  // namespace settlement
