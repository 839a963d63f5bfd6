/*
 * Holds one user's return rows in a map by row number and keeps it in step with the table. The
 * constructor reads the rows once; afterwards lookups use the map, and each write updates the
 * table first and the map second. A later rule therefore sees what an earlier one wrote without
 * another query.
 */
#include "vat/declarations/ReturnRows.h"

#include "platform/Error.h"
#include "platform/db/Recordset.h"
#include "vat/declarations/LayoutRules.h"

namespace vat::declarations {

using platform::Variant;

// A Null flag is neither 0 nor 1: suma still takes such a cell's amount, but seAduna keeps it out
// of the generic totals.
bool Celula::nuSeAplica() const { return !flag.isNull() && flag.toDouble() == 0; }

bool Celula::seAduna() const { return !flag.isNull() && flag.toDouble() == 1; }

double Celula::suma() const { return nuSeAplica() || valoare.isNull() ? 0 : valoare.toDouble(); }

namespace {

[[noreturn]] void faraRand() {
    throw platform::Error(3021, QStringLiteral("Either BOF or EOF is True, or the current record "
                                               "has been deleted. Requested operation requires "
                                               "a current record."));
}

}  // namespace

int numarRand(const Variant& valoare) {
    // The value is read as 64 bits and checked before narrowing, so 40000 raises the overflow
    // error instead of wrapping.
    const std::int64_t numar = valoare.toInt64();
    if (numar < kNumarRandMinim || numar > kNumarRandMaxim)
        throw platform::Error(platform::kErrOverflow, QStringLiteral("Overflow"));
    return static_cast<int>(numar);
}

RanduriDecont::RanduriDecont(platform::db::Connection& db, const QString& utilizator)
    : db_(db), utilizator_(utilizator) {
    platform::db::Recordset rs =
        db.query(QStringLiteral("SELECT NRow, VAL, Val_Acc, TVA, TVA_Acc FROM VU_LTVA "
                                "WHERE USERNAME = ? AND NRow IS NOT NULL ORDER BY NRow"),
                 {utilizator});
    // emplace keeps the first row read for a repeated NRow, while the updates below match every
    // row with that number.
    for (; !rs.eof(); rs.moveNext())
        randuri_.emplace(numarRand(rs.value(0)),
                         RandDecont{{rs.value(1), rs.value(2)}, {rs.value(3), rs.value(4)}});
}

const RandDecont* RanduriDecont::gaseste(int nrow) const {
    const auto it = randuri_.find(nrow);
    return it == randuri_.end() ? nullptr : &it->second;
}

const RandDecont& RanduriDecont::rand(int nrow) const {
    if (const RandDecont* gasit = gaseste(nrow)) return *gasit;
    faraRand();
}

Celula& RanduriDecont::celula(int nrow, Coloana coloana) {
    const auto it = randuri_.find(nrow);
    if (it == randuri_.end()) faraRand();
    return coloana == Coloana::Val ? it->second.val : it->second.tva;
}

void RanduriDecont::scrie(int nrow, Coloana coloana, double valoare) {
    // The lookup comes first, so a missing row raises 3021 before the table is touched; the map
    // changes only once the update has succeeded.
    Celula& c = celula(nrow, coloana);
    // A column name cannot be a bound parameter, so it is put into the text from two fixed names;
    // the values stay bound.
    db_.execute(QStringLiteral("UPDATE VU_LTVA SET %1 = ? WHERE USERNAME = ? AND NRow = ?")
                    .arg(coloana == Coloana::Val ? QStringLiteral("VAL") : QStringLiteral("TVA")),
                {valoare, utilizator_, nrow});
    // The flag is left as it was: an amount written to a cell with flag 0 is stored, yet suma
    // still reads it as 0.
    c.valoare = valoare;
}

void RanduriDecont::marcheaza(int nrow, Coloana coloana) {
    Celula& c = celula(nrow, coloana);
    db_.execute(
        QStringLiteral("UPDATE VU_LTVA SET %1 = -1, %2 = 0 WHERE USERNAME = ? AND NRow = ?")
            .arg(coloana == Coloana::Val ? QStringLiteral("VAL") : QStringLiteral("TVA"),
                 coloana == Coloana::Val ? QStringLiteral("Val_Acc") : QStringLiteral("TVA_Acc")),
        {utilizator_, nrow});
    c.valoare = -1;
    c.flag = 0;
}

}  // namespace vat::declarations
