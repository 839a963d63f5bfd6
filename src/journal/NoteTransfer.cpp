/*
 * Moves a journal note into a user's work tables in one transaction. The lines are read into
 * memory, completed with lookups and mapped by documentRedeschis to a header with rows or to one
 * invoice row; that document is written out and the note then leaves the journal. The target
 * chooses the tables, columns and statements on the way. TransferDocument owns the transaction and
 * the helpers write on the connection it hands them, so a return or an error before the commit
 * leaves neither half of the move behind.
 */
#include "journal/NoteTransfer.h"

#include <map>

#include "data/KeyAccounts.h"
#include "data/Lookups.h"
#include "data/PartnerDocuments.h"
#include "data/PostingChecks.h"
#include "journal/AuditLog.h"
#include "journal/PostingError.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace journal {

namespace {

using platform::db::Connection;

// Names that differ from target to target. They are literals of this program, so the statements
// below put them into the SQL text with arg(), while values such as the user go through
// placeholders.
struct TabeleTinta {
    const char* linii;
    const char* antet;  // none for an invoice
    // The name of the column that holds a row's owner, not a user's name.
    const char* utilizator;
    const char* grila;
};

TabeleTinta tabele(TransferTarget tinta) {
    switch (tinta) {
        case TransferTarget::Bank:
            return {"vu_Banca", "vu_Banc2", "UserName", "Banca"};
        case TransferTarget::Cash:
            return {"vu_Casa", "vu_Casa2", "USERNAME", "Casa"};
        case TransferTarget::Voucher:
            return {"vu_Div", "vu_Div2", "UserName", "Diverse"};
        case TransferTarget::Purchase:
            return {"vu_lin_c", nullptr, "Utilizator", "Cumparare"};
        case TransferTarget::Sale:
            // Sale leaves the switch for the return at the end, so the function gives a value on
            // every path.
            break;
    }
    return {"vu_lin_v", nullptr, "Utilizator", "Vanzari"};
}

std::vector<LinieNota> citesteNota(Connection& db, long ndi) {
    std::vector<LinieNota> linii;
    for (auto r = db.query(QStringLiteral("SELECT JURNAL, DOC, COD, CURS, DATAINR, CONT, EXPL, "
                                          "TERT, MARCA, DEBIT, CREDIT, DEVDEBIT, DEVCREDIT, "
                                          "CODBUG, TVA_LINREF, COTATVA, DATASCAD, DocExplicatie, "
                                          "CODTREZO, TVAINC FROM Vu_LINII WHERE NDI = ? "
                                          "ORDER BY NRLINIE"),
                           {ndi});
         !r.eof(); r.moveNext()) {
        LinieNota l;
        // The pointers stand in the order of the SELECT list, because the loop below pairs them by
        // position: field 0 is JURNAL, field 9 is DEBIT and goes to l.debit. A column added to the
        // query needs its pointer at the same place here, or the fields after it land in the wrong
        // members.
        Variant* campuri[] = {&l.jurnal,  &l.doc,      &l.cod,           &l.curs,     &l.dataInr,
                              &l.cont,    &l.expl,     &l.tert,          &l.marca,    &l.debit,
                              &l.credit,  &l.devDebit, &l.devCredit,     &l.codBug,   &l.tvaLinRef,
                              &l.cotaTva, &l.dataScad, &l.docExplicatie, &l.codTrezo, &l.tvaInc};
        for (int f = 0; f < static_cast<int>(std::size(campuri)); ++f) *campuri[f] = r.value(f);
        linii.push_back(std::move(l));
    }
    return linii;
}

// The journal accounts (bank and cash) and the partner names (work lines), read on the
// transaction's file.
void completeazaCautari(std::vector<LinieNota>& linii, TransferTarget tinta) {
    // Keeps the account found for each journal code, so ten lines of one journal cost a single
    // lookup.
    std::map<QString, QString> conturiJurnal;
    for (LinieNota& linie : linii) {
        if (tinta == TransferTarget::Bank || tinta == TransferTarget::Cash) {
            const QString jurnal = linie.jurnal.textOrEmpty();
            auto it = conturiJurnal.find(jurnal);
            if (it == conturiJurnal.end())
                it = conturiJurnal.emplace(jurnal, data::GetContJurnal(jurnal)).first;
            linie.contJurnal = it->second;
        }
        // The invoice tables are written without a NUMETERT column, so the name is looked up only
        // for the targets that store it. A line without a partner keeps numeTert as it was.
        if (tinta != TransferTarget::Purchase && tinta != TransferTarget::Sale &&
            !linie.tert.isNull() && !linie.tert.isEmpty())
            linie.numeTert = data::GetNumeTert(linie.tert.toText());
    }
}

// Inserts the header row after TransferDocument has removed the user's old one. It is called only
// for targets with a header table, so the default branch means the voucher.
void scrieAntet(Connection& db, TransferTarget tinta, const AntetLucru& a,
                const QString& utilizator) {
    switch (tinta) {
        case TransferTarget::Bank:
            // The bank header takes TVAINC as a fixed 0; only the voucher branch writes the value
            // from the document.
            db.execute(QStringLiteral("INSERT INTO vu_Banc2 (JURNAL, DOC, CODVAL, CURS, DATADOC, "
                                      "UserName, TVAINC) VALUES (?, ?, ?, ?, ?, ?, 0)"),
                       {a.jurnal, a.doc, a.codVal, a.curs, a.dataDoc, utilizator});
            break;
        case TransferTarget::Cash:
            db.execute(QStringLiteral("INSERT INTO vu_Casa2 (JURNAL, DOC, CODVAL, CURS, DATADOC, "
                                      "USERNAME) VALUES (?, ?, ?, ?, ?, ?)"),
                       {a.jurnal, a.doc, a.codVal, a.curs, a.dataDoc, utilizator});
            break;
        default:
            // The voucher header alone carries a due date, and its TVAINC stores true as -1 and
            // false as 0.
            db.execute(
                QStringLiteral("INSERT INTO vu_Div2 (JURNAL, DOC, CODVAL, CURS, DATADOC, "
                               "DATASCAD, UserName, TVAINC) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {a.jurnal, a.doc, a.codVal, a.curs, a.dataDoc, a.dataScad, utilizator,
                 a.tvaInc ? -1 : 0});
            break;
    }
}

// Inserts one work line. The column sets differ: bank rows have no LINREF or COTATVA, voucher rows
// have no CODTREZO, cash rows have all three. The placeholders bind by position, so each value
// list must keep the order of its own column list, which is not the same in the three statements.
void scrieRand(Connection& db, TransferTarget tinta, const RandLucru& r,
               const QString& utilizator) {
    switch (tinta) {
        case TransferTarget::Bank:
            db.execute(QStringLiteral("INSERT INTO vu_Banca (NRLINIE, CONT, EXPL, TERT, NUMETERT, "
                                      "DocExplicatie, MARCA, PLATA, INCASARE, CODBUG, CODTREZO, "
                                      "UserName) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {r.nrLinie, r.cont, r.expl, r.tert, r.numeTert, r.docExplicatie, r.marca,
                        r.plata, r.incasare, r.codBug, r.codTrezo, utilizator});
            break;
        case TransferTarget::Cash:
            db.execute(
                QStringLiteral("INSERT INTO vu_Casa (NRLINIE, CONT, EXPL, TERT, NUMETERT, "
                               "DocExplicatie, MARCA, PLATA, INCASARE, CODBUG, CODTREZO, "
                               "LINREF, COTATVA, USERNAME) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {r.nrLinie, r.cont, r.expl, r.tert, r.numeTert, r.docExplicatie, r.marca, r.plata,
                 r.incasare, r.codBug, r.codTrezo, r.linRef, r.cotaTva, utilizator});
            break;
        default:
            db.execute(QStringLiteral("INSERT INTO vu_Div (NRLINIE, CONT, EXPL, TERT, NUMETERT, "
                                      "MARCA, PLATA, INCASARE, CODBUG, COTATVA, LINREF, "
                                      "DocExplicatie, UserName) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {r.nrLinie, r.cont, r.expl, r.tert, r.numeTert, r.marca, r.plata, r.incasare,
                        r.codBug, r.cotaTva, r.linRef, r.docExplicatie, utilizator});
            break;
    }
}

void scrieFactura(Connection& db, TransferTarget tinta, const RandFactura& f,
                  const QString& utilizator) {
    // The 17 columns that both invoice tables share, in the order of the values below.
    const QString coloane = QStringLiteral(
        "JURNAL, DOC, COD, CURS, DATAINR, CONT, EXPL, TERT, MARCA, FARATVA, CODBUG, TVA, TOTAL, "
        "CONTTVA, DATASCAD, Utilizator, COTATVA");
    platform::db::Params valori{f.jurnal, f.doc,     f.cod,      f.curs,     f.dataInr, f.cont,
                                f.expl,   f.tert,    f.marca,    f.faraTva,  f.codBug,  f.tva,
                                f.total,  f.contTva, f.dataScad, utilizator, f.cotaTva};
    // A purchase appends TVAINC and then TIPFUR behind the shared columns, so its statement has 19
    // placeholders against 17 for a sale. The two values must be pushed in that same order.
    if (tinta == TransferTarget::Purchase) {
        // TIPFUR 2 chooses "Furnizor imobilizari"; Null reads as the journal's supplier.
        valori.push_back(f.tvaInc);
        valori.push_back(f.furnizorImobilizari ? Variant(2) : Variant::null());
        db.execute(QStringLiteral("INSERT INTO vu_lin_c (") + coloane +
                       QStringLiteral(", TVAINC, TIPFUR) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                      "?, ?, ?, ?, ?, ?, ?, ?)"),
                   valori);
    } else {
        db.execute(QStringLiteral("INSERT INTO vu_lin_v (") + coloane +
                       QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                      "?)"),
                   valori);
    }
}

}  // namespace

