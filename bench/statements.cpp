// The evaluation of statement forms for the financial year on a company of a million journal
// lines: "Calcul" of a balance sheet, from the reads to the commit of the user's rows, and of a
// profit and loss account beside it, then the totals made again from the stored rows. The forms
// are made over the company's own chart before any timing: a detail row per three-digit group
// linked to every account of the chart in the group, a total per class and a grand total over
// the closed row links. The year's lines and the forms' links are counted before any timing.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QMap>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "statements/Evaluation.h"
#include "support/BenchRun.h"
#include "support/Repetitions.h"

namespace {

constexpr int kRepetitions = 10;
constexpr int kBalanceSheet = 110;
constexpr int kProfitAndLoss = 120;

const bench::BenchCompany& company() {
    return bench::benchCompany(QStringLiteral("Statements.mdb"));
}

class FormWriter {
public:
    FormWriter(platform::db::Connection& db, int code) : db_(db), code_(code) {
        db_.execute(QStringLiteral("INSERT INTO VU_FLST (CODE, FORM) VALUES (?, ?)"),
                    {code, QStringLiteral("Formular %1").arg(code)});
    }

    qint64 row(const char* type) {
        db_.execute(QStringLiteral("INSERT INTO VU_FROW (CODE, TRow, NRow, DROW, NRow_INT) "
                                   "VALUES (?, ?, ?, 'rand', ?)"),
                    {code_, QString::fromLatin1(type), ++rows_, rows_});
        return db_.lastInsertId();
    }

    void account(qint64 row, const QString& cont, bool plus) {
        db_.execute(QStringLiteral("INSERT INTO \"Randuri - Conturi\" (ID_ParentROW, ID_Book, "
                                   "Cont, IsPlus, Tip) VALUES (?, ?, ?, ?, '')"),
                    {row, code_, cont, plus ? -1 : 0});
    }

    void sums(qint64 total, qint64 child, bool plus, const platform::Variant& source) {
        db_.execute(QStringLiteral("INSERT INTO \"Randuri - Randuri\" (ID_ParentROW, "
                                   "ID_ChildROW, IsPlus, IsDerivat, RowSource) "
                                   "VALUES (?, ?, ?, ?, ?)"),
                    {total, child, plus ? -1 : 0, source.isNull() ? 0 : -1, source});
    }

private:
    platform::db::Connection& db_;
    int code_;
    int rows_ = 0;
};

// A form over the chart's accounts of `classes`: a detail row per three-digit group, a total per
// class, a grand total; accounts of `minusClass` subtracted.
void makeForm(platform::db::Connection& db, int code, const QString& classes, QChar minusClass) {
    QMap<QString, QStringList> groups;
    for (auto r = db.query(QStringLiteral("SELECT CONT FROM Vu_PC WHERE length(CONT) >= 3"));
         !r.eof(); r.moveNext()) {
        const QString cont = r.value(0).toText();
        if (classes.contains(cont.front())) groups[cont.left(3)] << cont;
    }
    FormWriter form(db, code);
    const qint64 grand = form.row("T");
    QMap<QChar, qint64> classTotals;
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        const QChar cls = group.key().front();
        if (!classTotals.contains(cls)) {
            classTotals[cls] = form.row("T");
            form.sums(grand, classTotals[cls], true, platform::Variant::null());
        }
        const qint64 detail = form.row("D");
        for (const QString& cont : group.value()) form.account(detail, cont, cls != minusClass);
        form.sums(classTotals[cls], detail, true, platform::Variant::null());
        form.sums(grand, detail, true, classTotals[cls]);
    }
}

statements::EvaluationRequest yearOf(int code) {
    return {code,
            company().summary.firstDay.year(),
            company().summary.firstDay,
            company().summary.lastDay,
            false,
            QStringLiteral("ADMIN")};
}

void prepare() {
    platform::db::Connection db(company().path);
    {
        platform::db::Transaction transaction(db);
        makeForm(db, kBalanceSheet, QStringLiteral("12345"), QChar());
        makeForm(db, kProfitAndLoss, QStringLiteral("67"), QLatin1Char('7'));
        transaction.commit();
    }
    const auto context = [&db](const char* name, const QString& sql,
                               const platform::db::Params& p) {
        benchmark::AddCustomContext(name, db.scalar(sql, p).toText().toStdString());
    };
    context("year_lines",
            QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE DATAINR >= ? AND DATAINR < ?"),
            {company().summary.firstDay, company().summary.lastDay.addDays(1)});
    for (const int code : {kBalanceSheet, kProfitAndLoss})
        context(code == kBalanceSheet ? "balance_sheet_account_links" : "profit_loss_account_links",
                QStringLiteral("SELECT count(*) FROM \"Randuri - Conturi\" WHERE ID_Book = ?"),
                {code});
}

void evaluate(benchmark::State& state, int code) {
    platform::db::Connection db(company().path);
    for (auto _ : state) statements::evaluateForm(db, yearOf(code));
    state.counters["rows"] =
        db.scalar(QStringLiteral("SELECT count(*) FROM VU_FORML WHERE CODE = ?"), {code})
            .toDouble();
}

void BM_BalanceSheetCalcul(benchmark::State& state) { evaluate(state, kBalanceSheet); }
void BM_ProfitAndLossCalcul(benchmark::State& state) { evaluate(state, kProfitAndLoss); }

void BM_BalanceSheetTotalsAgain(benchmark::State& state) {
    platform::db::Connection db(company().path);
    statements::evaluateForm(db, yearOf(kBalanceSheet));
    for (auto _ : state) statements::RecalculFormular(db, kBalanceSheet, QStringLiteral("ADMIN"));
}

BENCHMARK(BM_BalanceSheetCalcul)->Apply(bench::repeated<kRepetitions>);
BENCHMARK(BM_ProfitAndLossCalcul)->Apply(bench::repeated<kRepetitions>);
BENCHMARK(BM_BalanceSheetTotalsAgain)->Apply(bench::repeated<kRepetitions>);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    bench::registerCommitBaselines(kRepetitions);
    return bench::runBenchmarks(argc, argv, [] {
        company();
        prepare();
    });
}
