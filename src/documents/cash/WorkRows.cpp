#include "documents/cash/WorkRows.h"

#include "data/DocumentHeader.h"
#include "platform/db/Connection.h"

namespace cash {

namespace {

const QString kAlUtilizatorului = QStringLiteral("UserName = ? COLLATE RO_NOCASE");

}  // namespace

LiniiCasa::LiniiCasa(platform::db::Connection& db, QString utilizator)
    : db_(db), utilizator_(std::move(utilizator)) {}

platform::db::Recordset LiniiCasa::linii() const {
    return db_.query(QStringLiteral("SELECT * FROM vu_Casa WHERE ") + kAlUtilizatorului +
                         QStringLiteral(" ORDER BY LINREF, NRLINIE, ID"),
                     {utilizator_});
}

void LiniiCasa::stergeTot() {
    data::stergeDocument(db_, QStringLiteral("vu_Casa"), QStringLiteral("vu_Casa2"), utilizator_);
}

}  // namespace cash
