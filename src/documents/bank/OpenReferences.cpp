#include "documents/bank/OpenReferences.h"

#include <cmath>
#include <map>

#include "data/CurrencyItems.h"
#include "data/OpenLines.h"
#include "documents/bank/AccountKinds.h"
#include "documents/bank/Cells.h"
#include "platform/Rounding.h"
#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

using platform::Variant;

namespace bank {

namespace {

// Each reference is read once from its first open invoice-side line on the account in a currency,
// else in lei (its money: an item is in the currency of its first line in one, whatever lines in
// lei come before it), into a table keyed by reference (kReferinte): the partner's lines are read
// once (CROSS JOIN keeps them outside, "+" keeps the account's index out), each finding its
// reference by that key, and each reference's sums find it again the same way (kSql). Values: ?1
// partner, ?2 account, ?3 document currency, ?4 document rate, ?5 document date, ?6 reference or
// Null for all (kReferinte alone). kReferinte: %1 the table, %2 the invoice side, %3 the open
// condition of the line f, %4 its reference, %5 its currency, %6 that it has the reference sought.
// kSql: %1 the invoice side, %2 an invoice-side line's amount and %3 a settlement's in the
// reference's money, %4 the open condition of the line l, %5 its reference, %6 the settlement side,
// %7 the table.
const QString kTabelReferinte = QStringLiteral("temp.ReferinteDeschise");
const char* const kReferinte =
    "INSERT INTO %1 SELECT Ref, MARCA, DATAINR, Cod, Curs FROM ("
    " SELECT %4 AS Ref, f.MARCA, f.DATAINR, %5 AS Cod, f.CURS AS Curs,"
    "  row_number() OVER (PARTITION BY %4 ORDER BY %5 = 'LEI', f.DATAINR, f.NDI, f.NRLINIE,"
    "   f.rowid) AS Nr"
    " FROM Vu_LINII f WHERE f.TERT = ?1 AND f.%2 <> 0 AND %3 AND f.CONT = ?2"
    "  AND (?6 IS NULL OR %6)) WHERE Nr = 1";
const char* const kSql =
    "WITH Solduri AS ("
    " SELECT r.Ref, sum(CASE WHEN l.%1 <> 0 THEN %2 ELSE -(%3) END) AS Sold,"
    "  total(l.%1) - total(l.%6) AS SoldLei"
    " FROM Vu_LINII l CROSS JOIN %7 r ON r.Ref = %5"
    " LEFT JOIN vu_VAL2 v ON v.COD = r.Cod AND v.DATA = l.DATAINR"
    " WHERE l.TERT = ?1 AND +l.CONT = ?2 AND %4"
    " GROUP BY r.Ref)"
    " SELECT r.MARCA, r.DATAINR, r.Cod, s.Sold,"
    "  CASE WHEN r.Cod = ?3 THEN s.Sold ELSE s.Sold * ifnull(c.CURS, 1) / ?4 END AS SoldAZI,"
    "  s.SoldLei"
    " FROM Solduri s CROSS JOIN %7 r ON r.Ref = s.Ref"
    " LEFT JOIN vu_VAL2 c ON c.COD = r.Cod AND c.DATA = ?5"
    " ORDER BY r.DATAINR, r.MARCA";

// The amount of the line l's column in the money of its lei reference r: as it stands in lei;
// a line in a currency at its lei amount (its rate times its currency amount). A currency
// reference's amounts are its book value's (data::valoareDeschisa).
QString valoare(const QString& coloana) {
    return QStringLiteral(
               "CASE WHEN %2 = r.Cod THEN (CASE WHEN r.Cod = 'LEI' THEN l.%1 ELSE l.DEV%1 END) "
               "ELSE (CASE WHEN ifnull(l.CURS, 0) = 0 THEN l.%1 ELSE l.DEV%1 * l.CURS END) / "
               "(CASE WHEN %2 = 'LEI' THEN r.Curs ELSE ifnull(v.CURS, 1) END) END")
        .arg(coloana, data::monedaLinie(QStringLiteral("l")));
}

const QString kFaraFacturi = QStringLiteral("Nu exista facturi pentru aceasta societate !");

// What the statement's rows on the partner's account settle of the reference `marca`, in the
// document's money, taken in their order against `deschis`.
double decontatDeExtras(const ExtrasNesalvat& extras, long tert, const QString& cont,
                        const QString& marca, bool client, double deschis, double curs) {
    double decontat = 0;
    const auto suma = [](const Variant& v) { return sumaGoala(v) ? 0.0 : v.toDouble(); };
    for (const RandExtras& r : extras.randuri) {
        if (r.tert.isNull() || r.tert.toInt64() != tert ||
            r.cont.textOrEmpty().trimmed().compare(cont.trimmed(), Qt::CaseInsensitive) != 0 ||
            data::cheieReferinta(r.marca.textOrEmpty()) != data::cheieReferinta(marca))
            continue;
        const double plata = suma(r.plata);
        const double incasare = suma(r.incasare);
        const double achitat = client ? incasare - plata : plata - incasare;
        decontat = platform::laBan(
            decontat +
            achita(platform::laBan(deschis - decontat), achitat, curs, extras.abatere).decontat);
    }
    return decontat;
}

}  // namespace

MonedaDocument monedaDocument(bool lei, const QString& codValuta, double curs) {
    if (lei) return {kLei, 1};
    return {codValuta, curs == 0 ? 1 : curs};
}

double cursPostare(const MonedaDocument& moneda) { return platform::roundHalfEven(moneda.curs, 4); }

std::optional<std::vector<ReferintaDeschisa>> referinteDeschise(
    platform::db::Connection& db, long tert, const QString& cont, const MonedaDocument& moneda,
    const QDate& data, const data::RadaciniConturi& radacini, const std::optional<QString>& marca) {
    const Parte parte = parteCont(cont, radacini);
    if (parte == Parte::Niciuna) return std::nullopt;
    const bool furnizor = parte == Parte::Furnizor;
    const QString factura = furnizor ? QStringLiteral("CREDIT") : QStringLiteral("DEBIT");
    const QString plata = furnizor ? QStringLiteral("DEBIT") : QStringLiteral("CREDIT");
    const QString f = QStringLiteral("f");
    const QString l = QStringLiteral("l");
    const platform::db::Params parametri{static_cast<long long>(tert),
                                         cont,
                                         moneda.cod,
                                         moneda.curs,
                                         data,
                                         marca ? Variant(*marca) : Variant::null()};
    // Kept on the connection, emptied: a table made and dropped each time would make its
    // prepared statements be prepared again.
    db.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (Ref PRIMARY KEY, MARCA, DATAINR, Cod, Curs)")
            .arg(kTabelReferinte));
    db.execute(QStringLiteral("DELETE FROM %1").arg(kTabelReferinte));
    db.execute(
        QString::fromLatin1(kReferinte)
            .arg(kTabelReferinte, factura, data::conditieLinieDeschisa(f), data::referintaGrup(f),
                 data::monedaLinie(f), data::referintaEgala(f, QStringLiteral("?6"))),
        parametri);
    std::vector<ReferintaDeschisa> randuri;
    for (platform::db::Recordset rs =
             db.query(QString::fromLatin1(kSql).arg(factura, valoare(factura), valoare(plata),
                                                    data::conditieLinieDeschisa(l),
                                                    data::referintaGrup(l), plata, kTabelReferinte),
                      platform::db::Params(parametri.begin(), parametri.begin() + 5));
         !rs.eof(); rs.moveNext()) {
        const Variant m = rs.value(0);
        randuri.push_back({m.textOrEmpty(), rs.value(1).toDate(), rs.value(2).toText(),
                           rs.value(3).toDouble(), rs.value(4).toDouble(), rs.value(5).toDouble()});
    }
    db.execute(QStringLiteral("DELETE FROM %1").arg(kTabelReferinte));
    // A currency reference owes what its book value says, valued as the list values it.
    std::map<QString, std::pair<QString, std::vector<QString>>> marci;  // by currency
    for (const ReferintaDeschisa& r : randuri) {
        if (r.cod.compare(kLei, Qt::CaseInsensitive) == 0) continue;
        auto& [cod, aleCodului] = marci[r.cod.toUpper()];
        if (aleCodului.empty()) cod = r.cod;
        aleCodului.push_back(r.marca);
    }
    std::map<QString, std::map<QString, data::ValoareArticol>> valori;  // by currency
    for (const auto& [codRef, deCitit] : marci)
        valori[codRef] = data::valoriDeschise(db, tert, cont, deCitit.first, deCitit.second);
    const bool lei = moneda.cod.compare(kLei, Qt::CaseInsensitive) == 0;
    for (ReferintaDeschisa& r : randuri) {
        if (r.cod.compare(kLei, Qt::CaseInsensitive) == 0) continue;
        const QString codRef = r.cod.toUpper();
        const data::ValoareArticol valoare = valori[codRef][data::cheieReferinta(r.marca)];
        r.sold = platform::laBan(furnizor ? -valoare.valuta : valoare.valuta);
        r.soldLei = furnizor ? -valoare.lei : valoare.lei;
        if (valoare.tinutInLei() ||
            (lei && platform::laBan(r.sold) == 0 && platform::laBan(r.soldLei) != 0)) {
            // Kept in lei, or owing only lei to a lei document: a lei reference, paid in lei.
            r.cod = kLei;
            r.sold = r.soldLei;
            r.soldAzi = lei ? r.soldLei : r.soldLei / moneda.curs;
            r.doarLei = true;
        } else if (r.cod.compare(moneda.cod, Qt::CaseInsensitive) == 0) {
            r.soldAzi = r.sold;
        } else {
            const double curs = cursZi(db, r.cod, data);
            r.soldAzi = r.sold * (curs == 0 ? 1.0 : curs) / moneda.curs;
        }
    }
    return randuri;
}

