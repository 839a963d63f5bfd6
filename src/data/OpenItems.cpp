#include "data/OpenItems.h"

#include "data/OpenLines.h"
#include "platform/db/Connection.h"

using platform::Variant;

namespace data {

namespace {

const QString kLike = QStringLiteral("m.CONT LIKE ? ESCAPE '\\'");

bool potrivit(const std::vector<TestRadacina>& teste, const QString& cont,
              const RadaciniConturi& r) {
    for (const TestRadacina& t : teste) {
        const QString& radacina = r.*t.radacina;
        switch (t.comparare) {
            case Comparare::Radacina:
                if (incepeCuRadacina(cont, radacina)) return true;
                break;
            case Comparare::PrimeleDoua:
                if (incepeCuPrimeleDoua(cont, radacina)) return true;
                break;
            case Comparare::PrimeleDouaIncepCu:
                if (primeleDouaIncepCu(cont, radacina)) return true;
                break;
        }
    }
    return false;
}

// The accounts whose lines are listed, with their values.
struct Conturi {
    QString sql;
    platform::db::Params params;
};

Conturi conturi(const std::vector<FiltruCont>& filtre, const RadaciniConturi& r) {
    Conturi c;
    for (const FiltruCont& f : filtre) {
        const QString& radacina = r.*f.radacina;
        if (!c.sql.isEmpty()) c.sql += QStringLiteral(" OR ");
        switch (f.filtru) {
            case Filtru::Prefix:
                c.sql += kLike;
                c.params.push_back(tiparPrefix(radacina));
                break;
            case Filtru::PrefixPrimeleDoua:
                c.sql += kLike;
                c.params.push_back(tiparPrefix(radacina.left(2)));
                break;
            case Filtru::Egal:
                c.sql += QStringLiteral("m.CONT = ?");
                c.params.push_back(radacina);
                break;
        }
    }
    c.sql = QLatin1Char('(') + c.sql + QLatin1Char(')');
    return c;
}

}  // namespace

std::optional<ParteDocumente> parteDocumente(const VarianteReferinte& varianta, const QString& cont,
                                             const RadaciniConturi& r) {
    if (potrivit(varianta.furnizori, cont, r)) return ParteDocumente::Furnizori;
    if (potrivit(varianta.clienti, cont, r)) return ParteDocumente::Clienti;
    return std::nullopt;
}

std::optional<platform::db::Recordset> referinteDeschise(platform::db::Connection& db,
                                                         const VarianteReferinte& varianta,
                                                         const QString& cont, const Variant& tert,
                                                         bool lei, const QString& valuta,
                                                         const RadaciniConturi& r) {
    const std::optional<ParteDocumente> parte = parteDocumente(varianta, cont, r);
    if (!parte) return std::nullopt;
    const bool furnizor = *parte == ParteDocumente::Furnizori;
    const bool contPropriu =
        furnizor ? incepeCuRadacina(cont, r.creditori) : incepeCuRadacina(cont, r.debitori);
    // The documents' side and the settlements' side, in lei or in the currency.
    const QString document = (lei ? QString() : QStringLiteral("DEV")) +
                             (furnizor ? QStringLiteral("CREDIT") : QStringLiteral("DEBIT"));
    const QString plati = (lei ? QString() : QStringLiteral("DEV")) +
                          (furnizor ? QStringLiteral("DEBIT") : QStringLiteral("CREDIT"));
    const Variant partener(static_cast<long long>(tert.toInt64()));
    const Conturi filtru = contPropriu ? Conturi{kLike, {tiparPrefix(cont)}}
                                       : conturi(furnizor ? (lei ? varianta.conturiFurnizoriLei
                                                                 : varianta.conturiFurnizoriValuta)
                                                          : varianta.conturiClienti,
                                                 r);

    // A reference is judged as a whole: its listed lines summed, less what the partner's open
    // lines of the reference hold on the other side, summed once for the partner; one that
    // nets to 0 has nothing to settle.
    const QString sql =
        QStringLiteral(
            "WITH Facturi AS (SELECT m.MARCA, m.DATAINR, %5 AS Ref, "
            "row_number() OVER (PARTITION BY %5 ORDER BY m.DATAINR, m.NDI, m.NRLINIE) AS Nr, "
            "sum(m.%1) OVER (PARTITION BY %5) AS Facturat FROM Vu_LINII m "
            "WHERE m.TERT = ? AND %3 AND %4 AND m.MARCA IS NOT NULL AND m.%1 > 0 AND %6 = ?), "
            "Platite AS (SELECT %7 AS Ref, sum(%2) AS Platit FROM Vu_LINII WHERE TERT = ? "
            "AND %8 GROUP BY %7) "
            "SELECT f.MARCA, f.DATAINR, f.Facturat - ifnull(p.Platit, 0) AS Suma FROM Facturi f "
            "LEFT JOIN Platite p ON p.Ref = f.Ref WHERE f.Nr = 1 AND "
            "round_half_even(f.Facturat - ifnull(p.Platit, 0), 2) <> 0 ORDER BY f.DATAINR, f.MARCA")
            .arg(document, plati, filtru.sql, conditieLinieDeschisa(QStringLiteral("m")),
                 referintaLinie(QStringLiteral("m")), monedaLinie(QStringLiteral("m")),
                 referintaLinie(), conditieLinieDeschisa());
    platform::db::Params params{partener};
    params.insert(params.end(), filtru.params.begin(), filtru.params.end());
    params.push_back(lei ? QStringLiteral("LEI") : valuta);
    params.push_back(partener);
    return db.query(sql, params);
}

ReferintaPeLinie referintaAleasa(const VarianteReferinte& varianta, const QString& cont,
                                 const QString& marca, const QString& suma,
                                 const RadaciniConturi& r) {
    ReferintaPeLinie linie{marca, std::nullopt, std::nullopt};
    const std::optional<ParteDocumente> parte = parteDocumente(varianta, cont, r);
    if (!parte) return linie;
    const double valoare = Variant(suma).toDouble();
    linie.plata = *parte == ParteDocumente::Furnizori ? valoare : 0.0;
    linie.incasare = *parte == ParteDocumente::Furnizori ? 0.0 : valoare;
    return linie;
}

}  // namespace data
