#pragma once

#include <QDate>
#include <functional>
#include <utility>
#include <vector>

#include "closing/CarryForward.h"
#include "closing/OpenCollectionDocuments.h"
#include "closing/UnreadItems.h"
#include "platform/db/Connection.h"

// The partner items held in a currency (account, partner, reference) as the year reopening
// carries them: at their book value (data/CurrencyItems.h), so that the next revaluation reads
// each as the last one did.
namespace closing {

// The lowest and highest rate a currency has had (0 for none), by its code in upper case.
using CursuriAvute = std::function<std::pair<double, double>(const QString& cod)>;

// Those before `dupa` on `db`, each currency read once.
CursuriAvute cursuriInainte(platform::db::Connection& db, const QDate& dupa);

// The balance of each item held in a currency of the lines dated before `dupa` that `parteneri`
// admits (a line in lei of a reference that holds a currency counting in that currency's item),
// under its reference: in the currency, the lei the revaluation reckons from and the currency it
// owes to the ban (data::valoareContabila against the rates the currency had before `dupa`), and in
// lei the rest (a lei debt beside it, or the whole of an item kept in lei); a balance at 0 in both
// at the ban is none. An item whose lei no rate of its currency gives (data::articolNecitit) is
// carried as it stands, its currency's part in the currency and the rest in lei, and goes to
// `necitite`, its partner's name left to the caller. Its cost centre is that of its first line. In
// the order of the per-partner balances: account, partner, currency, reference.
std::vector<SoldGrupa> articoleInValuta(platform::db::Connection& db, const QDate& dupa,
                                        const Conditie& parteneri,
                                        std::vector<ArticolNecitit>& necitite);

// The documents on collection of an item held in a currency owe what the item's balance in
// `parteneri` (articoleInValuta) owes.
void valutaDocumentelor(std::vector<DocumentLaIncasare>& documente,
                        const std::vector<SoldGrupa>& parteneri);

// Where an open partner line stands in its item's order, whether it moves only lei and whether
// it is a reversal's.
struct OrdineLinie {
    QDate zi;
    long long ndi = 0;
    long long nrLinie = 0;
    bool doarLei = false;
    bool storno = false;  // a reversal's line
};

// The rate of a currency on a day, 0 when there is none.
using CursValuta = std::function<double(const QString& cod, const QDate& zi)>;

// The open partner lines carried one by one, `ordine` beside them, so that each item reads the
// same after the reopening: the lines in lei of an item that holds a currency (that of its first
// line in one) and is not kept in lei, whose lei are the currency's (they settle it or move only
// its lei), and its lines of another currency (at `curs` of the item's on their day), are carried
// in the item's currency with the currency they settle, at the rate of their lei to it (0 without
// currency); the lines of a currency of an item kept in lei, which owes lei only, in lei. Each
// line's currency is whole bani, their sum the item's rounded once. An item whose lei no rate of
// its currency gives (against `cursuri`) goes to `necitite`, its lines carried as those of one not
// kept in lei.
void valutaArticolelor(std::vector<LinieDeschisa>& linii, const std::vector<OrdineLinie>& ordine,
                       const CursValuta& curs, const CursuriAvute& cursuri,
                       std::vector<ArticolNecitit>& necitite);

}  // namespace closing