std::optional<std::vector<ReferintaDeschisa>> pGetFacturi(platform::db::Connection& db, long tert,
                                                          const QString& marca, const QString& cont,
                                                          const MonedaDocument& moneda,
                                                          const QDate& data,
                                                          const data::RadaciniConturi& radacini) {
    return referinteDeschise(db, tert, cont, moneda, data, radacini, marca);
}

Achitare achita(double deschis, double achitat, double curs, double abatere) {
    Achitare a;
    a.rest = platform::laBan(deschis - achitat);
    a.integral = std::abs(platform::roundHalfEven(curs * a.rest, 6)) <= abatere;
    a.decontat = a.integral ? deschis : achitat;
    return a;
}

ReferinteListate FillListRefSuma(platform::db::Connection& db, long tert, const QString& cont,
                                 const MonedaDocument& moneda, const QDate& data,
                                 const data::RadaciniConturi& radacini,
                                 const ExtrasNesalvat& extras) {
    ReferinteListate lista;
    if (ContAvansTrezorerie(cont, radacini)) return lista;
    std::optional<std::vector<ReferintaDeschisa>> randuri =
        referinteDeschise(db, tert, cont, moneda, data, radacini);
    if (randuri) {
        const bool client = parteCont(cont, radacini) == Parte::Client;
        for (ReferintaDeschisa& r : *randuri) {
            const double decontat = decontatDeExtras(extras, tert, cont, r.marca, client, r.soldAzi,
                                                     cursPostare(moneda));
            r.soldAzi -= decontat;
            // Nothing left to settle (an advance and its invoice netting to 0): not offered.
            if (decontat == 0 ? platform::laBan(r.soldAzi) != 0 : platform::laBan(r.soldAzi) > 0)
                lista.randuri.push_back(std::move(r));
        }
    }
    if (lista.randuri.empty()) {
        lista.mesaj = kFaraFacturi;
        return lista;
    }
    lista.faraFacturi = false;
    return lista;
}

AlegereReferinta alegeReferinta(platform::db::Connection& db, const ReferintaDeschisa& referinta,
                                const QString& cont, const QDate& data,
                                const data::RadaciniConturi& radacini) {
    AlegereReferinta alegere;
    if (referinta.cod.compare(kLei, Qt::CaseInsensitive) != 0) {
        if (cursZi(db, referinta.cod, data) == 0) {
            alegere.refuz = cerereCurs(referinta.cod, data);
            return alegere;
        }
    }
    alegere.marca = referinta.marca;
    const double suma = platform::roundHalfEven(referinta.soldAzi, 2);
    switch (parteCont(cont, radacini)) {
        case Parte::Furnizor:
            alegere.plata = suma;
            alegere.incasare = 0.0;
            break;
        case Parte::Client:
            alegere.plata = 0.0;
            alegere.incasare = suma;
            break;
        case Parte::Niciuna:
            break;
    }
    return alegere;
}

}  // namespace bank
