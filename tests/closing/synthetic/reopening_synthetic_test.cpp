#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>
#include <cstdlib>

#include "closing/ExpenseClosing.h"
#include "closing/Revaluation.h"
#include "closing/YearReopening.h"
#include "company/SyntheticCompany.h"
#include "data/KeyAccounts.h"
#include "data/ParametriSocietate.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/LoggedInCompany.h"
#include "support/QStringPrint.h"
#include "vouchers/Posting.h"

namespace {

const QDate kYearEnd(2026, 12, 31);
const QString kUser = QStringLiteral("admin");

// Sums in bani by key, the key's parts joined by "|".
using Sums = QHash<QString, qint64>;

Sums sums(platform::db::Connection& db, const QString& sql,
          const platform::db::Params& params = {}) {
    Sums out;
    for (platform::db::Recordset r = db.query(sql, params); !r.eof(); r.moveNext())
        if (const qint64 bani = r.value(1).toInt64(); bani != 0)
            out.insert(r.value(0).toText(), bani);
    return out;
}

// The key of a line's partner item, "account|partner|reference" (reference without surrounding
// blanks and letter case), for the lines `l`.
const QString kItemKey = QStringLiteral(
    "l.CONT || '|' || ifnull(l.TERT, '') || '|' || lower(trim(ifnull(l.MARCA, '')))");

// The partner items of the closed year (table anul) paid in lei under the reference of a currency
// document: their currency is what their lines in lei settled of it, not the sum of its lines.
const QString kPaidInLei = QStringLiteral(
                               "SELECT %1 FROM anul l WHERE l.TERT IS NOT NULL GROUP BY 1 HAVING "
                               "max(upper(COALESCE(NULLIF(l.COD, ''), 'LEI')) <> 'LEI') = 1 AND "
                               "max(upper(COALESCE(NULLIF(l.COD, ''), 'LEI')) = 'LEI' AND "
                               "upper(ifnull(l.DOC, '')) <> 'REEVALUARE') = 1")
                               .arg(kItemKey);

// The balances of classes 1 to 5 in bani: by account; by account and currency, in lei and in
// the currency; by account and partner, on the accounts that the opening note keeps by partner;
// in lei by partner item (account, partner, reference) held in a currency; the items paid in lei
// (kPaidInLei) left out of those by currency, the reading of their lines being their own. Read as
// the closed
// year (`closedYear`), the lei lines of a treasury account whose lines of its one currency turn
// over more lei than its lines in lei count in lei under that currency, as a reopening carries
// them, and so, with `partnerItems`, do those of a partner item that holds a currency (the
// revaluation's, in both reopenings).
struct Balances {
    Sums accounts;
    Sums currencyLei;
    Sums currency;
    Sums partners;
    Sums currencyItems;
};

Balances balances(platform::db::Connection& db, const QString& lines, bool closedYear = false,
                  bool partnerItems = false) {
    const QString partnerAccount = QStringLiteral(
        "l.TERT IS NOT NULL AND l.CONT IN (SELECT CONT FROM Vu_LINII WHERE DOC = 'REDESCHIDERE' "
        "AND TERT IS NOT NULL)");
    const QString lineCode = QStringLiteral("upper(COALESCE(NULLIF(COD, ''), 'LEI'))");
    const QString turnover = QStringLiteral(
        "total(CASE WHEN %1 %2 'LEI' THEN abs(l.DEBIT) + abs(l.CREDIT) END) OVER account");
    const QString itemCode =
        QStringLiteral(
            "CASE WHEN %1 = 'LEI' AND %2 AND %5 THEN COALESCE(min(NULLIF(%1, 'LEI')) OVER "
            "(PARTITION BY l.CONT, l.TERT, lower(trim(l.MARCA))), 'LEI') WHEN %1 = 'LEI' AND "
            "substr(l.CONT, 1, 1) = '5' AND min(NULLIF(%1, 'LEI')) OVER account = "
            "max(NULLIF(%1, 'LEI')) OVER account AND %3 > %4 THEN min(NULLIF(%1, 'LEI')) OVER "
            "account ELSE %1 END")
            .arg(lineCode, partnerAccount, turnover.arg(lineCode, QStringLiteral("<>")),
                 turnover.arg(lineCode, QStringLiteral("=")),
                 partnerItems ? QStringLiteral("1") : QStringLiteral("0"));
    const QString all =
        QStringLiteral(
            " FROM (SELECT l.*, %1 AS CODE FROM (%2) l WINDOW account AS (PARTITION BY l.CONT)) "
            "l WHERE substr(l.CONT, 1, 1) BETWEEN '1' AND '5' ")
            .arg(closedYear ? itemCode : lineCode, lines);
    const QString from = all + QStringLiteral("AND %1 NOT IN (%2) ").arg(kItemKey, kPaidInLei);
    const QString code = QStringLiteral("l.CODE");
    const QString lei = QStringLiteral("round(sum(l.DEBIT - l.CREDIT) * 100)");
    Balances b;
    b.accounts =
        sums(db, QStringLiteral("SELECT l.CONT, ") + lei + all + QStringLiteral("GROUP BY l.CONT"));
    b.currencyLei = sums(db, QStringLiteral("SELECT l.CONT || '|' || ") + code + ", " + lei + from +
                                 QStringLiteral("GROUP BY l.CONT, ") + code);
    b.currency = sums(db, QStringLiteral("SELECT l.CONT || '|' || ") + code +
                              QStringLiteral(", round(sum(l.DEVDEBIT - l.DEVCREDIT) * 100)") +
                              from + QStringLiteral("AND ") + code +
                              QStringLiteral(" <> 'LEI' GROUP BY l.CONT, ") + code);
    b.partners = sums(db, QStringLiteral("SELECT l.CONT || '|' || l.TERT, ") + lei + all +
                              QStringLiteral("AND ") + partnerAccount +
                              QStringLiteral(" GROUP BY l.CONT, l.TERT"));
    b.currencyItems =
        sums(db, QStringLiteral("SELECT l.CONT || '|' || l.TERT || '|' || %1 || '|' || "
                                "lower(trim(l.MARCA)), %2 %3 AND %4 AND %1 <> 'LEI' "
                                "GROUP BY l.CONT, l.TERT, %1, lower(trim(l.MARCA))")
                     .arg(code, lei, from, partnerAccount));
    return b;
}

// A year of a bench company with EUR invoices and payments open at its end, some paid in lei under
// their reference: the EUR balances
// revalued at a rate 3 % above the year's last one and the revaluation posted as the user's
// voucher, the year closed ("Sold") and reopened, by balances per partner and by open lines.
// The reopening succeeds, and every account of classes 1 to 5, each of its currencies, each
// partner and each partner item held in a currency opens at its closing book balance, the
// revaluation included. Every balance is at that rate in the next year: revalued again at it,
// nothing is staged.
class SyntheticReopening : public ::testing::TestWithParam<bool> {};

TEST_P(SyntheticReopening, EveryBalanceOpensAtItsBookValueAfterARevaluation) {
    testsupport::LoggedInCompany login{kUser};
    platform::ScriptedResponder responder;
    bench::makeCompany({.output = login.company.path(),
                        .templateFile = testsupport::templatePath(),
                        .lines = 3000,
                        .partners = 40,
                        .until = QDate(2026, 12, 18),
                        .seed = 11,
                        .paidInLeiEvery = 6});
    platform::db::Connection db(login.company.path());
    data::InitParaSoc();

    const double rate =
        db.scalar(QStringLiteral("SELECT round(CURS * 1.03, 4) FROM vu_VAL2 WHERE COD = 'EUR' "
                                 "ORDER BY DATA DESC LIMIT 1"))
            .toDouble();
    ASSERT_GT(rate, 0);
    ASSERT_EQ(
        closing::SoldPeMarca(
            db, kUser, {QStringLiteral("EUR"), rate, QStringLiteral("665"), QStringLiteral("765")},
            data::RadaciniConturi::curente(), QDate(2026, 1, 1), kYearEnd)
            .toStdString(),
        "");
    const platform::db::Recordset header =
        db.query(QStringLiteral("SELECT JURNAL, DOC FROM vu_Div2 WHERE UserName = ?"), {kUser});
    ASSERT_FALSE(header.eof());
    vouchers::AntetSalvare antet;
    antet.dataInr = antet.dataScadenta = kYearEnd;
    antet.jurnal = header.value(0).toText();
    antet.doc = header.value(1).toText();
    antet.curs = QStringLiteral("0");
    const long revaluation =
        vouchers::SalvareDateInInregistrari(db, kUser, antet, vouchers::OrdineLinii::LinRefNrLinie);
    // Partner items and treasury accounts both revalued.
    EXPECT_GT(db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE NDI = ? AND TERT IS "
                                       "NOT NULL"),
                        {static_cast<long long>(revaluation)})
                  .toInt(),
              0);
    EXPECT_GT(db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE NDI = ? AND "
                                       "substr(CONT, 1, 1) = '5'"),
                        {static_cast<long long>(revaluation)})
                  .toInt(),
              0);

    ASSERT_EQ(closing::writeClosingNote(kYearEnd, closing::ClosingOption::Sold, kUser)
                  .refuz.toStdString(),
              "");
    // The partner accounts are known once the note is written: read the year's lines aside.
    db.execute(QStringLiteral("CREATE TABLE anul AS SELECT * FROM Vu_LINII"));

    closing::ReopeningRequest request;
    request.closingDate = kYearEnd;
    request.roots = data::RadaciniConturi::curente();
    request.componentaSold = GetParam();
    ASSERT_TRUE(closing::SalvareInDiverse(request, {}))
        << (responder.requests().empty() ? "" : responder.last().text.toStdString());

    const Balances year = balances(db, QStringLiteral("SELECT * FROM anul"), true, true);
    const Balances opening =
        balances(db, QStringLiteral("SELECT * FROM Vu_LINII WHERE DOC = 'REDESCHIDERE'"));
    EXPECT_FALSE(year.currency.isEmpty());
    EXPECT_FALSE(year.partners.isEmpty());
    EXPECT_EQ(opening.accounts, year.accounts);
    EXPECT_EQ(opening.currencyLei, year.currencyLei);
    EXPECT_EQ(opening.currency, year.currency);
    EXPECT_EQ(opening.partners, year.partners);
    EXPECT_EQ(opening.currencyItems, year.currencyItems);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE DOC IS NOT "
                                       "'REDESCHIDERE'"))
                  .toInt(),
              0);
    ASSERT_EQ(
        closing::SoldPeMarca(
            db, kUser, {QStringLiteral("EUR"), rate, QStringLiteral("665"), QStringLiteral("765")},
            data::RadaciniConturi::curente(), QDate(2027, 1, 1), kYearEnd.addYears(1))
            .toStdString(),
        "");
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(CONT || ' ' || TERT || ' ' || PLATA "
                                       "|| ' ' || INCASARE, '; ') FROM vu_Div"))
                  .textOrEmpty(),
              QString());
    // At a new rate each EUR item of the note, and each treasury account, takes its currency
    // balance times the change of rate, none being read as kept in lei.
    const double next = rate * 1.02;
    ASSERT_EQ(
        closing::SoldPeMarca(
            db, kUser, {QStringLiteral("EUR"), next, QStringLiteral("665"), QStringLiteral("765")},
            data::RadaciniConturi::curente(), QDate(2027, 1, 1), kYearEnd.addYears(1))
            .toStdString(),
        "");
    const QString item = QStringLiteral(
        "CONT || '|' || coalesce(TERT, '') || '|' || lower(trim(coalesce(MARCA, '')))");
    const Sums expected =
        sums(db,
             QStringLiteral("SELECT %1, round(sum(DEVDEBIT - DEVCREDIT) * ? * 100) FROM Vu_LINII "
                            "WHERE DOC = 'REDESCHIDERE' AND upper(COD) = 'EUR' AND "
                            "(substr(CONT, 1, 1) = '5' OR TERT IS NOT NULL) AND %1 NOT IN (%2) "
                            "GROUP BY 1")
                 .arg(item, kPaidInLei),
             {next - rate});
    const Sums staged =
        sums(db, QStringLiteral("SELECT %1, round(sum(PLATA - INCASARE) * 100) FROM vu_Div "
                                "WHERE CONT NOT IN ('665', '765') AND %1 NOT IN (%2) GROUP BY 1")
                     .arg(item, kPaidInLei));
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(staged.keys().size(), expected.size());
    // The book value was rounded to the ban: a ban either way.
    for (auto e = expected.cbegin(); e != expected.cend(); ++e)
        EXPECT_LE(std::abs(staged.value(e.key()) - e.value()), 1) << e.key().toStdString();
}

