#include <tuple>

#include "platform/report/PageNumbers.h"
#include "settlement/SituationReport.h"
#include "settlement/SituationReportParts.h"

namespace settlement {

namespace {

using platform::report::Band;
using platform::report::Control;

constexpr int kRow = 255;
constexpr int kAmountWidth = 1600;
constexpr int kDebit = 4125;
constexpr int kCredit = 6165;
constexpr int kBalance = 8010;

Control& label(Band& band, const char* name, const char* caption, int left, int width,
               Qt::Alignment alignment = Qt::AlignLeft, bool bold = false) {
    return situationStyled(
        band.addLabel(QLatin1String(name), QLatin1String(caption), left, 30, width, kRow),
        alignment, bold);
}

Control& field(Band& band, const char* name, const char* column, int left, int width,
               Qt::Alignment alignment = Qt::AlignLeft, bool bold = false) {
    return situationStyled(
        band.addField(QLatin1String(name), QLatin1String(column), left, 30, width, kRow), alignment,
        bold);
}

Control& amount(Band& band, const char* name, const char* column, int left, bool bold = false) {
    Control& c = field(band, name, column, left, kAmountWidth, Qt::AlignRight, bold);
    c.mask = kSituationAmountMask;
    return c;
}

void reportHeader(Band& band) {
    band.name = QStringLiteral("Section4");
    band.height = 1110;
    situationStyled(
        band.addLabel(QStringLiteral("lblUnitate"), QStringLiteral("Unitatea"), 30, 0, 5000, kRow),
        Qt::AlignLeft, true);
    situationStyled(band.addLabel(QStringLiteral("lblEmitere"), QStringLiteral("Data emitere "),
                                  8355, 0, 1500, kRow),
                    Qt::AlignLeft, true);
    situationStyled(band.addLabel(QStringLiteral("lblTitlu"), QStringLiteral("SITUATIE TERTI"), 330,
                                  330, 9975, 345),
                    Qt::AlignHCenter, true, 12);
    band.addLabel(QStringLiteral("lblContextLucru"), QStringLiteral("Contextul de lucru"), 795, 780,
                  8000, kRow);
}

void pageHeader(Band& band) {
    band.name = QStringLiteral("Section2");
    band.height = 360;
    label(band, "lblNDocPrimar", "Nr. Doc. Primar", 135, 1300, Qt::AlignHCenter, true);
    label(band, "lblDataInreg", "Data emiterii", 1470, 1300, Qt::AlignHCenter, true);
    label(band, "Label1", "Data scadenta", 2790, 1300, Qt::AlignHCenter, true);
    label(band, "lblDebit", "Debit", kDebit + 75, kAmountWidth, Qt::AlignHCenter, true);
    label(band, "lblMarc", " M", 5880, 285, Qt::AlignHCenter, true);
    label(band, "lblCredit", "Credit", kCredit, kAmountWidth, Qt::AlignHCenter, true);
    label(band, "Label2", "Sold cumulat", 7950, 1700, Qt::AlignHCenter, true);
    band.addLine(QStringLiteral("LineTop"), 0, 15, 9900, 0);
    band.addLine(QStringLiteral("LineBottom"), 0, 330, 9900, 0);
}

void partnerHeader(Band& band) {
    label(band, "lblTert", "TERT:", 105, 1080, Qt::AlignLeft, true);
    field(band, "txtTert", "NUME", 1215, 6600, Qt::AlignLeft, true);
}

void detail(Band& band) {
    band.name = QStringLiteral("Section1");
    band.height = 330;
    field(band, "txtNrDocPrimar", "DOC", 105, 1300);
    field(band, "txtDataInr", "DATAINR", 1470, 1300, Qt::AlignHCenter).mask =
        QStringLiteral("dd/MM/yyyy");
    field(band, "txtDataScad", "DATASCAD", 2790, 1300, Qt::AlignHCenter).mask =
        QStringLiteral("dd/MM/yyyy");
    amount(band, "txtDebit", "DEBIT", kDebit);
    field(band, "txtLITM", "LITM", 5895, 240, Qt::AlignHCenter);
    amount(band, "txtCredit", "CREDIT", kCredit);
}

void referenceFooter(Band& band) {
    label(band, "Label5", "TOTAL  ", 75, 1050, Qt::AlignLeft, true);
    field(band, "txtMarca", "Marca", 1155, 2900, Qt::AlignLeft, true);
    amount(band, "Text1", "Debitul", kDebit, true);
    amount(band, "Text2", "Creditul", kCredit, true);
    amount(band, "Text3", "Sold", kBalance, true);
}

void partnerFooter(Band& band) {
    band.addLine(QStringLiteral("LinePartner"), 0, 0, 9900, 0);
    label(band, "Label4", "TOTAL ", 75, 1100, Qt::AlignLeft, true);
    field(band, "Text7", "NUME", 1215, 2850, Qt::AlignLeft, true);
    amount(band, "Text4", "Debitul", kDebit, true);
    amount(band, "Text5", "Creditul", kCredit, true);
    amount(band, "Text6", "Sold", kBalance, true);
}

void pageFooter(Band& band) {
    band.name = QStringLiteral("Section3");
    band.height = 330;
    platform::report::addPageNumbers(band, {.top = 45,
                                            .height = kRow,
                                            .messageLeft = 45,
                                            .messageWidth = 3600,
                                            .captionLeft = 8310,
                                            .captionWidth = 570,
                                            .pageLeft = 8880,
                                            .pageWidth = 390,
                                            .slashLeft = 9270,
                                            .slashWidth = 195,
                                            .pagesLeft = 9465,
                                            .pagesWidth = 435});
}

void reportFooter(Band& band) {
    band.name = QStringLiteral("Section5");
    band.height = 360;
    band.addLine(QStringLiteral("LineTotal"), 0, 15, 9900, 0);
    situationStyled(band.addLabel(QStringLiteral("lblTOTAL"),
                                  QStringLiteral("TOTAL SITUATIE TERTI"), 60, 60, 3900, kRow),
                    Qt::AlignLeft, true);
    for (const auto& [name, column, left] : {std::tuple{"fncTotalDebit", "Debitul", kDebit},
                                             {"fncTotalCredit", "Creditul", kCredit},
                                             {"fncTotalSold", "Sold", kBalance}}) {
        Control& c = situationStyled(band.addSum(QLatin1String(name), QLatin1String(column), 0,
                                                 left, 60, kAmountWidth, kRow),
                                     Qt::AlignRight, true);
        c.mask = kSituationAmountMask;
    }
}

}  // namespace

platform::report::ReportDefinition DataRepUrmarireFacturi(const SituationReportSettings& settings) {
    platform::report::ReportDefinition report;
    reportHeader(report.reportHeader());
    pageHeader(report.pageHeader());
    report.addGroup(QStringLiteral("Section6"), 330, QStringLiteral("Section7"), 315);
    report.addGroup(QStringLiteral("Section8"), 0, QStringLiteral("Section9"), 315);
    partnerHeader(report.groupHeader(0));
    detail(report.detail());
    referenceFooter(report.groupFooter(1));
    partnerFooter(report.groupFooter(0));
    pageFooter(report.pageFooter());
    reportFooter(report.reportFooter());

    applySituationCaptions(report, settings);
    if (settings.inCurrency) {
        report.detail().control(QStringLiteral("txtDebit")).field = QStringLiteral("DevDebit");
        report.detail().control(QStringLiteral("txtCredit")).field = QStringLiteral("DevCredit");
    }
    return report;
}

}  // namespace settlement
