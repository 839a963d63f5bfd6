/*
 * Builds the definition of the printed form 300 in code, band by band, with fixed positions. The
 * small helpers at the top create labels, cells and caption pairs, and the band functions combine
 * them; DataRep_DecTVA then assembles the bands. Controls that receive data later are created
 * empty under names that completeazaIdentitate looks up, while the row cells are bound to fields
 * of the section and row records. The column constants are shared by the headings, the section
 * header and the rows, which keeps their frames aligned.
 */
#include <tuple>

#include "platform/report/EditedBy.h"
#include "platform/report/ReportEngine.h"
#include "vat/declarations/ReturnPrint.h"
#include "vat/declarations/ReturnShown.h"

namespace vat::declarations {

namespace {

using platform::report::Band;
using platform::report::BandFormat;
using platform::report::Control;

// One text line: labels, cell frames and the row bands share this height, so the frames of
// consecutive rows meet.
constexpr int kRow = 285;
// With margins of 500 twips on both sides this needs 10800 + 2 * 500 = 11800, just within the
// 11906 twips of an A4 sheet's width.
constexpr int kWidth = 10800;  // the printed width
// The columns of the rows: number, text, amount, VAT.
constexpr int kText = 600;
// The number column spans 0 to 600, the text 600 to 6400, the amount 6400 to 8600 and the VAT 8600
// to 10800. A column's width is computed as the difference to the next start, so moving a start
// resizes both neighbours.
constexpr int kAmount = 6400;
constexpr int kVat = 8600;
constexpr int kBox = 300;     // one character of the fiscal code
constexpr int kPadding = 60;  // between a cell's frame and its text
const QString kAmountMask = QStringLiteral("###,##0.00");

// Callers pass only the horizontal alignment; the vertical centring is added here. The size is set
// here too, so a caller that wants another one must assign it afterwards.
Control& styled(Control& c, Qt::Alignment alignment, bool bold = false, double size = 8.25) {
    c.alignment = alignment | Qt::AlignVCenter;
    c.font.bold = bold;
    c.font.pointSize = size;
    return c;
}

// Returns the new control so that the caller can adjust it. The callers finish with the reference
// before they add another control to the band.
Control& label(Band& band, const QString& name, const QString& caption, int left, int top,
               int width, Qt::Alignment alignment = Qt::AlignLeft, bool bold = false) {
    return styled(band.addLabel(name, caption, left, top, width, kRow), alignment, bold);
}

// A caption followed by the label that receives its value.
void pair(Band& band, int top, const QString& caption, int left, int width, const QString& value,
          int valueWidth, int& n) {
    // The counter is raised before use and makes the caption names unique within the band. The
    // callers start it at 0, 100 and 200, giving Label1 and Label2, Label101, and Label201 to
    // Label213; a new block needs a range of its own.
    label(band, QStringLiteral("Label%1").arg(++n), caption, left, top, width);
    label(band, value, QString(), left + width, top, valueWidth, Qt::AlignLeft, true);
}

void titleBlock(Band& band) {
    label(band, QStringLiteral("lblFormular"), QStringLiteral("300"), 0, 0, 1200, Qt::AlignLeft,
          true)
        .font.pointSize = 14;
    // label() gives every control the height of one row, so the 14 point texts are made taller
    // afterwards.
    band.control(QStringLiteral("lblFormular")).height = 400;
    band.addRectangle(QStringLiteral("shpMinister"), 6800, 0, 4000, 640);
    label(band, QStringLiteral("lblRomania"), QStringLiteral("ROMANIA"), 6800, 40, 4000,
          Qt::AlignHCenter, true);
    label(band, QStringLiteral("lblMinister"), QStringLiteral("MFP MINISTERUL FINANTELOR PUBLICE"),
          6800, 325, 4000, Qt::AlignHCenter, true);
    Control& title = label(band, QStringLiteral("lblDecont"), QStringLiteral("DECONT "), 0, 760,
                           kWidth, Qt::AlignHCenter, true);
    title.font.pointSize = 14;
    title.height = 400;
    label(band, QStringLiteral("lblPrivind"), QStringLiteral("privind taxa pe valoarea adaugata"),
          0, 1160, kWidth, Qt::AlignHCenter, true)
        .font.pointSize = 10;
    int n = 0;
    pair(band, 1560, QStringLiteral("pentru luna:"), 3500, 1100, QStringLiteral("lblLuna"), 1700,
         n);
    pair(band, 1560, QStringLiteral("anul:"), 6300, 600, QStringLiteral("lblAnul"), 900, n);
}

// `top` moves down as the block is built: from 2000 the heading is followed by the code at 2400
// and the name at 2800, which ends at 3085, above the address at 3300.
void fiscalCode(Band& band, int top) {
    label(band, QStringLiteral("lblDateIdentificare"),
          QStringLiteral("DATE DE IDENTIFICARE A PLATITORULUI"), 0, top, kWidth, Qt::AlignLeft,
          true);
    top += 400;
    Control& caption = label(band, QStringLiteral("lblCodIdentificare"),
                             QStringLiteral("Cod de identificare"), 0, top, 2000, Qt::AlignHCenter);
    caption.backColor = QColor(192, 192, 192);
    caption.border = true;
    label(band, QStringLiteral("lblLiteraCIF"), QString(), 2100, top, kBox, Qt::AlignHCenter, true)
        .border = true;
    const int first = 2500;
    // One frame around all boxes, from 2500 to 2500 + 13 * 300 = 6400; the loop adds the twelve
    // dividers inside it.
    band.addRectangle(QStringLiteral("shpCIF"), first, top, 13 * kBox, kRow);
    for (int k = 1; k <= 13; ++k) {
        // Box k starts at 2500 + (k - 1) * 300, so box 1 is at 2500 and box 13 at 6100. The count
        // and the names must agree with codFiscal, which writes up to box 13.
        label(band, QStringLiteral("lblChrCIF%1").arg(k), QString(), first + (k - 1) * kBox, top,
              kBox, Qt::AlignHCenter, true);
        if (k < 13) band.addLine(QStringLiteral("linCIF%1").arg(k), first + k * kBox, top, 0, kRow);
    }
    top += 400;
    int n = 100;
    pair(band, top, QStringLiteral("Denumirea platitorului"), 0, 2000, QStringLiteral("lblNume"),
         8800, n);
}

// Four ruled lines: county and town; street; post code and phones; bank.
void address(Band& band, int top) {
    using Field = std::tuple<const char*, int, const char*, int>;  // caption, width, value, width
    // The widths of each line add up to kWidth, for example 1300 + 2200 + 1200 + 6100 = 10800 on
    // the first. A field that is widened must take the difference from another on its line, or the
    // line leaves the frame.
    const std::vector<std::vector<Field>> lines = {
        {{"Judet/Sector", 1300, "lblJudet", 2200}, {"Localitate", 1200, "lblLocalitate", 6100}},
        {{"Strada", 1300, "lblStrada", 4100},
         {"Nr.", 500, "lblNr", 800},
         {"Bloc", 600, "lblBloc", 800},
         {"Scara", 700, "lblScara", 700},
         {"Ap.", 450, "lblAp", 850}},
        {{"Cod postal", 1300, "lblCP", 1300},
         {"Tel.", 500, "lblTel", 1900},
         {"Fax", 500, "lblFax", 1800},
         {"E-mail", 800, "lblEmail", 2700}},
        {{"Banca", 1300, "lblBanca", 4500}, {"Nr. cont", 1000, "lblNrCont", 4000}},
    };
    band.addRectangle(QStringLiteral("shpAdresa"), 0, top, kWidth,
                      static_cast<int>(lines.size()) * kRow);
    int n = 200;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const int y = top + static_cast<int>(l) * kRow;
        // The rectangle already draws the outer edge, so only the lines between two rows are
        // ruled.
        if (l > 0) band.addLine(QStringLiteral("linAdresa%1").arg(l), 0, y, kWidth, 0);
        int left = 60;
        for (const auto& [caption, width, value, valueWidth] : lines[l]) {
            // The line starts 60 inside the frame and each value is 60 narrower than its share, so
            // the last value ends exactly at the frame and neighbouring fields keep a gap.
            pair(band, y, QLatin1String(caption), left, width, QLatin1String(value),
                 valueWidth - 60, n);
            left += width + valueWidth;
        }
    }
}

void columnHeadings(Band& band, int top) {
    // The first heading covers both the number and the text column, hence its start at 0 and its
    // width up to kAmount.
    for (const auto& [name, caption, left, width] :
         {std::tuple{"lblDenumireInd", "Denumirea indicatorilor", 0, kAmount},
          {"lblValoareLei", "Valoare (lei)", kAmount, kVat - kAmount},
          {"lblTVALei", "TVA (lei)", kVat, kWidth - kVat}})
        label(band, QLatin1String(name), QLatin1String(caption), left, top, width, Qt::AlignHCenter,
              true)
            .border = true;
}

void reportHeader(Band& band) {
    band.name = QStringLiteral("Section4");
    titleBlock(band);
    fiscalCode(band, 2000);
    address(band, 3300);
    // The address takes four rows from 3300, up to 4440, and the headings start 200 below it, at
    // 4640. The band's height adds the headings' own row and ends at 4925, flush with the first
    // section. Another address line changes both expressions.
    columnHeadings(band, 3300 + 4 * kRow + 200);
    band.height = 3300 + 5 * kRow + 200;
}

// A ruled cell: its frame, which follows the band as it grows.
void cell(Band& band, const QString& name, int left, int width) {
    // The frame is a control of its own, named "shp" plus the cell's name; the text is added
    // separately as "txt" plus a name.
    band.addRectangle(QStringLiteral("shp") + name, left, 0, width, kRow);
}

// A text inside its cell.
Control& cellText(Band& band, const QString& name, const QString& field, int left, int width,
                  Qt::Alignment alignment, bool bold = false) {
    // The padding is taken off both sides: the amount column at 6400, 2200 wide, gives a text at
    // 6460, 2080 wide.
    return styled(band.addField(name, field, left + kPadding, 0, width - 2 * kPadding, kRow),
                  alignment, bold);
}

// The section's heading across the number and text columns, the amount cells ruled.
void sectionHeader(Band& band) {
    band.height = kRow;
    cell(band, QStringLiteral("TaxaTitlu"), 0, kAmount);
    cell(band, QStringLiteral("TaxaValoare"), kAmount, kVat - kAmount);
    cell(band, QStringLiteral("TaxaTVA"), kVat, kWidth - kVat);
    cellText(band, QStringLiteral("txtTaxaTitlu"), QStringLiteral("TAXA"), 0, kAmount,
             Qt::AlignLeft, true)
        .canGrow = true;
}

// "x" for a cell that does not apply.
void markNotApplicable(BandFormat& format) {
    // Runs when a row is formatted. It tests the row's field values, not the printed text, which
    // has already been given a mask, and overwrites only the cell concerned: a row may show an
    // amount next to an "x".
    for (const auto& [control, value, flag] :
         {std::tuple{"txtValoare", "VAL", "Val_Acc"}, {"txtTVA", "TVA", "TVA_Acc"}}) {
        if (arataX(format.value(QLatin1String(value)), format.value(QLatin1String(flag))))
            format.setText(QLatin1String(control), QStringLiteral("x"));
    }
}

void detail(Band& band) {
    band.name = QStringLiteral("Section1");
    band.height = kRow;
    for (const auto& [name, field, left, width, alignment] :
         {std::tuple{"NRow", "NROW", 0, kText, Qt::AlignHCenter},
          {"DRow", "DRow", kText, kAmount - kText, Qt::AlignLeft},
          {"Valoare", "VAL", kAmount, kVat - kAmount, Qt::AlignRight},
          {"TVA", "TVA", kVat, kWidth - kVat, Qt::AlignRight}}) {
        cell(band, QLatin1String(name), left, width);
        cellText(band, QStringLiteral("txt") + QLatin1String(name), QLatin1String(field), left,
                 width, alignment);
    }
    // Only the row's description may need several lines; the number and the amounts stay on one.
    band.control(QStringLiteral("txtDRow")).canGrow = true;
    band.control(QStringLiteral("txtValoare")).mask = kAmountMask;
    band.control(QStringLiteral("txtTVA")).mask = kAmountMask;
    band.onFormat = markNotApplicable;
}

// A caption and the dotted line that follows it.
void dotted(Band& band, const QString& name, const QString& caption, int left, int top, int width) {
    // The caption's width decides where the dots begin, so it must hold the whole caption. With
    // 1400 the dots run from 1400 to 5600, with 2400 from 2400 to 6600, short of the signature box
    // at 7600.
    label(band, name, caption, left, top, width);
    label(band, name + QStringLiteral("Puncte"), QString(60, QLatin1Char('.')), left + width, top,
          4200);
}

void reportFooter(Band& band) {
    band.name = QStringLiteral("Section5");
    label(band, QStringLiteral("lblRambursare"),
          QStringLiteral("Solicitati rambursarea soldului sumei negative a taxei pe valoarea "
                         "adaugata"),
          0, 150, kWidth);
    for (const auto& [name, caption, top] :
         {std::tuple{"Da", "Da.........", 450}, {"Nu", "Nu.........", 750}}) {
        label(band, QStringLiteral("lbl") + QLatin1String(name), QLatin1String(caption), 600, top,
              1000);
        // The square is 240 high and set 20 down, which keeps it within the 285 of its caption's
        // row.
        band.addRectangle(QStringLiteral("shp") + QLatin1String(name), 1650, top + 20, 240, 240);
    }
    dotted(band, QStringLiteral("lblCodBugetar"), QStringLiteral("Cod bugetar:"), 0, 1100, 1400);
    dotted(band, QStringLiteral("lblEvidenta"), QStringLiteral("Numar de evidenta a platii**:"), 0,
           1400, 2400);
    label(band, QStringLiteral("lblTitluCreanta"),
          QStringLiteral("Prezenta declaratie constituie titlu de creanta, potrivit legii."), 0,
          1750, kWidth);
    Control& statement = label(
        band, QStringLiteral("lblDeclar"),
        QStringLiteral("Sub sanctiunile aplicate faptei de fals in acte publice, declar ca datele "
                       "din aceasta declaratie sunt corecte si complete. Prezentul titlu de "
                       "creanta devine executoriu, in conditiile legii."),
        0, 2050, kWidth);
    // The text is longer than one row. The next control starts 700 below its top, which leaves
    // room for two rows.
    statement.canGrow = true;
    dotted(band, QStringLiteral("lblNumePrenume"), QStringLiteral("Nume, prenume"), 0, 2750, 1400);
    dotted(band, QStringLiteral("lblFunctia"), QStringLiteral("Functia"), 0, 3100, 1400);
    // The frame spans 2700 to 3400 and encloses the two captions below, at 2800 and 3050.
    band.addRectangle(QStringLiteral("shpSemnatura"), 7600, 2700, 2800, 700);
    label(band, QStringLiteral("lblSemnatura"), QStringLiteral("Semnatura"), 7600, 2800, 2800,
          Qt::AlignHCenter);
    label(band, QStringLiteral("lblStampila"), QStringLiteral("si stampila"), 7600, 3050, 2800,
          Qt::AlignHCenter);
    label(band, QStringLiteral("lblOrganFiscal"), QStringLiteral("Loc rezervat organului fiscal"),
          0, 3600, kWidth, Qt::AlignLeft, true);
    dotted(band, QStringLiteral("lblNrInregistrare"), QStringLiteral("Nr. inregistrare"), 0, 3900,
           1400);
    label(band, QStringLiteral("lblData"), QStringLiteral("Data:"), 0, 4200, 1400);
    label(band, QStringLiteral("lblDataPuncte"),
          QStringLiteral(".........../ ........................./ ............."), 1400, 4200,
          4200);
    label(band, QStringLiteral("lblPageMessage"), platform::report::kEditedBy, 0, 4650, 4000)
        .font.pointSize = 6.75;
    // The height follows the lowest label; moving that label or adding one beneath it must move
    // this too.
    band.height = 4650 + kRow;
}

}  // namespace

platform::report::ReportDefinition DataRep_DecTVA() {
    platform::report::ReportDefinition report;
    reportHeader(report.reportHeader());
    report.pageHeader().name = QStringLiteral("Section2");
    // The group must exist before groupHeader(0) is asked for. It repeats its header for each
    // section and has a footer of no height.
    report.addGroup(QStringLiteral("Section_Header_Antete"), kRow,
                    QStringLiteral("Section_Footer_Antete"), 0);
    sectionHeader(report.groupHeader(0));
    detail(report.detail());
    report.pageFooter().name = QStringLiteral("Section3");
    reportFooter(report.reportFooter());
    return report;
}

}  // namespace vat::declarations
