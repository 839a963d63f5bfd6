#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "vat/declarations/ReturnNoteShape.h"
#include "vat/declarations/ReturnTurnover.h"

// The pieces of the statements that read the VAT lines of the notes the return places one by
// one, with what each note holds.
namespace vat::declarations {

// The collected, deductible and non-exigible VAT accounts a statement names, each as a prefix of
// the line's account (the collected and deductible ones by their first four characters, as the
// VAT closing brings them to zero).
struct ConturiTva {
    QStringList colectata, deductibila, neexigibila;

    explicit ConturiTva(const CitireRulaje& c);

    // Those of the general chart (4427, 4426), which the kept notes Vu_NOTE_TVA count.
    bool alePlanuluiGeneral() const;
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

// The aggregates over a note's lines "l" (its journal "j") of a CTE grouped by NDI: FormaNota's
// flags in their order, then fel, inchisa (a line of VAT payable or receivable) and altele (a
// line outside the collected and deductible VAT), each "max(condition) AS name".
QString formaSql(const CitireRulaje& c, const ConturiTva& t, platform::db::Params& params);

// That CTE's columns of FormaNota, for a select list: its flags in their order, then fel.
QString coloaneForma(const QString& alias);

// The FormaNota of a row whose columns from `prima` on are those of coloaneForma.
FormaNota formaNota(const platform::db::Recordset& r, int prima);

// The rate a note's VAT lines tied to no base give on its base lines tied to no VAT line (a note
// typed line by line): 100 × their VAT / their base, on the collected (`colectata`) or the
// deductible account; none without such a base.
std::optional<double> cotaNelegata(platform::db::Connection& db, const ConturiTva& t, qint64 ndi,
                                   bool colectata);

}  // namespace vat::declarations
