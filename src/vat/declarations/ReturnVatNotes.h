#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/db/Connection.h"
#include "vat/declarations/ReturnClosingLines.h"
#include "vat/declarations/ReturnNoteShape.h"
#include "vat/declarations/ReturnTurnover.h"

// The pieces of the statements that read the VAT lines of the notes the return places one by
// one, and what each note holds, taken from its lines as they are read.
namespace vat::declarations {

// The collected, deductible and non-exigible VAT accounts a statement names, each as a prefix of
// the line's account (the collected and deductible ones by their first four characters, as the
// VAT closing brings them to zero).
struct ConturiTva {
    QStringList colectata, deductibila, neexigibila;

    explicit ConturiTva(const CitireRulaje& c);

    // Those of the general chart (4427, 4426), which the kept notes Vu_NOTE_TVA count.
    bool alePlanuluiGeneral() const;
    // `cont` is of collected VAT, as the SQL's "CONT LIKE prefix%" says (ASCII letters folded).
    bool colectataCont(const QString& cont) const;
    // The condition that `alias`.CONT is of collected or deductible VAT; of collected VAT.
    QString tvaSql(platform::db::Params& params, const QString& alias) const;
    QString colectataSql(platform::db::Params& params, const QString& alias) const;
};

// The notes whose VAT lines dated from `zi` to before `dupa` are read one by one, a SELECT of
// their NDI: with `toate` every note with such a line; otherwise the kept notes (Vu_NOTE_TVA,
// through its index NoteTvaCitite) of a VAT closing, with customs duties, with both VAT accounts
// or without a partner, and the notes of the reverse charge's journals.
QString noteCititeSql(const ConturiTva& t, bool toate, const QString& zi, const QString& dupa,
                      platform::db::Params& params);

// The accounts the return reads a note's shape by (vat::ConturiForma): its VAT accounts, and VAT
// payable and receivable of the chart's plan kind.
ConturiForma conturiForma(const CitireRulaje& c, const ConturiTva& t);

// What the line on `cont` is to a note that moves VAT payable or receivable.
RolInchidere rolInchidere(const ConturiForma& conturi, const QString& cont);

// The rate a note's VAT lines tied to no base give on its base lines tied to no VAT line (a note
// typed line by line): 100 × their VAT / their base, on the collected (`colectata`) or the
// deductible account; none without such a base.
std::optional<double> cotaNelegata(platform::db::Connection& db, const ConturiTva& t, qint64 ndi,
                                   bool colectata);

}  // namespace vat::declarations
