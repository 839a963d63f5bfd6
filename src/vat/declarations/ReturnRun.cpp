/*
 * Runs the return's calculation as one transaction and turns the errors raised inside it into
 * fields of a result. The full run copies the layout, computes the first pass and then the second;
 * the other entry runs the second pass alone. Errors of a pass are caught close to it and the work
 * is still committed, while errors outside the passes abandon the run.
 */
#include "vat/declarations/ReturnRun.h"

#include "platform/db/Transaction.h"
#include "vat/declarations/ReturnFirstPass.h"
#include "vat/declarations/ReturnSecondPass.h"

namespace vat::declarations {

namespace {

using platform::db::Connection;

// The second pass inside the caller's transaction, its failure reported.
RezultatActualizare actualizeaza(Connection& db, const QString& utilizator,
                                 const QString& prorata) {
    RezultatActualizare r;
    try {
        // An error caught here does not reach the caller's handler, so the caller goes on to
        // commit what the pass wrote before it stopped.
        r.faraRanduri = !adouaTrecere(db, utilizator, prorata);
    } catch (const platform::Error& e) {
        r.eroare = e;
    }
    return r;
}

// The user's rows replaced by the layout's: -1 where the flag is 0, else 0 (an empty flag too).
void copiazaMacheta(Connection& db, const QString& utilizator) {
    db.execute(QStringLiteral("DELETE FROM VU_LTVA WHERE USERNAME = ?"), {utilizator});
    // The flags are copied with the amounts because both passes decide by them which cells count.
    db.execute(
        QStringLiteral("INSERT INTO VU_LTVA (NRow, DRow, VAL, Val_Acc, TVA, TVA_Acc, COD, "
                       "USERNAME) SELECT NROW, DRow, CASE WHEN VAL_ACC = 0 THEN -1 ELSE 0 END, "
                       "VAL_ACC, CASE WHEN TVA_ACC = 0 THEN -1 ELSE 0 END, TVA_ACC, COD, ? "
                       "FROM VU_TROW"),
        {utilizator});
}

}  // namespace

RezultatDecont calculeazaDecont(Connection& db, const CerereDecont& c) {
    RezultatDecont r;
    // Checked before the transaction opens, so a mistyped pro rata costs the user none of the
    // existing rows.
    if (!prorataNumerica(c.prorata)) {
        r.prorataNenumerica = true;
        return r;
    }
    try {
        platform::db::Transaction tranzactie(db);
        // An empty layout must be found before the delete, which would otherwise leave the user
        // without rows.
        if (!db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM VU_TROW)")).toBool()) {
            r.faraMacheta = true;
            return r;
        }
        copiazaMacheta(db, c.utilizator);
        // This inner handler keeps a first-pass error from ending the run: the totals are still
        // computed over the rows as they stand.
        try {
            primaTrecere(db, c);
        } catch (const platform::Error& e) {
            r.eroareCalcul = e;
        }
        r.actualizare = actualizeaza(db, c.utilizator, c.prorata);
        tranzactie.commit();
    } catch (const platform::Error& e) {
        // A failing commit arrives here with pass results already filled in; they are cleared so
        // that the result reports the run's error alone.
        r = RezultatDecont{};
        r.eroareRulare = e;
    }
    return r;
}

RezultatActualizare actualizeazaDecont(Connection& db, const QString& utilizator,
                                       const QString& prorata) {
    try {
        platform::db::Transaction tranzactie(db);
        // The pro rata is not checked beforehand here: text that is no number raises inside
        // actualizeaza and comes back in its eroare.
        const RezultatActualizare r = actualizeaza(db, utilizator, prorata);
        tranzactie.commit();
        return r;
    } catch (const platform::Error& e) {
        RezultatActualizare r;
        r.eroare = e;
        return r;
    }
}

}  // namespace vat::declarations
