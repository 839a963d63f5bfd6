#pragma once

#include <QString>

#include "data/DatabaseAccess.h"

// Partner documents in the journal: a document is the partner code TERT with the reference
// MARCA; its settlement group adds the account CONT: the partner's lines of the reference,
// compared without leading blanks, on the account and its analytics (none without an account).
namespace data {

// True when a journal line carries the document. The partner code is read as a whole
// number; a code that is not a number is an error for the caller.
bool ExistaDocumentTert(const QString& partner, const QString& reference);

// The document's journal lines on one side: debit lines for the side -1, credit lines for any
// other side; all columns. Null after an error, which is reported.
RecordsetPtr GetLiniiDocumentTert(int side, const QString& reference, long partner);

// Debit less credit, in lei, of every line of the settlement group, marked or not, on the caller's
// connection. Errors go to the caller.
double SoldGrupDocument(Connection& connection, const QString& reference, long partner,
                        const QString& account);

// Marks every line of the settlement group settled (LITM 'A'), or clears the mark (Null) when
// clear is true, on the caller's connection and so inside its transaction. Errors go to the caller.
void MarcheazaLiniiDocument(Connection& connection, const QString& reference, long partner,
                            const QString& account, bool clear);

// Clears the mark of every line that may share a settlement group with a line of the
// reference, partner and account: the partner's lines of the reference on the same synthetic
// account (the account's first three characters), whichever of its accounts marked them. On the
// caller's connection; errors go to the caller.
void RedeschideGrupLinie(Connection& connection, const QString& reference, long partner,
                         const QString& account);

// Marks settled every settlement group that the note's partner lines with a reference belong
// to (partner, reference, the line's account) whose lines add up to 0 at two decimals, on the
// caller's connection and so inside its transaction. Errors go to the caller.
void MarcheazaGrupuriSoldate(Connection& connection, long note);

// The account root of a kind of partner: 1 supplier and 2 client give the first three
// characters of ContFurnizori and ContClienti, 4 and 5 the whole ContDebitori and
// ContCreditori; any other kind the empty text.
QString GetContTipTert(long kind);

}  // namespace data
