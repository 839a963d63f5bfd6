/*
 * Writes the same DeclaratieD394 in two forms: xmlD394 streams it through a QXmlStreamWriter into
 * a byte array, and textD394 joins it into comma-separated lines with # around the textual values.
 * Both go through the records in the vector's order and format amounts with sumaXml, so an amount
 * reads the same in both. The XML helpers write to whatever point the shared writer has reached,
 * so their call order is the document's order.
 */
#include "vat/declarations/D394Xml.h"

#include <QXmlStreamWriter>
#include <map>
#include <set>

#include "platform/Rounding.h"
#include "platform/XmlText.h"

namespace vat::declarations {

namespace {

// A decimal comma here would split an amount in two in textD394, where the comma separates the
// fields.
QString sumaXml(double x) { return platform::invariantNumber(x, 2); }

// The writer escapes quotes, ampersands and angle brackets itself; holdable has to see the value
// before that, so attributes are written through here and not directly.
void atribut(QXmlStreamWriter& w, const QString& nume, const QString& valoare) {
    w.writeAttribute(nume, platform::xmltext::holdable(valoare));
}

void identificare(QXmlStreamWriter& w, const SocietateD394& soc) {
    // Attributes written after writeEmptyElement belong to that element until the next one starts,
    // so no closing call is needed.
    w.writeEmptyElement(QStringLiteral("identificare"));
    atribut(w, QStringLiteral("cui"), soc.cui);
    atribut(w, QStringLiteral("den"), soc.den);
    atribut(w, QStringLiteral("adresa"), adresaD394(soc));
    atribut(w, QStringLiteral("telefon"), soc.telefon);
    atribut(w, QStringLiteral("fax"), soc.fax);
    atribut(w, QStringLiteral("mail"), soc.mail);
    atribut(w, QStringLiteral("totalPlata_A"), QStringLiteral("0"));
}

void rezumatXml(QXmlStreamWriter& w, const std::vector<InregistrareD394>& inregistrari) {
    // One set for all types: a partner with both sales and purchases counts once. Codes 111, 111
    // and 222 give nrCui 2.
    std::set<QString> coduri;
    std::map<QString, std::pair<double, double>> sume;  // per type: base, VAT
    for (const InregistrareD394& r : inregistrari) {
        coduri.insert(r.cod);
        // The first use of a type inserts a pair of zeros, so the sums need no setup.
        sume[r.tip].first += r.baza;
        sume[r.tip].second += r.tva;
    }
    w.writeEmptyElement(QStringLiteral("rezumat"));
    atribut(w, QStringLiteral("nrCui"), QString::number(coduri.size()));
    // The list fixes the order of the attributes and the type ends their names: Vc gives bazaVc
    // and tvaVc.
    for (const QString& tip : {QStringLiteral("L"), QStringLiteral("A"), QStringLiteral("V"),
                               QStringLiteral("Vc"), QStringLiteral("C"), QStringLiteral("Cc")}) {
        const auto [baza, tva] = sume[tip];  // 0 for a type without records: Vc and Cc
        atribut(w, QStringLiteral("baza") + tip, sumaXml(baza));
        atribut(w, QStringLiteral("tva") + tip, sumaXml(tva));
    }
}

void op1(QXmlStreamWriter& w, const InregistrareD394& r, bool macheta2013) {
    w.writeEmptyElement(QStringLiteral("op1"));
    atribut(w, QStringLiteral("tip"), r.tip);
    atribut(w, QStringLiteral("cuiP"), r.cod);
    atribut(w, QStringLiteral("denP"), r.nume);
    if (macheta2013) atribut(w, QStringLiteral("nrFact"), QString::number(r.nrFact));
    atribut(w, QStringLiteral("baza"), sumaXml(r.baza));
    atribut(w, QStringLiteral("tva"), sumaXml(r.tva));
}

}  // namespace

QByteArray xmlD394(const DeclaratieD394& d) {
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("declaratie394"));
    atribut(w, QStringLiteral("luna"), d.luna);
    atribut(w, QStringLiteral("an"), d.an);
    atribut(w, QStringLiteral("tip_D394"), d.tip);
    atribut(w, QStringLiteral("nume_declar"), d.nume);
    atribut(w, QStringLiteral("prenume_declar"), d.prenume);
    atribut(w, QStringLiteral("functie_declar"), d.functie);
    // Namespaces go in as plain attributes, which keeps them in this order after the declarant's;
    // the elements below are written by their bare names.
    atribut(w, QStringLiteral("xmlns:xsi"),
            QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
    atribut(w, QStringLiteral("xmlns"), QStringLiteral("mfp:anaf:dgti:d394:declaratie:v1"));
    atribut(w, QStringLiteral("xsi:schemaLocation"),
            QStringLiteral("mfp:anaf:dgti:d394:declaratie:v1 d394.xsd"));
    identificare(w, d.societate);
    rezumatXml(w, d.inregistrari);
    for (const InregistrareD394& r : d.inregistrari) op1(w, r, d.macheta2013);
    // Closes declaratie394, which is still open here.
    w.writeEndDocument();
    return bytes;
}

QString textD394(const DeclaratieD394& d) {
    const SocietateD394& soc = d.societate;
    // Added after campText has run: inside it, the line's own ending would become blanks.
    const QString crlf = QStringLiteral("\r\n");
    // Each record one line: a line break or tab inside a value is a blank.
    QString text =
        campText(QStringLiteral("394,") + d.luna + QLatin1Char(',') + d.an + QStringLiteral(",#") +
                 d.tip + QStringLiteral("#,#") + d.nume + QStringLiteral("#,#") + d.prenume +
                 QStringLiteral("#,#") + d.functie + QStringLiteral("#,") + soc.cui +
                 QStringLiteral(",#") + soc.den + QStringLiteral("#,#") +
                 adresaFaraBlancuri({soc.judet, soc.oras, soc.strada}) + QStringLiteral("#,#") +
                 soc.telefon + QStringLiteral("#,#") + soc.fax + QStringLiteral("#,#") + soc.mail +
                 QLatin1Char('#')) +
        crlf;
    for (const InregistrareD394& r : d.inregistrari) {
        // Without macheta2013 only the direction counts: a V record that is no purchase is written
        // as L here, while op1 still writes V.
        const QString tip =
            d.macheta2013 ? r.tip : (r.cumparare ? QStringLiteral("A") : QStringLiteral("L"));
        QString linie = QLatin1Char('#') + tip + QStringLiteral("#,") + r.cod +
                        QStringLiteral(",#") + r.nume + QStringLiteral("#,");
        // With two invoices, a line begins "#L#,123,#ABC#,2," and goes on with base and VAT.
        if (d.macheta2013) linie += QString::number(r.nrFact) + QLatin1Char(',');
        text += campText(linie + sumaXml(r.baza) + QLatin1Char(',') + sumaXml(r.tva)) + crlf;
    }
    return text;
}

}  // namespace vat::declarations
