#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "closing/ExpenseClosing.h"
#include "closing/ReopeningRun.h"
#include "closing/VatClosing.h"
#include "company/SyntheticCompany.h"
#include "data/KeyAccounts.h"
#include "data/ParametriSocietate.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "statements/Evaluation.h"
#include "support/LoggedInCompany.h"
#include "vouchers/Posting.h"

namespace {

const QDate kYearEnd(2026, 12, 31);
const QString kUser = QStringLiteral("admin");

// The accounts the statutory layouts leave in no row: VAT and internal transfers (zero once
// closed) and accounts the layouts do not name.
const QStringList kInNoRow = {
    QStringLiteral("4426"), QStringLiteral("4427"), QStringLiteral("581"),  QStringLiteral("107"),
    QStringLiteral("264"),  QStringLiteral("266"),  QStringLiteral("467"),  QStringLiteral("481"),
    QStringLiteral("482"),  QStringLiteral("1033"), QStringLiteral("1038"), QStringLiteral("1081"),
    QStringLiteral("1082")};

// The balance sheet's two sides: assets (fixed, current, prepaid expenses) and the liabilities,
// provisions, deferred income and equity that finance them.
const QList<int> kAssets = {25, 41, 42};
const QList<int> kLiabilities = {53, 64, 68, 79, 103};

// A year of a bench company, January to 18 December 2026 (December's VAT not closed yet), with
// the statement forms seeded over its chart, logged in as "admin". Without cash transfers: the
// generator posts only their cash side, which leaves 581 with a balance.
class SyntheticStatements : public ::testing::TestWithParam<std::uint64_t> {
protected:
    void SetUp() override {
        bench::CompanyOptions o;
        o.output = login.company.path();
        o.templateFile = testsupport::templatePath();
        o.lines = 3000;
        o.partners = 40;
        o.until = QDate(2026, 12, 18);
        o.seed = GetParam();
        bench::makeCompany(o);
        db.open(login.company.path());
        data::InitParaSoc();
        ASSERT_EQ(unlinked(kInNoRow).join(QLatin1Char(' ')).toStdString(), "");
    }

    // The template's forms 10 and 20 in place of those seeded over the company's chart: links to
    // the template's accounts only, as a new company has them.
    void templateForms() {
        db.execute(QStringLiteral("ATTACH DATABASE ? AS tpl"), {testsupport::templatePath()});
        const QString rows =
            QStringLiteral("(SELECT ID_Row FROM %1VU_FROW WHERE CODE IN (10, 20))");
        for (const QString& table :
             {QStringLiteral("\"Randuri - Conturi\""), QStringLiteral("\"Randuri - Randuri\"")})
            db.execute(QStringLiteral("DELETE FROM %1 WHERE ID_ParentROW IN %2")
                           .arg(table, rows.arg(QString())));
        db.execute(QStringLiteral("DELETE FROM \"Randuri - Perechi\" WHERE ID_RowUnu IN ") +
                   rows.arg(QString()));
        for (const QString& table : {QStringLiteral("VU_FROW"), QStringLiteral("VU_FLST")})
            db.execute(QStringLiteral("DELETE FROM %1 WHERE CODE IN (10, 20)").arg(table));
        for (const QString& table : {QStringLiteral("VU_FLST"), QStringLiteral("VU_FROW")})
            db.execute(QStringLiteral("INSERT INTO %1 SELECT * FROM tpl.%1 WHERE CODE IN (10, 20)")
                           .arg(table));
        for (const QString& table :
             {QStringLiteral("\"Randuri - Conturi\""), QStringLiteral("\"Randuri - Randuri\"")})
            db.execute(
                QStringLiteral("INSERT INTO %1 SELECT * FROM tpl.%1 WHERE ID_ParentROW IN %2")
                    .arg(table, rows.arg(QStringLiteral("tpl."))));
        db.execute(QStringLiteral("INSERT INTO \"Randuri - Perechi\" SELECT * FROM "
                                  "tpl.\"Randuri - Perechi\" WHERE ID_RowUnu IN ") +
                   rows.arg(QStringLiteral("tpl.")));
        db.execute(QStringLiteral("DETACH DATABASE tpl"));
    }

