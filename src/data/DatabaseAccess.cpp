/*
 * Runs statements on the database file named by the connection text StrConexiune, which is read
 * anew for each connection opened. Errors take two ways: the plain open, close and execute
 * routines let them through, while getDisconectedRecordset, openShapedReader and GetTextDataCombo
 * report a platform::Error through reportModuleError and return null or an empty text, so their
 * callers must test the result. Nz and NzGol work on values alone.
 */
#include "data/DatabaseAccess.h"

#include "controls/AfiseazaMesaj.h"
#include "data/LoginState.h"
#include "platform/Error.h"

namespace data {

namespace {

QString companyPath(const QString& connectionString) {
    return platform::db::pathFromConnectionString(connectionString);
}

void reportModuleError(const platform::Error& e, const QString& procedure) {
    controls::AfiseazaEroare(e, procedure, platform::ObjectKind::Module, QStringLiteral("Module1"));
}

}  // namespace

void DeschideConexiune(Connection& connection) {
    // A connection that is already open stays on its file, even when StrConexiune has changed
    // since; the new path counts only after a close.
    if (!connection.isOpen()) connection.open(companyPath(StrConexiune));
}

void InchideConexiune(Connection& connection) {
    if (connection.isOpen()) connection.close();
}

void ExecutaSQL(const QString& sql, const Params& params) {
    Connection connection(companyPath(StrConexiune));
    connection.execute(sql, params);
}

RecordsetPtr DeschideRecordset(const QString& sql, const Params& params) {
    Connection connection(companyPath(StrConexiune));
    return std::make_unique<Recordset>(Recordset::open(connection, sql, params));
}

void InchideRecordset(RecordsetPtr& recordset) {
    // When close() raises, reset() is not reached and the variable keeps its recordset.
    if (recordset && recordset->isOpen()) recordset->close();
    recordset.reset();
}

RecordsetPtr getDisconectedRecordset(const QString& sql, bool useShape, const Params& params) {
    try {
        Connection connection(companyPath(useShape ? GetShapeConnectionString() : StrConexiune));
        auto recordset = std::make_unique<Recordset>(Recordset::open(connection, sql, params));
        recordset->disconnect();
        return recordset;
    } catch (const platform::Error& e) {
        reportModuleError(e, QStringLiteral("getDisconectedRecordset"));
        return nullptr;
    }
}

ShapedRecordsetPtr getDisconectedRecordset(const platform::db::ShapeStatement& statement,
                                           const platform::db::Grouping& grouping) {
    try {
        Connection connection(companyPath(GetShapeConnectionString()));
        return std::make_unique<platform::db::ShapedRecordset>(
            platform::db::ShapedRecordset::open(connection, statement, grouping));
    } catch (const platform::Error& e) {
        reportModuleError(e, QStringLiteral("getDisconectedRecordset"));
        return nullptr;
    }
}

ShapedStart openShapedReader(const platform::db::ShapeStatement& statement,
                             const platform::db::Compute& compute, std::int64_t rows) {
    try {
        ShapedStart start;
        start.reader = std::make_shared<platform::db::ShapedReader>(
            Connection(companyPath(GetShapeConnectionString())), statement, compute);
        // The first read stays inside the try, so its failure also drops the reader: the caller
        // gets both parts or neither.
        start.first = start.reader->next(rows);
        return start;
    } catch (const platform::Error& e) {
        reportModuleError(e, QStringLiteral("getDisconectedRecordset"));
        return {};
    }
}

QString GetShapeConnectionString() {
    QString text = StrConexiune;
    // The replacement comes before the append, because the appended "Data Provider=..." contains
    // the searched text and would be rewritten with it.
    text.replace(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0"),
                 QStringLiteral("Provider=MSDataShape.1"), Qt::CaseSensitive);
    return text + QStringLiteral(";Data Provider=Microsoft.Jet.OLEDB.4.0");
}

QString GetTextDataCombo(const QString& sql, const Params& params) {
    try {
        RecordsetPtr recordset = DeschideRecordset(sql, params);
        const QString text = recordset->value(0).toText();
        InchideRecordset(recordset);
        return text;
    } catch (const platform::Error& e) {
        reportModuleError(e, QStringLiteral("GetTextDataCombo"));
        return QString();
    }
}

platform::Variant Nz(const platform::Variant& value,
                     const std::optional<platform::Variant>& defaultValue) {
    // The default serves Null alone: Nz(Null, 5) is 5, but Nz("", 5) is 0.
    if (value.isNull()) return defaultValue.value_or(platform::Variant(0));
    if (value.toText().isEmpty()) return platform::Variant(0);
    return value;
}

platform::Variant NzGol(const platform::Variant& value,
                        const std::optional<platform::Variant>& defaultValue) {
    // The reverse of Nz: NzGol("", 5) is 5 and NzGol(Null, 5) stays Null. Null is tested before
    // the text is taken.
    if (!value.isNull() && value.toText().isEmpty())
        return defaultValue.value_or(platform::Variant(0));
    return value;
}

}  // namespace data
