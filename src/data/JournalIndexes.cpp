#include "data/JournalIndexes.h"

#include <QStringList>

#include "controls/AfiseazaMesaj.h"
#include "data/LoginState.h"
#include "platform/Error.h"

namespace data {

namespace {

const QString kTable = QStringLiteral("Vu_LINII");

// Each index is on the column of its own name.
const QStringList kIndexes = {
    QStringLiteral("Cont"),    QStringLiteral("DataInr"), QStringLiteral("NDI"),
    QStringLiteral("NrLinie"), QStringLiteral("Tert"),    QStringLiteral("Marca"),
    QStringLiteral("Doc"),     QStringLiteral("Debit"),   QStringLiteral("Credit"),
};

void report(const platform::Error& error) {
    controls::AfiseazaEroare(error, QStringLiteral("CreeazaIndexiLinii"),
                             platform::ObjectKind::Module, QStringLiteral("Module1"));
}

}  // namespace

bool ExistaIndex(const QString& table, const QString& index, platform::db::Connection& database) {
    try {
        for (const platform::db::IndexInfo& info : database.indexes(table)) {
            if (info.name.compare(index, Qt::CaseInsensitive) == 0) return true;
        }
    } catch (const std::exception&) {
    }
    return false;
}

void CreeazaIndexiLinii() {
    platform::db::Connection database;
    try {
        database.open(CaleBazeDate + NumeBazaDate);
    } catch (const platform::Error& error) {
        report(error);
        return;
    }
    for (const QString& index : kIndexes) {
        if (ExistaIndex(kTable, index, database)) continue;
        try {
            // The names are the fixed ones above, never typed text.
            database.execute(
                QStringLiteral("CREATE INDEX \"%1\" ON \"%2\" (\"%1\")").arg(index, kTable));
        } catch (const platform::Error& error) {
            report(error);
        }
    }
}

}  // namespace data
