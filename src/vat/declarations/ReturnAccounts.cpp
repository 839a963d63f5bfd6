#include "vat/declarations/ReturnAccounts.h"

#include "platform/db/Recordset.h"

namespace vat::declarations {

bool subCont(const QString& cont, const QString& operand) {
    return cont.startsWith(operand, Qt::CaseInsensitive);
}

bool citesteCont(const QString& cont, const QString& operand,
                 const std::vector<QString>& operanzi) {
    if (!subCont(cont, operand)) return false;
    for (const QString& alt : operanzi)
        if (alt.size() > operand.size() && subCont(alt, operand) && subCont(cont, alt))
            return false;
    return true;
}

CoteTva::CoteTva(platform::db::Connection& db) {
    platform::db::Recordset rs = db.query(
        QStringLiteral("SELECT CONT, PROCENT FROM vu_COTE WHERE CONT IS NOT NULL ORDER BY COD"));
    for (; !rs.eof(); rs.moveNext()) {
        const platform::Variant procent = rs.value(1);
        cote_.try_emplace(rs.value(0).toText(),
                          procent.textOrEmpty().isEmpty() ? 0 : procent.toDouble());
    }
}

double CoteTva::procent(const QString& cont, const QString& operand) const {
    const std::pair<const QString, double>* gasit = nullptr;
    for (const auto& cota : cote_)
        if (subCont(cont, cota.first) && subCont(cota.first, operand) &&
            (!gasit || cota.first.size() > gasit->first.size()))
            gasit = &cota;
    return gasit ? gasit->second : 0;
}

}  // namespace vat::declarations
