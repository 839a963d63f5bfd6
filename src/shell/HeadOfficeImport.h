#pragma once

#include <QString>
#include <vector>

#include "data/ExchangeFile.h"
#include "shell/ImportReport.h"

namespace platform::db {
class Connection;
}

namespace shell {

// How the import command ended.
enum class ImportOutcome {
    Refused,   // the file is the open company's own: nothing was done
    Imported,  // committed; "Import cu succes" was shown
    Failed,    // a step failed and reported itself; rolled back, "Importul nereusit" was shown
    Error,     // the transaction itself failed: rolled back and reported
};

// The import of a branch exchange file into the company file open on `db`, the routines of
// frmImport that need no window. Everything runs in one transaction on `db`: a failing step
// keeps its report, later steps do not run, and the whole import is rolled back. The reports
// and the result are shown once the transaction has ended.
class HeadOfficeImport {
public:
    HeadOfficeImport(platform::db::Connection& db, const data::exchange::Document& file);

    // The import command after a file has been chosen: refuses the open company's own file,
    // fills the work tables, merges cost centres, partners, journals and accounts and, from a
    // branch's file, the journal lines of its period; then shows the reports and the result.
    ImportOutcome run();

private:
    bool runSteps();

    // Empties the work table of `target` ("Vu_Ter", "Vu_PC", "Vu_Linii", "Vu_CC" or "Vu_Jur")
    // and copies the rows of the file's table into it column by name, each value as its column
    // stores it (importvalues::stored); refuses a rowset whose column count differs and a value
    // that does not fit its column, naming the table, row and column.
    bool InsertFromRstTemp(const QString& fileTable, const QString& target);

    // The merges of the work tables into the company's tables; each keeps the report of its own
    // failure.
    bool PrelCentreCost();
    bool PrelJurnale();
    bool PrelPlanCont();
    bool PrelTerti(const QString& codSucursala);
    // Refuses a file with a line dated outside its own period (the period it replaces), a note
    // that does not balance or a line whose partner the file lacks (importnotes::refusals).
    bool PrelLinii(const QString& codSucursala);

    // Keeps the report for after the transaction; false, the step having failed.
    bool refuse(importreport::Report report);

    platform::db::Connection& db_;
    const data::exchange::Document& file_;
    std::vector<importreport::Report> reports_;
};

}  // namespace shell
