/*
 * Turns a checked invoice into the lines of one accounting note and writes them. The box texts are
 * first converted into plain values, from which the lines are computed without touching the
 * database; the same lines can also be summed into movements per account. The save then runs as
 * numbered steps inside a single transaction: take a number, read the journal's account, insert
 * the lines, clear the pending row, check the note, commit. A failure at any step leaves neither a
 * partial note nor a lost pending row.
 */
#include "documents/invoices/Posting.h"

#include "data/PartnerDocuments.h"
#include "data/PostingChecks.h"
#include "journal/NoteBalance.h"
#include "journal/NoteChecks.h"
#include "journal/NoteNumber.h"
#include "platform/Error.h"
#include "platform/Rounding.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace invoices {

namespace {

using platform::Variant;

// Doubles as the stored code and as the mark of lei mode: liniiFactura tells a currency invoice by
// comparing codValuta with it.
const QString kLei = QStringLiteral("LEI");

// The columns every line names; a purchase adds TVAINC, which a sale leaves at its default.
const QString kInsertVanzare = QStringLiteral(
    "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, UTILIZATOR, TIMP, CONT, EXPL, DEBIT, "
    "CREDIT, DEVDEBIT, DEVCREDIT, DOC, DocExplicatie, MARCA, TERT, DATASCAD, CODBUG, COD, CURS, "
    "TVA_LINREF, COTATVA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?)");
// TVAINC stands last so that a sale can use the same value list with its final entry dropped.
const QString kInsertCumparare = QStringLiteral(
    "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, UTILIZATOR, TIMP, CONT, EXPL, DEBIT, "
    "CREDIT, DEVDEBIT, DEVCREDIT, DOC, DocExplicatie, MARCA, TERT, DATASCAD, CODBUG, COD, CURS, "
    "TVA_LINREF, COTATVA, TVAINC) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?, ?, ?)");

[[noreturn]] void refuzPostare(const QString& mesaj) {
    throw platform::Error(platform::kErrProgramMessage, mesaj);
}

// No fallback is applied here: a conversion error passes on to facturaPostare, which gives it step
// 10.
double numarSauZero(const QString& text) { return Variant(text).toDouble(); }

}  // namespace

FacturaPostare facturaPostare(TipFactura tip, const Factura& factura) {
    FacturaPostare f;
    f.tip = tip;
    try {
        f.jurnal = factura.camp(Camp::JURNAL);
        f.cont = factura.camp(Camp::CONT);
        f.tert = Variant(factura.camp(Camp::TERT)).toInt();
        f.doc = factura.camp(Camp::DOC).trimmed();
        f.marca = factura.camp(Camp::MARCA).trimmed();
        f.expl = factura.camp(Camp::EXPL);
        f.contTva = factura.camp(Camp::CONTTVA);
        f.codValuta = factura.valuta ? factura.camp(Camp::COD) : kLei;
        f.curs = cursFactura(factura);
        f.faraTva = numarSauZero(factura.camp(Camp::FARATVA));
        f.tva = numarSauZero(factura.camp(Camp::TVA));
        f.total = numarSauZero(factura.camp(Camp::TOTAL));
    } catch (const platform::Error& e) {
        // The conversion happens before the numbered steps of the save, so the error gets its step
        // here.
        throw journal::EroarePostare(e, 10);
    }
    f.codBug = factura.camp(Camp::CODBUG);
    f.dataInr = factura.dataInr;
    f.dataScadenta = factura.dataScadenta;
    // Both purchase options are forced to false for a sale, whatever the window's state holds, so
    // later code need not test the kind again.
    f.furnizorImobilizari = tip == TipFactura::Cumparare && factura.furnizorImobilizari;
    f.tvaInc = tip == TipFactura::Cumparare && factura.tvaInc;
    f.procentTva = factura.procentTva;
    return f;
}

