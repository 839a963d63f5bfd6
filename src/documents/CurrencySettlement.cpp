#include "documents/CurrencySettlement.h"

#include <algorithm>
#include <cmath>

#include "platform/Error.h"
#include "platform/Format.h"
#include "platform/Rounding.h"
#include "platform/Variant.h"
#include "platform/db/Connection.h"

using platform::laBan;

namespace documents {

namespace {

// The part of `achitat` that settles what is open (`deschis`), both signed the same way: none
// when they go opposite ways, at most what is open.
double parteDeschisa(double achitat, double deschis) {
    if (achitat == 0 || deschis == 0 || (achitat > 0) != (deschis > 0)) return 0;
    return achitat > 0 ? std::min(achitat, deschis) : std::max(achitat, deschis);
}

}  // namespace

double cursZi(platform::db::Connection& db, const QString& cod, const QDate& zi) {
    const platform::Variant curs =
        db.scalar(QStringLiteral("SELECT CURS FROM vu_VAL2 WHERE COD = ? AND DATA = ?"), {cod, zi});
    return curs.isNull() ? 0.0 : curs.toDouble();
}

QString cerereCurs(const QString& cod, const QDate& zi) {
    return QStringLiteral("Va rog introduceti cursul pentru valuta: ") + cod +
           QStringLiteral(" in data: ") + platform::formatDate(zi);
}

PlataValuta plataValuta(platform::db::Connection& db, const ReferintaValuta& ref, double achitat,
                        double deschis, const QString& codDoc, double curs, const QDate& zi,
                        Decontare& decontat) {
    const bool inLei = ref.cod.compare(QStringLiteral("LEI"), Qt::CaseInsensitive) == 0;
    double k = 1;  // the reference's money for one of the document's
    if (ref.cod.compare(codDoc, Qt::CaseInsensitive) != 0) {
        const double cursRef = inLei ? 1.0 : cursZi(db, ref.cod, zi);
        if (cursRef == 0)
            throw platform::Error(platform::kErrProgramMessage, cerereCurs(ref.cod, zi));
        k = curs / cursRef;
    }
    const double d = parteDeschisa(achitat, deschis);
    const double leiDeschis = laBan(ref.lei - decontat.lei);
    const double valutaDeschisa = laBan(ref.valuta - decontat.valuta);
    double leiParte = 0, valutaParte = 0;
    if (d != 0 && inLei) {
        // A reference read in lei: its lei, no currency moved.
        leiParte = d == deschis ? leiDeschis : laBan(d * k);
        if (leiDeschis != 0 && std::abs(leiParte) >= std::abs(leiDeschis)) leiParte = leiDeschis;
    } else if (d != 0) {
        valutaParte = d == deschis ? valutaDeschisa : laBan(d * k);
        // A part that settles all the currency open, at the ban, settles its lei too.
        const bool toata = d == deschis || (valutaDeschisa != 0 &&
                                            std::abs(valutaParte) >= std::abs(valutaDeschisa));
        if (toata) valutaParte = valutaDeschisa;
        leiParte = toata ? leiDeschis : laBan(leiDeschis * d / deschis);
    }
    PlataValuta plata;
    plata.lei = laBan(leiParte + curs * (achitat - d));
    plata.valuta = inLei ? 0.0 : laBan(valutaParte + (achitat - d) * k);
    plata.curs =
        plata.valuta == 0 ? 0.0 : platform::roundHalfEven(std::abs(plata.lei / plata.valuta), 4);
    decontat.lei = laBan(decontat.lei + plata.lei);
    decontat.valuta = laBan(decontat.valuta + plata.valuta);
    return plata;
}

}  // namespace documents
