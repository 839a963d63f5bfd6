#pragma once

#include <QString>
#include <QStringList>
#include <span>

#include "vat/journals/JournalRequest.h"

// Which columns of the journal's work table receive which amounts of a document, by the
// journal's VAT regime (FEL, the index of its "Regim TVA") and the layout of the run.
namespace vat {

// The amounts written, as select expressions over the document query's columns (DataInr,
// TotalDoc, TVA, BITVA, TVANeEx, BITVANeex, CSTVA; on purchases also TVANed, Importat; on sales
// Export, ScuDD, SfaraDD, ExportFaraDD). A: standard rate and rest; B: standard rate, other rates,
// rest; C: rest only; D: base and VAT of every rate, each rate's beside its base (the buyer pays
// the VAT: reverse charges, intra-Community acquisitions); E: the same, VAT only on a positive
// base; F, G: VAT on collection, base, VAT and rest (G for the documents before the period, its
// rest not negated); A, B, F and G then the VAT not deducted that the rest holds, beside a base,
// and F and G an import's base and VAT (Importat), which leaves their purchase columns; S1:
// standard rate, other rates, export and
// exempt; S2, S3: reverse charge; S4: whole document; S5 to S7: the same on collection, with the
// due date.
enum class Lista { A, B, C, D, E, F, G, S1, S2, S3, S4, S5, S6, S7 };

struct Asignare {
    Parte parte;
    Macheta macheta;
    int fel;
    QStringList coloane;  // of the work table, in the order of the list's expressions
    Lista lista;
};

// Every assignment; a regime and layout not listed write nothing. FEL 21 ("O-Casa") is listed
// as 3 on purchases and 12 on sales.
std::span<const Asignare> asignari();

// The assignment of a journal of regime `fel` (an empty FEL read as 0) in a layout, or none.
const Asignare* asignare(Parte parte, Macheta macheta, int fel);

// The assignment of the open documents before the period that VAT on collection adds: regimes
// 1, 2, 3 and 21 (purchases), 12 and 21 (sales), whatever the layout; none for the others.
const Asignare* asignareAnterioara(Parte parte, int fel);

// The assignment of the purchases under reverse charge (TaxareInversa not 0: the note self-assesses
// its VAT) in a journal of an ordinary regime (1 to 4, 21) in a layout: that of the reverse
// charge's regime there, 11 (24 with VAT on collection); none for the other regimes, whose own
// columns hold the VAT the buyer pays, nor for sales.
const Asignare* asignareTaxareInversa(Parte parte, Macheta macheta, int fel);

// The columns of a journal's insert and their select expressions, in the same order: those of
// `a`, and with `inversa` also its columns, each expression taking the list of `inversa` for a
// row under reverse charge and that of `a` for the others (0 for a column the list lacks).
struct ColoaneInsert {
    QStringList coloane;
    QStringList expresii;
};
ColoaneInsert coloaneInsert(const Asignare& a, const Asignare* inversa);

// The list's select expressions, one per column of an assignment.
QStringList expresii(Lista lista);

// The work table of a side: "vu_jct_UE" or "vu_jvt_UE".
QString tabelJurnal(Parte parte);

}  // namespace vat
