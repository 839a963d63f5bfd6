/*
 * Restores the cash window's header from the user's stored row and writes it back. Reading starts
 * from the window's initial state and overwrites a control only where the row holds something
 * usable, so a missing row and a Null column end the same way. Both directions name the same view,
 * vu_Casa2.
 */
#include "documents/cash/HeaderRow.h"

#include "platform/Variant.h"
#include "platform/db/Recordset.h"

using platform::Variant;

namespace cash {

AntetCasa citesteAntet(platform::db::Connection& db, const QString& utilizator, bool areLinii,
                       const QDate& azi) {
    AntetCasa antet;
    antet.dataInr = azi;
    const platform::db::Recordset rand =
        data::citesteAntetDocument(db, QStringLiteral("vu_Casa2"), utilizator);
    if (rand.eof()) return antet;
    // Unlike the bank's header, an empty text is read as a value: only Null leaves the currency
    // and the rate as they start.
    const Variant codVal = rand[QStringLiteral("CODVAL")];
    // The comparison is exact: "lei" in small letters counts as a currency code and switches the
    // document away from lei.
    if (!codVal.isNull() && codVal.toText() != QLatin1String("LEI")) {
        antet.lei = false;
        antet.codValuta = codVal.toText();
    }
    const Variant curs = rand[QStringLiteral("CURS")];
    if (!curs.isNull()) antet.curs = curs.toText();
    antet.doc = rand[QStringLiteral("DOC")].textOrEmpty();
    const QString jurnal = rand[QStringLiteral("JURNAL")].textOrEmpty();
    // Trimming serves only the test; a journal code with blanks around it is restored with them.
    if (!jurnal.trimmed().isEmpty()) antet.jurnal = jurnal;
    const Variant dataDoc = rand[QStringLiteral("DATADOC")];
    // Without work rows the stored date is ignored, so a new document starts on `azi` and not on
    // the day of an earlier one.
    if (areLinii && dataDoc.isDate()) antet.dataInr = dataDoc.toDate();
    return antet;
}

void SalvareBanc2(platform::db::Connection& db, const QString& utilizator,
                  const data::CampuriAntet& antet) {
    data::scrieAntetDocument(db, QStringLiteral("vu_Casa2"), utilizator, antet);
}

}  // namespace cash
