#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "closing/CarryForward.h"
#include "platform/db/Connection.h"

// The documents under VAT on collection still open when a year is reopened, read from the
// closed year's lines.
namespace closing {

// A condition on Vu_LINII with its bound values.
struct Conditie {
    QString sql;
    platform::db::Params params;
};

// A line's document reference: its MARCA, or its DOC when it has none, without surrounding
// blanks.
QString referintaDocument();

// The currency every line of a partner item (the lines of one `articol`, a PARTITION BY list)
// opens in: that of its first line in a currency (by DATAINR, NDI, NRLINIE; `moneda` the line's
// currency), "LEI" when it has none.
QString monedaArticol(const QString& moneda, const QString& articol);

// The partner items (account, partner, currency, reference, as the lines `parteneri` admits
// name them, the lines in lei of a reference that holds a currency counting in that currency's
// item) dated before `dupa` holding a document under VAT on collection: a note holding both
// lines of the item and lines of the non-exigible VAT account `contTva` (its analytics too) of
// the other sign; the VAT lines of a note with several items go to the item of their partner and
// reference. An item is kept while it is open on its documents' side (DEBIT - CREDIT of all its
// lines); the VAT it still holds on each VAT account is its documents' VAT times the open part of
// their total (at most all of it), to the ban. Items ordered by account, partner, currency and
// reference; an empty `contTva` finds none. Errors go to the caller.
std::vector<DocumentLaIncasare> documenteLaIncasare(platform::db::Connection& db, const QDate& dupa,
                                                    const Conditie& parteneri,
                                                    const QString& contTva);

}  // namespace closing
