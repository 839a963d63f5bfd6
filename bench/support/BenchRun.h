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

// The company a benchmark program measures on: 1,000,000 lines and 20,000 partners up to 30 June
// 2026 unless `adjust` changes the options, made from the build's template into a temporary
// folder at the first call, before any timed loop; later calls return it as made.
const BenchCompany& benchCompany(const QString& fileName,
                                 const std::function<void(CompanyOptions&)>& adjust = {});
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
