/*
 * Keeps two runs of Vu_TER column names as function-local statics, built on the first call and
 * returned by reference, so callers share one copy. Their order counts: partnerListColumns() and
 * partnerTextColumns() join the runs as they stand, and the SELECT behind the partner list names
 * these columns in the same sequence, so a change here must be made there too.
 */
#include "masterdata/PartnerColumns.h"

namespace masterdata {

const QStringList& partnerContactColumns() {
    static const QStringList columns = {
        QStringLiteral("NUME"),  QStringLiteral("TIP"),       QStringLiteral("CODFISCAL"),
        QStringLiteral("AD"),    QStringLiteral("CP"),        QStringLiteral("ORAS"),
        QStringLiteral("TARA"),  QStringLiteral("REPREZ"),    QStringLiteral("TELEFON"),
        QStringLiteral("FAX"),   QStringLiteral("EMAIL"),     QStringLiteral("ADL"),
        QStringLiteral("CPL"),   QStringLiteral("ORASL"),     QStringLiteral("TARAL"),
        QStringLiteral("BANCA"), QStringLiteral("CONTBANCAR")};
    return columns;
}

const QStringList& partnerRegistryColumns() {
    static const QStringList columns = {QStringLiteral("CodTert"), QStringLiteral("RegCom"),
                                        QStringLiteral("Judet"),   QStringLiteral("CodVechi"),
                                        QStringLiteral("SerieBI"), QStringLiteral("NrBI"),
                                        QStringLiteral("EmisBI")};
    return columns;
}

}  // namespace masterdata
