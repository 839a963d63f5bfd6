#pragma once

#include <QString>
#include <functional>

#include "company/SyntheticCompany.h"

// What every benchmark program shares: its company, the commit baselines and its main.
namespace bench {

struct BenchCompany {
    QString folder;  // with a final "/"
    QString path;
    CompanySummary summary;
};

// What a benchmark program does to its company file: only reads it, or writes to it.
enum class FileUse { Writes, Reads };

// The company a benchmark program measures on, got at the first call, before any timed loop;
// later calls return it as got. When DURESKA_BENCH_COMPANY names a company file that
// make_company made, it is that file with its summary read from it: used in place by a program
// that only reads it, copied under `fileName` into a temporary folder for one that writes.
// Otherwise it is made from the build's template into a temporary folder: DURESKA_BENCH_LINES
// lines (1,000,000 unless given) and 20,000 partners up to 30 June 2026, unless `adjust`
// changes the options.
const BenchCompany& benchCompany(const QString& fileName,
                                 const std::function<void(CompanyOptions&)>& adjust = {},
                                 FileUse use = FileUse::Writes);
// The same company with lines over the whole year 2026, for the reports of a year's end.
const BenchCompany& wholeYearCompany(const QString& fileName);

// Registers, on the company's file, what every write pays on this disk: a transaction that
// writes nothing and one that writes a small row, each committed, `repetitions` times apiece.
void registerCommitBaselines(int repetitions);

// A line of /proc/self/status ("VmRSS:", "VmHWM:") in kilobytes; 0 when unreadable.
long statusKilobytes(const char* field);

// Makes the company with `prepare`, then runs the benchmarks chosen on the command line; the
// caller has made the application object. Returns the program's exit code.
int runBenchmarks(int argc, char** argv, const std::function<void()>& prepare);

}  // namespace bench