    // The accounts with a balance at the year's end that their form (10 for classes 1 to 5, 20
    // for the others) does not cover by a link to their code or to one it begins with, but for
    // those beginning with one of `except`.
    QStringList unlinked(const QStringList& except) {
        QSet<QString> linked;
        for (auto r = db.query(QStringLiteral(
                 "SELECT f.CODE || ' ' || c.Cont FROM \"Randuri - Conturi\" c "
                 "JOIN VU_FROW f ON f.ID_Row = c.ID_ParentROW WHERE f.CODE IN (10, 20)"));
             !r.eof(); r.moveNext())
            linked.insert(r.value(0).toText());
        QStringList out;
        for (auto r = db.query(QStringLiteral("SELECT CONT FROM Vu_LINII WHERE DATAINR < ? "
                                              "GROUP BY CONT HAVING "
                                              "abs(sum(DEBIT) - sum(CREDIT)) >= 0.005"),
                               {kYearEnd.addDays(1)});
             !r.eof(); r.moveNext()) {
            const QString account = r.value(0).toText();
            const bool excepted = std::any_of(except.begin(), except.end(), [&](const QString& e) {
                return account.startsWith(e);
            });
            const QString form = account.left(1) <= QLatin1String("5") ? QStringLiteral("10 ")
                                                                       : QStringLiteral("20 ");
            bool covered = false;
            for (qsizetype length = account.size(); length > 0 && !covered; --length)
                covered = linked.contains(form + account.left(length));
            if (!excepted && !covered) out << account;
        }
        return out;
    }

    // Each month's VAT closing staged and posted as the voucher window posts it, where the
    // company has not closed the month itself, then the expenses and revenues closed at the
    // year's end; the closing note's number.
    long closeTheYear() {
        for (int month = 1; month <= 12; ++month) {
            const QDate day(2026, month, 1);
            const closing::VatClosingRefusal refusal = closing::stageVatClosing(
                db,
                {day, data::ContTVAVanzare, data::ContTVACumparare, data::TipPlanConturi, kUser});
            if (refusal.mesaj == closing::kNothingToClose) continue;
            EXPECT_EQ(refusal.mesaj.toStdString(), "") << month;
            auto header = db.query(
                QStringLiteral("SELECT JURNAL, DOC, DATADOC FROM vu_Div2 WHERE UserName = ?"),
                {kUser});
            vouchers::AntetSalvare antet;
            antet.jurnal = header.value(0).toText();
            antet.doc = header.value(1).toText();
            antet.dataInr = header.value(2).toDate();
            antet.dataScadenta = antet.dataInr;
            vouchers::SalvareDateInInregistrari(db, kUser, antet, vouchers::OrdineLinii::Scriere);
        }
        const closing::ClosingNote note =
            closing::writeClosingNote(kYearEnd, closing::ClosingOption::Rulaje, kUser);
        EXPECT_EQ(note.refuz.toStdString(), "");
        EXPECT_FALSE(note.lines.empty());
        EXPECT_EQ(unlinked({}).join(QLatin1Char(' ')).toStdString(), "");
        return note.ndi;
    }

    // The form evaluated over a calendar year; each numbered row's opening or end value.
    QHash<int, double> evaluate(int code, int year, bool opening) {
        notes = statements::evaluateForm(
            db, {code, year, QDate(year, 1, 1), QDate(year, 12, 31), false, kUser});
        QHash<int, double> values;
        for (auto r = db.query(QStringLiteral("SELECT NRow, SOLDIN, SOLDSF FROM VU_FORML WHERE "
                                              "CODE = ? AND UserName = ? AND NRow IS NOT NULL"),
                               {code, kUser});
             !r.eof(); r.moveNext()) {
            const platform::Variant value = r.value(opening ? 1 : 2);
            values[r.value(0).toInt()] += value.isNull() ? 0 : value.toDouble();
        }
        return values;
    }

    // Both sides of the balance sheet, to the leu.
    static void expectBalanced(const QHash<int, double>& rows) {
        double assets = 0;
        double liabilities = 0;
        for (const int row : kAssets) assets += rows.value(row);
        for (const int row : kLiabilities) liabilities += rows.value(row);
        EXPECT_NE(assets, 0);
        EXPECT_EQ(assets, liabilities)
            << "rows 25+41+42 " << assets << ", rows 53+64+68+79+103 " << liabilities;
    }

