#include <gtest/gtest.h>

#include <QStringList>

#include "closing/Revaluation.h"
#include "company/SyntheticCompany.h"
#include "data/CurrencyItems.h"
#include "data/KeyAccounts.h"
#include "data/ParametriSocietate.h"
#include "documents/cash/Posting.h"
#include "platform/Dialogs.h"
#include "platform/Rounding.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/LoggedInCompany.h"
#include "support/QStringPrint.h"
#include "vouchers/Posting.h"

namespace {

const QString kOwner = QStringLiteral("admin");

class SyntheticCurrencyItems : public ::testing::TestWithParam<int> {};

// The till's roads over the open EUR invoices on 401 and 4111, each paid on a day after its last
// line at that day's rates: in lei or from a USD document, whole in one row or in two. Gives what
// is wrong: an item not at 0 lei and 0 EUR after it, or a document whose exchange difference is
// not the lei paid less the lei the item carried.
QStringList payFromTheTill(platform::db::Connection& db) {
    struct Item {
        qint64 tert;
        QString cont;
        QString marca;
        QDate day;
    };
    std::vector<Item> items;
    for (platform::db::Recordset r = db.query(QStringLiteral(
             "SELECT TERT, CONT, min(MARCA), (SELECT min(DATA) FROM vu_VAL2 WHERE COD = 'USD' AND "
             "DATA >= max(l.DATAINR)) FROM Vu_LINII l WHERE TERT IS NOT NULL AND (CONT LIKE "
             "'401%' OR CONT LIKE '4111%') AND trim(MARCA) <> '' GROUP BY 1, 2, "
             "lower(trim(MARCA)) HAVING max(upper(COD) = 'EUR') = 1 AND min(ifnull(LITM, '') = "
             "'A') = 0 ORDER BY 1, 2, 3"));
         !r.eof(); r.moveNext())
        if (!r.value(3).isNull())
            items.push_back({r.value(0).toInt64(), r.value(1).toText(), r.value(2).toText(),
                             r.value(3).toDate()});
    const cash::ParametriCasa p = cash::ParametriCasa::curente();
    const auto curs = [&](const char* cod, const QDate& day) {
        return db
            .scalar(QStringLiteral("SELECT CURS FROM vu_VAL2 WHERE COD = ? AND DATA = ?"),
                    {QString::fromLatin1(cod), day})
            .toDouble();
    };
    QStringList wrong;
    for (std::size_t k = 0; k < items.size(); ++k) {
        const Item& it = items[k];
        const QString key = QStringLiteral("%1|%2|%3").arg(it.cont).arg(it.tert).arg(it.marca);
        const bool client = it.cont.startsWith(QLatin1String("4111"));
        const double semn = client ? 1.0 : -1.0;
        const data::ValoareArticol v =
            data::valoareDeschisa(db, it.tert, it.cont, it.marca, QStringLiteral("EUR"));
        const double owed = semn * v.valuta;
        const double leiOwed = platform::laBan(semn * v.lei);
        if (!(owed > 0.005 && leiOwed > 0)) continue;
        const int road = static_cast<int>(k % 4);
        cash::AntetPostare antet;
        antet.jurnal = QStringLiteral("CL");
        antet.doc = QStringLiteral("T%1").arg(k);
        antet.data = it.day;
        antet.lei = road < 2;
        antet.codValuta = antet.lei ? QString() : QStringLiteral("USD");
        antet.curs = antet.lei ? 0.0 : curs("USD", it.day);
        // The whole: the EUR it owes to the ban at the day's rates, as the till's list offers it.
        const double total = platform::laBan(platform::laBan(owed) * curs("EUR", it.day) /
                                             (antet.lei ? 1.0 : antet.curs));
        const double half = road % 2 == 0 ? total : platform::laBan(total / 2);
        double leiPaid = 0;
        int nr = 0;
        for (const double amount : {half, platform::laBan(total - half)}) {
            if (amount == 0) continue;
            db.execute(QStringLiteral("INSERT INTO vu_Casa (NRLINIE, CONT, EXPL, TERT, MARCA, "
                                      "PLATA, INCASARE, DocExplicatie, UserName) VALUES (?, ?, "
                                      "'Plata', ?, ?, ?, ?, 'C', ?)"),
                       {++nr, it.cont, it.tert, it.marca, client ? 0.0 : amount,
                        client ? amount : 0.0, kOwner});
            leiPaid += platform::laBan(amount * (antet.lei ? 1.0 : antet.curs));
        }
        const long ndi = cash::SalvareDateInInregistrari(db, kOwner, antet, p);
        const data::ValoareArticol after =
            data::valoareDeschisa(db, it.tert, it.cont, it.marca, QStringLiteral("EUR"));
        const double difference =
            db.scalar(QStringLiteral("SELECT total(DEBIT - CREDIT) FROM Vu_LINII WHERE NDI = ? "
                                     "AND CONT IN (?, ?)"),
                      {static_cast<qint64>(ndi), p.contCDifConv, p.contVDifConv})
                .toDouble();
        if (!platform::zeroLaBan(after.lei) || !platform::zeroLaBan(after.valuta) ||
            !platform::zeroLaBan(difference + semn * (leiPaid - leiOwed)))
            wrong << QStringLiteral(
                         "road %1 %2: %3 lei %4 EUR left, difference %5 for %6 paid, "
                         "%7 carried")
                         .arg(road)
                         .arg(key)
                         .arg(after.lei, 0, 'f', 2)
                         .arg(after.valuta, 0, 'f', 2)
                         .arg(difference, 0, 'f', 2)
                         .arg(leiPaid, 0, 'f', 2)
                         .arg(leiOwed, 0, 'f', 2);
    }
    return wrong;
}

// A year of a bench company whose currency invoices are paid in EUR, in lei under their
// reference with the difference typed beside or not, whole or in parts, each seed drawing its
// own, and from the till (payFromTheTill). Every EUR document whose lines are all marked
// settled ends at 0 lei and 0 EUR as its book value reads it; the EUR balances revalued on 30
// December and posted, a revaluation at the same rate on the 31st stages nothing.
TEST_P(SyntheticCurrencyItems, SettledDocumentsEndAtZeroAndAnUnchangedRateStagesNothing) {
    testsupport::LoggedInCompany login{kOwner};
    platform::ScriptedResponder responder;
    bench::makeCompany({.output = login.company.path(),
                        .templateFile = testsupport::templatePath(),
                        .lines = 3000,
                        .partners = 40,
                        .until = QDate(2026, 12, 18),
                        .seed = static_cast<std::uint64_t>(GetParam()),
                        .paidInLeiEvery = 4});
    platform::db::Connection db(login.company.path());
    data::InitParaSoc();
    EXPECT_EQ(payFromTheTill(db), QStringList());

    // Each settled EUR item's lines in their order, those in lei among them.
    const QString item = QStringLiteral("CONT || '|' || TERT || '|' || lower(trim(MARCA))");
    platform::db::Recordset r = db.query(
        QStringLiteral(
            "SELECT %1, NDI, upper(COD) = 'EUR', %2, DEBIT - CREDIT, DEVDEBIT - DEVCREDIT, "
            "abs(DEBIT) + abs(CREDIT), %3 FROM Vu_LINII WHERE TERT IS NOT NULL AND %1 IN (SELECT "
            "%1 "
            "FROM Vu_LINII WHERE TERT IS NOT NULL GROUP BY 1 HAVING max(upper(COD) = 'EUR') = 1 "
            "AND min(ifnull(LITM, '') = 'A') = 1) ORDER BY 1, DATAINR, NDI, NRLINIE")
            .arg(item, data::liniaDoarLei(), data::liniaStornata()));
    QStringList items;
    QStringList left;
    const auto judge = [&](const QString& key, const std::vector<data::LinieArticol>& lines) {
        data::ValoareArticol value;
        value.adauga(lines);
        items << key;
        if (!platform::zeroLaBan(value.lei) || !platform::zeroLaBan(value.valuta))
            left << key + QStringLiteral(" %1 lei %2 EUR").arg(value.lei).arg(value.valuta);
    };
    QString key;
    std::vector<data::LinieArticol> lines;
    for (; !r.eof(); r.moveNext()) {
        if (r.value(0).toText() != key) {
            if (!lines.empty()) judge(key, lines);
            key = r.value(0).toText();
            lines.clear();
        }
        lines.push_back({r.value(1).toInt64(), r.value(2).toInt() != 0, r.value(3).toInt() != 0,
                         r.value(4).toDouble(), r.value(5).toDouble(), r.value(6).toDouble(),
                         r.value(7).toInt() != 0});
    }
    if (!lines.empty()) judge(key, lines);
    EXPECT_FALSE(items.isEmpty());
    EXPECT_EQ(left, QStringList());
    // Some of them were paid in lei.
    EXPECT_GT(db.scalar(QStringLiteral("SELECT count(*) FROM (SELECT %1 FROM Vu_LINII WHERE TERT "
                                       "IS NOT NULL AND LITM = 'A' GROUP BY 1 HAVING "
                                       "max(upper(COD) = 'EUR') = 1 AND max(upper(COD) = 'LEI') "
                                       "= 1)")
                            .arg(item))
                  .toInt(),
              0);

    const double rate =
        db.scalar(QStringLiteral("SELECT CURS FROM vu_VAL2 WHERE COD = 'EUR' ORDER BY DATA DESC "
                                 "LIMIT 1"))
            .toDouble();
    const auto stage = [&](const QDate& day) {
        return closing::SoldPeMarca(
                   db, kOwner,
                   {QStringLiteral("EUR"), rate, QStringLiteral("665"), QStringLiteral("765")},
                   data::RadaciniConturi::curente(), QDate(2026, 1, 1), day)
            .toStdString();
    };
    ASSERT_EQ(stage(QDate(2026, 12, 30)), "");
    vouchers::AntetSalvare antet;
    antet.dataInr = antet.dataScadenta = QDate(2026, 12, 30);
    antet.jurnal = QStringLiteral("OD");
    antet.doc = QStringLiteral("REEVALUARE");
    antet.curs = QStringLiteral("0");
    vouchers::SalvareDateInInregistrari(db, kOwner, antet, vouchers::OrdineLinii::LinRefNrLinie);
    ASSERT_EQ(stage(QDate(2026, 12, 31)), "");
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(CONT || ' ' || ifnull(TERT, '') || ' "
                                       "' || ifnull(MARCA, '') || ' ' || PLATA || ' ' || "
                                       "INCASARE, '; ') FROM vu_Div"))
                  .textOrEmpty(),
              QString());
}

INSTANTIATE_TEST_SUITE_P(Seeds, SyntheticCurrencyItems, ::testing::Values(11, 17, 29));

}  // namespace
