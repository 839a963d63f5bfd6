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
// owes (data::valoareContabila against the rates the currency had before `dupa`), and in lei the
// rest (a lei debt beside it, or the whole of an item kept in lei); a balance at 0 in both at the
// ban is none. An item whose lei no rate of its currency gives (data::articolNecitit) is carried
// as it stands, its currency's part in the currency and the rest in lei, and goes to `necitite`,
// its partner's name left to the caller. Its cost centre is that of its first line. In the order
// of the per-partner balances: account, partner, currency, reference.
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

// The open partner lines carried one by one, `ordine` beside them: the lines in lei of an item
// that holds a currency and is not kept in lei, whose lei are the currency's (they settle it or
// move only its lei), are carried in that currency with the currency they settle, at the rate of
// their lei to it (0 without currency), so that the item reads the same after the reopening. An
// item whose lei no rate of its currency gives (against `cursuri`) goes to `necitite`, its lines
// carried so, though it is kept in lei.
void valutaArticolelor(std::vector<LinieDeschisa>& linii, const std::vector<OrdineLinie>& ordine,
                       const CursuriAvute& cursuri, std::vector<ArticolNecitit>& necitite);

}  // namespace closing
