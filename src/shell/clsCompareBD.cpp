// The upgrade as a whole: the template check, the transaction, the order of the steps, the
// report of a failure, and the steps that belong to no routine of their own.
#include "shell/clsCompareBD.h"

#include <QDate>
#include <QFileInfo>
#include <utility>

#include "controls/AfiseazaMesaj.h"
#include "data/CompanyFiles.h"
#include "data/CopyTable.h"
#include "data/JournalTotals.h"
#include "data/LoginState.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/Progress.h"
#include "platform/db/Connection.h"
#include "platform/db/TableDefinition.h"
#include "platform/db/TableRebuild.h"
#include "platform/db/Transaction.h"
#include "shell/PlanAccountsUpgrade.h"
#include "shell/UpgradeFailure.h"
#include "shell/VersionCheck.h"

namespace shell {

namespace {

using platform::db::findObject;
using platform::db::findTable;
using platform::db::qualifiedName;
using platform::db::SchemaObject;
using platform::db::TableDefinition;

const QString kTemplate = QStringLiteral("tpl");
const QString kObject = QStringLiteral("clsCompareBD");

// The groups of steps the progress shows (runSteps).
constexpr int kProgressSteps = 5 + data::kTotalsSteps;

// Tables every template has.
const QStringList kTemplateTables = {QStringLiteral("vu_PAR"), QStringLiteral("Vu_Info"),
                                     QStringLiteral("Vu_LINII")};

// VAT-return layouts, which users edit: replaced by the template's only when the file's stamp is
// older than the program revision.
const QStringList kVatLayoutTables = {
    QStringLiteral("VU_LTVA"),
    QStringLiteral("VU_LTVAT"),
    QStringLiteral("VU_TDES"),
    QStringLiteral("VU_TROW"),
};

// Statement forms with their rows, links, pairs and results: the company's own, kept by every
// run; a file without a form takes the template's.
const QStringList kStatementTables = {
    QStringLiteral("VU_FLST"),           QStringLiteral("VU_FORML"),
    QStringLiteral("VU_FROW"),           QStringLiteral("Randuri - Conturi"),
    QStringLiteral("Randuri - Perechi"), QStringLiteral("Randuri - Randuri"),
};

// Saved journal lines that nothing reads or writes, dropped (and made again empty when the
// template has them) at every run.
const QString kSavedLines = QStringLiteral("vu_LINII_Salvate");

// Entry work tables without a primary key.
const QStringList kKeylessWorkTables = {
    QStringLiteral("vu_Banc2"), QStringLiteral("vu_Casa2"), QStringLiteral("vu_lin_v"),
    QStringLiteral("vu_lin_c"), QStringLiteral("vu_Div2"),  QStringLiteral("vu_Banca"),
};

// Head-office import tables, each an empty copy of a company table.
const std::pair<QString, QString> kImportTables[] = {
    {QStringLiteral("Vu_Linii"), QStringLiteral("tmp_Linii")},
    {QStringLiteral("Vu_PC"), QStringLiteral("tmp_PC")},
    {QStringLiteral("Vu_Jur"), QStringLiteral("tmp_Jurnale")},
    {QStringLiteral("Vu_Ter"), QStringLiteral("tmp_Ter")},
};

// Routines whose errors go to the program's message box.
const QStringList kProgramBoxRoutines = {QStringLiteral("ModifyField"), QStringLiteral("DeletePK"),
                                         QStringLiteral("CreatePK")};

void report(const UpgradeFailure& failure) {
    using platform::ObjectKind;
    if (failure.routine == QLatin1String("CopyTable")) {
        controls::AfiseazaEroare(failure.error, failure.routine, ObjectKind::Module,
                                 QStringLiteral("Module1"));
    } else if (kProgramBoxRoutines.contains(failure.routine)) {
        controls::AfiseazaEroare(failure.error, failure.routine, ObjectKind::ClassModule, kObject);
    } else {
        platform::Dialogs::instance().standardMessage(
            platform::standardErrorReport(failure.error, failure.routine, ObjectKind::ClassModule,
                                          kObject),
            platform::kMsgOkOnly, platform::productName());
    }
}

// The template attached to the company file's handle for as long as the upgrade runs.
class TemplateAttachment {
public:
    TemplateAttachment(platform::db::Connection& db, const QString& path) : db_(db) {
        db_.attach(path, kTemplate);
    }
    ~TemplateAttachment() {
        try {
            db_.detach(kTemplate);
        } catch (const platform::Error&) {
            // Closing the handle lets the file go.
        }
    }
    TemplateAttachment(const TemplateAttachment&) = delete;
    TemplateAttachment& operator=(const TemplateAttachment&) = delete;

private:
    platform::db::Connection& db_;
};

// The company file's stamp: Null when missing (no Vu_Info, no VERSIUNE, no row).
platform::Variant fileStamp(platform::db::Connection& db) {
    const QString info = findTable(db, kCompanySchema, QStringLiteral("Vu_Info"));
    if (info.isEmpty() || !platform::db::readTableDefinition(db, kCompanySchema, info)
                               .column(QStringLiteral("VERSIUNE")))
        return platform::Variant::null();
    return db.scalar(QStringLiteral("SELECT VERSIUNE FROM ") + qualifiedName(kCompanySchema, info));
}

// The company file has a statement form of its own: a row of VU_FLST with a code.
bool hasStatementForms(platform::db::Connection& db) {
    const QString forms = findTable(db, kCompanySchema, QStringLiteral("VU_FLST"));
    if (forms.isEmpty() || !platform::db::readTableDefinition(db, kCompanySchema, forms)
                                .column(QStringLiteral("CODE")))
        return false;
    return db
        .scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE CODE IS NOT NULL)")
                    .arg(qualifiedName(kCompanySchema, forms)))
        .toBool();
}

