/*
 * Runs the catalogue's named commands on one connection and keeps each result under the command's
 * catalogue name. A run looks the command up, checks and converts its parameters, opens the
 * connection if needed, and stores either a flat or a grouped recordset. Callers then fetch that
 * stored object by reference and must close it before the same command can run again.
 */
#include "data/DataEnv.h"

#include <map>

#include "data/DataEnvCatalogue.h"
#include "platform/Error.h"

namespace data {

using platform::Variant;
using platform::db::Params;
using platform::db::Recordset;
using platform::db::ShapedRecordset;

std::unique_ptr<DataEnv> DataEnvSocietate;

namespace {

DataEnvCommand commandNamed(const QString& name) {
    std::optional<DataEnvCommand> command = findDataEnvCommand(name);
    if (!command)
        throw platform::Error(438, QStringLiteral("Object doesn't support this property or method"),
                              QStringLiteral("DataEnv"));
    return std::move(*command);
}

// Null and empty values pass through unchanged whatever kind is declared, so no conversion turns
// them into a text, date or number.
Variant converted(const Variant& value, DataEnvParam kind) {
    if (value.isNull() || value.isEmpty()) return value;
    switch (kind) {
        case DataEnvParam::Text:
            return value.toText();
        case DataEnvParam::Date:
            return value.toDate();
        case DataEnvParam::Integer:
            return static_cast<long long>(value.toInt64());
    }
    return value;
}

// Values match the declared parameters by position, with no defaults: one value for a command that
// declares two throws 3001.
Params boundParams(const DataEnvCommand& command, const Params& params) {
    if (params.size() != command.parameters.size())
        throw platform::Error(3001,
                              QStringLiteral("Arguments are of the wrong type, are out of "
                                             "acceptable range, or are in conflict with one "
                                             "another."),
                              command.name);
    Params bound;
    bound.reserve(params.size());
    for (std::size_t i = 0; i < params.size(); ++i)
        bound.push_back(converted(params[i], command.parameters[i]));
    return bound;
}

}  // namespace

struct DataEnv::Impl {
    QString connectionString;
    platform::db::Connection connection;
    std::map<QString, Recordset> recordsets;    // by the catalogue's name of the command
    std::map<QString, ShapedRecordset> shaped;  // of the grouped commands
};

DataEnv::DataEnv() : impl_(std::make_unique<Impl>()) {}

DataEnv::~DataEnv() = default;

// Setting the same string again keeps an open connection; a different one closes it, and the next
// run opens the new path.
void DataEnv::setConnectionString(const QString& connectionString) {
    if (connectionString != impl_->connectionString && impl_->connection.isOpen())
        impl_->connection.close();
    impl_->connectionString = connectionString;
}

QString DataEnv::connectionString() const { return impl_->connectionString; }

platform::db::Connection& DataEnv::DBFCon() { return impl_->connection; }

void DataEnv::run(const QString& command, const Params& params) {
    const DataEnvCommand definition = commandNamed(command);
    // Indexing creates a closed entry on first use. Map references stay valid as other commands
    // are added, so callers may hold one across runs of other commands.
    Recordset& result = impl_->recordsets[definition.name];
    ShapedRecordset& shapedResult = impl_->shaped[definition.name];
    // Checked before the parameters are converted or the connection opened, so a refused run
    // leaves the open result as it was.
    if (result.isOpen() || shapedResult.isOpen())
        throw platform::Error(3705,
                              QStringLiteral("Operation is not allowed when the object is open."),
                              definition.name);
    const Params bound = boundParams(definition, params);
    if (!impl_->connection.isOpen())
        impl_->connection.open(platform::db::pathFromConnectionString(impl_->connectionString));
    if (definition.grouping) {
        shapedResult =
            ShapedRecordset::open(impl_->connection, {definition.sql, bound}, *definition.grouping);
        return;
    }
    result = Recordset::open(impl_->connection, definition.sql, bound);
    result.disconnect();
}

// A known command that has not run gives a closed recordset, not an error; an unknown name throws
// 438. Grouped commands leave their entry here unopened.
Recordset& DataEnv::rs(const QString& command) {
    return impl_->recordsets[commandNamed(command).name];
}

ShapedRecordset& DataEnv::shaped(const QString& command) {
    return impl_->shaped[commandNamed(command).name];
}

DataEnv& DataEnv::defaultInstance() {
    // Never destroyed: its connection must not close after the handle registry is gone.
    static DataEnv& instance = *new DataEnv();
    return instance;
}

QString companyName(DataEnv& env) {
    const QString command = QStringLiteral("Get_Info");
    // A result left open would make run throw 3705. Closing it also closes it for anyone holding a
    // reference to this command's recordset.
    if (env.rs(command).isOpen()) env.rs(command).close();
    env.run(command);
    platform::db::Recordset& info = env.rs(command);
    // Copied out before the close; no row gives an empty name.
    const QString name =
        info.eof() ? QString() : info.value(QStringLiteral("DENUMIRE")).textOrEmpty();
    info.close();
    return name;
}

}  // namespace data
