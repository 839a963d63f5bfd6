#include "data/DataEnvCatalogue.h"

#include <algorithm>

namespace data {

namespace {

std::vector<DataEnvCommand>& catalogue() {
    static std::vector<DataEnvCommand> commands = {
        // The company's identity row, for report headings.
        {QStringLiteral("Get_Info"), QStringLiteral("SELECT * FROM VU_INFO "), {}},
    };
    return commands;
}

std::vector<DataEnvCommand>::iterator position(const QString& name) {
    std::vector<DataEnvCommand>& commands = catalogue();
    return std::find_if(commands.begin(), commands.end(), [&name](const DataEnvCommand& c) {
        return c.name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

}  // namespace

std::optional<DataEnvCommand> findDataEnvCommand(const QString& name) {
    const auto it = position(name);
    if (it == catalogue().end()) return std::nullopt;
    return *it;
}

void addDataEnvCommand(DataEnvCommand command) {
    const auto it = position(command.name);
    if (it == catalogue().end())
        catalogue().push_back(std::move(command));
    else
        *it = std::move(command);
}

}  // namespace data
