#include "closing/Revaluation.h"

#include <QStringList>
#include <set>

#include "closing/SharedChecks.h"
#include "closing/UnreadItems.h"
#include "data/CurrencyItems.h"
#include "data/ExchangeRates.h"
#include "data/OpenLines.h"
#include "data/PostingChecks.h"
#include "platform/Format.h"
#include "platform/Rounding.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace closing {

namespace {

using platform::db::Connection;
using platform::db::Recordset;

const QString kRefaceti =
    QStringLiteral(", apoi stergeti nota de reevaluare si rulati din nou reevaluarea.");

// The refusal when a posted note of document "REEVALUARE" has an explanation beginning with
// the code and is dated `noteDay` (a time of day counting on its day). It names the last such
// note and how to make it again: its deletion in the entries browser, refused in a closed month,
// clears the marks of the settlement groups of its lines (marked whole, so a marked group shows
// on the note's own line).
QString earlierNoteRefusal(Connection& db, const QString& cod, const QDate& noteDay) {
    Recordset note = db.query(
        QStringLiteral("SELECT NDI, substr(min(DATAINR), 1, 10), "
                       "max(CASE WHEN LITM = 'A' THEN 1 ELSE 0 END) FROM Vu_LINII "
                       "WHERE DOC = 'REEVALUARE' COLLATE NOCASE AND EXPL LIKE ? ESCAPE '\\' "
                       "AND DATAINR >= ? AND DATAINR < ? GROUP BY NDI ORDER BY NDI DESC LIMIT 1"),
        {data::tiparPrefix(cod), noteDay, noteDay.addDays(1)});
    if (note.eof()) return QString();
    const QString ndi = note.value(0).textOrEmpty();
    const QDate day = note.value(1).toDate();
    QString refuz = QStringLiteral(
                        "Exista nota de reevaluare pentru deviza %1: nota %2 din %3.\nPentru a "
                        "reface reevaluarea, ")
                        .arg(cod, ndi, platform::formatDate(day));
    if (data::EsteLunaInchisa(db, day))
        refuz += QStringLiteral("deschideti luna %1 in Inchidere luna, ")
                     .arg(day.toString(QStringLiteral("MM.yyyy")));
    refuz += QStringLiteral(
                 "stergeti nota %1 in Inregistrari (Stergere) si rulati din nou "
                 "reevaluarea.")
                 .arg(ndi);
    if (note.value(2).toInt() != 0)
        refuz += QStringLiteral(
            "\nStergerea notei anuleaza marcarea documentelor ei: marcati-le din nou.");
    return refuz;
}

// What a pass reads: the lines of the currency and those in lei (alias "l", partners "t") dated
// from `first` to `last` that `where` keeps, but the revaluation lines of other currencies
// (revaluationExplanation: an account holding two currencies is an item in each), summed by
// `groups` and in that order, the groups that `having` keeps; the columns `columns`, then the five
// sums of RevaluedSums in their order, the lei of its revaluation lines being the currency's.
Recordset revaluedBalances(Connection& db, const QString& columns, const QString& join,
                           const QString& where, const QString& groups, const QString& having,
                           const QString& cod, const QDate& first, const QDate& last) {
    const QString moneda = data::monedaLinie(QStringLiteral("m"));
    return db.query(
        QStringLiteral(
            "SELECT %1, total(CASE WHEN l.VALUTA THEN l.DEVDEBIT - l.DEVCREDIT END), "
            "total(l.DEBIT - l.CREDIT), "
            "total(CASE WHEN l.VALUTA OR l.DOARLEI THEN l.DEBIT - l.CREDIT END), "
            "total(CASE WHEN l.VALUTA THEN abs(l.DEBIT) + abs(l.CREDIT) END), "
            "total(CASE WHEN l.VALUTA THEN 0 ELSE abs(l.DEBIT) + abs(l.CREDIT) END) "
            "FROM (SELECT m.*, %4 = ? AS VALUTA, %7 AS DOARLEI FROM Vu_LINII m "
            "WHERE %4 IN (?, 'LEI') "
            "AND NOT (%7 AND ifnull(m.EXPL, '') LIKE '_% REEVALUARE %' AND m.EXPL NOT LIKE ? "
            "ESCAPE '\\') "
            "AND m.DATAINR >= ? AND m.DATAINR < ?) l %2 Vu_TER t ON t.COD = l.TERT "
            "WHERE %3 GROUP BY %5 %6 ORDER BY %5")
            .arg(columns, join, where, moneda, groups, having,
                 data::liniaDoarLei(QStringLiteral("m"))),
        {cod, cod, data::tiparPrefix(cod + QLatin1Char(' ')), first, last.addDays(1)});
}

// The five sums of a row of revaluedBalances, from its column `from`.
RevaluedSums revaluedSums(const Recordset& r, int from) {
    return {r.value(from).toDouble(), r.value(from + 1).toDouble(), r.value(from + 2).toDouble(),
            r.value(from + 3).toDouble(), r.value(from + 4).toDouble()};
}

// An account of monetary partner items: under the first two characters of the suppliers',
// fixed-asset suppliers' or clients' root, or under the whole root of the sundry creditors or
// debtors; an empty root names none.
bool contDePartener(const QString& cont, const data::RadaciniConturi& r) {
    const auto sub = [&cont](const QString& radacina) {
        return !radacina.isEmpty() && data::incepeCuRadacina(cont, radacina);
    };
    return sub(r.furnizori.left(2)) || sub(r.furnizoriImobilizari.left(2)) ||
           sub(r.clienti.left(2)) || sub(r.creditori) || sub(r.debitori);
}

// The open partner items on the partner accounts outside class 5 held in the currency (their
// first line in a currency is of it): partner known, reference not Null; each item's lines folded
// in their order into its book value (data/CurrencyItems.h), a line of another currency taken at
// the currency's rate on its day. A partner's items on an account are `gramada` when a reopening
// carried his currency there in one line without a reference, in a note that carried no currency
// item under its reference (a file reopened before currency items were carried under their own).
// The items come from the lines of the currency, found in the partner lines' index by account (its
// currency and date read there), then each item's lines through the partner's references
// (data::referintaCheie), the indexes named: a condition on the date would draw the planner to the
// date's index, every line of the year.
std::vector<PartnerItem> partnerItems(Connection& db, const data::RadaciniConturi& radacini,
                                      const QString& cod, const QDate& first, const QDate& last) {
    const QString m = QStringLiteral("m");
    const QString moneda = data::monedaLinie(m);
    const QString linie =
        QStringLiteral(
            "m.DATAINR >= ?2 AND m.DATAINR < ?3 AND m.TERT <> 0 AND m.MARCA IS NOT NULL AND "
            "substr(m.CONT, 1, 1) <> '5' AND %1")
            .arg(data::conditieLinieDeschisa(m));
    Recordset r = db.query(
        QStringLiteral(
            "WITH Articole AS (SELECT DISTINCT m.TERT, m.CONT, %2 AS CHEIE "
            "FROM Vu_LINII m INDEXED BY ContDataTert WHERE %1 = ?1 AND %5) "
            "SELECT l.TERT, t.NUME, l.CONT, l.REF, l.CHEIE, "
            "max(l.GRAMADA) OVER (PARTITION BY l.TERT, l.CONT), l.* FROM (SELECT m.TERT, "
            "m.CONT, g.CHEIE, "
            "(m.DOC IS NOT NULL AND lower(m.DOC) = 'redeschidere' AND trim(m.MARCA) = '' "
            "AND %1 = ?1 AND NOT EXISTS (SELECT 1 FROM Vu_LINII o WHERE o.NDI = m.NDI "
            "AND o.TERT <> 0 AND trim(o.MARCA) <> '' AND %4 <> 'LEI')) AS GRAMADA, "
            "min(trim(m.MARCA)) OVER (PARTITION BY g.TERT, g.CONT, g.CHEIE) AS REF, %6 "
            "FROM Articole g JOIN Vu_LINII m INDEXED BY TertMarca ON %3 AND m.CONT = g.CONT "
            "WHERE %5) l "
            "INNER JOIN Vu_TER t ON t.COD = l.TERT "
            "ORDER BY l.TERT, l.CONT, l.CHEIE, %7")
            .arg(moneda, data::referintaGrup(m),
                 data::referintaCheie(m, QStringLiteral("g.CHEIE"), QStringLiteral("g.TERT")),
                 data::monedaLinie(QStringLiteral("o")), linie, data::coloaneArticol(m),
                 data::ordineArticol()),
        {cod, first, last.addDays(1)});
    std::vector<PartnerItem> items;
    std::vector<data::LinieJurnal> linii;  // the last item's
    const data::CursZi curs = data::cursuriZi(db, cod);
    const auto inchide = [&]() {
        if (items.empty()) return;
        const data::ValoareArticol valoare = data::valoareDinLinii(linii, cod, curs);
        items.back().sume = {valoare.valuta, valoare.lei, valoare.leiValuta, valoare.rulajValuta,
                             valoare.rulajLei};
        if (!contDePartener(items.back().cont, radacini) ||
            data::monedaArticol(linii).compare(cod, Qt::CaseInsensitive) != 0)
            items.pop_back();
    };
    QString cheieArticol;
    for (; !r.eof(); r.moveNext()) {
        const QString cheieLinie = r.value(4).textOrEmpty();
        if (items.empty() || r.value(0).toInt64() != items.back().tert.toInt64() ||
            r.value(2).textOrEmpty() != items.back().cont || cheieLinie != cheieArticol) {
            inchide();
            items.push_back({r.value(0),
                             r.value(1).textOrEmpty(),
                             r.value(2).textOrEmpty(),
                             r.value(3).textOrEmpty(),
                             {},
                             r.value(5).toInt() != 0});
            cheieArticol = cheieLinie;
            linii.clear();
        }
        linii.push_back(data::linieJurnal(r, 11));
    }
    inchide();
    return items;
}

// Every line of the class-5 accounts in the currency or in lei, by account and partner, and
// whether lines in lei name no currency they revalue; the accounts read by their index (from "5"
// up to "6": the accounts beginning with 5).
std::vector<TreasuryBalance> treasuryBalances(Connection& db, const QString& cod,
                                              const QDate& first, const QDate& last) {
    std::vector<TreasuryBalance> rows;
    for (Recordset r = revaluedBalances(
             db,
             QStringLiteral("l.CONT, l.TERT, t.NUME, max(NOT l.VALUTA AND NOT (%1 AND "
                            "ifnull(l.EXPL, '') LIKE '_% REEVALUARE %'))")
                 .arg(data::liniaDoarLei(QStringLiteral("l"))),
             QStringLiteral("LEFT JOIN"), QStringLiteral("l.CONT >= '5' AND l.CONT < '6'"),
             QStringLiteral("l.CONT, l.TERT"), QString(), cod, first, last);
         !r.eof(); r.moveNext())
        rows.push_back({r.value(0).textOrEmpty(), r.value(1), r.value(2), revaluedSums(r, 4),
                        r.value(3).toInt() != 0});
    return rows;
}

// The class-5 accounts (upper case) with lines dated from `first` to `last` of a currency other
// than `cod`, read through the account's index (the date's would read every line of the year).
std::set<QString> accountsOfOtherCurrencies(Connection& db, const QString& cod, const QDate& first,
                                            const QDate& last) {
    std::set<QString> conturi;
    for (Recordset r = db.query(
             QStringLiteral("SELECT DISTINCT upper(m.CONT) FROM Vu_LINII m WHERE m.CONT >= '5' "
                            "AND m.CONT < '6' AND +m.DATAINR >= ? AND +m.DATAINR < ? AND "
                            "%1 NOT IN (?, 'LEI')")
                 .arg(data::monedaLinie(QStringLiteral("m"))),
             {first, last.addDays(1), cod});
         !r.eof(); r.moveNext())
        conturi.insert(r.value(0).textOrEmpty());
    return conturi;
}

// Takes out of `rows` the accounts that hold `cod` and another currency beside it and lines in
// lei that name no currency they revalue (TreasuryBalance::leiFaraValuta): whose they are cannot
// be told, and counted with each currency they would be counted twice. Names them with what to
// do; empty when there are none.
QString untoldTreasuryAccounts(std::vector<TreasuryBalance>& rows,
                               const std::set<QString>& otherCurrencies, const QString& cod) {
    std::set<QString> faraValuta;
    std::set<QString> cuValuta;  // holding `cod`
    for (const TreasuryBalance& row : rows) {
        if (row.leiFaraValuta) faraValuta.insert(row.cont.toUpper());
        if (row.sume.rulajValuta != 0 || row.sume.soldValuta != 0)
            cuValuta.insert(row.cont.toUpper());
    }
    std::set<QString> untold;
    for (const QString& cont : faraValuta)
        if (cuValuta.count(cont) && otherCurrencies.count(cont)) untold.insert(cont);
    if (untold.empty()) return QString();
    std::vector<ArticolNecitit> conturi;
    std::erase_if(rows, [&](const TreasuryBalance& row) {
        if (!untold.count(row.cont.toUpper())) return false;
        if (conturi.empty() || conturi.back().cont.compare(row.cont, Qt::CaseInsensitive) != 0)
            conturi.push_back({row.cont, {}, QString(), QString(), cod, 0, 0});
        conturi.back().valuta += row.sume.soldValuta;
        conturi.back().lei += row.sume.soldLei;
        return true;
    });
    return articoleNecitite(
        QStringLiteral("Nu s-au reevaluat in %1 conturile de mai jos: tin si alte valute, iar "
                       "liniile lor in lei nu spun pe care o reevalueaza.")
            .arg(cod),
        conturi,
        QStringLiteral("Dati fiecarei linii in lei a acestor conturi documentul REEVALUARE si "
                       "explicatia \"<valuta> REEVALUARE <curs>\" a valutei pe care o "
                       "reevalueaza") +
            kRefaceti);
}

// Takes out of `items` those of the partners whose currency a reopening carried in one line
// without a reference (PartnerItem::gramada), and names them: each partner's account with the
// currency and lei of that line's item, and what to do; empty when there are none.
QString lumpedItems(std::vector<PartnerItem>& items, const QString& cod) {
    QStringList randuri;
    for (const PartnerItem& item : items)
        if (item.gramada && item.marca.isEmpty())
            randuri << QStringLiteral("%1 %2: %3 %4, %5 lei")
                           .arg(item.cont, item.numeTert,
                                platform::formatNumber(item.sume.soldValuta, 2), cod,
                                platform::formatNumber(item.sume.soldLei, 2));
    std::erase_if(items, [](const PartnerItem& item) { return item.gramada; });
    if (randuri.isEmpty()) return QString();
    return QStringLiteral(
               "Nu s-au reevaluat documentele in %1 ale tertilor de mai jos: o redeschidere "
               "anterioara le-a preluat soldul intr-o singura linie, fara referinte, si valoarea "
               "fiecarui document nu se mai poate citi.\n%2\nImpartiti linia de redeschidere a "
               "fiecaruia pe documentele ei in Diverse (referinta, suma in %1 si valoarea in lei "
               "a fiecaruia), apoi stergeti nota de reevaluare si rulati din nou reevaluarea.")
        .arg(cod, randuri.join(QLatin1Char('\n')));
}

// Takes out of `items` those whose lei are not what they owe at any rate the currency has had
// (unreadBalance: a file reopened before their value was carried whole, a payment whose difference
// was not booked), and names them with what to do; empty when there are none.
QString unreadItems(std::vector<PartnerItem>& items, const RevaluationRate& rate) {
    std::vector<ArticolNecitit> necitite;
    std::erase_if(items, [&](const PartnerItem& item) {
        if (!unreadBalance(item.sume, rate)) return false;
        necitite.push_back({item.cont, item.tert, item.numeTert, item.marca, rate.cod,
                            item.sume.soldValuta, item.sume.soldLei});
        return true;
    });
    if (necitite.empty()) return QString();
    return articoleNecitite(
        QStringLiteral("Nu s-au reevaluat documentele in %1 de mai jos: valoarea lor in lei nu "
                       "este suma in %1 la niciun curs pe care l-a avut deviza.")
            .arg(rate.cod),
        necitite, corectatiValoarea() + kRefaceti);
}

}  // namespace

