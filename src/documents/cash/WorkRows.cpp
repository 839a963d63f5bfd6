#include "documents/cash/WorkRows.h"

#include <limits>

#include "data/DocumentHeader.h"
#include "data/Numbering.h"
#include "platform/Error.h"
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

Contor Contor::nrLinieUrmator() {
    return Contor(data::GetUrmatorulNumar(QStringLiteral("vu_Casa")));
}

Contor Contor::linRefUrmator(platform::db::Connection& db) {
    const platform::Variant maxim = db.scalar(QStringLiteral("SELECT Max(LINREF) FROM vu_Casa"));
    return Contor(maxim.isNull() ? 1 : maxim.toInt64() + 1);
}

int Contor::ia() {
    if (nr_ > std::numeric_limits<std::int32_t>::max() ||
        nr_ < std::numeric_limits<std::int32_t>::min())
        throw platform::Error(platform::kErrOverflow, QStringLiteral("Overflow"));
    return static_cast<int>(nr_++);
}

}  // namespace cash
