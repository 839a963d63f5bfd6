#include "documents/cash/Validation.h"

#include "documents/cash/WorkRows.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace cash {

namespace {

bool contCuTert(const QString& cont, const data::RadaciniConturi& r) {
    return data::incepeCuPrimeleDoua(cont, r.clienti) ||
           data::incepeCuPrimeleDoua(cont, r.furnizori) ||
           data::incepeCuPrimeleDoua(cont, r.furnizoriImobilizari) ||
           data::incepeCuRadacina(cont, r.debitori) || data::incepeCuRadacina(cont, r.creditori);
}

RefuzCasa antetul(const AntetDocument& antet, const ContextValidare& context) {
    const data::RefuzAntet r = data::refuzAntetDocument(antet, context.lunaInchisa, context.date);
    RefuzCasa refuz;
    refuz.mesaj = r.mesaj;
    refuz.butoane = r.butoane;
    refuz.focus = data::focusAntet<Focus>(r.camp);
    return refuz;
}

// The work rows in the grid's order; an empty amount is written as 0 as the row is met.
RefuzCasa liniile(platform::db::Connection& db, const QString& utilizator,
                  const data::RadaciniConturi& radacini, int& pas) {
    pas = 60;
    platform::db::Transaction tranzactie(db);
    platform::db::Recordset randuri = LiniiCasa(db, utilizator).linii();
    RefuzCasa rezultat;
    if (randuri.recordCount() == 0) {
        rezultat.mesaj = QStringLiteral("Nu exista inregistrari !");
        return rezultat;
    }
    pas = 70;
    const data::RefuzRand rand = data::refuzRanduriDocument(
        db, randuri, QStringLiteral("vu_Casa"), QStringLiteral("ID"), utilizator,
        [&](const QString& cont) { return contCuTert(cont, radacini); });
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

RefuzCasa verificaDocument(platform::db::Connection& db, const QString& utilizator,
                           const AntetDocument& antet, const ContextValidare& context) {
    const RefuzCasa header = antetul(antet, context);
    if (!header.valid()) return header;
    int pas = 0;
    try {
        return liniile(db, utilizator, context.radacini, pas);
    } catch (const platform::Error& e) {
        RefuzCasa r;
        r.mesaj = platform::errorText(e) + QLatin1Char('\n') +
                  QStringLiteral("Procedura: EsteInregistrareaValida Linia: ") +
                  QString::number(pas);
        return r;
    }
}

}  // namespace cash