INSTANTIATE_TEST_SUITE_P(PerPartnerAndOpenLines, SyntheticReopening, ::testing::Bool());

// The lines of the partner accounts that a reopening with "Preluare componenta solduri" carries
// one by one: account, partner, reference, currency and the four amounts in bani, sorted; those
// of the items paid in lei (kPaidInLei) left out.
QStringList partnerLines(platform::db::Connection& db, const QString& lines) {
    QStringList out;
    const QString bani = QStringLiteral(" || '|' || CAST(round(l.%1 * 100) AS INTEGER)");
    for (platform::db::Recordset r = db.query(
             QStringLiteral("SELECT l.CONT || '|' || l.TERT || '|' || ifnull(l.MARCA, '') || '|' "
                            "|| COALESCE(NULLIF(l.COD, ''), 'LEI')") +
             bani.arg(QStringLiteral("DEBIT")) + bani.arg(QStringLiteral("CREDIT")) +
             bani.arg(QStringLiteral("DEVDEBIT")) + bani.arg(QStringLiteral("DEVCREDIT")) +
             QStringLiteral(" FROM (") + lines +
             QStringLiteral(") l, vu_PAR p WHERE substr(l.CONT, 1, 2) IN (substr(p.Client, 1, 2), "
                            "substr(p.Furniz, 1, 2), substr(p.Debitori, 1, 2)) AND (l.DEBIT <> 0 "
                            "OR l.CREDIT <> 0 OR l.DEVDEBIT <> 0 OR l.DEVCREDIT <> 0) AND ") +
             kItemKey + QStringLiteral(" NOT IN (") + kPaidInLei + QLatin1Char(')'));
         !r.eof(); r.moveNext())
        out << r.value(0).toText();
    out.sort();
    return out;
}

