#pragma once

#include <QString>

#include "controls/EntrySaving.h"
#include "data/KeyAccounts.h"
#include "platform/MessageCodes.h"
#include "vouchers/SaveFields.h"
#include "vouchers/WorkLines.h"

namespace platform::db {
class Connection;
}

// Whether the user's voucher may be posted ("Salvare"). Called by frmDiverse, which shows the
// refusal and moves the focus; nothing here touches a widget.
namespace vouchers {

using controls::CampRefuzat;

struct Validare {
    QString mesaj;  // empty: the voucher may be posted
    int butoane = platform::kMsgCritical;
    QString titlu;  // empty: the default title
    CampRefuzat camp = CampRefuzat::Niciunul;
    int linie = -1;  // the refused work row, by its place in the order read; -1 for none
    // The work rows were read from the table, empty amounts written as 0: a grid showing them
    // reads them again, in that order.
    bool randuriCitite = false;

    bool valida() const { return mesaj.isEmpty(); }
};

// The checks, in order, the first that fails giving the refusal: the month of the entry date is
// closed ("Inregistrarea este efectuata intr-o perioada care este inchisa", information icon,
// "Sold Initial" or not); unless "Sold Initial", the entry date against the entry window of
// vu_PAR; the journal, the document number and, for a currency voucher, the currency code and
// the rate (controls::readRate, "Sold Initial" or not); then the user's work
// rows, read in `ordine` (the grid's order): none at all, and for each row an empty amount
// cell receives 0 in the table and the checks go on, no amount or two amounts, and a row whose
// account takes a partner (the account begins with ContDebitori, ContAvansTrezorerie, "03" or
// ContCreditori, or with the first two characters of ContClienti, ContFurnizori or
// ContFurnizoriImobilizari) without a partner name, and a row without an account or whose
// account is not in the chart (journal::refuzContLinie, the row's place from 1); last, the sums
// of debit and credit rounded to two decimals must be equal. Refusals have the critical icon but
// the closed month's.
// The closed months and the entry window are read from the login's company file
// (data/PostingChecks.h). An error is not raised but returned, in the posting error form
// ("Eroare  n - ...", "Procedura: EsteInregistrareaValida Linia: " and the step) with the
// procedure as title.
Validare EsteInregistrareaValida(platform::db::Connection& db, const QString& utilizator,
                                 const AntetSalvare& antet, OrdineLinii ordine,
                                 const data::RadaciniConturi& radacini);

}  // namespace vouchers
