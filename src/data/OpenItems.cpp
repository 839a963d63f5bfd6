/*
 * Lists a partner's open documents for an account and turns the chosen one into the amounts of a
 * line. Both steps first ask parteDocumente for the account's side, so they agree when given the
 * same variant and key accounts. In lei the SQL statement gives the final amounts; in a currency
 * its rows are disconnected, their amounts replaced by those of valoriDeschise, and rows that come
 * to 0 dropped.
 */
#include "data/OpenItems.h"

#include <map>

#include "data/CurrencyItems.h"
#include "data/OpenLines.h"
#include "platform/Rounding.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

using platform::Variant;

namespace data {

namespace {

// True at the first test that holds; an empty list gives false. A test names its root by a pointer
// to member, which is read here from the key accounts passed in.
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
    // For a supplier in a currency the documents are in DEVCREDIT and the settlements in DEVDEBIT;
    // for a client in lei they are in DEBIT and CREDIT.
    const bool furnizor = *parte == ParteDocumente::Furnizori;
    // The documents' side and the settlements' side, in lei or in the currency.
    const QString document = (lei ? QString() : QStringLiteral("DEV")) +
                             (furnizor ? QStringLiteral("CREDIT") : QStringLiteral("DEBIT"));
    const QString plati = (lei ? QString() : QStringLiteral("DEV")) +
                          (furnizor ? QStringLiteral("DEBIT") : QStringLiteral("CREDIT"));
    const Variant partener(static_cast<long long>(tert.toInt64()));

    // A reference is judged as a whole: its listed lines summed, less what the partner's open
    // lines of the reference on the account hold on the other side. A line that moves only the
    // lei of a currency item is no document in lei.
    const QString sql =
        QStringLiteral(
            "WITH Facturi AS (SELECT m.MARCA, m.DATAINR, %3 AS Ref, "
            "row_number() OVER (PARTITION BY %3 ORDER BY m.DATAINR, m.NDI, m.NRLINIE) AS Nr, "
            "sum(m.%1) OVER (PARTITION BY %3) AS Facturat FROM Vu_LINII m "
            "WHERE m.TERT = ?1 AND m.CONT = ?2 AND %4 AND trim(m.MARCA) <> '' AND m.%1 > 0 "
            "AND %5 = ?3 AND NOT %8), "
            "Platite AS (SELECT %6 AS Ref, sum(%2) AS Platit FROM Vu_LINII WHERE TERT = ?1 "
            "AND CONT = ?2 AND %7 GROUP BY %6) "
            "SELECT f.MARCA, f.DATAINR, f.Facturat - ifnull(p.Platit, 0) AS Suma FROM Facturi f "
            "LEFT JOIN Platite p ON p.Ref = f.Ref WHERE f.Nr = 1 AND "
            "round_half_even(f.Facturat - ifnull(p.Platit, 0), 2) <> 0 ORDER BY f.DATAINR, f.MARCA")
            .arg(document, plati, referintaGrup(QStringLiteral("m")),
                 conditieLinieDeschisa(QStringLiteral("m")), monedaLinie(QStringLiteral("m")),
                 referintaGrup(), conditieLinieDeschisa(), liniaDoarLei(QStringLiteral("m")));
    // In the statement, Nr = 1 keeps the earliest line of a reference by date, NDI and NRLINIE,
    // while Facturat sums its listed lines: credits of 100 and 50 on F1 with a debit of 30 give
    // one supplier row of 120. The left join keeps a reference with no settlement, whose Null
    // becomes 0.
    platform::db::Recordset rs =
        db.query(sql, {partener, cont, lei ? QStringLiteral("LEI") : valuta});
    if (lei) return rs;
    // A currency item owes what its book value says: the lines in lei under its reference have
    // settled their part of it.
    rs.disconnect();
    std::vector<QString> marci;
    for (; !rs.eof(); rs.moveNext()) marci.push_back(rs.value(0).textOrEmpty());
    // One call fetches the values for the listed references; the lookup below goes by
    // cheieReferinta, so the map's keys must be of that form.
    std::map<QString, ValoareArticol> valori =
        valoriDeschise(db, partener.toInt64(), cont, valuta, marci);
    if (rs.recordCount() > 0) rs.moveFirst();
    for (; !rs.eof(); rs.moveNext()) {
        const ValoareArticol v = valori[cheieReferinta(rs.value(0).textOrEmpty())];
        // Column 2 is Suma. The sign is turned for a supplier, so a value of -80 is listed as 80
        // still owed.
        rs.setValue(2, furnizor ? -v.valuta : v.valuta);
        rs.update();
    }
    // The statement's own test for 0 saw the amounts before they were replaced, so it is repeated
    // on the new ones.
    rs.filter([](const platform::db::Recordset& r) {
        return platform::roundHalfEven(r.value(2).toDouble(), 2) != 0;
    });
    if (rs.recordCount() > 0) rs.moveFirst();
    return rs;
}

// A listed 1.234,50 on a supplier's account gives plata 1234.5 and incasare 0; on a client's the
// two change places. The amount is read after a side is found, so on other accounts it is not
// parsed and both stay unset, which differs from 0.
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
