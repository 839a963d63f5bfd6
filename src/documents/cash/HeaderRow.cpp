#include "documents/cash/HeaderRow.h"

#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

using platform::Variant;

namespace cash {

AntetCasa citesteAntet(platform::db::Connection& db, const QString& utilizator, bool areLinii,
                       const QDate& azi) {
    AntetCasa antet;
    antet.dataInr = azi;
    const platform::db::Recordset rand =
        db.query(QStringLiteral("SELECT CODVAL, CURS, DOC, JURNAL, DATADOC FROM vu_Casa2 "
                                "WHERE UserName = ? COLLATE RO_NOCASE ORDER BY rowid LIMIT 1"),
                 {utilizator});
    if (rand.eof()) return antet;
    const Variant codVal = rand.value(0);
    if (!codVal.isNull() && codVal.toText() != QLatin1String("LEI")) {
        antet.lei = false;
        antet.codValuta = codVal.toText();
    }
    if (!rand.value(1).isNull()) antet.curs = rand.value(1).toText();
    antet.doc = rand.value(2).textOrEmpty();
    const QString jurnal = rand.value(3).textOrEmpty();
    if (!jurnal.trimmed().isEmpty()) antet.jurnal = jurnal;
    if (areLinii && rand.value(4).isDate()) antet.dataInr = rand.value(4).toDate();
    return antet;
}

void SalvareBanc2(platform::db::Connection& db, const QString& utilizator,
                  const data::CampuriAntet& antet) {
    data::scrieAntetDocument(db, QStringLiteral("vu_Casa2"), utilizator, antet);
}

}  // namespace cash
