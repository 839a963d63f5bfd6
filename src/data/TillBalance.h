#pragma once

#include <QDate>
#include <QString>
#include <map>

namespace platform::db {
class Connection;
}

// A till (cash account) may not go below 0: the question asked before a document that would
// take one there is posted, whichever path writes it. A till is every account under 531 (5311,
// 5314 and their analytics) and every cash journal's account (Vu_JUR TIP "R"), whatever the
// company's "Casa" account says.
namespace data {

// Where a movement counts: an account, in lei (`moneda` empty) or in a currency's own amounts.
struct ContMoneda {
    QString cont;
    QString moneda;

    bool operator==(const ContMoneda& other) const = default;
    bool operator<(const ContMoneda& other) const {
        return cont != other.cont ? cont < other.cont : moneda < other.moneda;
    }
};

// A document's movement of each account, debit minus credit: in lei, and on its lines in a
// currency, in that currency.
using MiscariConturi = std::map<ContMoneda, double>;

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
    // A currency document's rate: each amount, to the cent, times the rate is its lei, to the ban.
    double curs = 0;
};

// The movement of the document's rows and of the journal's account against them.
MiscariConturi miscariDocument(platform::db::Connection& db, const DocumentNepostat& document);

// The movement that takes note `ndi` out of the journal, as deleting it does: its lines' amounts
// negated. A reversal, red or black, moves the same. None for a note without lines.
MiscariConturi miscariNotaScoasa(platform::db::Connection& db, long ndi);

// The question, or the empty text: asked when the movement (`miscari`, on day `zi`) lowers a till
// and the till's balance, with it, falls below 0 at the end of its day or of any later day
// (data::soldMinimDeLa): in lei, or in a currency on the till's lines in that currency. It names
// each such till and money, its lowest balance and its day. Reads `db`; errors go to the caller.
QString intrebareSoldCasa(platform::db::Connection& db, const MiscariConturi& miscari,
                          const QDate& zi);
// The same for the document's work rows, and the journal's account against them.
QString intrebareSoldCasa(platform::db::Connection& db, const DocumentNepostat& document);

// The check every path that writes to a till runs before it writes: asks intrebareSoldCasa with
// "Da" and "Nu" ("Nu" the default) and gives whether it may write; true without a question.
// Errors go to the caller.
bool confirmaSoldCasa(platform::db::Connection& db, const MiscariConturi& miscari, const QDate& zi);

}  // namespace data
