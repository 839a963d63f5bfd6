#include "vouchers/HeaderRow.h"

#include "platform/Error.h"
#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

using platform::Variant;

namespace vouchers {

namespace {

const QString kLei = QStringLiteral("LEI");

const QString kPrimulRand = QStringLiteral(
    "SELECT rowid AS Rand, * FROM vu_Div2 WHERE UserName = ? COLLATE RO_NOCASE "
    "ORDER BY rowid LIMIT 1");

}  // namespace

std::optional<AntetDiverse> citesteAntet(platform::db::Connection& db, const QString& utilizator,
                                         bool areLinii, const QDate& azi) {
    const platform::db::Recordset rand = db.query(kPrimulRand, {utilizator});
    if (rand.eof()) return std::nullopt;
    AntetDiverse antet;
    const Variant codVal = rand[QStringLiteral("CODVAL")];
    if (!codVal.isNull() && codVal.toText() != kLei) {
        antet.lei = false;
        antet.codValuta = codVal.toText();
    }
    const Variant curs = rand[QStringLiteral("CURS")];
    antet.curs = curs.isNull() ? QStringLiteral("0") : curs.toText();
    const Variant doc = rand[QStringLiteral("DOC")];
    antet.doc = doc.isNull() ? QString() : doc.toText();
    const Variant jurnal = rand[QStringLiteral("JURNAL")];
    if (!jurnal.isNull()) antet.jurnal = jurnal.toText();
    const Variant dataDoc = rand[QStringLiteral("DATADOC")];
    const QDate dataRand = dataDoc.isDate() ? dataDoc.toDate() : azi;
    const Variant dataScad = rand[QStringLiteral("DATASCAD")];
    antet.dataScadenta = dataScad.isDate() ? dataScad.toDate() : dataRand.addMonths(1);
    antet.dataInr = areLinii ? dataRand : azi;
    const Variant tvaInc = rand[QStringLiteral("TVAINC")];
    antet.tvaInc = !tvaInc.isNull() && tvaInc.toBool();
    return antet;
}

void SalvareDiv2(platform::db::Connection& db, const QString& utilizator,
                 const CampuriAntet& antet) {
    double curs = 0;
    if (!platform::parseRomanianNumber(antet.curs.trimmed(), &curs))
        throw platform::Error(platform::kErrTypeMismatch, QStringLiteral("Type mismatch"));
    const Variant codVal = antet.lei ? kLei : antet.codValuta;
    platform::db::Transaction transaction(db);
    const platform::db::Recordset rand = db.query(kPrimulRand, {utilizator});
    if (rand.eof()) {
        db.execute(QStringLiteral("INSERT INTO vu_Div2 (CODVAL, CURS, DOC, JURNAL, DATADOC, "
                                  "UserName) VALUES (?, ?, ?, ?, ?, ?)"),
                   {codVal, curs, antet.doc, antet.jurnal, antet.dataInr, utilizator});
    } else {
        db.execute(QStringLiteral("UPDATE vu_Div2 SET CODVAL = ?, CURS = ?, DOC = ?, JURNAL = ?, "
                                  "DATADOC = ?, UserName = ? WHERE rowid = ?"),
                   {codVal, curs, antet.doc.trimmed(), antet.jurnal, antet.dataInr, utilizator,
                    rand[QStringLiteral("Rand")]});
    }
    transaction.commit();
}

}  // namespace vouchers
