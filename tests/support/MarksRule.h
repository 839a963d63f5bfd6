#pragma once

#include <QStringList>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "data/CurrencyItems.h"
#include "data/OpenLines.h"
#include "platform/Rounding.h"
#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace testsupport {

// The settlement groups as the lines make them, judged here apart from the program: each line
// of a partner with a reference is in the group of its partner, account and reference key. A
// group of one money is settled when its lines net to 0 in it at the ban (a line a reopening
// carried may hold part of a ban of the currency a payment in lei settled); one of several moneys
// (lines in lei paying a currency, a revaluation's, a third currency's), when its book value owes 0
// lei and 0 currency (its lines folded in their order). Gives the lines whose mark is not what
// their group says, "NDI/NRLINIE", empty when every mark follows its group.
inline QStringList marcajeGresite(platform::db::Connection& db) {
    using Cheie = std::tuple<long long, QString, QString>;
    const auto bani = [](const platform::Variant& v) {
        return v.isNull() ? 0LL : std::llround(v.toDouble() * 100);
    };
    const auto suma = [](const platform::Variant& v) { return v.isNull() ? 0.0 : v.toDouble(); };
    struct Grup {
        long long lei = 0;
        std::map<QString, double> valuta;
        std::vector<data::LinieJurnal> linii;
    };
    struct Rand {
        QString linie;
        std::optional<Cheie> grup;
        bool marcat;
    };
    std::map<Cheie, Grup> grupuri;
    std::vector<Rand> randuri;
    for (platform::db::Recordset r = db.query(
             QStringLiteral("SELECT l.NDI, l.NRLINIE, l.TERT, l.CONT, l.MARCA, l.LITM, l.DEBIT, "
                            "l.CREDIT, l.DEVDEBIT, l.DEVCREDIT, %1 FROM Vu_LINII l ORDER BY "
                            "l.NDI, l.NRLINIE")
                 .arg(data::coloaneArticol(QStringLiteral("l"))));
         !r.eof(); r.moveNext()) {
        Rand rand{r.value(0).toText() + QLatin1Char('/') + r.value(1).toText(), std::nullopt,
                  r.value(5).textOrEmpty() == QLatin1String("A")};
        const QString cheie = data::cheieReferinta(r.value(4).textOrEmpty());
        if (!r.value(2).isNull() && !cheie.isEmpty()) {
            rand.grup = Cheie{r.value(2).toInt64(), r.value(3).toText(), cheie};
            Grup& g = grupuri[*rand.grup];
            const data::LinieJurnal l = data::linieJurnal(r, 10);
            g.lei += bani(r.value(6)) - bani(r.value(7));
            g.valuta[l.doarLei ? QStringLiteral("REEVALUARE") : l.moneda] +=
                suma(r.value(8)) - suma(r.value(9));
            g.linii.push_back(l);
        }
        randuri.push_back(rand);
    }
    QStringList gresite;
    std::map<Cheie, bool> soldate;
    for (auto& [cheie, g] : grupuri) {
        bool soldat = g.lei == 0;
        if (g.valuta.size() > 1) {
            const QString cod = data::monedaArticol(g.linii);
            soldat = data::valoareDinLinii(g.linii, cod, data::cursuriZi(db, cod)).soldat();
        } else {
            for (const auto& [cod, suma] : g.valuta) soldat = soldat && platform::zeroLaBan(suma);
        }
        soldate[cheie] = soldat;
    }
    for (const Rand& r : randuri)
        if ((r.grup && soldate[*r.grup]) != r.marcat) gresite << r.linie;
    return gresite;
}

}  // namespace testsupport