QString refuzTintaOcupata(TransferTarget tinta) {
    return QStringLiteral("Va rugam stergeti inregistrarile din grila de ") +
           QLatin1String(tabele(tinta).grila) + QStringLiteral(" !");
}

bool tintaOcupata(Connection& db, TransferTarget tinta, const QString& utilizator) {
    const TabeleTinta t = tabele(tinta);
    // An existence test: the scalar is Null exactly when the user owns no line row, and LIMIT 1
    // ends the search at the first one.
    return !db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                          .arg(QLatin1String(t.linii), QLatin1String(t.utilizator)),
                      {utilizator})
                .isNull();
}

QString refuzFactura(TransferTarget tinta, long ndi) {
    return QStringLiteral(
               "Documentul cu NDI = %1 nu se poate transfera in grila de %2 fara "
               "pierderea unor linii !")
        .arg(ndi)
        .arg(QLatin1String(tabele(tinta).grila));
}

RezultatTransfer TransferDocument(Connection& db, TransferTarget tinta, long ndi,
                                  const QString& cod, const QString& utilizator,
                                  const ConturiTransfer& conturi) {
    // The step reached, declared outside the try so that the handler can still read it: an error
    // while the journal lines are deleted leaves with step 70.
    int pas = 10;
    try {
        // Opened before the first test, so that no other writer can fill the work table, close a
        // month or change the note between the tests and the writes that rely on them.
        platform::db::Transaction transaction(db);
        RezultatTransfer rezultat;
        if (tintaOcupata(db, tinta, utilizator)) {
            rezultat.stare = RezultatTransfer::Stare::TintaOcupata;
            return rezultat;
        }
        pas = 20;
        std::vector<LinieNota> linii = citesteNota(db, ndi);
        // The note may have gone since the browser listed it. Raising here keeps the code below
        // from calling front() on an empty vector.
        if (linii.empty())
            throw platform::Error(
                platform::kErrProgramMessage,
                QStringLiteral("Documentul cu NDI = %1 nu mai exista !").arg(ndi));
        // One closed month among the lines is enough to refuse the whole note; lines without a
        // date are not tested.
        for (const LinieNota& linie : linii)
            if (!linie.dataInr.isNull() && data::EsteLunaInchisa(db, linie.dataInr.toDate())) {
                rezultat.stare = RezultatTransfer::Stare::LunaInchisa;
                return rezultat;
            }
        // Handed back for the caller's audit line, which is written when the journal no longer has
        // the note.
        rezultat.jurnal = linii.front().jurnal.textOrEmpty();
        rezultat.doc = linii.front().doc.textOrEmpty();
        const TabeleTinta t = tabele(tinta);
        pas = 40;
        // Has to precede the mapping, which receives the lines with contJurnal and numeTert
        // already filled in.
        completeazaCautari(linii, tinta);
        const DocumentRedeschis document = documentRedeschis(tinta, linii, conturi, cod);
        // A target without a header table holds the document in a single row. When the mapping
        // gives no such row, the transfer stops here, before the first write.
        if (!t.antet && !document.factura) {
            rezultat.stare = RezultatTransfer::Stare::PierdeLinii;
            return rezultat;
        }
        pas = 45;
        if (t.antet) {
            // The emptiness test looks at the line table only, so a header without lines may still
            // be there. Without this delete the user would end up with two headers.
            db.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                           .arg(QLatin1String(t.antet), QLatin1String(t.utilizator)),
                       {utilizator});
            scrieAntet(db, tinta, document.antet, utilizator);
        }
        pas = 50;
        // Uses the same condition as the emptiness test, so that only this user's lines are
        // replaced and other users' unfinished documents stay.
        db.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                       .arg(QLatin1String(t.linii), QLatin1String(t.utilizator)),
                   {utilizator});
        if (document.factura) scrieFactura(db, tinta, *document.factura, utilizator);
        for (const RandLucru& rand : document.randuri) scrieRand(db, tinta, rand, utilizator);
        pas = 60;
        // Runs before the delete because it gets only the note's number and finds the lines in the
        // journal by it. Pleaca makes it judge the groups as if those lines were already gone.
        data::RejudecaGrupuriNota(db, ndi, data::NotaJudecata::Pleaca);
        pas = 70;
        db.execute(QStringLiteral("DELETE FROM Vu_LINII WHERE NDI = ?"), {ndi});
        pas = 80;
        // Works on the rows just written to vu_Casa, so it must follow the inserts; being inside
        // the transaction, its failure also undoes the move.
        if (tinta == TransferTarget::Cash) SchimbareCotaTVA(db, utilizator, conturi);
        pas = 90;
        transaction.commit();
        return rezultat;
    } catch (const EroarePostare&) {
        // EroarePostare is itself a platform::Error, so this handler has to stand first: the next
        // one would wrap it again and replace the step it carries.
        throw;
    } catch (const platform::Error& e) {
        throw EroarePostare(e, pas);
    }
}

