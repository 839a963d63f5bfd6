/*
 * Draws the printed form from top to bottom in the detail band, with positions in twips. Each
 * section function takes the top it starts at and returns the top for the next one, so a height
 * changed in one section moves those below it. Fixed texts and frames get running names, while the
 * boxes to be filled get fixed names that rezumatD394 looks up. The detail band's height is set
 * last, from where the footer section ends.
 */
#include "vat/declarations/D394SemesterSummary.h"

namespace vat::declarations {

namespace {

using platform::report::Band;
using platform::report::Control;

// The right edge of the sections: widths written as kLatime minus a left position end there.
// Together with the margins of 600 twips on each side it has to fit the width of an A4 page.
constexpr int kLatime = 10400;     // the form's width, in twips
constexpr int kRandRezumat = 270;  // one line of text
constexpr int kCaseta = 3000;      // left edge of the identity boxes

// A fixed text, named by its position among the band's controls.
Control& text(Band& b, const QString& caption, int left, int top, int width,
              int height = kRandRezumat, double size = 8, bool bold = false) {
    // The number is the count of controls already in the band plus one, and boxes and frames count
    // too. The heading therefore gives Shape1, Label2, Label3, Label4, Shape5, Label6. Names stay
    // distinct as long as controls are only added.
    Control& c = b.addLabel(QStringLiteral("Label%1").arg(b.controls.size() + 1), caption, left,
                            top, width, height);
    c.font.pointSize = size;
    c.font.bold = bold;
    return c;
}

// Shares the running count with the labels, so adding a frame shifts the numbers of the "Label"
// and "Shape" names after it; code should not look those up by name.
void cadru(Band& b, int left, int top, int width, int height) {
    b.addRectangle(QStringLiteral("Shape%1").arg(b.controls.size() + 1), left, top, width, height);
}

// A named box left empty by design: the run fills it.
Control& caseta(Band& b, const QString& name, int left, int top, int width,
                int height = kRandRezumat) {
    // The frame is added before its label, and the label is inset by 60 twips at each side and 15
    // at the top. A box 2400 wide at 3450 has its text from 3510, 2280 wide.
    cadru(b, left, top, width, height);
    Control& c = b.addLabel(name, QString(), left + 60, top + 15, width - 120, height - 15);
    c.font.pointSize = 8;
    // Only boxes taller than one line may grow: the address boxes and those of the summary's
    // totals.
    c.canGrow = height > kRandRezumat;
    return c;
}

// The heading's frame ends at 1100; the returned 1250 leaves a gap of 150 before the period line.
int titlu(Band& b) {
    cadru(b, 0, 0, kLatime, 1100);
    text(b, QStringLiteral("394"), 150, 200, 1100, 700, 28, true);
    text(b, QStringLiteral("DECLARATIE INFORMATIVA PRIVIND LIVRARILE/PRESTARILE"), 1400, 300, 6200,
         kRandRezumat, 9, true);
    text(b, QStringLiteral("SI ACHIZITIILE EFECTUATE PE TERITORIUL NATIONAL"), 1400, 600, 6200,
         kRandRezumat, 9, true);
    cadru(b, 7800, 200, kLatime - 7900, 700);
    Control& autoritate = text(b, QStringLiteral("Ministerul Economiei si Finantelor - ANAF"), 7900,
                               320, kLatime - 8100, 2 * kRandRezumat, 9, true);
    autoritate.alignment = Qt::AlignHCenter;
    autoritate.canGrow = true;
    return 1250;
}

// Puts the year and the semester on one line. From 1250 it returns 1720, where section A starts.
int perioada(Band& b, int top) {
    text(b, QStringLiteral("Anul"), 0, top, 600);
    caseta(b, QStringLiteral("lblAnul"), 600, top, 900).alignment = Qt::AlignHCenter;
    text(b, QStringLiteral("Semestrul"), 2000, top, 1000);
    // The letter has its own box with a fixed caption, so the run fills only the digit in lblSem
    // next to it.
    Control& litera = caseta(b, QStringLiteral("lblSemLitera"), 3000, top, 400);
    litera.caption = QStringLiteral("S");
    litera.alignment = Qt::AlignHCenter;
    caseta(b, QStringLiteral("lblSem"), 3400, top, 400).alignment = Qt::AlignHCenter;
    return top + kRandRezumat + 200;
}

// Section A or B: the identity boxes named with `sufix` ("" or "_RF").
int identitateRezumat(Band& b, int top, const QString& litera, const QString& titlu,
                      const QString& sufix) {
    // Down to the return, the steps add up to 3000 twips, so section A runs from 1720 to 4720 and
    // section B from there to 7720. A row added here lengthens the form twice, once for each
    // section.
    text(b, litera, 0, top, 300, kRandRezumat, 9, true);
    text(b, titlu, 300, top, kLatime - 300, kRandRezumat, 9, true);
    top += kRandRezumat + 80;
    text(b, QStringLiteral("Cod de identificare fiscala"), 0, top, kCaseta);
    // The prefix is fixed text in a box of its own, and the code goes into lblCF right beside it.
    // In section B it is printed even though the code's box stays empty.
    caseta(b, QStringLiteral("lblRO") + sufix, kCaseta, top, 450).caption = QStringLiteral("RO");
    caseta(b, QStringLiteral("lblCF") + sufix, kCaseta + 450, top, 2400);
    top += kRandRezumat + 60;
    text(b, QStringLiteral("Denumire"), 0, top, kCaseta);
    caseta(b, QStringLiteral("lblNume") + sufix, kCaseta, top, kLatime - kCaseta);
    top += kRandRezumat + 60;
    text(b, QStringLiteral("Domiciliu fiscal"), 0, top, kCaseta);
    text(b,
         QStringLiteral("(Judet/Sector Localitate Strada Nr. Bloc Scara Etaj Apart. Cod postal)"),
         kCaseta, top, kLatime - kCaseta, kRandRezumat, 7);
    top += kRandRezumat;
    // The address box takes the full width and three lines, under its heading rather than beside
    // it.
    caseta(b, QStringLiteral("lblAdresa") + sufix, 0, top, kLatime, 3 * kRandRezumat);
    top += 3 * kRandRezumat + 60;
    text(b, QStringLiteral("Telefon"), 0, top, kCaseta);
    caseta(b, QStringLiteral("lblTel") + sufix, kCaseta, top, 2600);
    text(b, QStringLiteral("Fax"), 6000, top, 500);
    caseta(b, QStringLiteral("lblFAX") + sufix, 6500, top, kLatime - 6500);
    top += kRandRezumat + 60;
    text(b, QStringLiteral("E-mail"), 0, top, kCaseta);
    caseta(b, QStringLiteral("lblEmail") + sufix, kCaseta, top, kLatime - kCaseta);
    return top + kRandRezumat + 250;
}

// Draws one row for the count and one for each total, with the caption at the left and the value
// at the right. Five rows of 580 twips follow the heading.
int rezumatSemestru(Band& b, int top) {
    text(b, QStringLiteral("C."), 0, top, 300, kRandRezumat, 9, true);
    text(b, QStringLiteral("REZUMAT DECLARATIE"), 300, top, kLatime - 300, kRandRezumat, 9, true);
    top += kRandRezumat + 80;
    constexpr int kValoare = 7800;
    constexpr int kInaltime = 2 * kRandRezumat + 40;
    // The names must match those rezumatD394 fills. The order of the entries is the printed order;
    // the values are found by name, so rows can be moved without changing the filling code.
    for (const auto& [caption, name] : {
             std::pair{"NUMARUL TOTAL AL PERSOANELOR INREGISTRATE IN SCOPURI DE TVA INCLUSE IN "
                       "DECLARATIE",
                       "lblNRTERTI"},
             {"VALOAREA TOTALA A BAZEI IMPOZABILE AFERENTA LIVRARILOR DE BUNURI/PRESTARILOR DE "
              "SERVICII EFECTUATE",
              "lblBAZAL"},
             {"VALOAREA TOTALA A TVA AFERENTA LIVRARILOR DE BUNURI/PRESTARILOR DE SERVICII "
              "EFECTUATE",
              "lblTVAL"},
             {"VALOAREA TOTALA A BAZEI IMPOZABILE AFERENTA ACHIZITIILOR DE BUNURI SI SERVICII "
              "EFECTUATE",
              "lblBAZAA"},
             {"VALOAREA TOTALA A TVA AFERENTA ACHIZITIILOR DE BUNURI SI SERVICII EFECTUATE",
              "lblTVAA"},
         }) {
        cadru(b, 0, top, kValoare, kInaltime);
        text(b, QLatin1String(caption), 60, top + 20, kValoare - 120, kInaltime - 20).canGrow =
            true;
        caseta(b, QLatin1String(name), kValoare, top, kLatime - kValoare, kInaltime).alignment =
            Qt::AlignRight | Qt::AlignVCenter;
        top += kInaltime;
    }
    return top + 250;
}

// Returns the top for the footer, 200 twips below the lower edge of the signature frame.
int semnatura(Band& b, int top) {
    text(b,
         QStringLiteral("Sub sanctiunile aplicate faptei de fals in acte publice, declar ca datele "
                        "din aceasta declaratie sunt corecte si complete. Prezentul titlu de "
                        "creanta devine executoriu, in conditiile legii."),
         0, top, kLatime, 2 * kRandRezumat)
        .canGrow = true;
    top += 2 * kRandRezumat + 150;
    text(b, QStringLiteral("Nume, prenume"), 0, top, 1400);
    // The frames for name and function have no named box inside, so the run has nothing to fill
    // there and they print empty.
    cadru(b, 1400, top, 4000, kRandRezumat);
    text(b, QStringLiteral("Functia"), 0, top + kRandRezumat + 100, 1400);
    cadru(b, 1400, top + kRandRezumat + 100, 4000, kRandRezumat);
    // The frame starts 100 twips above the name row and is 900 high, so it spans both rows at the
    // left, which end 640 below that row's top.
    cadru(b, 7300, top - 100, kLatime - 7300, 900);
    text(b, QStringLiteral("Semnatura si"), 7300, top + 100, kLatime - 7300).alignment =
        Qt::AlignHCenter;
    text(b, QStringLiteral("stampila"), 7300, top + 100 + kRandRezumat, kLatime - 7300).alignment =
        Qt::AlignHCenter;
    return top + 1000;
}

// Returns the bottom of its last line with no gap added, since this value becomes the band's
// height.
int subsol(Band& b, int top) {
    b.addLine(QStringLiteral("Line%1").arg(b.controls.size() + 1), 0, top, kLatime, 0);
    top += 100;
    text(b, QStringLiteral("Loc rezervat organului fiscal"), 0, top, 4000, kRandRezumat, 8, true);
    top += kRandRezumat + 60;
    text(b, QStringLiteral("Nr. inregistrare ..............................."), 0, top, 4000);
    text(b, QStringLiteral("Data: ..............................."), 4500, top, 3500);
    text(b, QStringLiteral("Vers.1.0.2"), 8500, top, kLatime - 8500, kRandRezumat, 7).alignment =
        Qt::AlignRight;
    return top + kRandRezumat;
}

}  // namespace

platform::report::ReportDefinition DataRep_Dec394() {
    platform::report::ReportDefinition raport;
    raport.reportHeader().name = QStringLiteral("ReportHeader");
    raport.pageHeader().name = QStringLiteral("PageHeader");
    raport.pageFooter().name = QStringLiteral("PageFooter");
    raport.reportFooter().name = QStringLiteral("ReportFooter");
    Band& b = raport.detail();
    b.name = QStringLiteral("Get_Info_Detail");
    // Arguments are evaluated before the call, so the heading is drawn first and its end is passed
    // on as the top of the period line.
    int top = perioada(b, titlu(b));
    top = identitateRezumat(
        b, top, QStringLiteral("A."),
        QStringLiteral("DATE DE IDENTIFICARE ALE PERSOANEI INREGISTRATE IN SCOPURI "
                       "DE TVA"),
        QString());
    // The "_RF" suffix keeps these names apart from section A's. rezumatD394 fills only names
    // without it, so this section prints without values.
    top = identitateRezumat(b, top, QStringLiteral("B."),
                            QStringLiteral("DATE DE IDENTIFICARE ALE REPREZENTANTULUI FISCAL"),
                            QStringLiteral("_RF"));
    // Reads from the inside out: summary, signature, footer. The footer ends at 13610 twips, or
    // 680.5 points, which fits the 782 points between the margins of an A4 page before any box
    // grows.
    b.height = subsol(b, semnatura(b, rezumatSemestru(b, top)));
    return raport;
}

}  // namespace vat::declarations