void requireTemplate(platform::db::Connection& db, const QString& path) {
    for (const QString& table : kTemplateTables) {
        if (findTable(db, kTemplate, table).isEmpty())
            throw platform::Error(
                3078,
                QStringLiteral("The file '%1' is not a template company file: it has no table %2.")
                    .arg(path, table));
    }
}

}  // namespace

clsCompareBD::clsCompareBD()
    : companyPath_(data::CaleBazeDate + data::NumeBazaDate),
      templatePath_(data::templatePath(data::CaleBazeDate)) {}

bool clsCompareBD::ComparaBazeDate() {
    try {
        // A missing file would be created by ATTACH.
        if (!QFileInfo(templatePath_).isFile())
            throw platform::Error(3024,
                                  QStringLiteral("Could not find file '%1'.").arg(templatePath_));
        Connection db(companyPath_);
        const TemplateAttachment attachment(db, templatePath_);
        requireTemplate(db, templatePath_);
        platform::db::Transaction transaction(db);
        runSteps(db);
        transaction.commit();
        return true;
    } catch (const UpgradeFailure& failure) {
        report(failure);
    } catch (const platform::Error& error) {
        report(UpgradeFailure{error, QStringLiteral("ComparaBazeDate")});
    }
    return false;
}

// Errors of the steps that name no routine are those of ComparaBazeDate. The journal-line
// corrections run after the comparison, which gives the journal lines every column they use;
// the journal totals are made last, after every rebuild of the lines. The progress names each
// group of steps as it begins.
void clsCompareBD::runSteps(Connection& db) {
    platform::Progress progress(QStringLiteral("Actualizare baza de date"), kProgressSteps);
    progress.step(QStringLiteral("Chei primare"));
    // A text that is no number raises error 13, as in the version check. The totals are judged
    // as the file came, before any step changes their tables.
    const platform::Variant stamp = fileStamp(db);
    const bool older = olderThanRevision(stamp);
    const QStringList staleTotals =
        data::staleJournalTotals(db, kTemplate, stamp.isNull() ? 0 : stamp.toDouble());
    dropTemplateOwnedTables(db, older);
    for (const QString& table : kKeylessWorkTables) DeletePK(db, table);
    CreatePK(db, QStringLiteral("vu_Casa"), true);
    CreatePK(db, QStringLiteral("vu_Div"), true);
    CreatePK(db, QStringLiteral("vu_PAR"), false);
    progress.step(QStringLiteral("Tabele si coloane"));
    compareWithTemplate(db);
    addTemplatePlanAccounts(db, kTemplate);
    progress.step(QStringLiteral("Corectii ale liniilor jurnalului"));
    correctJournalLines(db);
    progress.step(QStringLiteral("Vederi si indecsi"));
    createTemplateViews(db);
    createTemplateIndexes(db, progress);
    progress.step(QStringLiteral("Tabele de import"));
    rebuildImportTables(db);
    numberImportPartners(db);
    const QString declarations = findTable(db, kCompanySchema, QStringLiteral("VU_LDECIMP"));
    if (!declarations.isEmpty()) {
        DeletePK(db, declarations);
        DeleteIDIndex(db, declarations, QStringLiteral("Nr"));
    }
    data::remakeJournalTotals(
        db, kTemplate, {},
        [&progress](const QString& part) { progress.step(QStringLiteral("Rulaje: ") + part); },
        [&progress](int part, int parts) { progress.part(part, parts); }, staleTotals);
}

// Dropped tables come back from the template, with its rows, in the comparison; kept layout
// and statement tables are compared like any other table and keep their rows.
void clsCompareBD::dropTemplateOwnedTables(Connection& db, bool layouts) {
    QStringList tables{kSavedLines};
    if (layouts) tables += kVatLayoutTables;
    if (!hasStatementForms(db)) tables += kStatementTables;
    for (const QString& table : tables)
        db.execute(QStringLiteral("DROP TABLE IF EXISTS ") + qualifiedName(kCompanySchema, table));
}

