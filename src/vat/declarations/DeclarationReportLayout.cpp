/*
 * Builds the empty form in code, as labels and frames at fixed positions in twips within five
 * bands. DataRep_DecImpozit obtains the bands and hands them to antet, linii, plati and semnaturi,
 * which place their controls through text, frame and box. Positions count from the top of the
 * band, and a band's height is set once its last control is placed. The names passed to box are
 * the ones casetePrint uses to fill the form, so renaming one here means renaming it there.
 */
#include <QPageSize>
#include <array>

#include "platform/report/EditedBy.h"
#include "vat/declarations/DeclarationLines.h"
#include "vat/declarations/DeclarationReport.h"

namespace vat::declarations {

namespace {

using platform::report::Band;
using platform::report::Control;
using platform::report::ReportDefinition;

// 10200 twips are 510 points; A4's width of 595 less the side margins of paginaDeclaratie, 34 and
// 28, leaves 533.
constexpr int kLatime = 10200;  // the form's width, in twips
// 12.75 points, enough for the usual 8-point text.
constexpr int kRand = 255;      // one line of text
constexpr int kSuma = 7800;     // left edge of the amounts
constexpr int kLatSuma = kLatime - kSuma;

// The lines of the first page: sections A to E.
constexpr int kLiniiPrimaPagina = 18;

// The footnote to the "INDEX **)" heading of the payment rows; the code is part of each text, so
// the order here is only the printed order.
const std::array<const char*, 5> kCoduriImpozit{{
    "1 pt. IMPOZIT PE VENITUL DIN SALARII SI PE VENITURI ASIMILATE SALARIILOR",
    "2 pt. IMPOZIT PE DIVIDENDE",
    "3 pt. IMPOZIT PE VENITUL DIN OBTINUTE DIN TRANSFERUL DREPTULUI DE PROPRIETATE ASUPRA "
    "VALORILOR MOBILIARE",
    "4 pt. IMPOZIT PE VENITURILE PERSOANELOR FIZICE SI JURIDICE NEREZIDENTE",
    "5 pt. COTA APLICATA ASUPRA FONDULUI DE SALARII REALIZAT LUNAR, INCLUSIV ASUPRA CASTIGURILOR "
    "REALIZATE DE COLABORATORII PERSOANE FIZICE",
}};

// The identity boxes, each after its caption; a box of width 0 reaches the form's right edge.
struct CampIdentitate {
    // Read as UTF-8, while the box name below is read as Latin-1.
    const char* eticheta;
    const char* caseta;
    // In twips: the top, the caption's left edge, then the widths of caption and box. The box
    // starts where the caption ends.
    int sus, stanga, latEticheta, latCaseta;
};

// Rows are 340 apart and a frame is 255 high, which leaves a gap of 85. Entries with the same top
// share a row and must not overlap: Localitate ends at 1450 + 900 + 3000 = 5350, before Strada at
// 5500.
const std::array<CampIdentitate, 16> kIdentitate{{
    {"Cod de inregistrare fiscala:", "lblCF", 1780, 0, 2300, 2400},
    {"Denumire /Nume prenume", "lblDenSoc", 2120, 0, 2300, 0},
    {"Judet", "lblJudet", 2460, 0, 600, 700},
    {"Localitate", "lblLocalitate", 2460, 1450, 900, 3000},
    {"Strada", "lblStr", 2460, 5500, 700, 0},
    {"Numar", "lblNR", 2800, 0, 600, 700},
    {"Bloc", "lblBL", 2800, 1450, 450, 700},
    {"Scara", "lblSC", 2800, 2750, 550, 600},
    {"Ap", "lblAP", 2800, 4050, 300, 600},
    {"Cod postal", "lblCP", 2800, 5100, 950, 1100},
    {"Sector", "lblSector", 2800, 7300, 650, 600},
    {"Tel", "lblTel", 3140, 0, 600, 2100},
    {"Fax", "lblFAX", 3140, 2850, 450, 2100},
    {"e-mail", "lblEm", 3140, 5500, 700, 0},
    {"BANCA", "lblBanca", 3480, 1450, 700, 3200},
    {"Numar cont", "lblContBancar", 3480, 5500, 1000, 0},
}};

// A fixed text, named by its position among the band's controls.
Control& text(Band& band, const QString& caption, int left, int top, int width, int height = kRand,
              double size = 8) {
    // Labels and frames share one count, so a label after two controls is Label3 and no number
    // comes twice in a band. Callers finish styling the returned control before they add the next
    // one.
    Control& c = band.addLabel(QStringLiteral("Label%1").arg(band.controls.size() + 1), caption,
                               left, top, width, height);
    c.font.pointSize = size;
    return c;
}

// A frame, named by its position among the band's controls.
void frame(Band& band, int left, int top, int width, int height = kRand) {
    // The count is taken before the rectangle is added, as in text.
    band.addRectangle(QStringLiteral("Shape%1").arg(band.controls.size() + 1), left, top, width,
                      height);
}

// A named box the print fills: its text within a frame.
Control& box(Band& band, const QString& name, int left, int top, int width) {
    // Kept free on both sides, so a right-aligned amount doesn't touch its frame: a box 700 wide
    // has a label of 580.
    constexpr int kMargine = 60;
    frame(band, left, top, width);
    Control& c =
        band.addLabel(name, QString(), left + kMargine, top + 10, width - 2 * kMargine, kRand - 10);
    c.font.pointSize = 8;
    // The label, not the frame, so alignment set by the caller applies to the text.
    return c;
}

// The header: the title, the month, the payer's identity and the headings of the amounts.
void antet(Band& b) {
    // Sets no band height: linii continues in the same band and does so at its end.
    centred(bold(text(b, QStringLiteral("DECLARATIE"), 0, 0, kLatime, 360, 14)));
    centred(bold(text(b, QStringLiteral("privind obligatiile de plata la bugetul de stat"), 0, 380,
                      kLatime, 300, 10)));
    centred(text(b, QStringLiteral("nume luna"), 2900, 760, 1800, kRand, 7));
    centred(text(b, QStringLiteral("nr luna"), 4800, 760, 700, kRand, 7));
    text(b, QStringLiteral("luna:"), 2300, 1010, 600);
    centred(box(b, QStringLiteral("lblLunaN"), 2900, 1010, 1800));
    centred(box(b, QStringLiteral("lblLunaNR"), 4800, 1010, 700));
    text(b, QStringLiteral("anul:"), 5700, 1010, 500);
    centred(box(b, QStringLiteral("lblAn"), 6200, 1010, 800));
    text(b, QStringLiteral("Nr:"), 7300, 1010, 400);
    // A bare frame without a named label, so no text can be put into it by name; the same goes for
    // the correction mark below.
    frame(b, 7700, 1010, 1500);

    bold(text(b, QStringLiteral("Datele de identificare ale platitorului"), 0, 1450, kLatime, kRand,
              9));
    for (const CampIdentitate& camp : kIdentitate) {
        text(b, QString::fromUtf8(camp.eticheta), camp.stanga, camp.sus, camp.latEticheta);
        // For Strada the box starts at 5500 + 700 = 6200 and, with width 0, takes the remaining
        // 4000 up to the right edge.
        const int stangaCaseta = camp.stanga + camp.latEticheta;
        box(b, QString::fromLatin1(camp.caseta), stangaCaseta, camp.sus,
            camp.latCaseta > 0 ? camp.latCaseta : kLatime - stangaCaseta);
    }
    text(b, QStringLiteral("Declaratie rectificativa  Se completeaza cu X"), 5200, 1780, 3600);
    frame(b, 8900, 1780, 400);
    // Ends at 1300, which is why the bank's caption on the same row starts at 1450.
    bold(text(b, QStringLiteral("Cont bancar"), 0, 3480, 1300));

    // Both frames end at 3900 + 780 = 4680, just above 4700, where DataRep_DecImpozit starts the
    // lines. Moving them means moving that start too.
    frame(b, 0, 3900, kSuma, 780);
    frame(b, kSuma, 3900, kLatSuma, 780);
    centred(bold(text(b, QStringLiteral("Denumire indicator"), 0, 4160, kSuma)));
    centred(bold(text(b, QStringLiteral("Suma datorata"), kSuma, 3930, kLatSuma)));
    centred(text(b, QStringLiteral("lei"), kSuma, 4160, kLatSuma));
    centred(text(b, QStringLiteral("pentru perioada de raportare"), kSuma, 4400, kLatSuma));
}

// The lines `prima` to `ultima` (1-based) from `top` down: each section's heading on a grey
// bar, each line's caption wrapping beside its amount box lblV<n>.
void linii(Band& b, int prima, int ultima, int top) {
    for (int nr = prima; nr <= ultima; ++nr) {
        const LinieDeclaratie& linie = kLiniiFormular[static_cast<std::size_t>(nr - 1)];
        const QString sectiune = QString::fromUtf8(linie.sectiune);
        if (!sectiune.isEmpty()) {
            // One line of text more than there are breaks: the heading of section E has one break,
            // so its bar is 2 * 255 + 20 = 530 high.
            const int randuri = static_cast<int>(sectiune.count(QLatin1Char('\n'))) + 1;
            frame(b, 0, top, kLatime, randuri * kRand + 20);
            // The last control is the frame just added; this must stay ahead of the heading's
            // text, which would otherwise get the grey.
            b.controls.back().backColor = QColor(0xE0, 0xE0, 0xE0);
            bold(text(b, sectiune, 60, top + 20, kLatime - 120, randuri * kRand));
            top += randuri * kRand + 20;
        }
        Control& caption = text(b, QString::fromUtf8(linie.text), 60, top + 15, kSuma - 120);
        caption.canGrow = true;
        if (nr == 35) caption.font.bold = true;
        Control& suma = box(b, QStringLiteral("lblV%1").arg(nr), kSuma, top, kLatSuma);
        suma.alignment = Qt::AlignRight;
        top += kRand + 30;
    }
    // Replaces any earlier height, so nothing may be placed lower in the band afterwards. The
    // first page comes to 4700 + 18 * 285 for the lines, plus 4 * 275 + 530 for the headings:
    // 11460.
    b.height = top;
}

// Eight payment rows under their headings, from `top` down: the number, then lblIRS for the
// code, the date (across day, month and year) and the amount of each row.
int blocPlati(Band& b, int primul, int top) {
    // Left edges of the four columns; each column ends where the next begins, the last at kLatime.
    constexpr int kNr = 0, kIndex = 900, kData = 2900, kValoare = 6200;
    frame(b, kNr, top, kIndex - kNr, 2 * kRand);
    frame(b, kIndex, top, kData - kIndex, 2 * kRand);
    frame(b, kData, top, kValoare - kData, 2 * kRand);
    frame(b, kValoare, top, kLatime - kValoare, 2 * kRand);
    centred(bold(text(b, QStringLiteral("Nr. crt"), kNr, top + kRand / 2, kIndex - kNr)));
    centred(bold(text(b, QStringLiteral("IMPOZIT"), kIndex, top, kData - kIndex)));
    centred(text(b, QStringLiteral("INDEX **)"), kIndex, top + kRand, kData - kIndex));
    centred(bold(text(b, QStringLiteral("Data platii venitului"), kData, top, kValoare - kData)));
    // 3300 / 3 = 1100 for each of the three headings; the date below them is a single box.
    const int parte = (kValoare - kData) / 3;
    centred(text(b, QStringLiteral("zi"), kData, top + kRand, parte));
    centred(text(b, QStringLiteral("luna"), kData + parte, top + kRand, parte));
    centred(text(b, QStringLiteral("an"), kData + 2 * parte, top + kRand, parte));
    centred(bold(text(b, QStringLiteral("Impozit (contributie) datorata\nbugetului de stat"),
                      kValoare, top, kLatime - kValoare, 2 * kRand)));
    top += 2 * kRand;
    for (int rand = primul; rand < primul + 8; ++rand, top += kRand) {
        // Has its own border in place of a frame, since the row number is fixed text.
        centred(text(b, QString::number(rand), kNr, top, kIndex - kNr)).border = true;
        // Row 1 gets boxes 1 to 3, row 9 gets 25 to 27 and row 16 ends at 48. This must agree with
        // the running count in platiDecont.
        centred(box(b, QStringLiteral("lblIRS%1").arg(3 * rand - 2), kIndex, top, kData - kIndex));
        centred(box(b, QStringLiteral("lblIRS%1").arg(3 * rand - 1), kData, top, kValoare - kData));
        box(b, QStringLiteral("lblIRS%1").arg(3 * rand), kValoare, top, kLatime - kValoare)
            .alignment = Qt::AlignRight;
    }
    return top;
}

void plati(Band& b) {
    centred(bold(text(b,
                      QStringLiteral("INFORMATII PRIVIND DATA SCADENTEI PENTRU IMPOZITELE CU REGIM "
                                     "DE RETINERE LA SURSA"),
                      0, 0, kLatime, kRand, 9)));
    centred(text(b,
                 QStringLiteral("Se completeaza numai pentru impozite retinute la sursa, respectiv "
                                "pentru contributia prevazuta la rd.13, marcate cu *)"),
                 0, 300, kLatime))
        .canGrow = true;
    // The first block runs from 650 to 650 + 510 + 8 * 255 = 3200, so the second starts at 3400
    // and ends at 5950; the band is 6100 high.
    const int dupaPrimul = blocPlati(b, 1, 650);
    b.height = blocPlati(b, 9, dupaPrimul + 200) + 150;
}

// The codes' footnote, the statement, the signatures and the fiscal office's box.
void semnaturi(Band& b) {
    // Moves down with each part, so another code in kCoduriImpozit shifts the statement, the
    // signatures and the band's end by itself.
    int top = 0;
    bold(text(b, QStringLiteral("La**)Se inscrie:"), 0, top, kLatime));
    for (const char* cod : kCoduriImpozit) {
        top += kRand;
        text(b, QString::fromUtf8(cod), 200, top, kLatime - 200, kRand, 7.5).canGrow = true;
    }
    top += kRand + 200;
    text(b,
         QStringLiteral("Sub sanctiunile aplicate faptei de fals in acte publice declar ca datele "
                        "din aceasta declaratie sunt corecte si complete"),
         0, top, kLatime)
        .canGrow = true;
    top += kRand + 200;
    frame(b, 0, top, 3000, 1100);
    centred(text(b, QStringLiteral("Semnatura si stampila"), 0, top + 60, 3000));
    text(b, QStringLiteral("Nume, prenume"), 3300, top + 200, 1300);
    // Like lblFunctieA below, not among the boxes casetePrint fills, so it stays empty in the
    // preview.
    box(b, QStringLiteral("lblNumeA"), 4600, top + 200, 2400);
    text(b, QStringLiteral("Functia"), 3300, top + 600, 1300);
    box(b, QStringLiteral("lblFunctieA"), 4600, top + 600, 2400);
    frame(b, 7300, top, kLatime - 7300, 1100);
    centred(bold(
        text(b, QStringLiteral("Loc rezervat organului fiscal"), 7300, top + 60, kLatime - 7300)));
    text(b, QStringLiteral("Nr. \u00EEnregistrare:"), 7400, top + 400, kLatime - 7500);
    text(b, QStringLiteral("Data:"), 7400, top + 700, kLatime - 7500);
    // With five codes the signatures start at 2185 and the band is 3435 high, 150 more than the
    // 1100 of the frames.
    b.height = top + 1250;
}

}  // namespace

ReportDefinition DataRep_DecImpozit() {
    ReportDefinition raport;
    Band& antetRaport = raport.reportHeader();
    antetRaport.name = QStringLiteral("Antet");
    antet(antetRaport);
    linii(antetRaport, 1, kLiniiPrimaPagina, 4700);

    // The company row grouped by itself: one more band, printed once, for the second page.
    Band& restulLiniilor =
        raport.addGroup(QStringLiteral("Linii"), 0, QStringLiteral("Semnaturi"), 0);
    linii(restulLiniilor, kLiniiPrimaPagina + 1, static_cast<int>(kLiniiFormular.size()), 0);

    // The detail band is printed for each data row, so the payments appear once only because the
    // data is a single company row.
    Band& detaliu = raport.detail();
    detaliu.name = QStringLiteral("Plati");
    plati(detaliu);

    // The footer of the group added above, which therefore has to exist first; it puts the
    // signatures after the payments.
    semnaturi(raport.groupFooter(0));

    Band& subsol = raport.reportFooter();
    subsol.name = QStringLiteral("Subsol");
    // Leaves room for the text below, which ends at 30 + 255 = 285.
    subsol.height = 300;
    text(subsol, platform::report::kEditedBy, 0, 30, kLatime, kRand, 7).alignment = Qt::AlignRight;
    return raport;
}

QPageLayout paginaDeclaratie() {
    // The margins are in points, QPageLayout's default unit, in the order left, top, right,
    // bottom.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(34, 28, 28, 28));
}

}  // namespace vat::declarations