struct GeneratedYear {
    const char* name;
    int years;
    QDate closing;  // the end of the year reopened
    bool componentaSold;
};

void PrintTo(const GeneratedYear& y, std::ostream* out) { *out << y.name; }

// A year made alone up to 18 December, and the first of two years, whose invoices are paid on
// both sides of its end; each reopened with balances per partner and with "Preluare componenta
// solduri".
const GeneratedYear kGeneratedYears[] = {
    {"OneYearPerPartner", 1, kYearEnd, false},
    {"OneYearOpenLines", 1, kYearEnd, true},
    {"FirstOfTwoYearsPerPartner", 2, QDate(2025, 12, 31), false},
    {"FirstOfTwoYearsOpenLines", 2, QDate(2025, 12, 31), true},
};

class GeneratedYearReopening : public ::testing::TestWithParam<GeneratedYear> {};

// The generated year, its expenses and revenues closed, is reopened: the opening note balances
// to the ban, every account of classes 1 to 5, each of its currencies and each partner opens at
// its closing book balance, the open partner lines are carried one by one with their references
// when asked (the settled ones not at all), and the lines after the year's end stay as they were.
TEST_P(GeneratedYearReopening, CarriesEveryBalanceInABalancedNote) {
    const GeneratedYear& y = GetParam();
    testsupport::LoggedInCompany login{kUser};
    platform::ScriptedResponder responder;
    bench::makeCompany({.output = login.company.path(),
                        .templateFile = testsupport::templatePath(),
                        .lines = 3000 * y.years,
                        .partners = 40,
                        .years = y.years,
                        .until = QDate(2026, 12, 18),
                        .seed = 13});
    platform::db::Connection db(login.company.path());
    // The company as it stood in the year to reopen.
    const QDate start(y.closing.year(), 1, 1);
    db.execute(QStringLiteral("UPDATE vu_PAR SET DATAIN = ?, DATASN = ?, DATAIN1 = ?, "
                              "DATASN1 = ?, DATAIC = ?, DATASC = ?"),
               {start, y.closing, start.addYears(1), y.closing.addYears(1), start, y.closing});
    data::InitParaSoc();
    ASSERT_EQ(closing::writeClosingNote(y.closing, closing::ClosingOption::Rulaje, kUser)
                  .refuz.toStdString(),
              "");
    db.execute(QStringLiteral("CREATE TABLE anul AS SELECT * FROM Vu_LINII WHERE DATAINR <= ?"),
               {y.closing});
    db.execute(QStringLiteral("CREATE TABLE dupa AS SELECT * FROM Vu_LINII WHERE DATAINR > ?"),
               {y.closing});

    closing::ReopeningRequest request;
    request.closingDate = y.closing;
    request.componentaSold = y.componentaSold;
    request.roots = data::RadaciniConturi::curente();
    ASSERT_TRUE(closing::SalvareInDiverse(request, {}))
        << (responder.requests().empty() ? "" : responder.last().text.toStdString());

    const QString note = QStringLiteral("SELECT * FROM Vu_LINII WHERE DOC = 'REDESCHIDERE'");
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT round(sum(DEBIT - CREDIT) * 100) FROM (") + note +
                        QLatin1Char(')'))
                  .toInt64(),
              0);
    const Balances year =
        balances(db, QStringLiteral("SELECT * FROM anul"), true, !y.componentaSold);
    const Balances opening = balances(db, note);
    EXPECT_FALSE(year.partners.isEmpty());
    EXPECT_EQ(opening.accounts, year.accounts);
    EXPECT_EQ(opening.currencyLei, year.currencyLei);
    EXPECT_EQ(opening.currency, year.currency);
    EXPECT_EQ(opening.partners, year.partners);
    // Every line of a partner account names its partner: no balance opens without one.
    for (const QString& lines : {QStringLiteral("SELECT * FROM anul"), note})
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM (") + lines +
                            QStringLiteral(") l, vu_PAR p WHERE substr(l.CONT, 1, 2) IN "
                                           "(substr(p.Client, 1, 2), substr(p.Furniz, 1, 2), "
                                           "substr(p.Debitori, 1, 2)) AND "
                                           "ifnull(CAST(l.TERT AS INTEGER), 0) = 0"))
                      .toInt(),
                  0)
            << lines.toStdString();
    if (y.componentaSold) {
        EXPECT_EQ(partnerLines(db, note),
                  partnerLines(db, QStringLiteral("SELECT * FROM anul WHERE "
                                                  "ifnull(LITM, '') <> 'A'")));
        EXPECT_GT(db.scalar(QStringLiteral("SELECT count(*) FROM anul WHERE LITM = 'A'")).toInt(),
                  0);
    } else {
        // Each item held in a currency opens apart under its reference; the lei ones lumped, but
        // for what an item paid in lei keeps in lei.
        EXPECT_FALSE(year.currencyItems.isEmpty());
        EXPECT_EQ(opening.currencyItems, year.currencyItems);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM (") + note +
                            QStringLiteral(") l WHERE l.TERT IS NOT NULL AND l.MARCA <> '' AND "
                                           "upper(l.COD) = 'LEI' AND ") +
                            kItemKey + QStringLiteral(" NOT IN (") + kPaidInLei + QLatin1Char(')'))
                      .toInt(),
                  0);
    }
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE DATAINR <= ?"), {y.closing})
            .toInt(),
        0);
    const QString kept = QStringLiteral(
        "SELECT count(*) || '|' || round(total(DEBIT) * 100) || '|' || round(total(CREDIT) * 100) "
        "FROM ");
    EXPECT_EQ(db.scalar(kept + QStringLiteral("Vu_LINII WHERE DATAINR > ? AND DOC IS NOT "
                                              "'REDESCHIDERE'"),
                        {y.closing})
                  .toText(),
              db.scalar(kept + QStringLiteral("dupa")).toText());
    // The marks follow the lines that stay: no item marked settled while its lines owe lei.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM (SELECT %1 AS K FROM Vu_LINII l "
                                       "WHERE l.TERT IS NOT NULL GROUP BY 1 HAVING "
                                       "max(l.LITM = 'A') = 1 AND "
                                       "abs(round(total(l.DEBIT - l.CREDIT), 2)) >= 0.01)")
                            .arg(kItemKey))
                  .toInt(),
              0);
}

INSTANTIATE_TEST_SUITE_P(Years, GeneratedYearReopening, ::testing::ValuesIn(kGeneratedYears),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