void clsCompareBD::compareWithTemplate(Connection& db) {
    for (const SchemaObject& table :
         platform::db::schemaObjects(db, kTemplate, QStringLiteral("table"))) {
        const QString companyTable = findTable(db, kCompanySchema, table.name);
        if (!companyTable.isEmpty()) {
            CompareTables(db, table.name, companyTable);
            continue;
        }
        inRoutine(QStringLiteral("CopyTable"),
                  [&] { data::CopyTable(table.name, table.name, db, kTemplate, kCompanySchema); });
        giveTemplateKeys(db, table.name);
        // A table new to the company file comes with the template's rows (operation codes,
        // chart-of-accounts plans, statement forms...), as a new company file has them.
        if (!db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1)")
                           .arg(qualifiedName(kCompanySchema, table.name)))
                 .toBool()) {
            db.execute(QStringLiteral("INSERT OR IGNORE INTO %1 SELECT * FROM %2")
                           .arg(qualifiedName(kCompanySchema, table.name),
                                qualifiedName(kTemplate, table.name)));
        }
    }
}

// A table copied from the template takes the template's keys, unique constraints, indexes and
// triggers too, so that an upgraded company file ends as a new one starts.
void clsCompareBD::giveTemplateKeys(Connection& db, const QString& table) {
    const TableDefinition shape = platform::db::readTableDefinition(db, kTemplate, table);
    if (!shape.hasPrimaryKey() && shape.uniques.empty() && shape.dependents.empty()) return;
    QStringList sources;
    for (const platform::db::ColumnDefinition& column : shape.columns) sources << column.name;
    platform::db::rebuildTable(db, shape, sources);
}

// Lines of origin 'G' show their document number; VAT 19 % becomes 24 % on accounts of class 6
// and above over the period of the 24 % rate.
void clsCompareBD::correctJournalLines(Connection& db) {
    const QString lines = qualifiedName(kCompanySchema, QStringLiteral("Vu_LINII"));
    db.execute(QStringLiteral("UPDATE %1 SET DocExplicatie = DOC WHERE PROV = 'G'").arg(lines));
    db.execute(QStringLiteral("UPDATE %1 SET COTATVA = 24 WHERE CONT > '6' AND COTATVA = 19 "
                              "AND DATAINR >= ? AND DATAINR < ?")
                   .arg(lines),
               {QDate(2010, 6, 1), QDate(2016, 1, 1)});
}

// The closing date is read from the closing notes themselves: the earlier versions' view
// qryInchidere, which took it from the document text, is dropped.
void clsCompareBD::createTemplateViews(Connection& db) {
    db.execute(QStringLiteral("DROP VIEW IF EXISTS main.qryInchidere"));
    for (const SchemaObject& view :
         platform::db::schemaObjects(db, kTemplate, QStringLiteral("view")))
        if (findObject(db, kCompanySchema, view.name).isEmpty()) db.execute(view.sql);
}

// Each template index the company file lacks is named in the progress as it is made, the bar
// within the step telling how many are made.
void clsCompareBD::createTemplateIndexes(Connection& db, platform::Progress& progress) {
    // DataNota has taken the place of the earlier versions' DataInr, LiniiDecontTva that of
    // LiniiNetareTva; LiniiDecontTva is made again where it reads fewer lines than the template's.
    db.execute(QStringLiteral("DROP INDEX IF EXISTS main.DataInr"));
    db.execute(QStringLiteral("DROP INDEX IF EXISTS main.LiniiNetareTva"));
    if (db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM main.sqlite_schema c JOIN "
                                 "tpl.sqlite_schema t ON t.name = c.name WHERE c.type = 'index' "
                                 "AND c.name = 'LiniiDecontTva' AND c.sql IS NOT t.sql)"))
            .toBool())
        db.execute(QStringLiteral("DROP INDEX main.LiniiDecontTva"));
    platform::db::createMissingIndexes(
        db, kTemplate, [&progress](const QString& name, int made, int missing) {
            progress.detail(QStringLiteral("Vederi si indecsi: ") + name);
            progress.part(made, missing);
        });
}

void clsCompareBD::rebuildImportTables(Connection& db) {
    for (const auto& [source, target] : kImportTables) {
        if (findTable(db, kCompanySchema, source).isEmpty()) {
            db.execute(QStringLiteral("DROP TABLE IF EXISTS ") +
                       qualifiedName(kCompanySchema, target));
            continue;
        }
        inRoutine(QStringLiteral("CopyTable"),
                  [&] { data::CopyTable(source, target, db, kCompanySchema, kCompanySchema); });
    }
}

}  // namespace shell
