// The import command's transaction and order of steps, and the filling of the work tables.
#include "shell/HeadOfficeImport.h"

#include <QStringList>
#include <algorithm>
#include <iterator>
#include <utility>

#include "controls/AfiseazaMesaj.h"
#include "data/Lookups.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "platform/db/TableDefinition.h"
#include "platform/db/Transaction.h"
#include "shell/ImportReport.h"
#include "shell/ImportValues.h"

namespace shell {

namespace {

namespace exchange = data::exchange;

// The work table that each target name fills.
QString workTable(const QString& target) {
    // These names go into SQL text, where a table cannot be a bound parameter, so they come from
    // this fixed list. Targets must match exactly, letter case included.
    static const std::pair<QString, QString> tables[] = {
        {QStringLiteral("Vu_Ter"), QStringLiteral("tmp_Ter")},
        {QStringLiteral("Vu_PC"), QStringLiteral("tmp_PC")},
        {QStringLiteral("Vu_Linii"), QStringLiteral("tmp_Linii")},
        {QStringLiteral("Vu_CC"), QStringLiteral("tmp_CC")},
        {QStringLiteral("Vu_Jur"), QStringLiteral("tmp_Jurnale")},
    };
    const auto found = std::find_if(std::begin(tables), std::end(tables),
                                    [&](const auto& t) { return t.first == target; });
    if (found == std::end(tables))
        throw platform::Error(5, QStringLiteral("Invalid procedure call or argument"));
    return found->second;
}

// The work-table column of each file column, by name.
std::vector<const platform::db::ColumnInfo*> targetColumns(
    const std::vector<platform::db::ColumnInfo>& columns, const exchange::Rowset& rows) {
    // Holds pointers into columns, in the file's column order, so the caller's vector must outlive
    // the result and stay unchanged.
    std::vector<const platform::db::ColumnInfo*> targets;
    for (const platform::rowsetxml::Column& column : rows.columns) {
        const auto found =
            std::find_if(columns.begin(), columns.end(), [&](const platform::db::ColumnInfo& c) {
                return c.name.compare(column.name, Qt::CaseInsensitive) == 0;
            });
        if (found == columns.end())
            throw platform::Error(3265, QStringLiteral("Item cannot be found in the collection "
                                                       "corresponding to the requested name or "
                                                       "ordinal: ") +
                                            column.name);
        targets.push_back(&*found);
    }
    return targets;
}

}  // namespace

// Both arguments are kept by reference and must outlive this object.
HeadOfficeImport::HeadOfficeImport(platform::db::Connection& db,
                                   const data::exchange::Document& file)
    : db_(db), file_(file) {}

ImportOutcome HeadOfficeImport::run() {
    const QString code = file_.header.codCC;
    // Checked before the transaction starts, so a refusal leaves the work tables as they were.
    if (data::GetCodSocietate().compare(code, Qt::CaseInsensitive) == 0) {
        controls::AfiseazaMesaj(QStringLiteral("Sucursala cu codul ") + code +
                                    QStringLiteral(" este sociatatea pe care lucrati acum, nu "
                                                   "puteti face import"),
                                platform::kMsgInformation);
        return ImportOutcome::Refused;
    }
    reports_.clear();
    // Stands when runSteps returns false; the transaction then ends without a commit, which rolls
    // it back.
    ImportOutcome outcome = ImportOutcome::Failed;
    try {
        platform::db::Transaction transaction(db_);
        if (runSteps()) {
            // The outcome changes only after the commit, so a commit that throws ends as Error.
            transaction.commit();
            outcome = ImportOutcome::Imported;
        }
    } catch (const platform::Error& e) {
        // The steps catch platform errors themselves, so what arrives here comes from starting or
        // committing the transaction.
        reports_.push_back(importreport::systemReport(e, QStringLiteral("cmdImport_Click"),
                                                      platform::kMsgCritical));
        outcome = ImportOutcome::Error;
    }
    // The transaction has ended: the boxes hold no lock.
    for (const importreport::Report& report : reports_) importreport::show(report);
    // Error gets no closing message: its report has just been shown.
    if (outcome == ImportOutcome::Imported)
        controls::AfiseazaMesaj(QStringLiteral("Import cu succes"), platform::kMsgInformation);
    else if (outcome == ImportOutcome::Failed)
        controls::AfiseazaMesaj(QStringLiteral("Importul nereusit"), platform::kMsgCritical);
    return outcome;
}

bool HeadOfficeImport::refuse(importreport::Report report) {
    reports_.push_back(std::move(report));
    return false;
}

// Stops at the first failure: the transaction is rolled back anyway, and a failure that ended
// it (a full disk) must not let later steps write outside it.
bool HeadOfficeImport::runSteps() {
    const QString code = file_.header.codCC;
    // The && chain sets the order. Work tables are filled before the merges read them, and
    // PrelTerti comes before PrelLinii because it writes the partner associations that translate
    // the lines' codes. Lines come last and only from a branch's file: esteCentru skips both their
    // filling and their merge.
    return InsertFromRstTemp(exchange::kTerti, QStringLiteral("Vu_Ter")) &&
           InsertFromRstTemp(exchange::kCC, QStringLiteral("Vu_CC")) &&
           InsertFromRstTemp(exchange::kPlanConturi, QStringLiteral("Vu_PC")) &&
           InsertFromRstTemp(exchange::kJurnale, QStringLiteral("Vu_Jur")) && PrelCentreCost() &&
           PrelTerti(code) && PrelJurnale() && PrelPlanCont() &&
           (file_.header.esteCentru ||
            (InsertFromRstTemp(exchange::kLinii, QStringLiteral("Vu_Linii")) && PrelLinii(code)));
}

bool HeadOfficeImport::InsertFromRstTemp(const QString& fileTable, const QString& target) {
    try {
        const QString table = workTable(target);
        // Removes the rows of an earlier import; being inside the transaction, this too is undone
        // if the import fails.
        db_.execute(QStringLiteral("DELETE FROM ") + table);
        const exchange::Rowset* rows = file_.table(fileTable);
        if (!rows)
            throw platform::Error(platform::kErrObjectNotSet,
                                  QStringLiteral("Object variable or With block variable not set"));
        const std::vector<platform::db::ColumnInfo> columns = db_.columns(table);
        // Equal counts alone do not prove equal columns; targetColumns then looks up each name.
        // With 12 work columns, a file with 11 is refused here, while one with 12 and an unknown
        // name fails with error 3265.
        if (columns.size() != rows->columns.size())
            return refuse({QStringLiteral("Versiunile dintre bazele de date de Export si Import "
                                          "sunt diferite, nu am putut importa: ") +
                               target,
                           platform::kMsgCritical});
        QStringList names;
        std::vector<importvalues::Kind> kinds;
        // names and kinds follow the file's column order, so index c below means the same column
        // in the statement, the kinds and the row.
        for (const platform::db::ColumnInfo* column : targetColumns(columns, *rows)) {
            names << platform::db::quoteIdentifier(column->name);
            kinds.push_back(importvalues::kindOf(column->declaredType));
        }
        // Names are put into the text, values are bound: two columns give VALUES (?, ?).
        const QString sql =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, names.join(QStringLiteral(", ")),
                     QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        // One buffer serves all rows; each row overwrites every element before it is inserted.
        std::vector<platform::Variant> values(kinds.size());
        for (std::size_t r = 0; r < rows->rows.size(); ++r) {
            for (std::size_t c = 0; c < kinds.size(); ++c) {
                values[c] = importvalues::stored(rows->rows[r][c], kinds[c]);
                // An Empty result, unlike Null, marks a value that does not fit its column. Rows
                // are counted from 1 in the message, so r = 0 is reported as row 1; rows already
                // inserted go with the rollback.
                if (values[c].isEmpty())
                    return refuse({importvalues::mismatchRefusal(fileTable, static_cast<int>(r) + 1,
                                                                 rows->columns[c].name,
                                                                 rows->rows[r][c], kinds[c]),
                                   platform::kMsgCritical});
            }
            db_.execute(sql, values);
        }
        return true;
    } catch (const platform::Error& e) {
        // Number and source stay; the description gains the target, for instance [TABELA=Vu_Ter],
        // since this routine runs for up to five tables.
        return refuse(importreport::systemReport(
            platform::Error(
                e.number(),
                e.description() + QStringLiteral(" [TABELA=") + target + QLatin1Char(']'),
                e.source()),
            QStringLiteral("InsertFromRstTemp"), platform::kMsgCritical));
    }
}

}  // namespace shell
