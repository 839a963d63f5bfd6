/*
 * Builds the statement report's design in code and then fits its table for printing. Small
 * builders fill one band each, with positions in twips (1/20 point). The detail's fields and
 * column rules are created with no size, so placeDetail has to run on the definition before it is
 * used for a print; it derives their positions from the page header's vertical rules. Control
 * names are the contract with the code that fills the captions, and they are looked up within one
 * band, which is why names such as Label2 and Line1 can occur in two bands.
 */
#include "statements/StatementPrintLayout.h"

#include <QPageSize>

#include "platform/report/EditedBy.h"

namespace statements {

namespace {

using platform::report::Band;
using platform::report::Control;
using platform::report::ReportDefinition;

// Also the height of one caption line: identity captions designed taller than this are the ones
// allowed to grow.
constexpr int kBoxHeight = 240;
// Room between a detail rule and the row number or value beside it.
constexpr int kNumberGap = 20;
// Kept between a value's right edge and the column rule after it.
constexpr int kValueGap = 60;
constexpr double kCaptionSize = 9.75;

// Sets all three properties each time, so leaving out size or bold resets them to 8.25 points and
// regular. Returns the same control, which lets a caller go on to set canGrow.
Control& styled(Control& control, Qt::Alignment alignment, double size = 8.25, bool bold = false) {
    control.alignment = alignment;
    control.font.pointSize = size;
    control.font.bold = bold;
    return control;
}

Control& centredPlain(Control& control) { return styled(control, Qt::AlignHCenter); }

// Boxes named `prefix` 1..n, one character each, centred at the given lefts.
void addCharacterBoxes(Band& band, const QString& prefix, std::initializer_list<int> lefts, int top,
                       int width) {
    // Numbering starts at 1 to match the loop that fills the boxes. The number of lefts given here
    // has to cover the box count used there: 2 for lblJudet, 4 for lblFormaProp and lblCodCAEN, 10
    // for lbl.
    int n = 0;
    for (const int left : lefts)
        centredPlain(
            band.addLabel(prefix + QString::number(++n), QString(), left, top, width, kBoxHeight));
}

// Ticks 240 high that separate the character boxes of one code.
void ticks(Band& band, const QString& prefix, std::initializer_list<int> lefts, int top) {
    // A row of n boxes takes n + 1 ticks, as both ends are closed: three for the two boxes of
    // lblJudet, eleven for the ten of the fiscal code.
    int n = 0;
    for (const int left : lefts)
        band.addLine(prefix + QString::number(++n), left, top, 0, kBoxHeight);
}

// The captions are named Label1 to Label16 by their place in the table, so inserting an entry
// renames those after it.
void identityCaptions(Band& band) {
    const struct {
        const char* caption;
        int left, top, width, height;
    } captions[] = {
        {"JUDETUL", 0, 170, 765, 240},
        {"UNITATEA", 0, 454, 825, 240},
        {"ADRESA loc.", 0, 737, 990, 240},
        {", sector", 2835, 737, 595, 240},
        {"str.", 0, 1020, 283, 240},
        {", nr. ", 2976, 1020, 341, 240},
        {"bl.", 0, 1304, 210, 240},
        {", ap. ", 1077, 1304, 360, 240},
        {", sc. ", 2693, 1304, 360, 240},
        {"TELEFON", 0, 1587, 735, 240},
        {"FAX", 2381, 1559, 360, 227},
        {"NUMAR DIN REGISTRUL COMERTULUI", 0, 1871, 1956, 453},
        {"FORMA DE PROPRIETATE", 5102, 170, 2041, 240},
        {"ACTIVITATE PREPONDERENTA (denumire grupa CAEN)", 5102, 454, 2475, 450},
        {"COD GRUPA CAEN", 5102, 1304, 1470, 240},
        {"COD FISCAL/COD UNIC DE INREGISTRARE", 5102, 1587, 2070, 450},
    };
    int n = 0;
    for (const auto& c : captions)
        // Small enough to fit the designed widths; those designed two lines high wrap.
        styled(band.addLabel(QStringLiteral("Label%1").arg(++n), QLatin1String(c.caption), c.left,
                             c.top, c.width, c.height),
               Qt::AlignLeft, 7.5)
            .canGrow = c.height > kBoxHeight;
}

// Creates the empty labels that the print fills by name. Renaming one here without changing the
// print breaks that lookup.
void identityValues(Band& band) {
    addCharacterBoxes(band, QStringLiteral("lblJudet"), {3430, 3657}, 142, 165);
    const struct {
        const char* name;
        int left, top, width;
    } values[] = {
        {"lblUnitate", 850, 425, 3005},  {"lblLocalitate", 992, 709, 1843},
        {"lblSector", 3430, 709, 425},   {"lblStrada", 283, 992, 2693},
        {"lblNr", 3317, 992, 538},       {"lblBloc", 198, 1276, 908},
        {"lblAp", 1446, 1276, 1275},     {"lblScara", 3061, 1276, 794},
        {"lblTelefon", 737, 1559, 1616}, {"lblFax", 2750, 1559, 1105},
        {"lblNRC", 1077, 2069, 2778},
    };
    for (const auto& v : values)
        centredPlain(
            band.addLabel(QLatin1String(v.name), QString(), v.left, v.top, v.width, kBoxHeight));
    // The caption is only a placeholder; the print clears it.
    centredPlain(band.addLabel(QStringLiteral("lblDenCAEN"), QStringLiteral("den grupa CAEN"), 5102,
                               964, 4366, kBoxHeight));
    addCharacterBoxes(band, QStringLiteral("lblFormaProp"), {8589, 8816, 9043, 9269}, 142, 195);
    addCharacterBoxes(band, QStringLiteral("lblCodCAEN"), {8589, 8816, 9043, 9269}, 1276, 180);
    addCharacterBoxes(band, QStringLiteral("lbl"),
                      {7228, 7455, 7682, 7909, 8135, 8391, 8589, 8816, 9043, 9269}, 1786, 180);
}

// Draws the line under each value and the ticks between code characters. A rule lies about 198
// twips below the top of its label, inside the label's 240: lblUnitate starts at 425 and its rule
// is at 624. The rules of the left half end at 3855 and those of the right half at 9468, for
// example 850 + 3005 = 3855, so moving a left edge means changing the width too.
void identityRules(Band& band) {
    const struct {
        int left, top, width;
    } rules[] = {{794, 340, 3061},  {850, 624, 3005},   {992, 907, 1814},   {3430, 907, 425},
                 {312, 1191, 2664}, {3317, 1191, 538},  {227, 1474, 850},   {1446, 1474, 1247},
                 {3061, 1474, 794}, {765, 1757, 1588},  {2750, 1757, 1105}, {1049, 2268, 2806},
                 {7172, 340, 2296}, {5102, 1191, 4366}, {6576, 1474, 2892}, {6265, 1984, 3203}};
    int n = 0;
    for (const auto& r : rules)
        band.addLine(QStringLiteral("Line%1").arg(++n), r.left, r.top, r.width, 0);
    // The ticks start 29 twips above the boxes they separate (113 against 142), and most stand
    // about 28 twips left of the box that follows, so boxes and ticks have to be moved together.
    ticks(band, QStringLiteral("LineJudet"), {3402, 3628, 3855}, 113);
    ticks(band, QStringLiteral("LineFP"), {8561, 8787, 9014, 9241, 9468}, 113);
    ticks(band, QStringLiteral("LineCAEN"), {8561, 8787, 9014, 9241, 9468}, 1247);
    ticks(band, QStringLiteral("LineCF"),
          {7200, 7427, 7654, 7880, 8107, 8334, 8561, 8787, 9014, 9241, 9468}, 1757);
}

void reportHeader(Band& band) {
    band.name = QStringLiteral("Section4");
    // The identity block ends at 2324 (1871 + 453), the title starts at 2612 and the date line
    // ends at 3251, which leaves about 300 twips before the table.
    band.height = 3557;
    identityCaptions(band);
    identityValues(band);
    identityRules(band);
    styled(band.addLabel(QStringLiteral("lblDenFormular"), QStringLiteral("BILANT"), 238, 2612,
                         9030, 285),
           Qt::AlignHCenter, 11.25, true);
    styled(band.addLabel(QStringLiteral("lblData"), QStringLiteral("la data de  "), 3940, 2891,
                         1020, 360),
           Qt::AlignLeft, kCaptionSize, true);
    // Starts 29 twips after the fixed words before it end (3940 + 1020 = 4960). The caption is a
    // placeholder that the print replaces with the date.
    styled(band.addLabel(QStringLiteral("lblDataEmitere"), QStringLiteral("Data emitere"), 4989,
                         2891, 1335, 360),
           Qt::AlignLeft, kCaptionSize);
}

// The captions of lblSold, lblSoldInceputAn and lblSoldSfarsitAn are placeholders replaced from
// the caller's settings.
void pageHeader(Band& band) {
    band.name = QStringLiteral("Section2");
    band.height = 935;
    const struct {
        const char* name;
        const char* caption;
        int left, top, width, height;
        Qt::Alignment alignment;
        bool bold;
    } captions[] = {
        {"lblDenumire", "Denumirea indicatorului", 142, 28, 4564, 540, Qt::AlignLeft, true},
        {"lblNrRand", "Nr.rd ", 4847, 28, 255, 510, Qt::AlignLeft, true},
        {"lblSold", "Antet dependent de formular", 6208, 0, 3321, 255, Qt::AlignHCenter, true},
        {"lblSoldInceputAn", "Precedent depend de form", 6576, 312, 1219, 225, Qt::AlignRight,
         true},
        {"lblSoldSfarsitAn", "Curent, depend de form", 8277, 312, 1220, 225, Qt::AlignRight, true},
        {"Label2", "A", 0, 680, 3005, 210, Qt::AlignHCenter, false},
        {"Label3", "B", 4847, 652, 340, 198, Qt::AlignLeft, false},
        {"Label4", "1", 6718, 652, 596, 198, Qt::AlignHCenter, false},
        {"Label5", "2", 8872, 624, 624, 283, Qt::AlignHCenter, false},
    };
    for (const auto& c : captions) {
        Control& label = styled(band.addLabel(QLatin1String(c.name), QLatin1String(c.caption),
                                              c.left, c.top, c.width, c.height),
                                c.alignment, kCaptionSize, c.bold);
        // Bold marks the real column headings, which may wrap and grow; the A, B, 1, 2 line under
        // them keeps its height.
        label.canGrow = c.bold;
    }
    // A width of 0 makes a vertical rule and a height of 0 a horizontal one. The lefts of the five
    // LHV rules are the table's column boundaries, and placeDetail takes the whole detail geometry
    // from them, so a column is moved here and not in the detail.
    band.addLine(QStringLiteral("LHV1"), 0, 0, 0, 570);
    band.addLine(QStringLiteral("LHV2"), 4819, 28, 0, 540);
    band.addLine(QStringLiteral("LHV3"), 5216, 0, 0, 570);
    // Starts at 283, level with LHTB, so that the group caption above spans both value columns
    // undivided.
    band.addLine(QStringLiteral("LHV34"), 7370, 283, 0, 285);
    band.addLine(QStringLiteral("LHV4"), 9553, 0, 0, 570);
    band.addLine(QStringLiteral("LHT"), 28, 0, 9525, 0);
    band.addLine(QStringLiteral("LHTB"), 5216, 283, 4333, 0);
    band.addLine(QStringLiteral("LHB"), 57, 567, 9496, 0);
    band.addLine(QStringLiteral("Line1"), 28, 935, 9553, 0);
}

// The detail's controls; the print places them.
void detail(Band& band) {
    // The second argument of each field names the column of the rows it prints.
    band.name = QStringLiteral("Section1");
    band.height = 595;
    styled(
        band.addField(QStringLiteral("txtDenumire_Bold"), QStringLiteral("DROW_BOLD"), 0, 0, 0, 0),
        Qt::AlignLeft, kCaptionSize, true);
    styled(band.addField(QStringLiteral("txtDenumire"), QStringLiteral("DROW"), 0, 0, 0, 0),
           Qt::AlignLeft, kCaptionSize);
    styled(band.addField(QStringLiteral("txtNrRand"), QStringLiteral("NROW"), 0, 0, 0, 0),
           Qt::AlignLeft, kCaptionSize);
    styled(band.addField(QStringLiteral("txtSoldInceputAn"), QStringLiteral("SOLDIN"), 0, 0, 0, 0),
           Qt::AlignRight, kCaptionSize);
    styled(band.addField(QStringLiteral("txtSoldSfarsitAn"), QStringLiteral("SOLDSF"), 0, 0, 0, 0),
           Qt::AlignRight, kCaptionSize);
    // Runs while the band holds only the five fields, so the rules added next are not touched by
    // it.
    for (Control& box : band.controls) box.canGrow = true;
    for (const char* rule : {"LDV1", "LDV2", "LDV3", "LDV34", "LDV4"})
        band.addLine(QLatin1String(rule), 0, 0, 0, 0);
    band.addLine(QStringLiteral("LDB"), 28, 595, 9495, 0);
}

void pageFooter(Band& band) {
    band.name = QStringLiteral("Section3");
    band.height = 370;
    band.addLabel(QStringLiteral("lblPageFooterMessage"), platform::report::kEditedBy, 142, 85,
                  3945, 285)
        .canGrow = true;
}

void reportFooter(Band& band) {
    band.name = QStringLiteral("Section5");
    band.height = 2853;
    for (Control* signature :
         {&band.addLabel(
              QStringLiteral("Label20"),
              QStringLiteral("ADMINISTRATOR, Numele, prenumele, semnatura si stampila unitatii"),
              1276, 964, 1785, 1020),
          &band.addLabel(QStringLiteral("Label21"),
                         QStringLiteral("INTOCMIT,    Numele, prenumele si semnatura"), 7824, 964,
                         1757, 793)}) {
        styled(*signature, Qt::AlignHCenter, kCaptionSize);
        signature->canGrow = true;
    }
}

// Changes the geometry only; font, alignment and canGrow stay as the builders set them.
void place(Control& control, int left, int top, int width, int height) {
    control.left = left;
    control.top = top;
    control.width = width;
    control.height = height;
}

}  // namespace

// Returns a new definition on each call, so a caller may change its copy freely.
ReportDefinition DataRep_Formulare() {
    ReportDefinition report;
    reportHeader(report.reportHeader());
    pageHeader(report.pageHeader());
    detail(report.detail());
    pageFooter(report.pageFooter());
    reportFooter(report.reportFooter());
    return report;
}

void placeDetail(ReportDefinition& report) {
    Band& header = report.pageHeader();
    Band& rows = report.detail();
    // Has to come before the lefts are read: with LHV1 still at 0, the detail's first rule would
    // land at -30.
    for (const char* edge : {"LHV1", "LHT", "LHB"}) header.control(QLatin1String(edge)).left = 60;
    rows.control(QStringLiteral("LDB")).left = 60;

    // Returns a plain number, so the values read below stay as they were when LHV3 is moved at the
    // end.
    const auto at = [&header](const char* rule) {
        return header.control(QLatin1String(rule)).left;
    };
    const int v1 = at("LHV1");
    const int v2 = at("LHV2");
    const int v3 = at("LHV3");
    const int v34 = at("LHV34");
    const int v4 = at("LHV4");
    // Detail rules stand 30 twips left of the header's. The third uses 40 because LHV3 itself
    // moves 10 left at the end: 5216 - 40 = 5176 and 5206 - 30 = 5176. The others come out at
    // 4789, 7340 and 9523.
    const int rule2 = v2 - 30;
    const int rule3 = v3 - 40;
    const int rule34 = v34 - 30;
    const int rule4 = v4 - 30;
    // Each boundary's rule runs from the row's top to its grown bottom.
    for (const auto& [rule, left] : {std::pair{"LDV1", v1 - 30},
                                     {"LDV2", rule2},
                                     {"LDV3", rule3},
                                     {"LDV34", rule34},
                                     {"LDV4", rule4}})
        place(rows.control(QLatin1String(rule)), left, 0, 0, 2);
    // The two name parts are stacked one twip high each and grow to their text, with the regular
    // part indented 60 twips from the bold one.
    place(rows.control(QStringLiteral("txtDenumire_Bold")), v1, 0, v2 - v1 - 60, 1);
    place(rows.control(QStringLiteral("txtDenumire")), v1 + 60, 1, v2 - v1 - 60, 1);
    // The number and the values stand clear of the rules beside them, so that every figure
    // prints whole on one line.
    place(rows.control(QStringLiteral("txtNrRand")), rule2 + kNumberGap, 0,
          rule3 - rule2 - 2 * kNumberGap, 2);
    // Left is 5216 + 60 = 5276 and the width 7340 - 60 - 5276 = 2004, so the right-aligned figures
    // end at 7280, 60 short of the rule.
    place(rows.control(QStringLiteral("txtSoldInceputAn")), v3 + 60, 0,
          rule34 - kValueGap - (v3 + 60), 2);
    // The same sum for the second column: left 7430, width 2033, right edge 9463 before the rule
    // at 9523.
    place(rows.control(QStringLiteral("txtSoldSfarsitAn")), v34 + 60, 0,
          rule4 - kValueGap - (v34 + 60), 2);
    // Level with the bottom of the two-twip boxes and with the band height set below.
    rows.control(QStringLiteral("LDB")).top = 2;
    // The value columns' captions over their values, clear of the rule between the columns.
    Control& first = header.control(QStringLiteral("lblSoldInceputAn"));
    // The left has to be set before the width, which is computed from it. The caption gets the
    // same 5276 and 2004 as the values under it.
    first.left = v3 + 60;
    first.width = rule34 - kValueGap - first.left;
    Control& second = header.control(QStringLiteral("lblSoldSfarsitAn"));
    second.left = v34 + 60;
    second.width = rule4 - kValueGap - second.left;
    // The move is relative, so a second call on the same report would read 5206 and shift the
    // column again. Call placeDetail once per definition.
    header.control(QStringLiteral("LHV3")).left -= 10;
    // Replaces the designed 595, so that a row's height comes from the text its fields grow to.
    rows.height = 2;
}

QPageLayout statementPage() {
    // (11906 - 10215) / 2 is 845.5 twips, about 42.3 points; dividing by 2.0 keeps the half.
    // QPageLayout takes margins in points unless told otherwise, hence the conversion.
    const double side = platform::report::twipsToPoints((11906 - 10215) / 2.0);
    const double edge = platform::report::twipsToPoints(567);
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(side, edge, side, edge));
}

}  // namespace statements
