#pragma once

#include <QString>

#include "vat/journals/QueryPieces.h"

namespace vat {

// The bases of the VAT lines that no base line is tied to (a note typed line by line, without the
// VAT button's link), over the CTE Tva (documenteCumparare's VAT lines: the document's key, Rand
// the run's line, TVA_LINREF, DEBIT, Cota, Std, Nedeductibila, Deductibila): CTEs for a WITH
// clause, the last BazaLibera, one row per base: the document's key, DEBIT, Std and BazaCota (the
// base a debit of the deductible account has from its rate, else 0). A credit of the deductible
// account (non-deductible VAT) has no base of its own. A document's untied lines on asset, stock
// and expense accounts (contBaza) are its bases:
// - its untied VAT of one rate: all of them, when they sum to other than 0 in bani;
// - of several rates: a VAT line's base is the line whose amount at its rate is within half a
//   ban of it, the VAT lines of one rate and amount taking together as many such lines, when
//   none of those lines could be another VAT's; the VAT lines left, when of one rate, take the
//   lines left when their sum at that rate is within half a ban of their VAT.
// A VAT line left without base line has for base its VAT at its rate, to the ban, and the lines
// left stay outside the bases, with the rest of the document.
QString bazeLibere(ParametriSql& p);

}  // namespace vat