    // The pair as filed: the profit and loss account's net result (row 69 or row 70) and the
    // balance sheet's result of the year (row 97 or 98) are both the profit account's share of
    // the closing note `ndi` rounded to the leu; the balance sheet balances.
    void expectTheFiledPair(long ndi) {
        const double result =
            db.scalar(QStringLiteral("SELECT sum(CREDIT) - sum(DEBIT) FROM Vu_LINII WHERE NDI = ? "
                                     "AND CONT = '121'"),
                      {static_cast<qint64>(ndi)})
                .toDouble();
        const double rounded = std::round(std::fabs(result));
        const QHash<int, double> profitAndLoss = evaluate(20, 2026, false);
        EXPECT_EQ(profitAndLoss.value(result >= 0 ? 69 : 70), rounded)
            << "result " << result << ", row 69 " << profitAndLoss.value(69) << ", row 70 "
            << profitAndLoss.value(70);
        EXPECT_EQ(profitAndLoss.value(result >= 0 ? 70 : 69), 0);
        EXPECT_EQ(statements::notesMessage(notes).toStdString(), "");
        const QHash<int, double> balanceSheet = evaluate(10, 2026, false);
        EXPECT_EQ(balanceSheet.value(result >= 0 ? 97 : 98), rounded);
        EXPECT_EQ(balanceSheet.value(result >= 0 ? 98 : 97), 0);
        EXPECT_EQ(statements::notesMessage(notes).toStdString(), "");
        expectBalanced(balanceSheet);
    }

    testsupport::LoggedInCompany login{kUser};
    platform::db::Connection db;
    statements::EvaluationNotes notes;  // by the last evaluation
    platform::ScriptedResponder responder;
};

}  // namespace

// The year's end after the closings: the balance sheet balances, and both statements show the
// profit account's share of the closing note.
TEST_P(SyntheticStatements, YearsEndBalancesAndTheResultIsTheClosingNotes) {
    expectTheFiledPair(closeTheYear());
}

// The template's forms, whose links name the template's accounts only, take the company's
// analytic accounts: before the closings "Calcul" names the accounts that the layouts leave in
// no row and the result that the expense and revenue accounts hold, after them nothing; the
// balance sheet balances and the result is the closing note's.
TEST_P(SyntheticStatements, TemplateFormsTakeTheAnalyticAccounts) {
    templateForms();
    evaluate(10, 2026, false);
    EXPECT_FALSE(notes.leftOut.isEmpty());
    for (const QString& account : notes.leftOut)
        EXPECT_TRUE(std::any_of(kInNoRow.begin(), kInNoRow.end(), [&](const QString& code) {
            return account.startsWith(code);
        })) << account.toStdString();
    EXPECT_TRUE(notes.countedTwice.isEmpty());
    EXPECT_TRUE(notes.openResult.has_value());

    expectTheFiledPair(closeTheYear());
}

// The new year opens balanced from the reopening's note, each row at its value of the year's end.
TEST_P(SyntheticStatements, OpeningAfterTheReopeningBalances) {
    closeTheYear();
    const QHash<int, double> yearEnd = evaluate(10, 2026, false);
    closing::ReopeningRequest request;
    request.closingDate = kYearEnd;
    request.roots = data::RadaciniConturi::curente();
    responder.answer(platform::kAnswerYes);  // the confirmation
    ASSERT_TRUE(
        closing::redeschideExercitiul(request, {data::ClasaCheltuieli, data::ClasaVenituri}))
        << (responder.requests().empty() ? "" : responder.last().text.toStdString());
    const QHash<int, double> opening = evaluate(10, 2027, true);
    expectBalanced(opening);
    for (auto row = yearEnd.cbegin(); row != yearEnd.cend(); ++row)
        EXPECT_EQ(opening.value(row.key()), row.value()) << "row " << row.key();
}

INSTANTIATE_TEST_SUITE_P(Seeds, SyntheticStatements, ::testing::Values(1, 7));
