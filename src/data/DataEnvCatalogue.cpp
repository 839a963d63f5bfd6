#include "data/DataEnvCatalogue.h"

#include <algorithm>

namespace data {

namespace {

std::vector<DataEnvCommand>& catalogue() {
    static std::vector<DataEnvCommand> commands = {
        // The company's identity row, for report headings.
        {QStringLiteral("Get_Info"), QStringLiteral("SELECT * FROM VU_INFO "), {}},
        // The month's debit and credit per journal, from the first to the last day (a line
        // dated with a time of day belongs to its day; a Null amount counts 0).
        {QStringLiteral("RJ"),
         QStringLiteral("SELECT vu_JUR.TITLU, TOTAL(vu_LINII.DEBIT) AS TDEBIT, "
                        "TOTAL(vu_LINII.CREDIT) AS TCREDIT, vu_JUR.COD FROM vu_JUR, vu_LINII "
                        "WHERE (vu_JUR.COD = vu_LINII.JURNAL) AND (vu_LINII.DATAINR >= ?) AND "
                        "(vu_LINII.DATAINR < date(?, '+1 day')) GROUP BY vu_JUR.TITLU, vu_JUR.COD "
                        "ORDER BY vu_JUR.COD"),
         {DataEnvParam::Date, DataEnvParam::Date}},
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