void SchimbareCotaTVA(Connection& db, const QString& utilizator, const ConturiTransfer& conturi) {
    struct Rand {
        Variant id, cont, cotaTva, linRef;
    };
    // The rows are read to the end before any update, so that no cursor is open on the table being
    // changed. The loops also use the rates as read: a VAT line whose rate was just cleared in the
    // table still gives its old rate to the rest of the group.
    std::vector<Rand> randuri;
    for (auto r = db.query(QStringLiteral("SELECT ID, CONT, COTATVA, LINREF FROM vu_Casa "
                                          "WHERE USERNAME = ? ORDER BY LINREF"),
                           {utilizator});
         !r.eof(); r.moveNext())
        randuri.push_back({r.value(0), r.value(1), r.value(2), r.value(3)});
    // Compares exactly four characters, unlike the root test in the loop. With the root 4426 an
    // account 4426.01 matches, since its first four characters are 4426, while a root of another
    // length would match only an equally short account.
    const auto primelePatru = [&conturi](const Variant& cont) {
        const QString inceput = cont.textOrEmpty().left(4);
        return inceput.compare(conturi.tvaCumparare, Qt::CaseInsensitive) == 0 ||
               inceput.compare(conturi.tvaVanzare, Qt::CaseInsensitive) == 0;
    };
    for (const Rand& tva : randuri) {
        if (!data::incepeCuRadacina(tva.cont.textOrEmpty(), conturi.tvaCumparare) &&
            !data::incepeCuRadacina(tva.cont.textOrEmpty(), conturi.tvaVanzare))
            continue;
        // The inner loop meets the VAT line itself too. With LINREF 3 on a VAT line at rate 19 and
        // on an expense line, the expense line gets 19 and the VAT line gets Null.
        for (const Rand& rand : randuri) {
            // A Null LINREF belongs to no group, so two lines without a reference are not paired
            // with each other.
            if (rand.linRef.isNull() || tva.linRef.isNull() ||
                rand.linRef.toInt64() != tva.linRef.toInt64())
                continue;
            // The ID comes from the user's own rows read above, which keeps the update away from
            // other users' lines.
            db.execute(QStringLiteral("UPDATE vu_Casa SET COTATVA = ? WHERE ID = ?"),
                       {primelePatru(rand.cont) ? Variant::null() : tva.cotaTva, rand.id});
        }
    }
}

// Note 57 of journal B1 with document 12 ends in "_Transfer NDI57_B1_12" after the prefix.
QString transferAuditLine(const QDateTime& moment, const QString& user, long ndi,
                          const QString& jurnal, const QString& doc) {
    return auditLinePrefix(moment, user) + QStringLiteral("_Transfer NDI") + QString::number(ndi) +
           QLatin1Char('_') + jurnal + QLatin1Char('_') + doc;
}

}  // namespace journal
