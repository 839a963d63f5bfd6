#pragma once

#include <QString>

#include "platform/Variant.h"

namespace platform::db {
class Connection;
}

// The VAT line of a group of voucher lines (LINREF): a VAT item chosen for a line stores the
// rate on it and adds, changes or deletes the group's VAT line. Called by frmDiverse on the
// user's own lines of vu_Div; every statement binds the user's name (RO_NOCASE).
namespace vouchers {

class LineCounters;

// An item of the VAT list as FillComboBox wrote it, "4426_19" or "4426_5,5": the account before
// the first "_", the rate after it read as a Romanian number. A rate that is no number (the
// empty list's "0_Nu exista inregistrari !") raises Type mismatch.
struct ArticolTva {
    QString cont;
    double cota = 0;
};
ArticolTva citesteArticolTva(const QString& item);

// "Direct": the line's amount is the base; "Invers": it includes the VAT.
enum class ModTva { Direct, Invers };

// The line the item was chosen for, as written in the table.
struct LinieTva {
    platform::Variant id;
    platform::Variant cont;
    platform::Variant plata;
    platform::Variant incasare;
    platform::Variant linRef;
    platform::Variant docExplicatie;
};

// Where the VAT line stands and its amount: on the debit with the rate, on the credit without
// it, or nowhere (neither amount above 0). Direct keeps the base's side, Invers takes the
// other; the amount is rounded to two decimals, half to even.
struct CalculTva {
    enum Parte { Niciuna, Debit, Credit };
    Parte parte = Niciuna;
    double suma = 0;
};
CalculTva calculTva(ModTva mod, double plata, double incasare, double cota);

// A VAT item chosen for the user's line (found by its ID). Refuses, writing nothing, a line
// whose amounts (Null as 0) are both 0 or both other than 0, and returns the message. Otherwise
// in one transaction: the line takes the rate; when the VAT line has a side, the group's VAT
// line (the user's first line of the group whose account begins with "442", by NRLINIE then ID)
// gets the next line number, the account, the amounts, the group, the user and the line's
// document text, or is added so when there is none, or is deleted when the amount is 0 or
// less; on the debit it carries the rate too, on the credit it keeps its own. The line counter
// advances once for a VAT line with a side, and only when all is written. Raises
// platform::Error and writes nothing on a failure (an amount or group that is no number, a line
// no longer there, a database error); a failure in writing the VAT line has the source
// "AdaugaTVA".
QString alegeCotaTva(platform::db::Connection& db, const QString& utilizator, const LinieTva& linie,
                     const ArticolTva& articol, ModTva mod, LineCounters& contoare);

}  // namespace vouchers
