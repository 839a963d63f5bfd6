/*
 * Writes the user's cash document as one journal note and clears its work rows in a single
 * transaction. The plan is computed first, then its lines are inserted, checked and, depending on
 * the date, their groups judged again. A failure on the way leaves before the commit.
 */
#include "documents/cash/Posting.h"

#include <QDateTime>

#include "data/Numbering.h"
#include "data/PartnerDocuments.h"
#include "data/PostingChecks.h"
#include "documents/cash/WorkRows.h"
#include "journal/NoteChecks.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

using platform::Variant;

namespace cash {

namespace {

// The placeholders are positional: a column added or moved here needs the same change in the value
// list of scrie.
const QString kInsert = QStringLiteral(
    "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, EXPL, DEBIT, CREDIT, DEVDEBIT, "
    "DEVCREDIT, DOC, MARCA, CODBUG, CODTREZO, COD, CURS, TERT, TVA_LINREF, ID_Formula, COTATVA, "
    "DocExplicatie, UTILIZATOR, TIMP) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// UTILIZATOR and TIMP go together, both filled or both Null. The time is taken anew for each line,
// so the lines of one note may differ slightly in TIMP.
void scrie(platform::db::Connection& db, const AntetPostare& antet, const QString& utilizator,
           long ndi, int nrLinie, const LiniePlan& l) {
    db.execute(kInsert, {static_cast<long long>(ndi),
                         nrLinie,
                         antet.jurnal,
                         antet.data,
                         l.cont,
                         l.expl,
                         l.debit,
                         l.credit,
                         l.devDebit,
                         l.devCredit,
                         antet.doc.trimmed(),
                         l.marca,
                         l.codBug,
                         l.codTrezo,
                         l.cod,
                         l.curs,
                         l.tert,
                         l.tvaLinRef,
                         static_cast<long long>(l.idFormula),
                         l.cotaTva,
                         l.docExplicatie,
                         l.cuUtilizator ? Variant(utilizator) : Variant::null(),
                         l.cuUtilizator ? Variant(QDateTime::currentDateTime()) : Variant::null()});
}

}  // namespace

long SalvareDateInInregistrari(platform::db::Connection& db, const QString& utilizator,
                               const AntetPostare& antet, const ParametriCasa& parametri,
                               const OptiuniPostare& optiuni) {
    return journal::pePasi([&](int& pas) -> long {
        // `pas` is shared with pePasi by reference, so it must be set before the work it stands
        // for; a failure is reported with the last value.
        pas = 10;
        const QDate sfarsitExercitiu = data::GetDataSfarsitExercitiu();
        pas = 20;
        // Opened before planning, so the rows planned, posted and later deleted are seen within
        // the same transaction.
        platform::db::Transaction tranzactie(db);
        const PlanPostare plan = planPostare(db, utilizator, antet, parametri);
        // Leaves before a note number is requested, so an empty document uses none up.
        if (plan.linii.empty()) return 0;

        pas = 30;
        const long ndi = data::GetUrmatorulNumar(QStringLiteral("vu_linii"));
        int nrLinie = 0;
        for (const LiniePlan& l : plan.linii) scrie(db, antet, utilizator, ndi, ++nrLinie, l);

        pas = 40;
        // Has to follow the inserts, since it is given only the note number and judges the lines
        // stored under it.
        journal::VerificaNotaPostata(db, ndi);

        pas = 50;
        if (optiuni.inainteDeMarcare) optiuni.inainteDeMarcare();
        // The year end itself is included: with 31 December, a document of that day is judged
        // again and one of 1 January is not.
        if (antet.data <= sfarsitExercitiu)
            data::RejudecaGrupuriNota(db, ndi, data::NotaJudecata::Scrisa);

        pas = 60;
        // Deleted before the commit, so the note and the emptied document take effect together;
        // otherwise an interruption between them could leave posted rows ready to be posted again.
        LiniiCasa(db, utilizator).stergeTot();
        pas = 70;
        tranzactie.commit();
        return ndi;
    });
}

}  // namespace cash
