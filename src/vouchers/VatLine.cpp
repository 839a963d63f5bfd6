/*
 * Puts the rate of a chosen VAT item on a voucher line and keeps the VAT line of that line's group
 * in step with it. citesteArticolTva splits the item into account and rate, calculTva works out
 * side and amount without touching the database, and alegeCotaTva checks the amounts, then runs
 * both writes in one transaction. The caller's line counters change only after the commit, so a
 * failed attempt uses up no number.
 */
#include "vouchers/VatLine.h"

#include "platform/Error.h"
#include "platform/Rounding.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "vouchers/LineCounters.h"
#include "vouchers/LineEntry.h"

using platform::Variant;

namespace vouchers {

namespace {

const QString kAlUtilizatorului = QStringLiteral("UserName = ? COLLATE RO_NOCASE");

double sumaTva(const Variant& valoare) { return valoare.isNull() ? 0.0 : valoare.toDouble(); }

// AdaugaTVA: the group's VAT line written, added or deleted.
void scrieLiniaTva(platform::db::Connection& db, const QString& utilizator, int grup,
                   const ArticolTva& articol, const CalculTva& calcul, const Variant& docExplicatie,
                   LineCounters& contoare) {
    // Null when the group has no VAT line yet, which decides below between adding and changing.
    // The order makes the pick repeatable when several 442 lines share the group.
    const Variant id =
        db.scalar(QStringLiteral("SELECT ID FROM vu_Div WHERE LINREF = ? AND "
                                 "substr(CONT, 1, 3) = '442' AND ") +
                      kAlUtilizatorului + QStringLiteral(" ORDER BY NRLINIE, ID LIMIT 1"),
                  {grup, utilizator});
    // The number is taken before the amount is looked at, so a deletion uses one up too.
    const int nrLinie = contoare.iaNrLinie();
    if (calcul.suma <= 0) {
        if (!id.isNull()) db.execute(QStringLiteral("DELETE FROM vu_Div WHERE ID = ?"), {id});
        return;
    }
    const bool debit = calcul.parte == CalculTva::Debit;
    const double plata = debit ? calcul.suma : 0.0;
    const double incasare = debit ? 0.0 : calcul.suma;
    // The rate on the debit only; on the credit a line already there keeps its own.
    const Variant cota = debit ? Variant(articol.cota) : Variant::null();
    if (id.isNull()) {
        db.execute(QStringLiteral("INSERT INTO vu_Div (NRLINIE, PLATA, INCASARE, CONT, LINREF, "
                                  "UserName, DocExplicatie, COTATVA) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   {nrLinie, plata, incasare, articol.cont, grup, utilizator, docExplicatie, cota});
        return;
    }
    db.execute(QStringLiteral("UPDATE vu_Div SET NRLINIE = ?, PLATA = ?, INCASARE = ?, CONT = ?, "
                              "LINREF = ?, UserName = ?, DocExplicatie = ?, "
                              "COTATVA = ifnull(?, COTATVA) WHERE ID = ?"),
               {nrLinie, plata, incasare, articol.cont, grup, utilizator, docExplicatie, cota, id});
}

}  // namespace

ArticolTva citesteArticolTva(const QString& item) {
    // "4426_5,5" splits at index 4 into account 4426 and rate 5.5.
    const qsizetype linie = item.indexOf(QLatin1Char('_'));
    ArticolTva articol;
    articol.cont = linie < 0 ? item : item.left(linie);
    articol.cota = Variant(linie < 0 ? QString() : item.mid(linie + 1)).toDouble();
    return articol;
}

// Only an amount above 0 gives a side: -100 on the debit leaves parte at Niciuna and suma at 0.
// The debit is tested first and wins if both are positive, a case alegeCotaTva refuses beforehand.
CalculTva calculTva(ModTva mod, double plata, double incasare, double cota) {
    CalculTva calcul;
    const bool direct = mod == ModTva::Direct;
    double baza = 0;
    if (plata > 0) {
        calcul.parte = direct ? CalculTva::Debit : CalculTva::Credit;
        baza = plata;
    } else if (incasare > 0) {
        calcul.parte = direct ? CalculTva::Credit : CalculTva::Debit;
        baza = incasare;
    } else {
        return calcul;
    }
    // At rate 19, Direct on 100 gives 100 * 19 / 100 = 19.00, and Invers on 119 takes 19/119 of
    // it, again 19.00.
    calcul.suma =
        platform::roundHalfEven(direct ? baza * cota / 100 : baza * (cota / (cota + 100)), 2);
    return calcul;
}

QString alegeCotaTva(platform::db::Connection& db, const QString& utilizator, const LinieTva& linie,
                     const ArticolTva& articol, ModTva mod, LineCounters& contoare) {
    const double plata = sumaTva(linie.plata);
    const double incasare = sumaTva(linie.incasare);
    if (plata == 0 && incasare == 0)
        return QStringLiteral("Va rugam adaugati o suma de plata sau incasare !");
    if (plata != 0 && incasare != 0)
        return QStringLiteral("Va rugam adaugati o singura suma pentru contul ") +
               linie.cont.textOrEmpty() + QStringLiteral(" !");
    const int grup = linie.linRef.toInt();
    const CalculTva calcul = calculTva(mod, plata, incasare, articol.cota);

    // Numbers are taken from a copy, since undoing the database writes would not give back a
    // number taken from the caller's counters.
    LineCounters urmatoare = contoare;
    platform::db::Transaction transaction(db);
    db.execute(
        QStringLiteral("UPDATE vu_Div SET COTATVA = ? WHERE ID = ? AND ") + kAlUtilizatorului,
        {articol.cota, linie.id, utilizator});
    // No row matched both the ID and the user. Throwing here leaves before the commit.
    if (db.rowsAffected() == 0)
        throw platform::Error(3021, QStringLiteral("Either BOF or EOF is True, or the current "
                                                   "record has been deleted. Requested operation "
                                                   "requires a current record."));
    // A negative amount has no side: the line takes its new rate and the group's VAT line is left
    // alone.
    if (calcul.parte != CalculTva::Niciuna) {
        try {
            scrieLiniaTva(db, utilizator, grup, articol, calcul, linie.docExplicatie, urmatoare);
        } catch (const platform::Error& e) {
            throw platform::Error(e.number(), e.description(), QStringLiteral("AdaugaTVA"));
        }
    }
    transaction.commit();
    contoare = urmatoare;
    return {};
}

}  // namespace vouchers
