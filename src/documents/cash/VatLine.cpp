/*
 * Keeps a base line and its group's VAT line in step when a rate is chosen. alegeCotaTva reads and
 * checks the line, finds the group's VAT line, has calcul figure both amounts without touching the
 * database, then writes the rate, the new base for Invers and last the VAT line through
 * scrieLiniaTva. This runs in one transaction and on a copy of the line counters, so a refusal or
 * an error changes neither the rows nor the caller's numbering.
 */
#include "documents/cash/VatLine.h"

#include <cmath>

#include "platform/Error.h"
#include "platform/Rounding.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "vouchers/LineCounters.h"

using platform::Variant;

namespace cash {

namespace {

const QString kAlUtilizatorului = QStringLiteral("UserName = ? COLLATE RO_NOCASE");

// Null and blank text are caught before the conversion and count as 0.
double suma(const Variant& valoare) {
    return valoare.isNull() || valoare.toText().trimmed().isEmpty() ? 0.0 : valoare.toDouble();
}

// What calcul hands to the writing steps: `parte` names the one column that takes both the base
// and the VAT.
struct Calcul {
    enum Parte { Plata, Incasare };
    Parte parte = Plata;
    double tva = 0;
    double baza = 0;  // the line's amount once the VAT is taken out (Invers)
};

// On the side of the line's one amount other than 0. `tvaPlata` and `tvaIncasare`: what the
// group's VAT line holds, 0 without one; `cotaLinie`: the rate the line already carries (the
// chosen one when it has none).
Calcul calcul(ModTva mod, double plata, double incasare, double cota, double cotaLinie,
              double tvaPlata, double tvaIncasare) {
    Calcul c;
    // The caller has already made sure that exactly one amount is other than 0, so testing the
    // payment is enough, and a negative payment stays a payment.
    c.parte = plata != 0 ? Calcul::Plata : Calcul::Incasare;
    const double suma = plata != 0 ? plata : incasare;
    const double tvaGrup = plata != 0 ? tvaPlata : tvaIncasare;
    if (mod == ModTva::Direct) {
        // 100 at 19 gives 19, and -100 gives -19; the base stays as typed.
        c.tva = platform::roundHalfEven(suma * cota / 100, 2);
        c.baza = suma;
        return c;
    }
    // A VAT line that is the VAT of the line's amount means the amount is already without VAT;
    // otherwise (a new line, an amount typed again) the amount is the gross.
    const bool faraTva =
        std::abs(platform::roundHalfEven(suma * cotaLinie / 100, 2) - tvaGrup) < 0.005;
    // 119 typed with no VAT line, at 19: 22.61 is not 0, so 119 is the gross and splits into 100
    // and 19. Choosing 9 next finds 100 at the old rate 19 matching the VAT line's 19, so the
    // gross is 119 again, giving VAT 9.83 and base 109.17.
    const double brut = faraTva ? suma + tvaGrup : suma;
    c.tva = platform::roundHalfEven(brut * (cota / (cota + 100)), 2);
    // The base is what remains after the rounded VAT, not a second rounding of its own, so the two
    // add up to the gross.
    c.baza = platform::roundHalfEven(brut - c.tva, 2);
    return c;
}

// AdaugaTVA: the group's VAT line written, added or deleted.
void scrieLiniaTva(platform::db::Connection& db, const QString& utilizator, int grup,
                   const Variant& idTva, const ArticolTva& articol, const Calcul& c,
                   const Variant& expl, const Variant& docExplicatie, int nrLinie) {
    // Reached with a rate of 0 and also when the VAT rounds away, as 0.02 at 19 does; with no VAT
    // line there is nothing to delete.
    if (c.tva == 0) {
        if (!idTva.isNull())
            db.execute(QStringLiteral("DELETE FROM vu_Casa WHERE ID = ?"), {idTva});
        return;
    }
    // The other side is written as an explicit 0, which clears the old amount when the base line
    // has moved from payment to receipt or back.
    const double plata = c.parte == Calcul::Plata ? c.tva : 0.0;
    const double incasare = c.parte == Calcul::Plata ? 0.0 : c.tva;
    if (idTva.isNull()) {
        db.execute(QStringLiteral("INSERT INTO vu_Casa (NRLINIE, PLATA, INCASARE, CONT, LINREF, "
                                  "EXPL, DocExplicatie, UserName) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   {nrLinie, plata, incasare, articol.cont, grup, expl, docExplicatie, utilizator});
        return;
    }
    db.execute(
        QStringLiteral("UPDATE vu_Casa SET NRLINIE = ?, PLATA = ?, INCASARE = ?, CONT = ?, "
                       "LINREF = ?, EXPL = ?, DocExplicatie = ?, UserName = ? WHERE ID = ?"),
        {nrLinie, plata, incasare, articol.cont, grup, expl, docExplicatie, utilizator, idTva});
}

}  // namespace

QString alegeCotaTva(platform::db::Connection& db, const QString& utilizator, const Variant& id,
                     const ArticolTva& articol, ModTva mod, vouchers::LineCounters& contoare) {
    // Numbers are taken from this copy; the caller's counters change only after the commit.
    vouchers::LineCounters urmatoare = contoare;
    platform::db::Transaction transaction(db);
    platform::db::Recordset linie = db.query(
        QStringLiteral("SELECT CONT, PLATA, INCASARE, LINREF, EXPL, DocExplicatie, COTATVA "
                       "FROM vu_Casa WHERE ID = ? AND ") +
            kAlUtilizatorului,
        {id, utilizator});
    // An ID that belongs to another user's row ends here too, as the query binds both.
    if (linie.eof())
        throw platform::Error(3021, QStringLiteral("Either BOF or EOF is True, or the current "
                                                   "record has been deleted. Requested operation "
                                                   "requires a current record."));
    const QString cont = linie.value(0).textOrEmpty();
    // A row on a VAT account is a VAT line: it carries no rate of its own.
    if (cont.startsWith(QLatin1String("442")))
        return QStringLiteral("Va rugam alegeti cota TVA pentru linia de baza, nu pentru contul ") +
               cont + QStringLiteral(" !");
    const double plata = suma(linie.value(1));
    const double incasare = suma(linie.value(2));
    if (plata == 0 && incasare == 0)
        return QStringLiteral("Va rugam adaugati o suma de plata sau incasare !");
    if (plata != 0 && incasare != 0)
        return QStringLiteral("Va rugam adaugati o singura suma pentru contul ") + cont +
               QStringLiteral(" !");
    const int grup = linie.value(3).toInt();
    const Variant expl = linie.value(4);
    const Variant docExplicatie = linie.value(5);
    // The rate from before this choice, taken before the update below replaces it; calcul needs it
    // to recognise an amount already without VAT.
    const double cotaLinie = linie.value(6).isNull() ? articol.cota : suma(linie.value(6));

    platform::db::Recordset tva =
        db.query(QStringLiteral("SELECT ID, PLATA, INCASARE FROM vu_Casa WHERE LINREF = ? AND "
                                "substr(CONT, 1, 3) = '442' AND ") +
                     kAlUtilizatorului + QStringLiteral(" ORDER BY NRLINIE, ID LIMIT 1"),
                 {grup, utilizator});
    // A Null ID stands for "no VAT line yet": it makes the held VAT 0 below and chooses between
    // insert and update in scrieLiniaTva.
    const Variant idTva = tva.eof() ? Variant::null() : tva.value(0);
    const Calcul c = calcul(mod, plata, incasare, articol.cota, cotaLinie,
                            idTva.isNull() ? 0.0 : suma(tva.value(1)),
                            idTva.isNull() ? 0.0 : suma(tva.value(2)));

    db.execute(
        QStringLiteral("UPDATE vu_Casa SET COTATVA = ? WHERE ID = ? AND ") + kAlUtilizatorului,
        {articol.cota, id, utilizator});
    // Only Invers changes the line's amount. The column name cannot be bound as a parameter, so it
    // is picked from two fixed names.
    if (mod == ModTva::Invers)
        db.execute(QStringLiteral("UPDATE vu_Casa SET %1 = ? WHERE ID = ?")
                       .arg(c.parte == Calcul::Plata ? QStringLiteral("PLATA")
                                                     : QStringLiteral("INCASARE")),
                   {c.baza, id});
    try {
        // The number is taken as the argument is evaluated, so the counter moves on even when the
        // VAT is 0 and no line is written.
        scrieLiniaTva(db, utilizator, grup, idTva, articol, c, expl, docExplicatie,
                      urmatoare.iaNrLinie());
    } catch (const platform::Error& e) {
        // Number and description are kept and only the source changes; leaving by the exception
        // skips the commit.
        throw platform::Error(e.number(), e.description(), QStringLiteral("AdaugaTVA"));
    }
    transaction.commit();
    // After the commit, so that a commit that fails leaves the caller's numbering as it was.
    contoare = urmatoare;
    return {};
}

// Works on the whole group, not one row, so the rate also goes from rows that stay; a blank group
// is turned away before toInt.
void StergeCotaTVA(platform::db::Connection& db, const QString& utilizator, const Variant& linRef) {
    if (linRef.isNull() || linRef.toText().trimmed().isEmpty()) return;
    db.execute(QStringLiteral("UPDATE vu_Casa SET COTATVA = NULL WHERE LINREF = ? AND ") +
                   kAlUtilizatorului,
               {linRef.toInt(), utilizator});
}

}  // namespace cash
