/*
 * Checks a document before posting, the header first and its work rows only if the header passes.
 * The rows are read and checked in one transaction, and the outcome of either stage comes back as
 * a RefuzDocument, whose empty message means valid. A platform::Error met on the rows becomes a
 * refusal too, naming the step reached.
 */
#include "documents/DocumentValidation.h"

#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace documents {

namespace {

const QString kProcedura = QStringLiteral("EsteInregistrareaValida");

RefuzDocument antetul(const AntetDocument& antet, const ContextValidare& context) {
    const data::RefuzAntet r = data::refuzAntetDocument(antet, context.lunaInchisa, context.date);
    RefuzDocument refuz;
    refuz.mesaj = r.mesaj;
    refuz.butoane = r.butoane;
    refuz.focus = data::focusAntet<Focus>(r.camp);
    return refuz;
}

// The work rows in the grid's order; an empty amount is written as 0 as the row is met.
RefuzDocument liniile(platform::db::Connection& db, const QString& utilizator,
                      const data::RadaciniConturi& radacini, const RanduriDocument& document,
                      int& pas) {
    // The step is the caller's variable, so it outlives an exception: 60 covers opening the
    // transaction and reading the rows, 70 the checks and the commit. An error while a row is
    // checked thus ends in "Linia: 70".
    pas = 60;
    platform::db::Transaction tranzactie(db);
    platform::db::Recordset randuri = document.citeste();
    RefuzDocument rezultat;
    if (randuri.recordCount() == 0) {
        rezultat.mesaj = document.faraRanduri;
        return rezultat;
    }
    pas = 70;
    const data::RefuzRand rand = data::refuzRanduriDocument(
        db, randuri, document.tabel, document.cheie, utilizator,
        [&](const QString& cont) { return document.cerePartener(cont, radacini); });
    rezultat.mesaj = rand.mesaj;
    rezultat.randuriCitite = rand.randuriCitite;
    if (!rand.mesaj.isEmpty()) {
        rezultat.focus = Focus::Linie;
        rezultat.linie = rand.linie;
    }
    // Reached with a refused row too, so the zeros written for empty amounts up to that row are
    // kept, and randuriCitite tells the grid to read them.
    tranzactie.commit();
    return rezultat;
}

}  // namespace

RefuzDocument verificaDocument(platform::db::Connection& db, const QString& utilizator,
                               const AntetDocument& antet, const ContextValidare& context,
                               const RanduriDocument& randuri) {
    const RefuzDocument header = antetul(antet, context);
    // The header is checked outside the try, so an error raised there goes to the caller.
    if (!header.valid()) return header;
    int pas = 0;
    try {
        return liniile(db, utilizator, context.radacini, randuri, pas);
    } catch (const platform::Error& e) {
        RefuzDocument r;
        r.mesaj = platform::errorText(e) + QLatin1Char('\n') + QStringLiteral("Procedura: ") +
                  kProcedura + QStringLiteral(" Linia: ") + QString::number(pas);
        if (randuri.titluProcedura) r.titlu = kProcedura;
        return r;
    }
}

}  // namespace documents