RevaluationCheck checkRevaluation(Connection& db, const QString& deviza, const QDate& day,
                                  const QDate& noteDay) {
    RevaluationCheck check;
    if (data::EsteLunaInchisa(day)) {
        check.refuz = data::closedPeriodMessage();
        check.butoane = platform::kMsgInformation;
        return check;
    }
    if (deviza.isEmpty()) {
        check.refuz = QStringLiteral("Va rugam selectati o deviza !");
        return check;
    }
    check.cod = deviza.section(QLatin1Char('-'), 0, 0);
    check.curs = data::GetCursValutar(check.cod, day);
    if (check.curs == 0) {
        check.refuz =
            QStringLiteral(
                "Va rugam introduceti cursul in tabela Valute ! Lipseste cursul %1 din %2.")
                .arg(check.cod, platform::formatDate(day));
        return check;
    }
    check.refuz = earlierNoteRefusal(db, check.cod, noteDay);
    if (!check.refuz.isEmpty()) return check;

    const SettledTotals marked = settledTotals(db, std::nullopt);
    if (marked.count == 0) {
        check.anunt = QStringLiteral("Nu exista inregistrari marcate");
    } else if (platform::laBan(marked.debit - marked.credit) != 0) {
        // Marked lines balance when their totals agree to the ban.
        check.refuz =
            QStringLiteral(
                "Deoarece inregistrarile marcate sunt dezechilibrate, reevaluarea nu se "
                "poate efectua. \nDocumente marcate care nu se sting (Debit - "
                "Credit):\n") +
            namedRows(unbalancedSettledGroups(db), QStringLiteral("documente")) +
            QStringLiteral("\nVerificati marcarea acestor documente, apoi reluati reevaluarea.");
        return check;
    }
    check.refuz = voucherLinesRefusal();
    return check;
}

