/*
 * Decides whether a voucher may be posted and, if not, returns the message with the field or row
 * it concerns. The header is checked first and the work rows are read only if it passes; the first
 * refusal ends the search. Totals are compared last, once each row is accepted on its own.
 * Checking also writes: blank amounts in the work rows become 0. A platform error is turned into a
 * refusal too, so callers have one kind of result to handle.
 */
#include "vouchers/Validation.h"

#include "controls/Rate.h"
#include "data/PostingChecks.h"
#include "journal/NoteAccounts.h"
#include "journal/NoteBalance.h"
#include "platform/Error.h"
#include "platform/Rounding.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "vouchers/LineEntry.h"

namespace vouchers {

namespace {

using platform::Variant;

const QString kProcedura = QStringLiteral("EsteInregistrareaValida");
const QString kSume[2] = {QStringLiteral("PLATA"), QStringLiteral("INCASARE")};  // debit, credit

Validare refuz(const QString& mesaj, CampRefuzat camp = CampRefuzat::Niciunul, int linie = -1) {
    Validare v;
    v.mesaj = mesaj;
    v.camp = camp;
    v.linie = linie;
    return v;
}

// A text of blanks alone counts as empty too, so it is replaced by 0 and never reaches the number
// conversion.
bool sumaGoala(const Variant& suma) {
    return suma.isNull() || suma.isEmpty() || (suma.isText() && suma.toText().trimmed().isEmpty());
}

// The header: entry date, journal, document, currency and rate.
Validare antetul(const AntetSalvare& antet, int& pas) {
    pas = 10;
    if (data::EsteLunaInchisa(antet.dataInr)) {
        // No field is named here, and the message gets the information style instead of the
        // default one.
        Validare v = refuz(data::closedPeriodMessage());
        v.butoane = platform::kMsgInformation;
        return v;
    }
    pas = 20;
    // Opening balances skip the fiscal date test but not the closed month test above.
    if (!antet.soldInitial) {
        const QString data = data::entryDateRefusal(antet.dataInr, data::readFiscalDates());
        if (!data.isEmpty()) return refuz(data, CampRefuzat::DataInr);
    }
    pas = 30;
    if (antet.jurnal.trimmed().isEmpty())
        return refuz(QStringLiteral("Va rugam introduceti codul jurnal !"), CampRefuzat::Jurnal);
    if (antet.doc.trimmed().isEmpty())
        return refuz(QStringLiteral("Va rugam introduceti numarul documentului !"),
                     CampRefuzat::Document);
    // A lei voucher is done here: currency code and rate are not looked at.
    if (!antet.valuta) return {};
    if (antet.codValuta.trimmed().isEmpty())
        return refuz(QStringLiteral("Va rugam selectati valuta !"), CampRefuzat::CodValuta);
    pas = 40;
    const QString curs = controls::readRate(antet.curs).refusal;
    // Opening balances may carry the currency alone, their lei in a lei voucher.
    const bool doarValuta = antet.soldInitial && controls::rateNumber(antet.curs) == 0.0;
    // The exception is narrow: a rate that reads as exactly 0 passes for an opening balance, while
    // one that does not read as a number is still refused.
    if (!curs.isEmpty() && !doarValuta) return refuz(curs, CampRefuzat::Curs);
    return {};
}

// The work rows, in the grid's order; empty amount cells take 0 as they are met.
Validare liniile(platform::db::Connection& db, const QString& utilizator, OrdineLinii ordine,
                 const data::RadaciniConturi& radacini, int& pas) {
    pas = 50;
    platform::db::Transaction tranzactie(db);
    platform::db::Recordset randuri = LiniiDiverse(db, utilizator).linii(ordine);
    if (randuri.recordCount() == 0) {
        Validare vida = refuz(QStringLiteral("Grila este vida !"));
        // Set on every result that comes from this function without an exception, and left at its
        // default when the header is refused.
        vida.randuriCitite = true;
        return vida;
    }
    pas = 60;
    Validare rezultat;
    rezultat.randuriCitite = true;
    double totalDebit = 0;
    double totalCredit = 0;
    // linie counts from 0 for the result, while refuzContLinie is given the number counted from 1.
    for (int linie = 0; !randuri.eof(); randuri.moveNext(), ++linie) {
        double sume[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            const Variant suma = randuri.value(kSume[i]);
            if (!sumaGoala(suma)) {
                sume[i] = suma.toDouble();
                continue;
            }
            // The amount in sume[i] is already 0, so the checks below see the same value the row
            // now holds.
            db.execute(QStringLiteral("UPDATE vu_Div SET %1 = 0 WHERE ID = ?").arg(kSume[i]),
                       {randuri.value(QStringLiteral("ID"))});
        }
        const QString cont = randuri.value(QStringLiteral("CONT")).textOrEmpty();
        QString mesaj =
            data::refuzLinieDocument(sume[0], sume[1], cont,
                                     data::ContCereTert(cont, radacini) &&
                                         randuri.value(QStringLiteral("NUMETERT")).isNull());
        // The account is looked up only when the row has passed the checks before it, so a row
        // reports one problem at a time.
        if (mesaj.isEmpty()) mesaj = journal::refuzContLinie(db, linie + 1, cont);
        if (!mesaj.isEmpty()) {
            rezultat.mesaj = mesaj;
            rezultat.camp = CampRefuzat::Linie;
            rezultat.linie = linie;
            break;
        }
        // The sides as the posting stores them: each amount to the ban.
        totalDebit += platform::laBan(sume[0]);
        totalCredit += platform::laBan(sume[1]);
    }
    // A refused row ends the loop but not the transaction: zeros written up to and including that
    // row are kept, and later rows stay as they were.
    tranzactie.commit();
    if (!rezultat.valida()) return rezultat;
    pas = 70;
    // The amounts are compared as entered, so a currency voucher must balance in its currency; lei
    // differences from conversion are left to the posting. diferentaNula is used because sums of
    // doubles may differ by a tiny remainder.
    if (!journal::diferentaNula(totalDebit - totalCredit))
        rezultat.mesaj = QStringLiteral("Total DEBIT nu este egal cu Total CREDIT !");
    return rezultat;
}

}  // namespace

Validare EsteInregistrareaValida(platform::db::Connection& db, const QString& utilizator,
                                 const AntetSalvare& antet, OrdineLinii ordine,
                                 const data::RadaciniConturi& radacini) {
    // Declared outside the try so that the handler can report the step where the error arose.
    // Exceptions of types other than platform::Error go on to the caller.
    int pas = 0;
    try {
        const Validare header = antetul(antet, pas);
        if (!header.valida()) return header;
        return liniile(db, utilizator, ordine, radacini, pas);
    } catch (const platform::Error& e) {
        Validare eroare = refuz(platform::postingErrorReport(e, kProcedura, pas));
        eroare.titlu = kProcedura;
        return eroare;
    }
}

}  // namespace vouchers
