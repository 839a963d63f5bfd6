#pragma once

#include <QString>
#include <vector>

#include "platform/db/Connection.h"

// Which journal lines are still open: a line is settled only when its settlement mark LITM is
// "A"; Null, the empty text, a blank or any other mark leave it open. Every reader of open
// partner documents (the voucher's references, the ledger, bank, cash and settlement) takes
// its condition from here, and the columns such a reader compares: the reference as the
// settlement groups take it (its key, without surrounding white space and letter case), and the
// currency with a missing code read as lei.
namespace data {

// The SQL condition that the Vu_LINII line under `alias` is open, for a WHERE clause:
// "ifnull(m.LITM, '') <> 'A'" for the alias "m", the bare column for an empty alias. The alias
// is the caller's own fixed text, never typed text.
QString conditieLinieDeschisa(const QString& alias = QString());

// A LIKE pattern (for ESCAPE '\') matching the text as a prefix, its "%", "_" and "\" taken
// literally: the account and its analytics.
QString tiparPrefix(QString text);

// The condition that `coloana` is one of `conturi` or under one, "(c LIKE ? ESCAPE '\' OR ...)",
// their patterns appended to `params`; "0" for none. A column written "+CONT" stays off its
// index.
QString subConturiSql(const std::vector<QString>& conturi, platform::db::Params& params,
                      const QString& coloana = QStringLiteral("CONT"));

// The key of a reference wherever documents are matched by it (the settlement groups, the
// marking, the bank and cash references): platform::referenceKey, without surrounding white
// space and letter case, letters beyond ASCII included.
QString cheieReferinta(const QString& marca);

// The line's reference as that key: "ref_key(m.MARCA)", so that " F1 ", "f1\t" and "F1" are
// one; Null for a Null reference. The kept partner documents (Vu_DOCUMENTE_TERT, kept by the
// schema's triggers) hold it too.
QString referintaGrup(const QString& alias = QString());

// The same key of a reference held by another SQL expression: a bound parameter ("?", "?6") or
// a column of the caller's (fixed text, never typed text): "ref_key(?)".
QString cheieReferintaSql(const QString& expresie = QStringLiteral("?"));

// The condition that the line's reference is the one the expression holds, both taken as above:
// "ref_key(m.MARCA) = ref_key(?)".
QString referintaEgala(const QString& alias = QString(),
                       const QString& expresie = QStringLiteral("?"));

// The same condition when `cheie` already holds a key, in a form that seeks the line through an
// index on MARCA: the references from the key's ASCII beginning, those that begin with white
// space or beyond ASCII, then the key itself. With `tert`, the line is also the partner's (its
// TERT equal to that expression), in each of those seeks, for the index on TERT and MARCA.
QString referintaCheie(const QString& alias, const QString& cheie, const QString& tert = QString());

// The line's currency code, a Null or empty COD being "LEI", its letter case ignored as in the
// column: "coalesce(nullif(m.COD, ''), 'LEI') COLLATE NOCASE".
QString monedaLinie(const QString& alias = QString());

}  // namespace data