std::vector<LinieFactura> liniiFactura(const FacturaPostare& f, const QString& contJurnal,
                                       const ConturiCheie& conturi) {
    // An exact comparison: any nonzero VAT, a negative one too, produces the third line.
    const bool cuTva = f.tva != 0;
    const bool vanzare = f.tip == TipFactura::Vanzare;
    const bool valuta = f.codValuta != kLei;

    QString contPartener;
    // The order of the branches decides which account is required. A purchase with the fixed-asset
    // option and a sale without VAT take theirs from the parameters, so a journal without an
    // account is accepted there; the other invoices need the journal's.
    if (!vanzare && f.furnizorImobilizari)
        contPartener =
            data::contCheie(conturi.contFurnizoriImobilizari, data::kContFurnizoriImobilizari);
    else if (vanzare && !cuTva)
        contPartener = data::contCheie(conturi.contClienti, data::kContClienti);
    else if (data::faraCont(contJurnal))
        refuzPostare(QStringLiteral("Jurnalul %1 nu are cont asociat !").arg(f.jurnal));
    else
        contPartener = contJurnal;
    const QString contTva = cuTva ? f.contTva : QString();

    const Variant nul = Variant::null();
    // An empty explanation becomes Null only on an invoice with VAT; without VAT the empty text
    // itself is written.
    const Variant expl = cuTva && f.expl.isEmpty() ? nul : Variant(f.expl);
    // Applies to the partner and VAT lines; the base line gets its codBug further down whatever
    // the flag says.
    const Variant codBugFlag = conturi.faraCodSucursalaInNote ? Variant(f.codBug) : nul;

    // A line's amount on its side (the partner line credits a purchase and debits a sale): the
    // amount in the invoice's money, and in lei to the ban.
    auto linie = [&](int nr, const QString& cont, double suma, double lei, bool partener) {
        LinieFactura l;
        l.nrLinie = nr;
        l.cont = cont;
        const double dev = valuta ? suma : 0.0;
        // Equal flags mean debit: the partner of a sale, or the base and VAT of a purchase. A
        // purchase of 100 plus 19 VAT thus credits the partner 119 and debits 100 and 19.
        if (partener == vanzare) {
            l.debit = lei;
            l.devDebit = dev;
        } else {
            l.credit = lei;
            l.devCredit = dev;
        }
        l.tert = l.marca = l.dataScadenta = l.tvaLinRef = l.cotaTva = nul;
        l.codBug = codBugFlag;
        l.expl = expl;
        // The base and VAT lines both carry reference 1, the number of the partner line, and the
        // VAT rate. Without VAT these columns stay Null on every line.
        if (!partener && cuTva) {
            l.tvaLinRef = 1;
            l.cotaTva = f.procentTva;
        }
        return l;
    };
    const auto inLei = [&](double suma) { return platform::laBan(valuta ? suma * f.curs : suma); };

    // The partner line is the sum of the rounded lines when the total is net plus VAT to the
    // cent; a total that is not leaves the note unbalanced.
    const double sumaBaza = cuTva ? f.faraTva : f.total;
    // Without VAT the base is the total and the net box is not read, so the two lines carry the
    // same amount.
    const double leiBaza = inLei(sumaBaza);
    const double leiTva = cuTva ? inLei(f.tva) : 0.0;
    // Rounding the converted total by itself could miss the other lines by a ban. At rate 4,8765,
    // net 1,00 gives 4,88 and VAT 0,19 gives 0,93, together 5,81, while the total 1,19 alone would
    // give 5,80.
    const double leiTotal = journal::diferentaNula(f.total - sumaBaza - (cuTva ? f.tva : 0.0))
                                ? platform::laBan(leiBaza + leiTva)
                                : inLei(f.total);

    std::vector<LinieFactura> linii;
    LinieFactura partener = linie(1, contPartener, f.total, leiTotal, true);
    partener.tert = f.tert;
    partener.marca = f.marca;
    partener.dataScadenta = f.dataScadenta;
    linii.push_back(partener);
    LinieFactura baza = linie(2, f.cont, sumaBaza, leiBaza, false);
    baza.codBug = f.codBug;
    linii.push_back(baza);
    if (cuTva) linii.push_back(linie(3, contTva, f.tva, leiTva, false));
    return linii;
}

