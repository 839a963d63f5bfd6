#pragma once

#include <QStringList>

#include "vat/journals/JournalRequest.h"

// Bills of exchange (effects of commerce) under VAT on collection: a document's debt accepted as
// a bill moves from the partner's account onto the bill's, where it is still owed; the document
// is paid when the bill is paid or collected, or endorsed to a creditor, not when it is accepted.
namespace vat {

// The accounts that hold a side's bills: on purchases the bills to pay (403); on sales the bills
// to receive (413) and those handed to the bank for collection (5113) or for discount (5114),
// which the bank's statement settles.
inline QStringList conturiEfecte(Parte parte) {
    if (parte == Parte::Cumparari) return {QStringLiteral("403")};
    return {QStringLiteral("413"), QStringLiteral("5113"), QStringLiteral("5114")};
}

}  // namespace vat
