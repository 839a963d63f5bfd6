/*
 * Gives benchmark programs a company database set up once per process, a pair of commit timings to
 * compare with, and a common runner. The runner parses the flags, calls the program's prepare step
 * and then runs the benchmarks, so a company first requested in prepare is made outside the
 * timing. The first request fixes the file, its options and its use; later requests get the same
 * company whatever they pass. Setup failures leave as exceptions.
 */
#include "support/BenchRun.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/Memory.h"
#include "platform/db/Connection.h"
#include "platform/db/TableDefinition.h"
#include "platform/db/Transaction.h"

namespace bench {

namespace {

// A whole number from the environment, or `fallback` when the variable is not set.
std::int64_t environmentNumber(const char* name, std::int64_t fallback) {
    // A variable set to empty text counts as not set. Only plain decimal digits with an optional
    // sign pass: 250000 is taken, 1e6 throws.
    const QString text = qEnvironmentVariable(name);
    if (text.isEmpty()) return fallback;
    bool ok = false;
    const std::int64_t value = text.toLongLong(&ok);
    if (!ok) throw std::invalid_argument(std::string(name) + " takes a number");
    return value;
}

// The template's indexes that a company file made at an earlier revision lacks, made on its copy
// as the structure upgrade makes them.
void addTemplateIndexes(const QString& path) {
    platform::db::Connection db(path);
    db.attach(QStringLiteral(DURESKA_TEMPLATE_DB), QStringLiteral("tpl"));
    platform::db::createMissingIndexes(db, QStringLiteral("tpl"));
    db.detach(QStringLiteral("tpl"));
}

// The file the environment names, in place, or for a program that writes a copy of it under
// `fileName` in `dir`; its summary read from it.
BenchCompany givenCompany(const QString& given, const QTemporaryDir& dir, const QString& fileName,
                          FileUse use) {
    const QFileInfo file(given);
    if (!file.isFile()) throw std::runtime_error("no company file " + given.toStdString());
    // The folder keeps a trailing slash. Both paths point at the named file itself until the
    // Writes branch replaces them, and the summary stays empty until it is read below.
    BenchCompany company{file.absolutePath() + QLatin1Char('/'), file.absoluteFilePath(), {}};
    if (use == FileUse::Writes) {
        company.folder = dir.path() + QLatin1Char('/');
        company.path = dir.filePath(fileName);
        // QFile::copy refuses to overwrite and carries the source's permissions over, so a copy of
        // a read-only file must be made writable before the indexes are added.
        if (!QFile::copy(file.absoluteFilePath(), company.path) ||
            !QFile::setPermissions(company.path, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            throw std::runtime_error("cannot copy " + given.toStdString());
        addTemplateIndexes(company.path);
        // On the disk before anything is timed: its write-back would run beside the benchmarks.
        QFile copy(company.path);
        // Comes after the indexes so that their pages are flushed too; on Linux a read-only
        // descriptor is enough for fsync.
        if (!copy.open(QIODevice::ReadOnly) || ::fsync(copy.handle()) != 0)
            throw std::runtime_error("cannot write " + company.path.toStdString());
    }
    benchmark::AddCustomContext("company", company.path.toStdString());
    company.summary = readSummary(company.path);
    return company;
}

}  // namespace

const BenchCompany& benchCompany(const QString& fileName,
                                 const std::function<void(CompanyOptions&)>& adjust, FileUse use) {
    static QTemporaryDir dir;
    // Runs on the first call only; if it throws, the next call tries again. The temporary folder,
    // constructed earlier, outlives this object and is removed at exit with the files in it.
    static const BenchCompany made = [&] {
        if (!dir.isValid()) throw std::runtime_error("no temporary folder");
        const QString given = qEnvironmentVariable("DURESKA_BENCH_COMPANY");
        // A given file is taken as it is: neither the line count from the environment nor `adjust`
        // applies to it.
        if (!given.isEmpty()) return givenCompany(given, dir, fileName, use);
        CompanyOptions options;
        options.output = dir.filePath(fileName);
        options.templateFile = QStringLiteral(DURESKA_TEMPLATE_DB);
        options.lines = environmentNumber("DURESKA_BENCH_LINES", 1'000'000);
        options.partners = 20'000;
        options.until = QDate(2026, 6, 30);
        // Called after the defaults, so it can replace any of them, as wholeYearCompany does with
        // the end date.
        if (adjust) adjust(options);
        return BenchCompany{dir.path() + QLatin1Char('/'), options.output, makeCompany(options)};
    }();
    return made;
}

const BenchCompany& wholeYearCompany(const QString& fileName) {
    return benchCompany(fileName,
                        [](CompanyOptions& options) { options.until = QDate(2026, 12, 31); });
}

namespace {

void commitBaseline(benchmark::State& state, bool writes) {
    // The empty name is ignored only because the company already exists, so prepare must have
    // requested it. The table below is written into that file, which should therefore have been
    // requested for writing.
    platform::db::Connection db(benchCompany(QString()).path);
    db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS bench_commit (x INTEGER)"));
    for (auto _ : state) {
        platform::db::Transaction transaction(db);
        if (writes) db.execute(QStringLiteral("INSERT INTO bench_commit (x) VALUES (1)"));
        transaction.commit();
    }
}

}  // namespace

void registerCommitBaselines(int repetitions) {
    for (const bool writes : {false, true})
        benchmark::RegisterBenchmark(
            writes ? "BM_CommitOfOneRow" : "BM_EmptyCommit",
            [writes](benchmark::State& state) { commitBaseline(state, writes); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly(true);
}

// `field` must include the colon: for "VmRSS:" a line "VmRSS: 5120 kB" gives 5120. An unreadable
// file, an absent field or text that is no number gives 0.
long statusKilobytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    const QByteArray name(field);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLong();
    return 0;
}

int runBenchmarks(int argc, char** argv, const std::function<void()>& prepare) {
    platform::keepFreedMemory();  // as the program does
    benchmark::Initialize(&argc, argv);
    // Checked before prepare, so a mistyped flag ends the program without first building a large
    // company.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    prepare();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
