/*
 * Checks the printed declaration after layout, by the texts that named controls left on the pages.
 * previzualizareDeclaratie returns a preview, pagini() lays it out into a document, and unic()
 * reads from it a control expected exactly once. One test compares the texts and their order, the
 * other covers a database without the company row.
 */
#include <gtest/gtest.h>

#include "platform/Error.h"
#include "support/ReportTexts.h"
#include "vat/declarations/DeclarationFixture.h"
#include "vat/declarations/DeclarationReport.h"

using declarations_test::DeclarationCompany;
namespace d = vat::declarations;
namespace report = platform::report;

namespace {

// Lays the preview out with its own page settings. The checks on modal and caption sit here so
// that they run for any test that asks for the document.
report::Document pagini(DeclarationCompany& f, int luna) {
    const report::Preview preview =
        d::previzualizareDeclaratie(f.db, {QStringLiteral("ana"), luna, 2024, QString()});
    EXPECT_FALSE(preview.modal);
    EXPECT_EQ(preview.caption, QStringLiteral("Declaratie Obligatii de plata la Bugetul de Stat"));
    return preview.layout(preview.pageLayout);
}

QString unic(const report::Document& document, const QString& control) {
    const QStringList texte = testsupport::controlTexts(document, control);
    EXPECT_EQ(texte.size(), 1) << control.toStdString();
    // EXPECT doesn't stop the function, and value(0) gives an empty string on an empty list, so a
    // missing control fails the test without an access out of range.
    return texte.value(0);
}

}  // namespace

// The form prints once with the boxes casetePrint fills: the month, the company, the amounts
// with their total and the payment rows; the boxes it leaves empty print nothing.
TEST(DeclarationReport, TheFormShowsTheFilledBoxesInReadingOrder) {
    DeclarationCompany f;
    f.db.execute(
        QStringLiteral("UPDATE Vu_Info SET DENUMIRE = 'ALFA SRL', CODFISCAL = 'RO123', "
                       "BANCA = 'BCR', ORAS1 = NULL"));
    f.suma(1, 1500.49);
    f.suma(34, 2.5);
    // Row 16 is the last one and fills boxes 46 to 48, since row n ends at box 3n.
    f.db.execute(
        QStringLiteral("UPDATE VU_tmp_IMPOZIT SET ID_Index = '2', Data = '2024-10-05', "
                       "Valoare = 10 WHERE \"Index\" = 16"));
    const report::Document document = pagini(f, 10);

    EXPECT_EQ(unic(document, QStringLiteral("lblLunaN")), QStringLiteral("octombrie"));
    EXPECT_EQ(unic(document, QStringLiteral("lblLunaNR")), QStringLiteral("10"));
    EXPECT_EQ(unic(document, QStringLiteral("lblAn")), QStringLiteral("2024"));
    EXPECT_EQ(unic(document, QStringLiteral("lblCF")), QStringLiteral("RO123"));
    EXPECT_EQ(unic(document, QStringLiteral("lblDenSoc")), QStringLiteral("ALFA SRL"));
    EXPECT_EQ(unic(document, QStringLiteral("lblBanca")), QStringLiteral("BCR"));
    EXPECT_TRUE(testsupport::controlTexts(document, QStringLiteral("lblLocalitate")).isEmpty());
    EXPECT_EQ(unic(document, QStringLiteral("lblV1")), QStringLiteral("1.500,49"));
    EXPECT_EQ(unic(document, QStringLiteral("lblV34")), QStringLiteral("2,50"));
    EXPECT_EQ(unic(document, QStringLiteral("lblV35")), QStringLiteral("1.502,99"));
    EXPECT_EQ((QStringList{unic(document, QStringLiteral("lblIRS46")),
                           unic(document, QStringLiteral("lblIRS47")),
                           unic(document, QStringLiteral("lblIRS48"))}),
              (QStringList{"2", "05.10.2024", "10,00"}));
    EXPECT_TRUE(testsupport::controlTexts(document, QStringLiteral("lblIRS1")).isEmpty());

    // Reading order: the lines by number, the total after line 34, the payments, the last line.
    QStringList ordine;
    const QStringList urmarite{"lblV1", "lblV34", "lblV35", "lblIRS48"};
    // Pages and texts are taken in layout order and only the followed ones kept, which gives their
    // relative order across pages. The else belongs to the inner if: a text counts by its control
    // name or, failing that, by its content.
    for (const report::Page& page : document.pages)
        for (const report::TextItem& text : page.texts)
            if (urmarite.contains(text.source.control))
                ordine << text.source.control;
            else if (text.text == QLatin1String("Editat de Tavelo Dureska"))
                ordine << text.text;
    EXPECT_EQ(ordine,
              (QStringList{"lblV1", "lblV34", "lblV35", "lblIRS48", "Editat de Tavelo Dureska"}));
    EXPECT_EQ(document.pages.size(), 2u);
}

TEST(DeclarationReport, WithoutTheCompanyRowNothingIsShown) {
    DeclarationCompany f;
    // An empty column only leaves its box unprinted, but a missing company row raises an error
    // before there is a preview.
    f.db.execute(QStringLiteral("DELETE FROM Vu_Info"));
    EXPECT_THROW(d::previzualizareDeclaratie(f.db, {QStringLiteral("ana"), 1, 2024, QString()}),
                 platform::Error);
}
