#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "data/KeyAccounts.h"
#include "data/OpenItems.h"
#include "platform/Variant.h"

namespace platform::db {
class Connection;
}

// A partner's open references on a cash line's account (data/OpenItems.h with the cash
// register's variant), and what choosing one writes into the line.
namespace cash {

// One entry of the reference list: "Marca", "Data" and "Suma" (two decimals, digit grouping).
struct ReferintaListata {
    QString marca;
    QDate data;
    QString suma;
};

// The list a reference cell offers (FillListRefSuma): the partner's open lines with a reference,
// on the line's account itself, on its side and in the document's money, each less its
// reference's settlements on the account. Supplier side: the whole ContCreditori, or the first
// two characters of ContFurnizori or ContFurnizoriImobilizari; client side: the whole
// ContDebitori, or the first two of ContClienti. An account of neither side offers no list and no
// message; a partner without open lines gives "Nu exista facturi pentru aceasta societate !"
// (information icon, empty title). FaraReferinte is faraReferinte. A partner code that is no
// number, and database errors, raise.
struct ReferinteDeschise {
    std::vector<ReferintaListata> randuri;
    QString mesaj;
    bool faraReferinte = true;
};
ReferinteDeschise FillListRefSuma(platform::db::Connection& db, const QString& cont,
                                  const platform::Variant& tert, bool lei, const QString& valuta,
                                  const data::RadaciniConturi& radacini);

// What choosing an entry writes into the line (lstRefSuma_ItemClick): the reference, and the
// amount as listed into PLATA (supplier side) or INCASARE (client side), the other 0; no amounts
// on an account of neither side.
data::ReferintaPeLinie referintaAleasa(const QString& cont, const ReferintaListata& referinta,
                                       const data::RadaciniConturi& radacini);

}  // namespace cash
