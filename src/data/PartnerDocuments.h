#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

#include "data/DatabaseAccess.h"

// Partner documents in the journal: a document is the partner code TERT with the reference
// MARCA, compared by its key (data::cheieReferinta: without surrounding white space and letter
// case). Its settlement group adds the account CONT exactly (a payment on 401 never settles a
// document on 401.00003): the partner's lines on the account whose references have one key; a
// line without partner or reference is in no group. A group is settled when its lines net to 0 at
// two decimals in lei and in each currency (its lines' COD, a missing code being lei).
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

// Judges again, both ways, every group of the partner and reference of a note's partner line on
// an account of the same synthetic account (its first three characters, which marks written
// before groups kept to one account may span), with the note's lines when it was just written,
// without them when it is about to leave: the lines of a group they settle are marked; those of a
// group they no longer settle (it was settled before the write, or its family on the synthetic
// account was and no longer is, or a leaving note had a line in it) are made open (Null); any
// other group keeps its marks, the accountant's marks by hand among them. On the caller's
// connection and so inside its transaction; errors go to the caller.
void RejudecaGrupuriNota(Connection& connection, long note, NotaJudecata nota);

// The same for the lines `conditie` selects (a condition on Vu_LINII's columns, its values in
// `params`) as one note: lines just written, or about to leave.
void RejudecaGrupuriLinii(Connection& connection, const QString& conditie,
                          const platform::db::Params& params, NotaJudecata nota);

// The condition that the line under `alias` was open at the end of `day`. A line of a group (its
// partner, account and reference) dated up to the day: open unless the group's lines up to the day
// settle it, or every line of the group is dated up to the day and marked settled (by hand, or
// within the bank's tolerance); a mark is never trusted for a group with a later line, nor missed
// for one that nets to 0. Any other line (in no group, or dated after the day): when its mark
// leaves it open, as conditieLinieDeschisa. Its values are appended to `params`; its own
// subqueries take the aliases linie_grup and linii_grup, which `alias` is not.
QString conditieLinieDeschisaLa(const QString& alias, const QDate& day,
                                platform::db::Params& params);

// The account root of a kind of partner: 1 supplier and 2 client give the first three
// characters of ContFurnizori and ContClienti, 4 and 5 the whole ContDebitori and
// ContCreditori; any other kind the empty text.
QString GetContTipTert(long kind);

}  // namespace data
