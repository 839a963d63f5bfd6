#include "vouchers/WorkLines.h"

#include "data/DocumentHeader.h"
#include "platform/db/Connection.h"

namespace vouchers {

namespace {

const QString kAlUtilizatorului = QStringLiteral("UserName = ? COLLATE RO_NOCASE");

}  // namespace

LiniiDiverse::LiniiDiverse(platform::db::Connection& db, QString utilizator)
    : db_(db), utilizator_(std::move(utilizator)) {}

platform::db::Recordset LiniiDiverse::linii(OrdineLinii ordine) const {
    QString ordonare = QStringLiteral(" ORDER BY ID");
    if (ordine == OrdineLinii::ContTert) ordonare = QStringLiteral(" ORDER BY CONT, TERT, ID");
    if (ordine == OrdineLinii::LinRefNrLinie)
        ordonare = QStringLiteral(" ORDER BY LINREF, NRLINIE, ID");
    return db_.query(QStringLiteral("SELECT * FROM vu_Div WHERE ") + kAlUtilizatorului + ordonare,
                     {utilizator_});
}

void LiniiDiverse::anulareCotaTva(const platform::Variant& linRef) {
    db_.execute(QStringLiteral("UPDATE vu_Div SET COTATVA = Null WHERE LINREF = ? AND ") +
                    kAlUtilizatorului,
                {linRef, utilizator_});
}

void LiniiDiverse::copiazaDocument(const QString& doc) {
    db_.execute(
        QStringLiteral("UPDATE vu_Div SET DocExplicatie = ? WHERE DocExplicatie = '' AND ") +
            kAlUtilizatorului,
        {doc, utilizator_});
}

void LiniiDiverse::stergeTot() {
    data::stergeDocument(db_, QStringLiteral("vu_Div"), QStringLiteral("vu_Div2"), utilizator_);
}

}  // namespace vouchers
