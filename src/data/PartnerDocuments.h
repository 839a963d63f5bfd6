#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

#include "data/DatabaseAccess.h"
#include "platform/db/Connection.h"

// Partner documents in the journal: a document is the partner code TERT with the reference
// MARCA, compared by its key (data::cheieReferinta: without surrounding white space and letter
// case). Its settlement group adds the account CONT exactly (a payment on 401 never settles a
// document on 401.00003): the partner's lines on the account whose references have one key; a
// line without partner or reference is in no group. A group is settled when its lines read as one
// item owe 0 lei and 0 currency at the ban (data/CurrencyItems.h: ValoareArticol::soldat): a
// group of one money when they net to 0 in it, one whose lines in lei settled its currency when
// the book value says so.
namespace data {

// True when a journal line carries the document. The partner code is read as a whole
// number; a code that is not a number is an error for the caller.
bool ExistaDocumentTert(const QString& partner, const QString& reference);

// The document's journal lines on one side: debit lines for the side -1, credit lines for any
// other side; all columns. Null after an error, which is reported.
RecordsetPtr GetLiniiDocumentTert(int side, const QString& reference, long partner);

// Marks settled (LITM 'A'), or clears the mark (Null) when clear is true, every line of the
// settlement group of the partner, the account (never its analytics) and the reference, as the
// bank register settles a reference it pays in full; on the caller's connection and so inside
// its transaction. Nothing without an account. Errors go to the caller.
void MarcheazaLiniiDocument(Connection& connection, const QString& reference, long partner,
                            const QString& account, bool clear);

// Marks settled every line dated up to `day` (a time of day counting on its day) of each group
// whose lines up to that day settle it; later lines keep their mark. Gives the number of lines
// written, those already marked counted again. On the caller's connection; errors go to the caller.
std::int64_t MarcheazaGrupuriSoldatePanaLa(Connection& connection, const QDate& day);

// How a note stands to the journal when the groups it touches are judged again: just written,
// or about to leave it (deleted or reopened).
enum class NotaJudecata { Scrisa, Pleaca };

// The lines a change of the journal moves: those about to leave it (still in the table) and those
// just written, each a condition on the Vu_LINII line whose alias takes the place of %1 (fixed
// text, its values numbered ?1, ?2, ... in `params`); an empty condition names none.
struct LiniiSchimbate {
    QString pleaca;
    QString scrise;
    platform::db::Params params;
};

// Judges again, both ways, every group of the partner and reference of a partner line that leaves
// or was written on an account of the same synthetic account (its first three characters, which
// marks written before groups kept to one account may span), that keeps a line: with the lines
// written and those leaving before the change, without them after it, the lines that stay of a
// group they settle are marked; those of a group they no longer settle (it was settled before,
// its family on the synthetic account was and no longer is, or a line leaving was in it) are
// made open (Null); any other group keeps its marks, the accountant's marks by hand among them.
// On the caller's connection and so inside its transaction; errors go to the caller.
void RejudecaGrupuri(Connection& connection, const LiniiSchimbate& linii);

// The same for a note: its lines just written, or about to leave.
void RejudecaGrupuriNota(Connection& connection, long note, NotaJudecata nota);

// The same for the lines `conditie` selects (a condition on Vu_LINII's columns, its values in
// `params`) as one note: lines just written, or about to leave.
void RejudecaGrupuriLinii(Connection& connection, const QString& conditie,
                          const platform::db::Params& params, NotaJudecata nota);

// The condition that the line under `alias` was open at the end of `day`. A line of a group (its
// partner, account and reference) dated up to the day: open unless the group's lines up to the day
// settle it (a group of several moneys by its book value), or every line of the group is dated up
// to the day and marked settled (by hand, or within the bank's tolerance); a mark is never trusted
// for a group with a later line, nor missed for one settled. Any other line (in no group, or dated
// after the day): when its mark leaves it open, as conditieLinieDeschisa. Its values are appended
// to `params`; its own subqueries take the aliases linie_grup, linii_grup and grupul, which
// `alias` is not. Each line's group is read for it, unless `liniiDeschise` is the text
// liniiDeschiseLa gives for the line's partner on the same day (an SQL expression).
QString conditieLinieDeschisaLa(const QString& alias, const QDate& day,
                                platform::db::Params& params,
                                const QString& liniiDeschise = QString());

// A scalar subquery: the row ids of the lines of the groups of the partner `tert` (an SQL
// expression) open at the end of `day` as conditieLinieDeschisaLa judges them, as one text (Null
// for none); the partner's lines read once, and again only those of a group with a line unmarked
// or after the day. For a reader of many lines of each partner; its values are appended to
// `params`.
QString liniiDeschiseLa(const QString& tert, const QDate& day, platform::db::Params& params);

// The account root of a kind of partner: 1 supplier and 2 client give the first three
// characters of ContFurnizori and ContClienti, 4 and 5 the whole ContDebitori and
// ContCreditori; any other kind the empty text.
QString GetContTipTert(long kind);

}  // namespace data
