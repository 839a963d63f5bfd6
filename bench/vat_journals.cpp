// The purchase and sales VAT journals of one month of a company of a million journal lines, and
// their forms for VAT on collection. The month's lines and documents of each side are counted
// once, before any timing, and reported with the run.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "platform/db/Connection.h"
#include "support/BenchRun.h"

namespace {

const QString kFileName = QStringLiteral("JurnaleTVA.mdb");
// May of the fiscal year that starts in January 2026: invoices of the earlier months are still
// open under VAT on collection, and payments follow in June.
const QDate kStart(2026, 5, 1);
const QDate kEnd(2026, 5, 31);

const bench::BenchCompany& company() { return bench::benchCompany(kFileName); }

// The month's lines and documents (DOC, DATAINR, ID_Formula) in the journals whose kind (one
// letter) is among `kinds`: a side's invoice journals and the cash journals.
void reportMonth(platform::db::Connection& db, const char* side, const QString& kinds) {
    const QString journals = QStringLiteral(
        "SELECT %1 FROM Vu_LINII WHERE DATAINR >= ? AND DATAINR < date(?, '+1 day') AND JURNAL "
        "IN (SELECT COD FROM Vu_JUR WHERE length(TIP) = 1 AND instr(?, TIP) > 0)");
    const platform::db::Params params{kStart, kEnd, kinds};
    const QString lines = db.scalar(journals.arg(QStringLiteral("count(*)")), params).toText();
    const QString documents =
        db.scalar(
              QStringLiteral("SELECT count(*) FROM (") +
                  journals.arg(QStringLiteral("DISTINCT DOC, DATAINR, ifnull(ID_Formula, -1)")) +
                  QLatin1Char(')'),
              params)
            .toText();
    benchmark::AddCustomContext(std::string(side) + "_lines", lines.toStdString());
    benchmark::AddCustomContext(std::string(side) + "_documents", documents.toStdString());
}

void prepare() {
    platform::db::Connection db(company().path);
    benchmark::AddCustomContext("month", kStart.toString(Qt::ISODate).left(7).toStdString());
    reportMonth(db, "purchases", QStringLiteral("CIR"));
    reportMonth(db, "sales", QStringLiteral("VR"));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return bench::runBenchmarks(argc, argv, prepare);
}