RevaluationDays revaluationDays(Connection& db, const QString& cod, double curs,
                                const QDate& rateDay, const QDate& noteDay) {
    const auto rateOf = [](const QDate& day, const platform::Variant& rate) {
        return QStringLiteral("cursul din %1: %2").arg(platform::formatDate(day), rate.toText());
    };
    RevaluationDays days;
    days.text = QStringLiteral(
                    "Nota de reevaluare %1 va fi datata %2 si va cuprinde soldurile pana la "
                    "aceasta data, la %3.")
                    .arg(cod, platform::formatDate(noteDay), rateOf(rateDay, curs));
    Recordset later = db.query(
        QStringLiteral("SELECT substr(DATA, 1, 10), CURS FROM vu_VAL2 WHERE COD = ? AND DATA >= ? "
                       "AND DATA < ? AND CURS <> 0 ORDER BY DATA DESC LIMIT 1"),
        {cod, rateDay.addDays(1), noteDay.addDays(1)});
    if (later.eof()) return days;
    days.question = true;
    days.text +=
        QStringLiteral("\nIn tabela Valute exista si %1.\nContinuati cu cursul din %2 ?")
            .arg(rateOf(later.value(0).toDate(), later.value(1)), platform::formatDate(rateDay));
    return days;
}

QString SoldPeMarca(Connection& db, const QString& utilizator, const RevaluationRate& rate,
                    const data::RadaciniConturi& radacini, const QDate& first, const QDate& last,
                    QString* omise) {
    platform::db::Transaction transaction(db);
    QString refuz = earlierNoteRefusal(db, rate.cod, last);
    if (refuz.isEmpty()) refuz = voucherLinesRefusal();
    if (!refuz.isEmpty()) return refuz;
    RevaluationRate range = rate;
    const Recordset rates = db.query(
        QStringLiteral("SELECT min(CURS), max(CURS) FROM vu_VAL2 WHERE COD = ? AND CURS > 0 AND "
                       "DATA < ?"),
        {rate.cod, last.addDays(1)});
    range.cursMinim = rates.value(0).isNull() ? 0.0 : rates.value(0).toDouble();
    range.cursMaxim = rates.value(1).isNull() ? 0.0 : rates.value(1).toDouble();
    std::vector<vouchers::StagedLine> nota;
    std::vector<PartnerItem> items = partnerItems(db, radacini, rate.cod, first, last);
    std::vector<TreasuryBalance> treasury = treasuryBalances(db, rate.cod, first, last);
    QStringList necitite;
    for (const QString& text :
         {lumpedItems(items, rate.cod), unreadItems(items, range),
          untoldTreasuryAccounts(treasury, accountsOfOtherCurrencies(db, rate.cod, first, last),
                                 rate.cod)})
        if (!text.isEmpty()) necitite << text;
    if (omise) *omise = necitite.join(QStringLiteral("\n\n"));
    appendPartnerItems(nota, items, range);
    appendTreasuryAccounts(nota, treasury, range);
    vouchers::stageNote(db, utilizator, nota, QStringLiteral("REEVALUARE"), last);
    transaction.commit();
    return QString();
}

}  // namespace closing
