#pragma once

#include "platform/report/ReportDefinition.h"
#include "settlement/SituationRequest.h"

// What the partner situation's two reports share of their layout: controls one row tall, the
// report header, the page header's rules, the report footer and what a run sets.
namespace settlement {

inline constexpr int kSituationRow = 255;  // the height of a row's texts, in twips

// The controls of a band's row at `top`, one row tall: labels, fields, amounts (right-aligned
// fields under "###,##0.00") and bold grand totals of a column.
struct SituationRow {
    platform::report::Band& band;
    int top;

    platform::report::Control& label(const char* name, const char* caption, int left, int width,
                                     Qt::Alignment alignment = Qt::AlignLeft, bool bold = false);
    platform::report::Control& field(const char* name, const char* column, int left, int width,
                                     Qt::Alignment alignment = Qt::AlignLeft, bool bold = false);
    platform::report::Control& amount(const char* name, const char* column, int left, int width,
                                      bool bold = false);
    platform::report::Control& total(const char* name, const char* column, int left, int width);
};

// Where the report header's texts stand: the company (lblUnitate) and the issue date
// (lblEmitere) on its first row, the title (lblTitlu) and the run's context (lblContextLucru).
struct SituationHeaderPlaces {
    int height;
    struct {
        int left, width;
    } company;
    int issuedLeft;
    struct {
        int left, top;
    } title;
    struct {
        int left, top, width;
    } context;
};

// The report header (Section4): the company, the date and the title bold, the title centred
// at 12 points.
void situationReportHeader(platform::report::Band& band, const SituationHeaderPlaces& at);

// The page header (Section2) between two rules `width` long; its captions go in the row given,
// 30 twips down.
SituationRow situationPageHeader(platform::report::Band& band, int width);

// The report footer (Section5) under a rule `width` long, "TOTAL SITUATIE TERTI" (lblTOTAL) bold
// from `captionLeft`; the grand totals go in the row given, at `top`.
SituationRow situationReportFooter(platform::report::Band& band, int width, int top,
                                   int captionLeft, int captionWidth);

// What a run sets: the report header's company, date and context, the run's titles (lblTitlu
// in the report header, lblTert in the partner header, lblTOTAL in the report footer), the
// report footer hidden without a grand total, and the currency's amounts in the detail's
// txtDebit and txtCredit.
void applySituationRun(platform::report::ReportDefinition& report,
                       const SituationReportSettings& settings);

}  // namespace settlement
