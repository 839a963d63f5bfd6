#include "closing/CarriedCurrencyItems.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "data/CurrencyItems.h"
#include "data/OpenLines.h"
#include "platform/Rounding.h"
#include "platform/db/Recordset.h"

namespace closing {

namespace {

using platform::db::Recordset;

bool codLei(const QString& cod) {
    return cod.compare(QStringLiteral("LEI"), Qt::CaseInsensitive) == 0;
}

void imparteValuta(double sold, double& debit, double& credit) {
    debit = sold >= 0 ? sold : 0.0;
    credit = sold >= 0 ? 0.0 : -sold;
}

// The rate of a line's lei to its currency, 0 without currency.
double cursLinie(const LinieDeschisa& l) {
    const double dev = l.devDebit - l.devCredit;
    return platform::zeroLaBan(dev)
               ? 0.0
               : platform::roundHalfEven(std::abs((l.debit - l.credit) / dev), 4);
}

// The currency of an item's lines `indici` in `cod` to the ban, their sum the item's rounded once:
// the bani their own rounding leaves go, one each, to the lines it moved furthest from their
// amount; a line whose amount changes takes the rate of its lei to it.
void valutaLaBan(std::vector<LinieDeschisa>& linii, const std::vector<std::size_t>& indici,
                 const QString& cod) {
    std::vector<std::size_t> purtate;
    std::vector<double> exacte;
    std::vector<double> rotunjite;
    double total = 0;
    double rotunjit = 0;
    for (std::size_t i : indici) {
        const LinieDeschisa& l = linii[i];
        if (l.cod.compare(cod, Qt::CaseInsensitive) != 0) continue;
        const double dev = l.devDebit - l.devCredit;
        purtate.push_back(i);
        exacte.push_back(dev);
        rotunjite.push_back(platform::laBan(dev));
        total += dev;
        rotunjit += rotunjite.back();
    }
    for (long long bani = std::llround((platform::laBan(total) - rotunjit) * 100); bani != 0;) {
        const double semn = bani > 0 ? 1.0 : -1.0;
        std::size_t k = 0;
        for (std::size_t j = 1; j < purtate.size(); ++j)
            if ((exacte[j] - rotunjite[j]) * semn > (exacte[k] - rotunjite[k]) * semn) k = j;
        rotunjite[k] = platform::laBan(rotunjite[k] + 0.01 * semn);
        bani -= bani > 0 ? 1 : -1;
    }
    for (std::size_t j = 0; j < purtate.size(); ++j) {
        if (std::abs(rotunjite[j] - exacte[j]) < 1e-9) continue;
        LinieDeschisa& l = linii[purtate[j]];
        imparteValuta(rotunjite[j], l.devDebit, l.devCredit);
        l.curs = cursLinie(l);
    }
}

}  // namespace

CursuriAvute cursuriInainte(platform::db::Connection& db, const QDate& dupa) {
    auto citite = std::make_shared<std::map<QString, std::pair<double, double>>>();
    return [&db, dupa, citite](const QString& cod) {
        const auto gasit = citite->find(cod);
        if (gasit != citite->end()) return gasit->second;
        const Recordset r = db.query(
            QStringLiteral("SELECT ifnull(min(CURS), 0), ifnull(max(CURS), 0) FROM vu_VAL2 "
                           "WHERE COD = ? AND CURS > 0 AND DATA < ?"),
            {cod, dupa});
        return (*citite)[cod] = {r.value(0).toDouble(), r.value(1).toDouble()};
    };
}

std::vector<SoldGrupa> articoleInValuta(platform::db::Connection& db, const QDate& dupa,
                                        const Conditie& parteneri,
                                        std::vector<ArticolNecitit>& necitite) {
    const QString cheie = data::referintaGrup();
    const QString articol = QStringLiteral("CONT, TERT, ") + cheie;
    platform::db::Params valori;
    for (int i = 0; i < 2; ++i) {
        valori.push_back(dupa);
        valori.insert(valori.end(), parteneri.params.begin(), parteneri.params.end());
    }
    // The table read in its order: through the account's index each line would be sought apart.
    // Only the lines of the items with a line in a currency are ordered for the item's reading.
    const QString inArticol = QStringLiteral("CONT, ifnull(TERT, 0), ifnull(%1, '')").arg(cheie);
    Recordset r = db.query(
        QStringLiteral(
            "SELECT CONT, ifnull(TERT, 0), MONEDA, CHEIE, REF, CC, ART_ZI, ART_NDI, ART_NRLINIE, "
            "ART_RID, ART_MONEDA, ART_DOARLEI, ART_STORNO, ART_REDESCHIDERE, ART_LEI, ART_DEV, "
            "ART_RULAJ FROM (SELECT CONT, TERT, %1 AS MONEDA, %2 AS CHEIE, "
            "min(trim(MARCA)) OVER (PARTITION BY %3) AS REF, coalesce(CODBUG, '') AS CC, %5 "
            "FROM Vu_LINII AS l NOT INDEXED WHERE DATAINR < ? AND %4 AND (%7) IN (SELECT %7 FROM "
            "Vu_LINII NOT INDEXED WHERE DATAINR < ? AND %4 AND %8 <> 'LEI')) "
            "WHERE MONEDA <> 'LEI' COLLATE NOCASE "
            "ORDER BY CONT, TERT, upper(MONEDA), CHEIE, %6")
            .arg(monedaArticol(data::monedaLinie(), articol), cheie, articol, parteneri.sql,
                 data::coloaneArticol(QStringLiteral("l")), data::ordineArticol(), inArticol,
                 data::monedaLinie()),
        valori);
    std::vector<SoldGrupa> grupe;
    std::vector<data::LinieJurnal> linii;  // the last item's
    std::tuple<QString, long long, QString, QString> articolCurent;
    SoldGrupa grupa;
    bool primul = true;
    const CursuriAvute cursuri = cursuriInainte(db, dupa);
    const auto inchide = [&]() {
        if (primul) return;
        const QString cod = grupa.cod.toUpper();
        // A line of another currency at the rate of the item's on its day.
        const data::ValoareArticol valoare =
            data::valoareDinLinii(linii, cod, data::cursuriZi(db, cod));
        const auto adauga = [&grupe](SoldGrupa g) {
            if (!platform::zeroLaBan(g.sold) || !platform::zeroLaBan(g.soldDev))
                grupe.push_back(std::move(g));
        };
        const auto [minim, maxim] = cursuri(cod);
        const data::ValoareContabila c = data::valoareContabila(valoare, minim, maxim);
        std::optional<double> lei;
        // One that no rate reads is carried as it stands: its currency's part, its lei beside.
        if (data::articolNecitit(valoare, minim, maxim)) {
            necitite.push_back(
                {grupa.cont, grupa.tert, QString(), grupa.marca, cod, valoare.valuta, valoare.lei});
            lei = valoare.leiValuta;
        } else if (c.citire != data::CitireArticol::TinutInLei) {
            lei = c.lei;
        }
        SoldGrupa leiGrupa = grupa;
        leiGrupa.cod = QStringLiteral("LEI");
        leiGrupa.sold = valoare.lei - (lei ? *lei : 0.0);
        if (lei) {
            grupa.sold = *lei;
            grupa.soldDev = platform::laBan(valoare.valuta);
            adauga(grupa);
        }
        adauga(leiGrupa);
    };
    for (; !r.eof(); r.moveNext()) {
        std::tuple<QString, long long, QString, QString> a{
            r.value(0).toText(), r.value(1).toInt64(), r.value(2).toText().toUpper(),
            r.value(3).textOrEmpty()};
        if (primul || a != articolCurent) {
            inchide();
            primul = false;
            articolCurent = a;
            linii.clear();
            grupa = {r.value(0).toText(), r.value(2).toText(),     r.value(1), 0, 0,
                     r.value(5).toText(), r.value(4).textOrEmpty()};
        }
        linii.push_back(data::linieJurnal(r, 6));
    }
    inchide();
    return grupe;
}

void valutaDocumentelor(std::vector<DocumentLaIncasare>& documente,
                        const std::vector<SoldGrupa>& parteneri) {
    for (DocumentLaIncasare& d : documente) {
        if (codLei(d.cod)) continue;
        for (const SoldGrupa& g : parteneri)
            if (g.cont.compare(d.cont, Qt::CaseInsensitive) == 0 && !g.tert.isNull() &&
                !d.tert.isNull() && g.tert.toInt64() == d.tert.toInt64() &&
                g.cod.compare(d.cod, Qt::CaseInsensitive) == 0 &&
                data::cheieReferinta(g.marca) == data::cheieReferinta(d.referinta)) {
                d.deschisDev = g.soldDev;
                break;
            }
    }
}

void valutaArticolelor(std::vector<LinieDeschisa>& linii, const std::vector<OrdineLinie>& ordine,
                       const CursValuta& curs, const CursuriAvute& cursuri,
                       std::vector<ArticolNecitit>& necitite) {
    // Each item's lines, by account, partner and reference (as the settlement groups take it).
    std::map<std::tuple<QString, long long, QString>, std::vector<std::size_t>> articole;
    for (std::size_t i = 0; i < linii.size(); ++i) {
        const LinieDeschisa& l = linii[i];
        articole[{l.cont, l.tert.isNull() ? 0 : l.tert.toInt64(),
                  data::cheieReferinta(l.marca.textOrEmpty())}]
            .push_back(i);
    }
    for (auto& [cheie, indici] : articole) {
        std::stable_sort(indici.begin(), indici.end(), [&ordine](std::size_t a, std::size_t b) {
            return std::tie(ordine[a].zi, ordine[a].ndi, ordine[a].nrLinie) <
                   std::tie(ordine[b].zi, ordine[b].ndi, ordine[b].nrLinie);
        });
        QString cod;  // the item's: that of its first line in a currency
        for (std::size_t i : indici)
            if (!codLei(linii[i].cod)) {
                cod = linii[i].cod;
                break;
            }
        if (cod.isEmpty()) continue;
        std::vector<data::LinieArticol> liniiArticol;
        for (std::size_t i : indici) {
            const LinieDeschisa& l = linii[i];
            const bool valuta = !codLei(l.cod);
            double dev = l.devDebit - l.devCredit;
            // A line of another currency at the rate of the item's on its day (1 without one).
            if (valuta && l.cod.compare(cod, Qt::CaseInsensitive) != 0) {
                const double c = curs(cod, ordine[i].zi);
                dev = (l.debit - l.credit) / (c == 0 ? 1.0 : c);
            }
            liniiArticol.push_back({ordine[i].ndi, valuta, ordine[i].doarLei, l.debit - l.credit,
                                    dev, std::abs(l.debit) + std::abs(l.credit), ordine[i].storno});
        }
        data::ValoareArticol valoare;
        const std::vector<data::ParteLinie> parti = valoare.adauga(liniiArticol);
        // One that no rate reads is carried as one not kept in lei: its lines as they stand.
        const auto [minim, maxim] = cursuri(cod.toUpper());
        const bool necitit = data::articolNecitit(valoare, minim, maxim);
        if (necitit) {
            const LinieDeschisa& prima = linii[indici.front()];
            necitite.push_back({prima.cont, prima.tert, QString(), prima.marca.textOrEmpty(),
                                cod.toUpper(), valoare.valuta, valoare.lei});
        }
        const bool tinutInLei = valoare.tinutInLei() && !necitit;
        for (std::size_t k = 0; k < parti.size(); ++k) {
            LinieDeschisa& l = linii[indici[k]];
            const bool deAltaValuta =
                liniiArticol[k].inValuta && l.cod.compare(cod, Qt::CaseInsensitive) != 0;
            // An item kept in lei owes lei only: its lines of a currency go in lei.
            if (tinutInLei) {
                if (!liniiArticol[k].inValuta) continue;
                l.cod = QStringLiteral("LEI");
                l.devDebit = l.devCredit = 0;
                l.curs = 0.0;
                continue;
            }
            if (liniiArticol[k].inValuta ? !deAltaValuta : !parti[k].aValutei) continue;
            // Lines in lei whose lei are the currency's, and those of another currency, go in
            // the item's currency with the currency they settle.
            l.cod = cod;
            imparteValuta(parti[k].valuta, l.devDebit, l.devCredit);
            l.curs = cursLinie(l);
        }
        if (!tinutInLei) valutaLaBan(linii, indici, cod);
    }
}

}  // namespace closing
