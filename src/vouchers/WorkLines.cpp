#include "vouchers/WorkLines.h"

#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

using platform::Variant;
using platform::db::Params;

namespace vouchers {

namespace {

constexpr long kErrRowNotFound = -2147217864;

const QString kAlUtilizatorului = QStringLiteral("UserName = ? COLLATE RO_NOCASE");

Params valori(const LinieDiverse& l) {
    return {l.nrLinie,  l.cont,    l.expl,          l.tert,   l.numeTert, l.marca, l.plata,
            l.incasare, l.cotaTva, l.docExplicatie, l.codBug, l.linRef,   l.tipOp};
}

}  // namespace

LiniiDiverse::LiniiDiverse(platform::db::Connection& db, QString utilizator)
    : db_(db), utilizator_(std::move(utilizator)) {}

platform::db::Recordset LiniiDiverse::linii() const {
    return db_.query(QStringLiteral("SELECT * FROM vu_Div WHERE ") + kAlUtilizatorului +
                         QStringLiteral(" ORDER BY LINREF, NRLINIE, ID"),
                     {utilizator_});
}

std::int64_t LiniiDiverse::adauga(const LinieDiverse& linie) {
    Params params = valori(linie);
    params.emplace_back(utilizator_);
    db_.execute(QStringLiteral("INSERT INTO vu_Div (NRLINIE, CONT, EXPL, TERT, NUMETERT, MARCA, "
                               "PLATA, INCASARE, COTATVA, DocExplicatie, CODBUG, LINREF, TipOp, "
                               "UserName) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                params);
    return db_.lastInsertId();
}

void LiniiDiverse::modifica(std::int64_t id, const LinieDiverse& linie) {
    Params params = valori(linie);
    params.emplace_back(static_cast<long long>(id));
    params.emplace_back(utilizator_);
    db_.execute(QStringLiteral("UPDATE vu_Div SET NRLINIE = ?, CONT = ?, EXPL = ?, TERT = ?, "
                               "NUMETERT = ?, MARCA = ?, PLATA = ?, INCASARE = ?, COTATVA = ?, "
                               "DocExplicatie = ?, CODBUG = ?, LINREF = ?, TipOp = ? "
                               "WHERE ID = ? AND ") +
                    kAlUtilizatorului,
                params);
    if (db_.rowsAffected() != 1)
        throw platform::Error(kErrRowNotFound,
                              QStringLiteral("Row cannot be located for updating. Some values "
                                             "may have been changed since it was last read."));
}

void LiniiDiverse::sterge(std::int64_t id) {
    const Variant cheie(static_cast<long long>(id));
    platform::db::Transaction transaction(db_);
    db_.execute(QStringLiteral("UPDATE vu_Div SET COTATVA = Null WHERE ") + kAlUtilizatorului +
                    QStringLiteral(" AND LINREF = (SELECT LINREF FROM vu_Div WHERE ID = ? AND ") +
                    kAlUtilizatorului + QStringLiteral(")"),
                {utilizator_, cheie, utilizator_});
    db_.execute(QStringLiteral("DELETE FROM vu_Div WHERE ID = ? AND ") + kAlUtilizatorului,
                {cheie, utilizator_});
    transaction.commit();
}

void LiniiDiverse::stergeTot() {
    platform::db::Transaction transaction(db_);
    db_.execute(QStringLiteral("DELETE FROM vu_Div2 WHERE ") + kAlUtilizatorului, {utilizator_});
    db_.execute(QStringLiteral("DELETE FROM vu_Div WHERE ") + kAlUtilizatorului, {utilizator_});
    transaction.commit();
}

}  // namespace vouchers
