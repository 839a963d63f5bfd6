#include "documents/cash/Validation.h"

#include "documents/cash/WorkRows.h"
#include "platform/Error.h"
#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace cash {

namespace {

using platform::Variant;

const QString kSume[2] = {QStringLiteral("PLATA"), QStringLiteral("INCASARE")};

QString text(const Variant& v) { return v.isNull() ? QString() : v.toText(); }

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
    for (int linie = 0; !randuri.eof(); randuri.moveNext(), ++linie) {
        double sume[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            const Variant suma = randuri.value(kSume[i]);
            if (!text(suma).trimmed().isEmpty()) {
                sume[i] = suma.toDouble();
                continue;
            }
            db.execute(QStringLiteral("UPDATE vu_Casa SET %1 = 0 WHERE ID = ? AND "
                                      "UserName = ? COLLATE RO_NOCASE")
                           .arg(kSume[i]),
                       {randuri.value(QStringLiteral("ID")), utilizator});
            rezultat.randuriCitite = true;
        }
        const QString cont = text(randuri.value(QStringLiteral("CONT")));
        const QString mesaj =
            data::refuzLinieDocument(sume[0], sume[1], cont,
                                     contCuTert(cont, radacini) &&
                                         text(randuri.value(QStringLiteral("NUMETERT"))).isEmpty());
        if (!mesaj.isEmpty()) {
            rezultat.mesaj = mesaj;
            rezultat.focus = Focus::Linie;
            rezultat.linie = linie;
            break;
        }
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
