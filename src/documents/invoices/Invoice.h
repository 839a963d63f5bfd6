#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The purchase and sale invoices being typed: one implementation for both windows, told apart by
// the kind and configured by the tables of Varianta.
namespace invoices {

enum class TipFactura { Cumparare, Vanzare };

// The thirteen boxes of the window (txtFields), named by the pending-row column each carries.
enum class Camp {
    COD,
    JURNAL,
    CONT,
    TERT,
    DOC,
    MARCA,
    EXPL,
    FARATVA,
    TVA,
    TOTAL,
    CURS,
    CODBUG,
    CONTTVA
};
inline constexpr int kNumarCampuri = 13;

// What differs between "Preluare Cumparari" and "Preluare Vanzari".
struct Varianta {
    TipFactura tip;
    QString fereastra;                            // "frmPrelCump" / "frmPrelVanz"
    QString titlu;                                // "Preluare Cumparari" / "Preluare Vanzari"
    QString tabel;                                // "vu_lin_c" / "vu_lin_v"
    std::array<int, kNumarCampuri> index;         // txtFields index of each Camp, in Camp order
    std::array<QString, kNumarCampuri> eticheta;  // each box's tag; empty for TVA and TOTAL
    QString etichetaPartener;                     // "Furnizor" / "Client"
    QString listaCote;  // the FillComboBox name of the VAT picker: "cboTVACump" / "cboTVAVanz"
};
const Varianta& varianta(TipFactura tip);

// The texts of the boxes as the window shows them, in Camp order, with the rest of the invoice's
// state; read once from the window where a command starts.
struct Factura {
    std::array<QString, kNumarCampuri> campuri;
    QDate dataInr;
    QDate dataScadenta;
    bool valuta = false;               // "Valuta:" chosen, else "Lei"
    bool invers = false;               // "Invers" chosen in "Calcul TVA", else "Direct"
    bool furnizorImobilizari = false;  // purchase: "Furnizor imobilizari" chosen
    bool tvaInc = false;               // purchase: " TVA la Incasare"
    double procentTva = 0;             // ProcentTVA

    const QString& camp(Camp c) const { return campuri[static_cast<int>(c)]; }
    QString& camp(Camp c) { return campuri[static_cast<int>(c)]; }
};

// The invoice's rate: 0 in lei, else the number in the rate box (controls::rateNumber); a text
// that is no number raises Type mismatch.
double cursFactura(const Factura& factura);

// The code of a picker entry "code-title": the text before its first "-"; none for an entry
// without one ("0_Nu exista inregistrari !").
std::optional<QString> codIntrare(const QString& intrare);

// A VAT entry "CONT_PROCENT": the account before the first "_" and the rate after it; none for
// "0_Nu exista inregistrari !" or a rate that is no number.
struct IntrareCota {
    QString cont;
    double procent = 0;
};
std::optional<IntrareCota> intrareCota(const QString& intrare);

// The VAT entry an invoice at the rate `procent` takes: the first of `intrari` with that rate and
// the account `cont`, or with any account when `cont` is empty; none when no entry has them.
std::optional<int> intrareLaCota(const QStringList& intrari, const QString& cont, double procent);

// The due date proposed for a document date: one calendar month later, the day clamped to the
// month's last (31 January gives the last day of February).
QDate scadentaImplicita(const QDate& dataDocument);

}  // namespace invoices
