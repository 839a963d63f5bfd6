#pragma once

#include <QDate>
#include <QString>
#include <map>

namespace platform::db {
class Connection;
}

// A till (cash account) may not go below 0: the question asked before a document that would
// take one there is posted, whichever window posts it.
namespace data {

// The user's document not yet posted, in a work table whose rows debit their account with PLATA
// and credit it with INCASARE, in the document's money.
struct DocumentNepostat {
    QString tabel;       // vu_Div, vu_Banca or vu_Casa
    QString utilizator;  // its rows' UserName
    // A bank or cash document: its journal, whose account is the rows' counterpart (a journal gone
    // or without account counts the rows alone: the posting refuses it); empty for a voucher.
    QString jurnal;
    QDate zi;
    QString moneda;  // a currency document's currency; empty in lei
};

// A document's movement of each account, debit minus credit, in its money.
using MiscariConturi = std::map<QString, double>;

// The question, or the empty text: asked when the document (its `miscari`, on day `zi`, in the
// currency `moneda` or in lei when empty) lowers a till (an account that begins
// with the cash root `radacinaCasa`, or the account of a cash journal) and the till's balance,
// with the document, falls below 0 at the end of its day or of any later day
// (data::soldMinimDeLa): in lei, or for a currency document in its currency alone. It names each
// such till, its lowest balance and its day. Reads `db`; errors go to the caller.
QString intrebareSoldCasa(platform::db::Connection& db, const MiscariConturi& miscari,
                          const QDate& zi, const QString& moneda, const QString& radacinaCasa);
// The same for the document's work rows, and the journal's account against them.
QString intrebareSoldCasa(platform::db::Connection& db, const DocumentNepostat& document,
                          const QString& radacinaCasa);

// The check every window that posts to a till runs before posting: asks intrebareSoldCasa (the
// company's cash root ContCasa) with "Da" and "Nu" ("Nu" the default) and gives whether the
// document may be posted; true without a question. Errors go to the caller.
bool confirmaSoldCasa(platform::db::Connection& db, const DocumentNepostat& document);
bool confirmaSoldCasa(platform::db::Connection& db, const MiscariConturi& miscari, const QDate& zi,
                      const QString& moneda);

}  // namespace data
