#include "documents/bank/Validation.h"

#include "data/PostingChecks.h"
#include "documents/bank/AccountKinds.h"
#include "documents/bank/WorkRows.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace bank {

namespace {

const QString kProcedura = QStringLiteral("EsteInregistrareaValida");

RefuzBanca refuz(const QString& mesaj, Focus focus = Focus::Niciunul) {
    RefuzBanca r;
    r.mesaj = mesaj;
    r.focus = focus;
    return r;
}

RefuzBanca antetul(const AntetDocument& antet, const ContextValidare& context) {
    const data::RefuzAntet r = data::refuzAntetDocument(antet, context.lunaInchisa, context.date);
    RefuzBanca refuzat = refuz(r.mesaj);
    refuzat.butoane = r.butoane;
    refuzat.focus = data::focusAntet<Focus>(r.camp);
    return refuzat;
}

// The work rows in the grid's order; an empty amount is written as 0 as the row is met.
RefuzBanca liniile(platform::db::Connection& db, const QString& utilizator,
                   const data::RadaciniConturi& radacini, int& pas) {
    pas = 60;
    platform::db::Transaction tranzactie(db);
    platform::db::Recordset randuri = LiniiBanca(db, utilizator).linii();
    if (randuri.recordCount() == 0)
        return refuz(QStringLiteral("Va rugam adaugati o operatiune !"));
    pas = 70;
    RefuzBanca rezultat;
    const data::RefuzRand rand = data::refuzRanduriDocument(
        db, randuri, QStringLiteral("vu_Banca"), QStringLiteral("NRLINIE"), utilizator,
        [&](const QString& cont) { return ContPartener(cont, radacini); });
    rezultat.mesaj = rand.mesaj;
    rezultat.randuriCitite = rand.randuriCitite;
    if (!rand.mesaj.isEmpty()) {
        rezultat.focus = Focus::Linie;
        rezultat.linie = rand.linie;
    }
    tranzactie.commit();
    return rezultat;
}

}  // namespace

RefuzBanca verificaDocument(platform::db::Connection& db, const QString& utilizator,
                            const AntetDocument& antet, const ContextValidare& context) {
    const RefuzBanca header = antetul(antet, context);
    if (!header.valid()) return header;
    int pas = 0;
    RefuzBanca randuri;
    try {
        randuri = liniile(db, utilizator, context.radacini, pas);
    } catch (const platform::Error& e) {
        randuri = refuz(platform::errorText(e) + QLatin1Char('\n') + QStringLiteral("Procedura: ") +
                        kProcedura + QStringLiteral(" Linia: ") + QString::number(pas));
        randuri.titlu = kProcedura;
        return randuri;
    }
    return randuri;
}

}  // namespace bank
