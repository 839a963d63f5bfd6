#include <gtest/gtest.h>

#include <QStringList>

#include "closing/Revaluation.h"
#include "company/SyntheticCompany.h"
#include "data/CurrencyItems.h"
#include "data/KeyAccounts.h"
#include "data/ParametriSocietate.h"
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

// A year of a bench company whose currency invoices are paid in EUR, in lei under their
// reference with the difference typed beside or not, whole or in parts, each seed drawing its
// own. Every EUR document whose lines are all marked settled ends at 0 lei and 0 EUR as its
// book value reads it; the EUR balances revalued on 30 December and posted, a revaluation at the
// same rate on the 31st stages nothing.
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
