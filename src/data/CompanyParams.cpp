/*
 * Reads single settings of the open company for callers that cannot go on without them. The public
 * functions differ only in the column they select and the message they raise; requiredParameter
 * does the query, the check and the closing. Nothing is cached, so each call sees the current row.
 */
#include "data/CompanyParams.h"

#include "data/DatabaseAccess.h"
#include "platform/Error.h"

namespace data {

namespace {

// The first column of the first row of sql, as text; the error when it is Null or "".
QString requiredParameter(const QString& sql, const QString& notSetMessage) {
    RecordsetPtr recordset = DeschideRecordset(sql);
    const platform::Variant value = recordset->value(0);
    // Null is tested first, so toText runs only on a real value. The text is not trimmed here.
    if (value.isNull() || value.toText().isEmpty())
        throw platform::Error(platform::kErrProgramMessage, notSetMessage);
    InchideRecordset(recordset);
    return value.toText();
}

}  // namespace

QString GetContProfit() {
    return requiredParameter(
        QStringLiteral("select PROFIT from vu_PAR"),
        QStringLiteral(
            "Contul de profit si pierdere nu a fost stabilit in configurarea societatii !"));
}

QString GetClasaCheltuieli() {
    return requiredParameter(
        QStringLiteral("select CHELT from vu_PAR"),
        QStringLiteral(
            "Clasa de conturi cheltuieli nu a fost stabilita in configurarea societatii !"));
}

QString GetClasaVenituri() {
    return requiredParameter(
        QStringLiteral("select VENIT from vu_PAR"),
        QStringLiteral(
            "Clasa de conturi venituri nu a fost stabilita in configurarea societatii !"));
}

}  // namespace data
