#include "vat/declarations/D394Journal.h"

#include <QStringList>

#include "platform/Rounding.h"
#include "platform/db/Recordset.h"

namespace vat::declarations {

namespace {

// The sums of the layout the user's journal was last built in.
const SumeD394& sumeMacheta(platform::db::Connection& db, const JurnalD394& j,
                            const QString& utilizator) {
    const auto rulare = data::rulareJurnal(db, utilizator, j.jurnal);
    return rulare && rulare->macheta == data::MachetaJurnal::Omf1372 ? j.omf1372 : j.model2007;
}

QString cuTva(const char* coloane) {
    QStringList conditii;
    for (const QString& c : QString::fromLatin1(coloane).split(QLatin1Char(' ')))
        conditii << platform::laBanSql(c) + QStringLiteral(" <> 0");
    return conditii.join(QStringLiteral(" OR "));
}

}  // namespace

std::vector<GrupJurnalD394> grupuriJurnalD394(platform::db::Connection& db, const JurnalD394& j,
                                              const QString& utilizator, const QDate& de,
                                              const QDate& la) {
    const SumeD394& s = sumeMacheta(db, j, utilizator);
    // An import, its VAT paid at customs, is declared by no partner.
    const QString faraImport =
        j.jurnal == data::JurnalTva::Cumparari ? QStringLiteral(" AND IMPORTAT = 0") : QString();
    std::vector<GrupJurnalD394> g;
    for (platform::db::Recordset rs =
             db.query(QStringLiteral(
                          "SELECT min(NUME COLLATE BINARY), min(CODF COLLATE BINARY), count(CODF),"
                          " count(*), coalesce(sum(%2), 0), coalesce(sum(%3), 0),"
                          " coalesce(sum(%4), 0)"
                          " FROM %1 WHERE UTILIZATOR = ? AND DATA >= ? AND DATA < ? AND (%5)%6"
                          " GROUP BY NUME COLLATE RO_NOCASE, CODF COLLATE NOCASE"
                          " ORDER BY NUME COLLATE RO_NOCASE, CODF COLLATE NOCASE")
                          .arg(QLatin1String(j.tabel), QLatin1String(s.baza), QLatin1String(s.tva),
                               QLatin1String(s.taxare), cuTva(s.cuTva), faraImport),
                      {utilizator, de, la.addDays(1)});
         !rs.eof(); rs.moveNext())
        g.push_back({rs.value(0), rs.value(1), rs.value(2).toInt64(), rs.value(3).toInt64(),
                     rs.value(4).toDouble(), rs.value(5).toDouble(), rs.value(6).toDouble()});
    return g;
}

}  // namespace vat::declarations
