#include "vouchers/OpenItems.h"

#include "data/OpenLines.h"
#include "platform/db/Connection.h"

using data::incepeCuPrimeleDoua;
using data::incepeCuRadacina;
using data::primeleDouaIncepCu;
using platform::Variant;

namespace vouchers {

namespace {

// A LIKE pattern matching the text as a prefix, its "%", "_" and "\" taken literally.
QString prefix(QString text) {
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    text.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return text + QLatin1Char('%');
}

const QString kLike = QStringLiteral("m.CONT LIKE ? ESCAPE '\\'");

// The accounts whose lines are listed, with their values.
struct Conturi {
    QString sql;
    platform::db::Params params;
};

Conturi conturi(ParteDocumente parte, bool contPropriu, bool lei, const QString& cont,
                const data::RadaciniConturi& r) {
    if (contPropriu) return {kLike, {prefix(cont)}};
    if (parte == ParteDocumente::Clienti) return {kLike, {prefix(r.clienti.left(2))}};
    if (lei)
        return {QStringLiteral("(") + kLike + QStringLiteral(" OR ") + kLike + QLatin1Char(')'),
                {prefix(r.furnizori.left(2)), prefix(r.furnizoriImobilizari)}};
    return {QStringLiteral("(m.CONT = ? OR ") + kLike + QLatin1Char(')'),
            {r.furnizori, prefix(r.furnizoriImobilizari.left(2))}};
}

}  // namespace

std::optional<ParteDocumente> parteDocumente(const QString& cont, const data::RadaciniConturi& r) {
    if (incepeCuRadacina(cont, r.creditori) || primeleDouaIncepCu(cont, r.furnizoriImobilizari) ||
        incepeCuPrimeleDoua(cont, r.furnizori))
        return ParteDocumente::Furnizori;
    if (incepeCuRadacina(cont, r.debitori) || incepeCuPrimeleDoua(cont, r.clienti))
        return ParteDocumente::Clienti;
    return std::nullopt;
}

std::optional<platform::db::Recordset> referinteDeschise(platform::db::Connection& db,
                                                         const QString& cont, const Variant& tert,
                                                         bool lei, const QString& valuta,
                                                         const data::RadaciniConturi& r) {
    const std::optional<ParteDocumente> parte = parteDocumente(cont, r);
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
    const Conturi filtru = conturi(*parte, contPropriu, lei, cont, r);

    // CROSS JOIN keeps the partner's lines first, each finding its reference's sum; turned
    // round, the join would read all the partner's lines once for every reference.
    const QString sql =
        QStringLiteral(
            "SELECT m.MARCA, m.DATAINR, m.%1 - s.Platit AS Suma FROM Vu_LINII m "
            "CROSS JOIN (SELECT MARCA, TERT, sum(%2) AS Platit FROM Vu_LINII WHERE TERT = ? "
            "GROUP BY MARCA, TERT) s ON m.MARCA = s.MARCA AND m.TERT = s.TERT "
            "WHERE m.TERT = ? AND %3 AND %4 AND m.MARCA IS NOT NULL AND m.%1 > 0 AND m.COD = ? "
            "ORDER BY m.DATAINR, m.MARCA, m.NDI, m.NRLINIE")
            .arg(document, plati, filtru.sql, data::conditieLinieDeschisa(QStringLiteral("m")));
    platform::db::Params params{partener, partener};
    params.insert(params.end(), filtru.params.begin(), filtru.params.end());
    params.push_back(lei ? QStringLiteral("LEI") : valuta);
    return db.query(sql, params);
}

ReferintaPeLinie referintaAleasa(const QString& cont, const QString& marca, const QString& suma,
                                 const data::RadaciniConturi& r) {
    ReferintaPeLinie linie{marca, std::nullopt, std::nullopt};
    const std::optional<ParteDocumente> parte = parteDocumente(cont, r);
    if (!parte) return linie;
    const double valoare = Variant(suma).toDouble();
    linie.plata = *parte == ParteDocumente::Furnizori ? valoare : 0.0;
    linie.incasare = *parte == ParteDocumente::Furnizori ? 0.0 : valoare;
    return linie;
}

}  // namespace vouchers