// Lei sums sit under an empty currency key, so they do not mix with the currency sums of the same
// account. Lines sharing an account add up, and a credit counts as negative.
data::MiscariConturi miscariFactura(const std::vector<LinieFactura>& linii, const QString& moneda) {
    data::MiscariConturi miscari;
    for (const LinieFactura& l : linii) {
        miscari[{l.cont.trimmed(), QString()}] += l.debit - l.credit;
        if (!moneda.isEmpty()) miscari[{l.cont.trimmed(), moneda}] += l.devDebit - l.devCredit;
    }
    return miscari;
}

long SalvareDateInInregistrari(platform::db::Connection& db, const QString& utilizator,
                               const FacturaPostare& factura, const ConturiCheie& conturi,
                               const OptiuniPostare& optiuni) {
    // The lambda updates `pas` before each stage so that a failure carries the step under way.
    // Keep each assignment ahead of the work it numbers.
    return journal::pePasi([&](int& pas) -> long {
        pas = 20;
        // Opened before the number is read: the write lock keeps another posting from taking the
        // same number before this one commits.
        platform::db::Transaction tranzactie(db);
        pas = 30;
        const long ndi = journal::UrmatoareaNota(db);

        pas = 40;
        // Not documents::contJurnal: a journal without account is refused only where the
        // partner's line takes the journal's account (liniiFactura).
        const platform::db::Recordset jurnal =
            db.query(QStringLiteral("SELECT CONT FROM Vu_JUR WHERE COD = ?"), {factura.jurnal});
        if (jurnal.eof())
            refuzPostare(QStringLiteral("Jurnalul %1 nu mai exista !").arg(factura.jurnal));
        const Variant contJurnal = jurnal.value(0);

        pas = 50;
        const std::vector<LinieFactura> linii =
            liniiFactura(factura, contJurnal.textOrEmpty(), conturi);

        pas = 60;
        const bool cumparare = factura.tip == TipFactura::Cumparare;
        for (const LinieFactura& l : linii) {
            // The values are positional and must follow the column order of both INSERT texts. The
            // document number is given twice, for DOC and for DocExplicatie.
            platform::db::Params valori{ndi,
                                        l.nrLinie,
                                        factura.jurnal,
                                        factura.dataInr,
                                        utilizator,
                                        QDateTime::currentDateTime(),
                                        l.cont,
                                        l.expl,
                                        l.debit,
                                        l.credit,
                                        l.devDebit,
                                        l.devCredit,
                                        factura.doc,
                                        factura.doc,
                                        l.marca,
                                        l.tert,
                                        l.dataScadenta,
                                        l.codBug,
                                        factura.codValuta,
                                        factura.curs,
                                        l.tvaLinRef,
                                        l.cotaTva,
                                        factura.tvaInc};
            if (!cumparare) valori.pop_back();  // a sale leaves TVAINC at its default
            db.execute(cumparare ? kInsertCumparare : kInsertVanzare, valori);
        }

        pas = 70;
        // Needs the lines already inserted, as it works on the groups they touch.
        data::RejudecaGrupuriNota(db, ndi, data::NotaJudecata::Scrisa);
        // Deleted in the same transaction, so the pending row survives if the posting fails. The
        // table name is put into the text because SQL cannot bind an identifier; the user is
        // bound.
        db.execute(
            QStringLiteral("DELETE FROM %1 WHERE Utilizator = ?").arg(varianta(factura.tip).tabel),
            {utilizator});

        pas = 80;
        if (optiuni.inainteDeCommit) optiuni.inainteDeCommit();
        // Runs on the finished note and before the commit, so a refusal still undoes the inserts
        // and the deletion.
        journal::VerificaNotaPostata(db, ndi);
        pas = 90;
        tranzactie.commit();
        return ndi;
    });
}

}  // namespace invoices
