#include "documents/bank/OpenReferences.h"

#include "data/OpenLines.h"
#include "documents/bank/AccountKinds.h"
#include "platform/Format.h"
#include "platform/Rounding.h"
#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

using platform::Variant;

namespace bank {

namespace {

const QString kLei = QStringLiteral("LEI");

// A LIKE pattern matching the text as a prefix, its "%", "_" and "\" taken literally.
QString prefix(QString text) {
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    text.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return text + QLatin1Char('%');
}

// Each reference's settlements are read by partner and reference (CROSS JOIN keeps the references
// outside, "+" keeps the account's index out), not the partner's lines once per reference.
// Values: ?1 partner, ?2 account pattern, ?3 document currency, ?4 document rate, ?5 document
// date, ?6 reference or Null for all. %1 invoice side, %2 settlement side, %3 and %4 the open
// conditions of the lines f and m.
const char* const kSql =
    "WITH Facturi AS ("
    " SELECT f.MARCA, f.COD AS DevizaFactura, f.CURS AS CursFactura,"
    "  row_number() OVER (PARTITION BY f.MARCA ORDER BY f.NDI, f.NRLINIE, f.rowid) AS Nr"
    " FROM Vu_LINII f WHERE f.TERT = ?1 AND f.%1 <> 0 AND %3"
    "  AND (?6 IS NULL OR f.MARCA = ?6)),"
    " Incasari AS ("
    " SELECT s.MARCA, sum((CASE WHEN ifnull(s.CURS, 0) = 0 THEN s.%2 ELSE s.DEV%2 END) *"
    "  CASE WHEN s.COD = f.DevizaFactura THEN 1 ELSE"
    "  (CASE WHEN ifnull(s.CURS, 0) = 0 THEN 1 ELSE s.CURS END) /"
    "  (CASE WHEN s.COD = 'LEI' THEN f.CursFactura ELSE ifnull(v.CURS, 1) END) END) AS Platit"
    " FROM Facturi f CROSS JOIN Vu_LINII s ON f.Nr = 1 AND s.MARCA = f.MARCA"
    " LEFT JOIN vu_VAL2 v ON v.COD = f.DevizaFactura AND v.DATA = s.DATAINR"
    " WHERE s.TERT = ?1 AND s.%1 = 0 AND +s.CONT LIKE ?2 ESCAPE '\\'"
    "  AND (?6 IS NULL OR s.MARCA = ?6)"
    " GROUP BY s.MARCA)"
    " SELECT MARCA, DATAINR, COD, Sold,"
    "  CASE WHEN COD = ?3 THEN Sold ELSE Sold * ifnull(CursZi, 1) / ?4 END AS SoldAZI"
    " FROM (SELECT m.MARCA, m.DATAINR, m.COD, m.NDI, m.NRLINIE, c.CURS AS CursZi,"
    "  (CASE WHEN m.COD = 'LEI' THEN m.%1 ELSE m.DEV%1 END) - ifnull(i.Platit, 0) AS Sold"
    "  FROM Vu_LINII m LEFT JOIN Incasari i ON i.MARCA = m.MARCA"
    "  LEFT JOIN vu_VAL2 c ON c.COD = m.COD AND c.DATA = ?5"
    "  WHERE m.TERT = ?1 AND m.%1 <> 0 AND %4 AND m.CONT LIKE ?2 ESCAPE '\\'"
    "  AND (?6 IS NULL OR m.MARCA = ?6))"
    " ORDER BY DATAINR, MARCA, NDI, NRLINIE";

const QString kFaraFacturi = QStringLiteral("Nu exista facturi pentru aceasta societate !");

}  // namespace

MonedaDocument monedaDocument(bool lei, const QString& codValuta, double curs) {
    if (lei) return {kLei, 1};
    return {codValuta, curs == 0 ? 1 : curs};
}

double cursPostare(const MonedaDocument& moneda) { return platform::roundHalfEven(moneda.curs, 4); }

double cursZi(platform::db::Connection& db, const QString& cod, const QDate& zi) {
    const Variant curs =
        db.scalar(QStringLiteral("SELECT CURS FROM vu_VAL2 WHERE COD = ? AND DATA = ?"), {cod, zi});
    return curs.isNull() ? 0.0 : curs.toDouble();
}

std::optional<std::vector<ReferintaDeschisa>> referinteDeschise(
    platform::db::Connection& db, long tert, const QString& cont, const MonedaDocument& moneda,
    const QDate& data, const data::RadaciniConturi& radacini, const std::optional<QString>& marca) {
    const Parte parte = parteCont(cont, radacini);
    if (parte == Parte::Niciuna) return std::nullopt;
    const bool furnizor = parte == Parte::Furnizor;
    const QString factura = furnizor ? QStringLiteral("CREDIT") : QStringLiteral("DEBIT");
    const QString plata = furnizor ? QStringLiteral("DEBIT") : QStringLiteral("CREDIT");
    const QString sql = QString::fromLatin1(kSql).arg(
        factura, plata, data::conditieLinieDeschisa(QStringLiteral("f")),
        data::conditieLinieDeschisa(QStringLiteral("m")));
    platform::db::Recordset rs =
        db.query(sql, {static_cast<long long>(tert), prefix(cont), moneda.cod, moneda.curs, data,
                       marca ? Variant(*marca) : Variant::null()});
    std::vector<ReferintaDeschisa> randuri;
    for (; !rs.eof(); rs.moveNext()) {
        const Variant m = rs.value(0);
        randuri.push_back({m.textOrEmpty(), rs.value(1).toDate(), rs.value(2).toText(),
                           rs.value(3).toDouble(), rs.value(4).toDouble()});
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

ReferinteListate FillListRefSuma(platform::db::Connection& db, long tert, const QString& cont,
                                 const MonedaDocument& moneda, const QDate& data,
                                 const data::RadaciniConturi& radacini) {
    ReferinteListate lista;
    if (ContAvansTrezorerie(cont, radacini)) return lista;
    std::optional<std::vector<ReferintaDeschisa>> randuri =
        referinteDeschise(db, tert, cont, moneda, data, radacini);
    if (!randuri || randuri->empty()) {
        lista.mesaj = kFaraFacturi;
        return lista;
    }
    lista.randuri = std::move(*randuri);
    lista.faraFacturi = false;
    return lista;
}

AlegereReferinta alegeReferinta(platform::db::Connection& db, const ReferintaDeschisa& referinta,
                                const QString& cont, const QDate& data,
                                const data::RadaciniConturi& radacini) {
    AlegereReferinta alegere;
    if (referinta.cod.compare(kLei, Qt::CaseInsensitive) != 0) {
        if (cursZi(db, referinta.cod, data) == 0) {
            alegere.refuz = QStringLiteral("Va rog introduceti cursul pentru valuta: ") +
                            referinta.cod + QStringLiteral(" in data: ") +
                            platform::formatDate(data);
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
