#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/ShapedReader.h"
#include "platform/db/ShapedRecordset.h"

// The common database routines over the company file named by StrConexiune. Every
// routine runs on the process's shared handle of that file, so while a caller holds a
// transaction the routines join it and its rollback undoes them too. Each routine that
// takes statement text has a form with bound parameters; values never go into SQL text.
namespace data {

using platform::db::Connection;
using platform::db::Params;
using platform::db::Recordset;
using RecordsetPtr = std::unique_ptr<Recordset>;
using ShapedRecordsetPtr = std::unique_ptr<platform::db::ShapedRecordset>;

// Opens a caller-owned connection on StrConexiune when it is not open; errors go to the caller.
void DeschideConexiune(Connection& connection);
// Closes the connection when open; errors go to the caller.
void InchideConexiune(Connection& connection);

// Runs a statement that returns no rows; errors go to the caller.
void ExecutaSQL(const QString& sql, const Params& params = {});

// A scrollable, updatable snapshot whose changes are written at once; errors go to the caller.
RecordsetPtr DeschideRecordset(const QString& sql, const Params& params = {});
// Closes an open recordset and empties the variable; an empty variable stays empty.
void InchideRecordset(RecordsetPtr& recordset);

// A detached copy of the rows. On an error shows the standard error report for
// getDisconectedRecordset and returns no recordset (null).
RecordsetPtr getDisconectedRecordset(const QString& sql, bool useShape = false,
                                     const Params& params = {});

// The statement's rows with their grouping, detached, through the hierarchical connection.
// Errors are reported as by the form above, and give no result (null).
ShapedRecordsetPtr getDisconectedRecordset(const platform::db::ShapeStatement& statement,
                                           const platform::db::Grouping& grouping);

// A grouped statement read a few groups at a time through the hierarchical connection, with its
// first groups (at least `rows` rows). Errors are reported as by getDisconectedRecordset, and
// give no reader (null); errors of later reads raise.
struct ShapedStart {
    std::shared_ptr<platform::db::ShapedReader> reader;
    platform::db::ShapedRecordset first;
};
ShapedStart openShapedReader(const platform::db::ShapeStatement& statement,
                             const platform::db::Compute& compute, std::int64_t rows);

// StrConexiune with "Provider=Microsoft.Jet.OLEDB.4.0" replaced by "Provider=MSDataShape.1"
// and ";Data Provider=Microsoft.Jet.OLEDB.4.0" appended.
QString GetShapeConnectionString();

// Field 0 of the first row as text; an empty result or Null shows the GetTextDataCombo
// report and gives the empty text.
QString GetTextDataCombo(const QString& sql, const Params& params = {});

// Null -> the default (0 without one); Empty or "" -> 0; anything else unchanged.
platform::Variant Nz(const platform::Variant& value,
                     const std::optional<platform::Variant>& defaultValue = std::nullopt);
// Empty or "" -> the default (0 without one); anything else, Null included, unchanged.
platform::Variant NzGol(const platform::Variant& value,
                        const std::optional<platform::Variant>& defaultValue = std::nullopt);

}  // namespace data
