/*
 * Turns the user's work rows into one numbered journal note inside a single write transaction.
 * Each row's amounts go through sumeLinie, which picks the side and converts currency to lei, and
 * the result is inserted as a numbered line. For a currency voucher Rotunjire watches the same
 * amounts and, once the last line is in, moves a rounding gap onto one line. Only then are partner
 * groups judged again, the work rows deleted and the finished note checked, so these steps must
 * keep their order.
 */
#include "vouchers/Posting.h"

#include <QDateTime>
#include <cmath>

#include "controls/Rate.h"
#include "data/PartnerDocuments.h"
#include "journal/NoteBalance.h"
#include "journal/NoteChecks.h"
#include "journal/NoteNumber.h"
#include "platform/Rounding.h"
#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "vouchers/LineEntry.h"

namespace vouchers {

namespace {

using platform::laBan;
using platform::Variant;

// The column names and the values bound in SalvareDateInInregistrari match by position alone: a
// column added or moved here needs the same change in that list, and one placeholder per column.
const QString kInsert = QStringLiteral(
    "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, UTILIZATOR, TIMP, CONT, DocExplicatie, "
    "EXPL, DEBIT, CREDIT, DEVDEBIT, DEVCREDIT, DOC, MARCA, CODBUG, COD, CURS, TERT, COTATVA, "
    "TVA_LINREF, DATASCAD, PROV, TVAINC) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// The four amounts of a line: debit and credit in lei, then in the currency.
struct Sume {
    double debit = 0;
    double credit = 0;
    double devDebit = 0;
    double devCredit = 0;
};

// The credit is tested first; a negative amount counts. Lei amounts are kept to the ban; a
// currency amount stays as held, its lei being the amount rounded to two decimals times the
// rate, to the ban.
Sume sumeLinie(const Variant& plata, const Variant& incasare, bool valuta, double curs) {
    const double debit = plata.isNull() ? 0 : plata.toDouble();
    const double credit = incasare.isNull() ? 0 : incasare.toDouble();
    Sume s;
    // A row that holds both amounts is posted on the credit side only; a row with neither gives
    // four zeros.
    if (std::fabs(credit) > 0) {
        // The currency amount is rounded before the multiplication as well as after: 10.126 at
        // rate 4.9 becomes 10.13 * 4.9 = 49.637, so 49.64 lei, while devCredit keeps 10.126.
        s.credit = laBan(valuta ? laBan(credit) * curs : credit);
        if (valuta) s.devCredit = credit;
    } else if (std::fabs(debit) > 0) {
        s.debit = laBan(valuta ? laBan(debit) * curs : debit);
        if (valuta) s.devDebit = debit;
    }
    return s;
}

// The lines of a currency voucher, each converted to the ban on its own, may leave the note a
// few bani apart while the currency amounts balance: the line of the largest currency amount
// then takes that gap, as the line that balances the others.
class Rotunjire {
public:
    void adauga(int nrLinie, const Sume& s) {
        // Works on cents, the same rounding sumeLinie applies before the rate, so the currency
        // total and the lei total are built from the same figures.
        const double dev = laBan(s.devDebit) - laBan(s.devCredit);
        diferentaValuta_ += dev;
        diferentaLei_ += s.debit - s.credit;
        // The strict comparison keeps the first line when several share the largest amount, and a
        // line whose currency amount is 0 can never be chosen.
        if (std::fabs(dev) > maxim_) {
            maxim_ = std::fabs(dev);
            linie_ = nrLinie;
            debit_ = s.devCredit == 0;
            // One of the two sides is 0 here, so the sum is simply the line's lei amount,
            // whichever side it is on.
            lei_ = s.debit + s.credit;
        }
    }

    void inchide(platform::db::Connection& db, long ndi) const {
        // Nothing is corrected when no line had a currency amount, when lei already balance, or
        // when the currency itself does not balance. In the last case the lei gap is a real
        // difference, and hiding it would let a wrong note look balanced.
        if (linie_ == 0 || journal::diferentaNula(diferentaLei_) ||
            !journal::diferentaNula(diferentaValuta_))
            return;
        // The gap is debits less credits, so a debit line gives it up and a credit line takes it
        // on. At rate 4.9765, debits of 33.33, 33.33 and 33.34 give 165.87 + 165.87 + 165.92 =
        // 497.66 lei against 497.65 for the credit of 100; the credit line is the largest and
        // becomes 497.66.
        const double gol = laBan(diferentaLei_);
        db.execute(QStringLiteral("UPDATE Vu_LINII SET %1 = ? WHERE NDI = ? AND NRLINIE = ?")
                       .arg(debit_ ? QStringLiteral("DEBIT") : QStringLiteral("CREDIT")),
                   {laBan(debit_ ? lei_ - gol : lei_ + gol), ndi, linie_});
    }

private:
    double diferentaValuta_ = 0;  // debits less credits, each amount to the cent
    double diferentaLei_ = 0;
    double maxim_ = 0;  // the largest currency amount, its line and side
    int linie_ = 0;
    bool debit_ = false;
    double lei_ = 0;
};

// Null and the empty text are not written.
Variant textSauNull(const Variant& valoare) {
    return valoare.textOrEmpty().isEmpty() ? Variant::null() : Variant(valoare.textOrEmpty());
}

}  // namespace

long SalvareDateInInregistrari(platform::db::Connection& db, const QString& utilizator,
                               const AntetSalvare& antet, OrdineLinii ordine,
                               const OptiuniPostare& optiuni) {
    // The step number is passed by reference, so the code that runs this lambda can still read how
    // far it got after an exception.
    return journal::pePasi([&](int& pas) -> long {
        pas = 10;
        const QString doc = antet.doc.trimmed();
        const QString cod = antet.valuta ? antet.codValuta : QStringLiteral("LEI");
        // A lei voucher stores rate 0; sumeLinie does not use the rate in that case.
        const double curs = antet.valuta ? controls::rateNumber(antet.curs).value_or(0) : 0.0;

        pas = 20;
        platform::db::Transaction tranzactie(db);
        pas = 30;
        const long ndi = journal::UrmatoareaNota(db);

        pas = 40;
        LiniiDiverse linii(db, utilizator);
        platform::db::Recordset randuri = linii.linii(ordine);
        if (randuri.recordCount() == 0)
            throw platform::Error(platform::kErrProgramMessage,
                                  QStringLiteral("Grila este vida !"));

        pas = 50;
        int nrLinie = 0;
        Variant linRef = 0;
        Rotunjire rotunjire;
        for (; !randuri.eof(); randuri.moveNext()) {
            const Variant tert = randuri.value(QStringLiteral("TERT"));
            const Variant linRefRand = randuri.value(QStringLiteral("LINREF"));
            // The group is carried down the rows: LINREF 3, Null, 5 gives 3, 3, 5. It is updated
            // before the partner test, so a partner row passes its group on to later rows even
            // though its own TVA_LINREF is written as Null.
            if (!linRefRand.isNull()) linRef = linRefRand.toInt();
            const Variant cont = randuri.value(QStringLiteral("CONT"));
            if (cont.textOrEmpty().isEmpty())
                throw platform::Error(platform::kErrInvalidUseOfNull,
                                      QStringLiteral("Invalid use of Null"));
            const Variant cotaTva = randuri.value(QStringLiteral("COTATVA"));
            const Variant marca = randuri.value(QStringLiteral("MARCA"));
            const Sume sume =
                sumeLinie(randuri.value(QStringLiteral("PLATA")),
                          randuri.value(QStringLiteral("INCASARE")), antet.valuta, curs);
            const bool faraTert = tert.isNull();
            ++nrLinie;
            // Lei vouchers never feed this object, so its inchide returns at once for them.
            if (antet.valuta) rotunjire.adauga(nrLinie, sume);
            db.execute(kInsert,
                       {ndi,
                        nrLinie,
                        antet.jurnal,
                        antet.dataInr,
                        utilizator,
                        QDateTime::currentDateTime(),
                        cont.textOrEmpty(),
                        randuri.value(QStringLiteral("DocExplicatie")).textOrEmpty(),
                        textSauNull(randuri.value(QStringLiteral("EXPL"))),
                        sume.debit,
                        sume.credit,
                        sume.devDebit,
                        sume.devCredit,
                        doc,
                        marca.isNull() ? marca : Variant(marca.textOrEmpty().trimmed()),
                        randuri.value(QStringLiteral("CODBUG")),
                        cod,
                        curs,
                        tert,
                        faraTert ? (cotaTva.isNull() ? Variant(0) : cotaTva) : Variant::null(),
                        faraTert ? (antet.invers ? Variant(1) : linRef) : Variant::null(),
                        antet.dataScadenta,
                        QStringLiteral("D"),
                        antet.tvaInc});
            // The test is needed because calling an empty std::function throws.
            if (optiuni.dupaLinie) optiuni.dupaLinie(nrLinie);
        }
        // The gap is known only after the last line, and it must be closed before the steps below
        // read the note from the table.
        rotunjire.inchide(db, ndi);

        pas = 60;
        data::RejudecaGrupuriNota(db, ndi, data::NotaJudecata::Scrisa);
        linii.stergeTot();
        pas = 70;
        journal::VerificaNotaPostata(db, ndi);
        pas = 80;
        tranzactie.commit();
        return ndi;
    });
}

}  // namespace vouchers
