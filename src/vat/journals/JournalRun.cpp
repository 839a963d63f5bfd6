#include "vat/journals/JournalRun.h"

#include "data/PostingChecks.h"
#include "data/VatJournalRuns.h"
#include "platform/Rounding.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "vat/journals/CarriedDocuments.h"
#include "vat/journals/Collection.h"
#include "vat/journals/ColumnAssignment.h"
#include "vat/journals/PurchaseDocuments.h"
#include "vat/journals/RunLines.h"
#include "vat/journals/SalesDocuments.h"

namespace vat {

namespace {

bool cumparari(const CerereJurnal& c) { return c.parte == Parte::Cumparari; }

void verificaConturi(const CerereJurnal& c) {
    if (cumparari(c)) {
        data::contCheie(c.conturi.furnizori, data::kContFurnizori);
        data::contCheie(c.conturi.tvaCumparare, data::kContTvaCumparare);
    } else {
        data::contCheie(c.conturi.clienti, data::kContClienti);
        data::contCheie(c.conturi.tvaVanzare, data::kContTvaVanzare);
    }
    // Purchases read the VAT of suppliers under VAT on collection there in every layout.
    if (cumparari(c) || c.laIncasare)
        data::contCheie(c.conturi.tvaNeexigibila, data::kContTvaNeexigibila);
}

// One journal's documents `q` (in documenteJurnal's columns) with a total into the work table, in
// the columns of `a`, those under reverse charge in the columns of `inversa` when given, an
// import flagged (IMPORTAT); in the collection layout each partner's document as one row, its
// notes together (noteUnite), with what it paid (cuPlati).
void insereaza(platform::db::Connection& db, const CerereJurnal& c, const QString& jurnal,
               const Asignare& a, const Asignare* inversa, InterogareSql q,
               bool reportate = false) {
    auto [coloane, valori] = coloaneInsert(a, inversa);
    if (cumparari(c)) {
        coloane << QStringLiteral("IMPORTAT");
        valori << QStringLiteral("CASE WHEN Importat <> 0 THEN 1 ELSE 0 END");
    }
    if (c.macheta() == Macheta::Incasare) {
        DocumenteCuPlati incasare = cuPlati(
            noteUnite(q, cumparari(c) ? sumeDocumentCumparare() : sumeDocumentVanzare()), c, jurnal,
            cumparari(c) ? QStringLiteral("-q.TotalDoc") : QStringLiteral("q.TotalDoc"), reportate);
        q = std::move(incasare.interogare);
        coloane << incasare.coloane;
        valori << incasare.expresii;
    }
    ParametriSql p(q.params);
    const QString utilizator = p.leaga(c.utilizator);
    db.execute(
        QStringLiteral("INSERT INTO %1 (UTILIZATOR, DATA, NDP, NUME, CODF, TOTAL, %2)"
                       " SELECT %3, DataInr, Doc, Nume, CodFiscal, %4TotalDoc, %5"
                       " FROM (%6) q WHERE %7 <> 0 ORDER BY DataInr, Nume")
            .arg(tabelJurnal(c.parte), coloane.join(QStringLiteral(", ")), utilizator,
                 cumparari(c) ? QStringLiteral("-") : QString(), valori.join(QStringLiteral(", ")),
                 q.sql, platform::laBanSql(QStringLiteral("TotalDoc"))),
        p.valori());
}

// VAT on collection: the documents of the fiscal year before the period that are still open,
// and in a run of every journal those the year reopening carried, then the paid and pending
// parts of every row.
void incheiePerioadaAnterioara(platform::db::Connection& db, const CerereJurnal& c) {
    if (c.jurnal.isEmpty() && c.inceputExercitiu.isValid() && c.inceputExercitiu <= c.sfarsit)
        insereaza(db, c, QString(), *asignareAnterioara(c.parte, cumparari(c) ? 1 : 12), nullptr,
                  documenteReportate(c), true);
    const QDate panaLa = c.inceput.addDays(-1);
    // A period whose start follows its end holds no day and has no earlier documents either.
    if (cuPerioadaAnterioara(c) && c.inceput <= c.sfarsit) {
        for (platform::db::Recordset j = jurnaleRulare(db, c); !j.eof(); j.moveNext()) {
            const int fel = j.value(1).toInt();
            const Asignare* a = asignareAnterioara(c.parte, fel);
            if (!a) continue;
            const QString jurnal = j.value(0).toText();
            if (cumparari(c)) {
                insereaza(db, c, jurnal, *a, asignareTaxareInversa(c.parte, Macheta::Incasare, fel),
                          documenteJurnal(c, jurnal, c.inceputExercitiu, panaLa));
                continue;
            }
            // Sales read every earlier document: those settled before the period are left out
            // before they are built.
            lasaDeschise(db, c, margineVanzare(c, jurnal, c.inceputExercitiu, panaLa),
                         QStringLiteral("Margine"));
            insereaza(db, c, jurnal, *a, nullptr,
                      documenteVanzare(c, jurnal, c.inceputExercitiu, panaLa, kDocumenteDeschise));
        }
    }
    incheieIncasare(db, c);
}

}  // namespace

InterogareSql documenteJurnal(const CerereJurnal& c, const QString& jurnal, const QDate& de,
                              const QDate& panaLa) {
    return cumparari(c) ? documenteCumparare(c, jurnal, de, panaLa)
                        : documenteVanzare(c, jurnal, de, panaLa);
}

RezultatJurnal construiesteJurnal(platform::db::Connection& db, const CerereJurnal& c) {
    RezultatJurnal rezultat{tipMacheta(c.parte, c.macheta()), std::nullopt};
    QString etapa = cumparari(c) ? QStringLiteral("JCOMTVA_UE") : QStringLiteral("JVTVA_UE");
    try {
        verificaConturi(c);
        platform::db::Transaction tranzactie(db);
        copiazaLiniiRulare(db, c);
        db.execute(QStringLiteral("DELETE FROM %1 WHERE UTILIZATOR = ?").arg(tabelJurnal(c.parte)),
                   {c.utilizator});
        for (platform::db::Recordset j = jurnaleRulare(db, c); !j.eof(); j.moveNext()) {
            const int fel = j.value(1).toInt();
            const Asignare* a = asignare(c.parte, c.macheta(), fel);
            const QString jurnal = j.value(0).toText();
            if (a)
                insereaza(db, c, jurnal, *a, asignareTaxareInversa(c.parte, c.macheta(), fel),
                          documenteJurnal(c, jurnal, c.inceput, c.sfarsit));
        }
        if (c.macheta() == Macheta::Incasare) {
            etapa = cumparari(c) ? QStringLiteral("JCOMTVA_UETVAINC_II")
                                 : QStringLiteral("JVTVA_UE_INC_II");
            incheiePerioadaAnterioara(db, c);
        }
        data::inregistreazaRulareJurnal(
            db, c.utilizator, cumparari(c) ? data::JurnalTva::Cumparari : data::JurnalTva::Vanzari,
            c.inceput, c.sfarsit, c.macheta());
        tranzactie.commit();
    } catch (const platform::Error& e) {
        rezultat.eroare = platform::Error(e.number(), e.description(), etapa);
    }
    return rezultat;
}

}  // namespace vat
