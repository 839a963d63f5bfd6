#pragma once

#include <QDate>
#include <QString>

#include "closing/RevaluationLines.h"
#include "data/KeyAccounts.h"
#include "platform/MessageCodes.h"

namespace platform::db {
class Connection;
}

// The revaluation of the balances kept in one currency at the rate of a chosen day, staged as
// the user's unfinished voucher (vu_Div, vu_Div2) for the user to post: the monetary balances,
// the open items of the currency on the partner accounts and the treasury accounts (class 5),
// over the fiscal year.
namespace closing {

// What the checks of a revaluation give, in the program's box with an OK button: `anunt`, when
// not empty, first and without icon; then the refusal with its icon, or, when there is none,
// the currency code and its rate on the chosen day.
struct RevaluationCheck {
    QString anunt;
    QString refuz;  // empty: the revaluation may go on
    int butoane = platform::kMsgCritical;
    QString cod;
    double curs = 0;
};

// The checks in order, up to the first refusal: the chosen day's month closed; no currency
// (`deviza` is the list's text, the code before its first "-"); no rate of the currency on
// exactly that day (the refusal naming both); a revaluation note of the currency already posted
// on `noteDay`, the day of the note to make (the refusal naming the last one and how to make it
// again); the lines marked as settled unbalanced at two decimals (none marked: the notice "Nu
// exista inregistrari marcate" and on); lines in vu_Div of any user. Reads on `db`; errors go to
// the caller.
RevaluationCheck checkRevaluation(platform::db::Connection& db, const QString& deviza,
                                  const QDate& day, const QDate& noteDay);

// What the window says before staging, as an OK box with the information icon, or as a
// question with Yes and No, "Nu" the default, when `question` is set.
struct RevaluationDays {
    QString text;
    bool question = false;
};

// The note of currency `cod` is dated `noteDay` and valued at the rate `curs` of `rateDay`: the
// text names both days and the rate. When the currency has a rate (not 0) of a later day up to
// `noteDay` (a time of day counting on its day), it also names the latest and asks whether to go
// on with the rate of `rateDay`. Reads on `db`; errors go to the caller.
RevaluationDays revaluationDays(platform::db::Connection& db, const QString& cod, double curs,
                                const QDate& rateDay, const QDate& noteDay);

// Stages the note in one write transaction on `db`: the earlier-note check for `last` and the
// vu_Div check read again (their refusal returned, nothing written), then the pairs of the
// partner items (by partner, account and reference: the open lines with a known partner and a
// reference on the partner accounts that `radacini` name, outside class 5, of the items that have
// lines of the currency, folded into their book value: data/CurrencyItems.h), then those of the
// class-5 accounts (all their lines). An item or account is revalued from the lines of the currency
// and those in lei, lines of other currencies left to theirs, all dated from `first` to `last` (a
// time of day counting on its day), against the currency's rates of vu_VAL2 up to `last`
// (RevaluationLines.h). Not revalued: the items of a partner whose currency on the account an
// earlier reopening carried in one line without references, the items whose lei no rate of the
// currency gives (UnreadItems.h), and the class-5 accounts holding another currency too whose
// lines in lei name no currency they revalue (whose they are cannot be told); `omise` receives the
// text naming them and what to do (empty when there are none). The lines are numbered from 1 and
// appended to the user's vu_Div; the header is DOC "REEVALUARE" dated `last`. Returns the empty
// text once committed; errors go to the caller with nothing kept.
QString SoldPeMarca(platform::db::Connection& db, const QString& utilizator,
                    const RevaluationRate& rate, const data::RadaciniConturi& radacini,
                    const QDate& first, const QDate& last, QString* omise = nullptr);

}  // namespace closing
