/*
 * Configures the purchase and sale windows through two constant tables and reads the texts their
 * pickers and boxes hold. The arrays in a table follow the order of Camp, so a field is found by
 * its enum value whatever its position in the window. The parsers return none for text of another
 * shape, while cursFactura raises an error.
 */
#include "documents/invoices/Invoice.h"

#include "controls/Rate.h"
#include "platform/Error.h"
#include "platform/Variant.h"

namespace invoices {

namespace {

// The boxes' tags, which differ only in the partner's.
std::array<QString, kNumarCampuri> etichete(const QString& partener) {
    return {QStringLiteral("Cod valuta"),
            QStringLiteral("Cod jurnal"),
            QStringLiteral("Cont"),
            partener,
            QStringLiteral("Numar factura"),
            QStringLiteral("Referinta"),
            QStringLiteral("Explicatie"),
            QStringLiteral("Valoare fara TVA"),
            QString(),
            QString(),
            QStringLiteral("Curs"),
            QStringLiteral("Cod centru cost"),
            QStringLiteral("Cont TVA")};
}

const Varianta kCumparare{
    TipFactura::Cumparare,
    QStringLiteral("frmPrelCump"),
    QStringLiteral("Preluare Cumparari"),
    QStringLiteral("vu_lin_c"),
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
    etichete(QStringLiteral("Cod furnizor")),
    QStringLiteral("Furnizor"),
    QStringLiteral("cboTVACump"),
};

// The currency code sits at txtFields index 9 here, which moves JURNAL to TOTAL down by one:
// FARATVA is box 6 in a sale and 7 in a purchase. From CURS on, both kinds agree.
const Varianta kVanzare{
    TipFactura::Vanzare,
    QStringLiteral("frmPrelVanz"),
    QStringLiteral("Preluare Vanzari"),
    QStringLiteral("vu_lin_v"),
    {9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12},
    etichete(QStringLiteral("Cod Client")),
    QStringLiteral("Client"),
    QStringLiteral("cboTVAVanz"),
};

}  // namespace

const Varianta& varianta(TipFactura tip) {
    return tip == TipFactura::Cumparare ? kCumparare : kVanzare;
}

std::optional<QString> codIntrare(const QString& intrare) {
    const qsizetype liniuta = intrare.indexOf(QLatin1Char('-'));
    // An entry that begins with the dash gives an empty code, not none.
    if (liniuta < 0) return std::nullopt;
    return intrare.left(liniuta);
}

std::optional<IntrareCota> intrareCota(const QString& intrare) {
    const qsizetype separator = intrare.indexOf(QLatin1Char('_'));
    if (separator < 0) return std::nullopt;
    IntrareCota cota;
    cota.cont = intrare.left(separator);
    if (!platform::parseRomanianNumber(intrare.mid(separator + 1), &cota.procent))
        return std::nullopt;
    return cota;
}

std::optional<int> intrareLaCota(const QStringList& intrari, const QString& cont, double procent) {
    for (int i = 0; i < intrari.size(); ++i) {
        const std::optional<IntrareCota> cota = intrareCota(intrari[i]);
        // The rates are compared exactly, without tolerance. With entries "A_9", "B_19" and "C_19"
        // and rate 19, an empty account gives 1 and account "C" gives 2.
        if (cota && cota->procent == procent && (cont.isEmpty() || cota->cont == cont)) return i;
    }
    return std::nullopt;
}

double cursFactura(const Factura& factura) {
    // In lei the rate box is not read, so text left in it cannot raise an error.
    if (!factura.valuta) return 0;
    const std::optional<double> curs = controls::rateNumber(factura.camp(Camp::CURS));
    if (!curs) throw platform::Error(platform::kErrTypeMismatch, QStringLiteral("Type mismatch"));
    return *curs;
}

QDate scadentaImplicita(const QDate& dataDocument) { return dataDocument.addMonths(1); }

}  // namespace invoices
