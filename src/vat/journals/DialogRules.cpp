/*
 * Supplies the fixed texts of the two dialogs and the rules behind their controls. A tick or
 * untick goes through schimbaCota, which returns the boxes in their new state, and cotaStandard
 * reads the rate from that state. codJurnal and perioadaJurnal turn the chosen list text and the
 * dates into strings. Nothing is kept between calls but the two constant sets of texts.
 */
#include "vat/journals/DialogRules.h"

#include "platform/Error.h"
#include "platform/Format.h"

namespace vat {

const TexteDialog& texteDialog(Parte parte) {
    // Both sets are built on the first call and live until the program ends, so the returned
    // reference stays valid. The values are positional and must follow the member order of
    // TexteDialog.
    static const TexteDialog cumparari{
        QStringLiteral("frmRapJCTVA"),
        QStringLiteral("Jurnal de cumparare cu TVA"),
        QStringLiteral("JCOMTVA_UE"),
        QStringLiteral("cboJurnalCumparare"),
        QStringLiteral("la"),
        QStringLiteral("Daca nu se bifeaza, se listeaza modelul anterior OMF 1372/2008"),
        {QStringLiteral(" Cota TVA 21"), QStringLiteral(" Cota TVA 19"),
         QStringLiteral(" Cota TVA 20"), QStringLiteral("Cota TVA 24")},
        {QStringLiteral("Se bifeaza pt cota TVA 21% (din august 2025)"),
         QStringLiteral("Se bifeaza pt cota TVA 19% (2017)"),
         QStringLiteral("Se bifeaza pt cota TVA 20% (2016)"),
         QStringLiteral("Se bifeaza pt cota TVA de 24% (inainte de 2016)")},
        QStringLiteral("Check_TVAINC"),
        QStringLiteral("TVA la incasare"),
        QString(),
        QStringLiteral("Ok")};
    static const TexteDialog vanzari{
        QStringLiteral("frmRapJVTVA"),
        QStringLiteral("Jurnal de vanzare cu TVA"),
        QStringLiteral("JVTVA_UE"),
        QStringLiteral("cboJurnalVanzare"),
        QStringLiteral("La"),
        QStringLiteral("Daca nu se bifeaza, se listeaza modelul anterior OMF 1372"),
        {QStringLiteral(" Cota TVA 21"), QStringLiteral(" Cota TVA 19"),
         QStringLiteral(" Cota TVA 20"), QStringLiteral(" Cota TVA 24")},
        {QStringLiteral("Bifati pt. cota TVA 21 (din august 2025)"),
         QStringLiteral("Bifati pt. cota TVA 19 (2017)"),
         QStringLiteral("Bifati pt. cota TVA 20 (2016)"),
         QStringLiteral("Bifati pt. cota TVA 24 (inainte de 2016)")},
        QStringLiteral("CheckTVAINC"),
        QStringLiteral("TVA Incasare"),
        QStringLiteral("Daca nu se bifeaza, cota TVA este 21."),
        QStringLiteral("OK")};
    return parte == Parte::Cumparari ? cumparari : vanzari;
}

CaseteCota schimbaCota(CaseteCota casete, Cota cota, bool bifata) {
    if (bifata && cota != Cota::Cota21) casete.cota21 = false;
    switch (cota) {
        case Cota::Cota21:
            casete.cota21 = bifata;
            if (bifata) casete.cota19 = casete.cota20 = casete.cota24 = false;
            break;
        case Cota::Cota19:
            casete.cota19 = bifata;
            if (bifata) casete.cota20 = casete.cota24 = false;
            break;
        case Cota::Cota20:
            casete.cota20 = bifata;
            // From the starting state, ticking 20 clears 21 and keeps 24 clear; unticking 20 then
            // ticks 24, so the rate goes from 20 to 24. With 19 ticked, ticking 20 leaves both on.
            if (!casete.cota19) casete.cota24 = !bifata;
            break;
        case Cota::Cota24:
            casete.cota24 = bifata;
            if (!casete.cota19) casete.cota20 = !bifata;
            break;
    }
    return casete;
}

int cotaStandard(const CaseteCota& casete) {
    // The order settles two ticked boxes: 19 and 20 together give 20. Box 21 is not read, since 21
    // is also the result when every box is clear.
    if (casete.cota24) return 24;
    if (casete.cota20) return 20;
    return casete.cota19 ? 19 : 21;
}

QString codJurnal(const QString& textLista) {
    // The text is cut without trimming: "12 - Marfa" gives "12 " with its blank, and a leading "-"
    // gives an empty code.
    const qsizetype liniuta = textLista.indexOf(QLatin1Char('-'));
    if (liniuta < 0) throw platform::Error(5, QStringLiteral("Invalid procedure call or argument"));
    return textLista.left(liniuta);
}

QString perioadaJurnal(const QDate& inceput, const QDate& sfarsit) {
    return platform::formatDate(inceput) + QStringLiteral(" / ") + platform::formatDate(sfarsit);
}

}  // namespace vat
