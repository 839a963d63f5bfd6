#include "vat/journals/JournalRun.h"

#include "data/PostingChecks.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "vat/journals/ColumnAssignment.h"
#include "vat/journals/PurchaseDocuments.h"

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
}

// The journals of the run with their regime: the chosen one, or every journal of the side's
// kind and every cash journal, by code.
platform::db::Recordset jurnale(platform::db::Connection& db, const CerereJurnal& c) {
    const QString select = QStringLiteral("SELECT COD, coalesce(FEL, 0) AS FEL FROM Vu_JUR");
    if (!c.jurnal.isEmpty()) return db.query(select + QStringLiteral(" WHERE COD = ?"), {c.jurnal});
    return db.query(
        select + QStringLiteral(" WHERE TIP IN (?, ?) ORDER BY COD"),
        {cumparari(c) ? QStringLiteral("C") : QStringLiteral("V"), QStringLiteral("R")});
}

// One journal's documents with a total into the work table, in its regime's columns.
void insereaza(platform::db::Connection& db, const CerereJurnal& c, const QString& jurnal,
               const Asignare& a) {
    InterogareSql q = documenteJurnal(c, jurnal, c.inceput, c.sfarsit);
    const QString utilizator = QStringLiteral("?%1").arg(q.params.size() + 1);
    q.params.push_back(c.utilizator);
    db.execute(QStringLiteral("INSERT INTO %1 (UTILIZATOR, DATA, NDP, NUME, CODF, TOTAL, %2)"
                              " SELECT %3, DataInr, Doc, Nume, CodFiscal, %4TotalDoc, %5"
                              " FROM (%6) WHERE TotalDoc <> 0 ORDER BY DataInr, Nume")
                   .arg(tabelJurnal(c.parte), a.coloane.join(QStringLiteral(", ")), utilizator,
                        cumparari(c) ? QStringLiteral("-") : QString(),
                        expresii(a.lista).join(QStringLiteral(", ")), q.sql),
               q.params);
}

}  // namespace

InterogareSql documenteJurnal(const CerereJurnal& c, const QString& jurnal, const QDate& de,
                              const QDate& panaLa) {
    // The sales side's query is chosen here.
    return documenteCumparare(c, jurnal, de, panaLa);
}

RezultatJurnal construiesteJurnal(platform::db::Connection& db, const CerereJurnal& c) {
    RezultatJurnal rezultat{tipMacheta(c.parte, c.macheta()), std::nullopt};
    try {
        verificaConturi(c);
        platform::db::Transaction tranzactie(db);
        db.execute(QStringLiteral("DELETE FROM %1 WHERE UTILIZATOR = ?").arg(tabelJurnal(c.parte)),
                   {c.utilizator});
        for (platform::db::Recordset j = jurnale(db, c); !j.eof(); j.moveNext()) {
            const Asignare* a = asignare(c.parte, c.macheta(), j.value(1).toInt());
            if (a) insereaza(db, c, j.value(0).toText(), *a);
        }
        tranzactie.commit();
    } catch (const platform::Error& e) {
        rezultat.eroare = platform::Error(
            e.number(), e.description(),
            cumparari(c) ? QStringLiteral("JCOMTVA_UE") : QStringLiteral("JVTVA_UE"));
    }
    return rezultat;
}

}  // namespace vat
