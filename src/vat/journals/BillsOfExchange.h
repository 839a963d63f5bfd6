#pragma once

#include <QStringList>

#include "vat/journals/JournalRequest.h"

// Bills of exchange (effects of commerce) under VAT on collection: a document's debt accepted as
// a bill moves from the partner's account onto the bill's, where it is still owed; the document
// is paid when the bill is paid or collected, or endorsed to a creditor, not when it is accepted.
namespace vat {

// The bank's accounts of the bills handed to it for collection (5113) or for discount (5114),
// which its statement settles. They take no partner: their lines are tied to a sale by its
// reference alone, a number of the company's own.
inline QStringList conturiEfecteBanca() { return {QStringLiteral("5113"), QStringLiteral("5114")}; }

// The accounts that hold a side's bills: on purchases the bills to pay (403); on sales the bills
// to receive (413) and the bank's.
inline QStringList conturiEfecte(Parte parte) {
    if (parte == Parte::Cumparari) return {QStringLiteral("403")};
    return QStringList{QStringLiteral("413")} + conturiEfecteBanca();
}

}  // namespace vat
