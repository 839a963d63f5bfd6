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

// What a note read one by one holds over its lines: its shape, a line of VAT payable or
// receivable (`inchisa`) and a line outside the collected and deductible VAT (`altele`).
struct FormaCitita {
    FormaNota forma;
    bool inchisa = false;
    bool altele = false;
};

// The accounts a note's shape reads, each compared with a line's account as the statements'
// LIKE does: by prefix, ASCII letters without regard to case.
class ConturiForma {
public:
    ConturiForma(const CitireRulaje& c, const ConturiTva& t);

    // The line on `cont` (`tert`: with a partner), of its journal's VAT regime `fel`, added to
    // its note's shape.
    void adauga(FormaCitita& f, const QString& cont, bool tert, double debit, double credit,
                int fel) const;
    bool colectata(const QString& cont) const;
    bool tva(const QString& cont) const;  // of collected or deductible VAT
    // What the line on `cont` is to a note that moves VAT payable or receivable.
    RolInchidere rolInchidere(const QString& cont) const;

private:
    const ConturiTva& t_;
    const QStringList stat_, terti_, vama_, trezorerie_, clase_, venituri_, nedeductibila_,
        inchidere_;
};

// The rate a note's VAT lines tied to no base give on its base lines tied to no VAT line (a note
// typed line by line): 100 × their VAT / their base, on the collected (`colectata`) or the
// deductible account; none without such a base.
std::optional<double> cotaNelegata(platform::db::Connection& db, const ConturiTva& t, qint64 ndi,
                                   bool colectata);

}  // namespace vat::declarations
