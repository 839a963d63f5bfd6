#include "data/JournalIndexes.h"

#include <QStringList>

#include "controls/AfiseazaMesaj.h"
#include "data/LoginState.h"
#include "platform/Error.h"

namespace data {

namespace {

const QString kTable = QStringLiteral("Vu_LINII");

struct JournalIndex {
    const char* name;
    const char* columns;
};

// The nine on the column of their own name, then those the partners' balances read instead of
// the lines themselves, then the one that finds a partner's document (ExistaDocumentTert).
const JournalIndex kIndexes[] = {
    {"Cont", "Cont"},
    {"DataInr", "DataInr"},
    {"NDI", "NDI"},
    {"NrLinie", "NrLinie"},
    {"Tert", "Tert"},
    {"Marca", "Marca"},
    {"Doc", "Doc"},
    {"Debit", "Debit"},
    {"Credit", "Credit"},
    {"TertSolduri", "TERT, CONT, DEBIT, CREDIT"},
    {"TertMarca", "TERT, MARCA"},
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
    for (const JournalIndex& index : kIndexes) {
        const QString name = QString::fromLatin1(index.name);
        if (ExistaIndex(kTable, name, database)) continue;
        try {
            // The names are the fixed ones above, never typed text.
            database.execute(QStringLiteral("CREATE INDEX \"%1\" ON \"%2\" (%3)")
                                 .arg(name, kTable, QString::fromLatin1(index.columns)));
        } catch (const platform::Error& error) {
            report(error);
        }
    }
}

}  // namespace data
