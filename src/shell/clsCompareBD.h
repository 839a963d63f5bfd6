#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class Progress;
}

namespace platform::db {
class Connection;
struct ColumnDefinition;
struct TableDefinition;
}  // namespace platform::db

namespace shell {

// The schema of the company file, beside the template attached to it during the upgrade.
inline const QString kCompanySchema = QStringLiteral("main");

// Brings the structure of the open company file up to the template company file of the
// databases folder.
class clsCompareBD {
public:
    // The company file is CaleBazeDate + NumeBazaDate, the template CaleBazeDate + "Tavelo.mdb".
    clsCompareBD();

    // Runs the whole upgrade in one transaction, its progress shown group of steps by group
    // (platform::Progress). The VAT-return layouts are replaced by the template's only when the
    // file's stamp (Vu_Info.VERSIUNE) is Null or older than the program revision; otherwise (a
    // forced upgrade of a current file, a file stamped by a newer program) they keep their rows.
    // The statement forms are the company's: kept at every run, the template's taken only by a
    // file without a form. In order: the work lines of vu_Casa and vu_Div numbered afresh under
    // a new key; missing tables and columns added, columns widened, retyped or recollated (the
    // table rebuilt, values kept, never narrowed; a column keeps its collation when the new one
    // would make two rows of a unique key equal); the template's chart accounts the plan tables
    // lack; the fixed corrections of the journal lines; missing views and indexes, by name (retired
    // ones dropped); the import tables; last the journal totals that the file came with otherwise
    // than the template has them or that a revision after its stamp changed, made again from the
    // lines (data::staleJournalTotals), the others kept. On a failure nothing is changed: the
    // error is reported here and the result is false. Takes no backup: the caller does
    // (ActualizareBD).
    bool ComparaBazeDate();

private:
    using Connection = platform::db::Connection;

    void runSteps(Connection& db);
    void dropTemplateOwnedTables(Connection& db, bool layouts);
    void compareWithTemplate(Connection& db);
    void giveTemplateKeys(Connection& db, const QString& table);
    void correctJournalLines(Connection& db);
    void createTemplateViews(Connection& db);
    void createTemplateIndexes(Connection& db, platform::Progress& progress);
    void rebuildImportTables(Connection& db);
    void numberImportPartners(Connection& db);

    // The routines of the upgrade; an error in one leaves as an UpgradeFailure that names it.
    void CompareTables(Connection& db, const QString& templateTable, const QString& companyTable);
    static bool CompareFields(const platform::db::ColumnDefinition& templateColumn,
                              platform::db::ColumnDefinition& companyColumn);
    void ModifyField(Connection& db, const platform::db::TableDefinition& shape,
                     const QStringList& sources);
    void AddField(Connection& db, const QString& table,
                  const platform::db::ColumnDefinition& templateColumn);
    void DeletePK(Connection& db, const QString& table);
    void CreatePK(Connection& db, const QString& table, bool renumber);
    void DeleteIDIndex(Connection& db, const QString& table, const QString& index);

    QString companyPath_;
    QString templatePath_;
};

}  // namespace shell
