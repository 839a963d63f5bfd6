/*
 * Carries out a posting plan by copying each planned line into a journal-line object and letting
 * the first line's number tie the others into one note. Planning, writing, marking and clearing
 * share one transaction, and a step counter records how far the work got.
 */
#include "documents/bank/Posting.h"

#include "data/PartnerDocuments.h"
#include "documents/bank/WorkRows.h"
#include "journal/NoteChecks.h"
#include "journal/cBLLNoteContabile.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace bank {

namespace {

// The amount as the journal-line class takes a credit: Romanian number text.
QString textSuma(double suma) {
    // Always two decimals, a comma and no grouping: 1234.5 becomes "1234,50".
    return QString::number(suma, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace

long SalvareDateInInregistrari(platform::db::Connection& db, const QString& utilizator,
                               const AntetPostare& antet, const ParametriBanca& parametri,
                               const OptiuniPostare& optiuni) {
    return journal::pePasi([&](int& pas) -> long {
        // Each step number is set before its work starts, so a failure carries the number of the
        // step it interrupted.
        pas = 10;
        platform::db::Transaction tranzactie(db);
        pas = 20;
        const PlanPostare plan = planPostare(db, utilizator, antet, parametri);
        if (plan.randuri.empty()) return 0;

        pas = 30;
        long ndi = 0;
        int numar = 0;
        for (const RandPlan& rand : plan.randuri) {
            if (optiuni.inainteDeRand) optiuni.inainteDeRand(++numar);
            journal::cBLLNoteContabile nota;
            nota.setJurnal(antet.jurnal);
            nota.setDoc(antet.doc);
            nota.setDataInr(antet.data);
            nota.setCantit(1);
            nota.setCotaTVA(0);
            nota.setUtilizator(utilizator);
            for (const LiniePlan& l : rand.linii) {
                // Still 0 only for the document's first line, which opens the note; AddNota is
                // then told false, and true for each later line, in later rows too.
                nota.setNDI(ndi);
                nota.setCont(l.cont);
                nota.setDebit(l.debit);
                nota.setCredit(textSuma(l.credit));
                nota.setDevDebit(l.devDebit);
                nota.setDevCredit(l.devCredit);
                nota.setCod(l.cod);
                nota.setCurs(l.curs);
                nota.setTert(l.tert);
                nota.setCodBUG(l.codBug);
                nota.setCodTREZO(l.codTrezo);
                nota.setMarca(l.marca);
                nota.setDocExplicatie(l.docExplicatie);
                nota.setExpl(l.expl);
                nota.AddNota(db, ndi != 0);
                ndi = nota.NDI();
            }
        }
        // A later row can change whether a reference ends up settled, so marking uses the plan's
        // final result.
        for (const Marcaj& m : plan.achitate)
            data::MarcheazaLiniiDocument(db, m.marca, m.tert, m.cont, false);
        data::RejudecaGrupuriNota(db, ndi, data::NotaJudecata::Scrisa);

        pas = 40;
        // Deleted before the checks but in the same transaction, so a note they refuse leaves the
        // user's rows in place.
        LiniiBanca(db, utilizator).stergeTot();

        pas = 50;
        journal::VerificaNotaPostata(db, ndi);
        pas = 60;
        tranzactie.commit();
        return ndi;
    });
}

}  // namespace bank
