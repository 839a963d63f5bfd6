#pragma once

#include "platform/Format.h"
#include "platform/report/ReportDefinition.h"
#include "settlement/SituationRequest.h"

// What the partner situation's two reports share of their layout.
namespace settlement {

inline const QString kSituationAmountMask = QStringLiteral("###,##0.00");

// A control with its font and alignment.
inline platform::report::Control& situationStyled(platform::report::Control& control,
                                                  Qt::Alignment alignment, bool bold = false,
                                                  double size = 8.25) {
    control.alignment = alignment;
    control.font.bold = bold;
    control.font.pointSize = size;
    return control;
}

// The captions a run sets: the report header's company, date and context, the run's titles
// (lblTitlu in the report header, lblTert in the partner header, lblTOTAL in the report
// footer) and the report footer hidden without a grand total.
inline void applySituationCaptions(platform::report::ReportDefinition& report,
                                   const SituationReportSettings& s) {
    platform::report::Band& header = report.reportHeader();
    header.control(QStringLiteral("lblUnitate")).caption = s.company;
    header.control(QStringLiteral("lblEmitere")).caption = platform::formatDate(s.issued);
    header.control(QStringLiteral("lblContextLucru")).caption = s.context;
    if (!s.titles.title.isEmpty()) {
        header.control(QStringLiteral("lblTitlu")).caption = s.titles.title;
        report.groupHeader(0).control(QStringLiteral("lblTert")).caption = s.titles.partner;
        report.reportFooter().control(QStringLiteral("lblTOTAL")).caption = s.titles.total;
    }
    report.reportFooter().visible = s.grandTotal;
}

}  // namespace settlement
