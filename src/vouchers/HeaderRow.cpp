/*
 * Reads the header row of a user's voucher into the form the window shows, and writes it back.
 * Both directions go through the shared document header functions on vu_Div2; the reading side
 * also supplies defaults for columns that are Null or hold no date.
 */
#include "vouchers/HeaderRow.h"

#include "data/DocumentHeader.h"
#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

using platform::Variant;

namespace vouchers {

namespace {

const QString kLei = QStringLiteral("LEI");

}  // namespace

std::optional<AntetDiverse> citesteAntet(platform::db::Connection& db, const QString& utilizator,
                                         bool areLinii, const QDate& azi) {
    const platform::db::Recordset rand =
        data::citesteAntetDocument(db, QStringLiteral("vu_Div2"), utilizator);
    if (rand.eof()) return std::nullopt;
    AntetDiverse antet;
    const Variant codVal = rand[QStringLiteral("CODVAL")];
    // Null is treated like "LEI", leaving lei true and codValuta empty; "EUR" clears lei and is
    // kept as the code.
    if (!codVal.isNull() && codVal.toText() != kLei) {
        antet.lei = false;
        antet.codValuta = codVal.toText();
    }
    const Variant curs = rand[QStringLiteral("CURS")];
    antet.curs = curs.isNull() ? QStringLiteral("0") : curs.toText();
    const Variant doc = rand[QStringLiteral("DOC")];
    antet.doc = doc.textOrEmpty();
    const Variant jurnal = rand[QStringLiteral("JURNAL")];
    if (!jurnal.isNull()) antet.jurnal = jurnal.toText();
    const Variant dataDoc = rand[QStringLiteral("DATADOC")];
    const QDate dataRand = dataDoc.isDate() ? dataDoc.toDate() : azi;
    const Variant dataScad = rand[QStringLiteral("DATASCAD")];
    // Counted from the row's own date even when dataInr becomes azi below. A DATADOC of 31 January
    // without DATASCAD gives the last day of February, as addMonths stays within the month.
    antet.dataScadenta = dataScad.isDate() ? dataScad.toDate() : dataRand.addMonths(1);
    antet.dataInr = areLinii ? dataRand : azi;
    const Variant tvaInc = rand[QStringLiteral("TVAINC")];
    antet.tvaInc = !tvaInc.isNull() && tvaInc.toBool();
    return antet;
}

void SalvareDiv2(platform::db::Connection& db, const QString& utilizator,
                 const CampuriAntet& antet) {
    data::scrieAntetDocument(db, QStringLiteral("vu_Div2"), utilizator, antet);
}

}  // namespace vouchers
