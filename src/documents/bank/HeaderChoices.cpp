/*
 * Turns the texts of the header's controls into codes, accounts, rates and a balance, or into a
 * refusal to show. Both list choices pass through codIntrare. The rate box is read by
 * controls::rateNumber, and a text that is no number counts as 0 when a currency is chosen, is
 * refused on leaving the box and raises an error in cursDocument.
 */
#include "documents/bank/HeaderChoices.h"

#include "controls/Rate.h"
#include "data/ExchangeRates.h"
#include "data/JournalBalance.h"
#include "data/Lookups.h"
#include "documents/bank/OpenReferences.h"
#include "platform/Error.h"
#include "platform/Format.h"
#include "platform/Variant.h"

namespace bank {

QString codIntrare(const QString& intrare) {
    // Only the first "-" separates, so a title may hold others: "B1-Cont-curent" gives "B1".
    const qsizetype liniuta = intrare.indexOf(QLatin1Char('-'));
    return liniuta < 0 ? QString() : intrare.left(liniuta);
}

AlegereJurnal alegeJurnal(const QString& intrare) {
    AlegereJurnal ales;
    ales.cod = codIntrare(intrare);
    ales.cont = data::CautaContJurnal(ales.cod);
    return ales;
}

QString cursDupaAlegere(double cursZi, const QString& cursCaseta) {
    // With a day's rate of 0, a box holding "5" keeps its text, while "abc" counts as 0 and is
    // replaced.
    if (cursZi == 0 && controls::rateNumber(cursCaseta).value_or(0) != 0) return cursCaseta;
    return platform::Variant(cursZi).toText();
}

AlegereValuta alegeValuta(const QString& intrare, const QDate& dataInr, const QString& cursCaseta) {
    AlegereValuta ales;
    ales.cod = codIntrare(intrare);
    ales.curs = cursDupaAlegere(data::GetCursValutar(ales.cod, dataInr), cursCaseta);
    return ales;
}

QString refuzCurs(const QString& cursCaseta) {
    if (controls::rateNumber(cursCaseta)) return {};
    return QStringLiteral("Va rugam introduceti o valoare numerica pentru curs !");
}

SoldBanca soldBanca(const QString& jurnal, const QDate& dataInr, bool valuta,
                    const QString& textListaValute) {
    SoldBanca rezultat;
    if (jurnal.isEmpty()) {
        rezultat.refuz = QStringLiteral("Va rog selectati un jurnal");
        return rezultat;
    }
    const QString cod = valuta ? textListaValute.left(3) : QString();
    rezultat.sold = platform::formatNumber(data::pSoldJurnal(jurnal, dataInr, cod), 2);
    return rezultat;
}

double cursDocument(bool valuta, const QString& cursCaseta) {
    if (!valuta) return 1;
    const std::optional<double> curs = controls::rateNumber(cursCaseta);
    if (!curs) throw platform::Error(platform::kErrTypeMismatch, QStringLiteral("Type mismatch"));
    // The code may be empty because only the rate is used. monedaDocument turns 0 into 1 before
    // cursPostare rounds; 4.97654 becomes 4.9765.
    return cursPostare(monedaDocument(false, QString(), *curs));
}

}  // namespace bank
