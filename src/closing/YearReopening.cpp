#include "closing/YearReopening.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "closing/CarriedCurrencyItems.h"
#include "closing/CarryForward.h"
#include "closing/OpenCollectionDocuments.h"
#include "closing/ReopeningRefusals.h"
#include "controls/AfiseazaMesaj.h"
#include "data/CurrencyItems.h"
#include "data/JournalTotals.h"
#include "data/LoginState.h"
#include "data/Numbering.h"
#include "data/OpenLines.h"
#include "journal/BulkDeletion.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/Progress.h"
#include "platform/Rounding.h"
#include "platform/WaitCursor.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace closing {

namespace {

using platform::Variant;
using platform::db::Connection;
using platform::db::Params;
using platform::db::Recordset;

const QString kTitlu = QStringLiteral("SalvareInDiverse");
const QString kRedeschidere = QStringLiteral("REDESCHIDERE");

const QString kSoldLaBan = platform::laBanSql(QStringLiteral("sum(DEBIT - CREDIT)"));
const QString kSoldDevLaBan = platform::laBanSql(QStringLiteral("sum(DEVDEBIT - DEVCREDIT)"));

const QString kInsert = QStringLiteral(
    "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, EXPL, DEBIT, CREDIT, DOC, MARCA, "
    "LITM, CODBUG, COD, CURS, DEVDEBIT, DEVCREDIT, CODOPER, TERT, DATASCAD, TVAINC) "
    "VALUES (?, ?, 'OD', ?, ?, ?, ?, ?, ?, ?, '', ?, ?, ?, ?, ?, 0, ?, ?, ?)");

// The balance-sheet classes and the off-balance-sheet accounts of class 8, the only ones the
// note carries but for the partner roots.
const QString kClaseBilant = QStringLiteral("substr(CONT, 1, 1) IN ('1', '2', '3', '4', '5', '8')");

// The accounts carried per partner: those whose first two characters are those of the
// suppliers', debtors' or clients' root, and the balance-sheet accounts whose lines must name a
// partner (data::prefixeCuTert); an empty root or prefix names none.
Conditie conturiPartener(const data::RadaciniConturi& r) {
    QStringList semne;
    Params valori;
    for (const QString& radacina : {r.furnizori, r.debitori, r.clienti}) {
        if (radacina.left(2).isEmpty()) continue;
        semne << QStringLiteral("substr(CONT, 1, 2) = ? COLLATE NOCASE");
        valori.push_back(radacina.left(2));
    }
    for (const QString& prefix : data::prefixeCuTert(r)) {
        if (prefix.isEmpty()) continue;
        semne << QStringLiteral("(%1 AND CONT LIKE ? ESCAPE '\\')").arg(kClaseBilant);
        valori.push_back(data::tiparPrefix(prefix));
    }
    if (semne.isEmpty()) return {QStringLiteral("0"), {}};
    return {QLatin1Char('(') + semne.join(QStringLiteral(" OR ")) + QLatin1Char(')'), valori};
}

Params concat(Params a, const Params& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The currency a line's lei open in. Per partner, a line in lei of an item (account, partner,
// reference) that holds a currency opens in that currency. Otherwise, a line in lei of a
// treasury account (class 5) holding one currency opens in it when the account's lines in that
// currency turn over more lei than its lines in lei do (as the revaluation reads a currency
// account: its revaluation differences are part of its book value); of one holding two, a
// revaluation's line opens in the currency its explanation names ("EUR REEVALUARE 5"), as the
// revaluation tells them; else in lei.
QString monedaSoldului(bool perPartener) {
    const QString moneda = data::monedaLinie();
    if (perPartener)
        return monedaArticol(moneda, QStringLiteral("CONT, TERT, ") + data::referintaGrup());
    const QString rulaj = QStringLiteral(
        "total(CASE WHEN %1 %2 'LEI' THEN abs(DEBIT) + abs(CREDIT) END) OVER (PARTITION BY CONT)");
    const QString valuta =
        QStringLiteral("%1(CASE WHEN %2 <> 'LEI' THEN upper(%2) END) OVER (PARTITION BY CONT)");
    const QString minim = valuta.arg(QStringLiteral("min"), moneda);
    const QString maxim = valuta.arg(QStringLiteral("max"), moneda);
    const QString numita =
        QStringLiteral("upper(substr(EXPL, 1, instr(EXPL, ' REEVALUARE ') - 1))");
    return QStringLiteral(
               "CASE WHEN %1 <> 'LEI' OR substr(CONT, 1, 1) <> '5' THEN %1 "
               "WHEN %2 = %3 AND %4 > %5 THEN %2 "
               "WHEN %2 <> %3 AND %6 AND ifnull(EXPL, '') LIKE '_% REEVALUARE %' "
               "AND %7 IN (%2, %3) THEN %7 ELSE %1 END")
        .arg(moneda, minim, maxim, rulaj.arg(moneda, QStringLiteral("<>")),
             rulaj.arg(moneda, QStringLiteral("=")), data::liniaDoarLei(), numita);
}

// The book balances by account, currency and cost centre (and partner, with `perPartener`) of
// the lines dated before `dupa` that `conditie` admits, revaluation lines included, each line's
// lei in the currency monedaSoldului gives; a group whose lei and currency balances are both 0
// at the ban is none. Per partner (with `necitite`), an item that holds a currency is a balance of
// its own under its reference at its book value (articoleInValuta, naming in `necitite` those
// whose lei no rate gives), apart from the partner's lei balance. The table is read in its
// order: through the account's index each line would be sought apart.
std::vector<SoldGrupa> solduri(Connection& db, const QDate& dupa, const Conditie& conditie,
                               std::vector<ArticolNecitit>* necitite = nullptr) {
    const bool perPartener = necitite != nullptr;
    const QString tert = perPartener ? QStringLiteral("TERT") : QStringLiteral("NULL");
    const QString monedaSold = monedaSoldului(perPartener);
    const QString referinta =
        perPartener
            ? QStringLiteral("CASE WHEN MONEDA <> 'LEI' COLLATE NOCASE THEN trim(MARCA) END")
            : QStringLiteral("NULL");
    std::vector<SoldGrupa> grupe;
    for (Recordset r = db.query(
             QStringLiteral("SELECT CONT, MONEDA, PARTENER, sum(DEBIT - CREDIT), "
                            "sum(DEVDEBIT - DEVCREDIT), CC, coalesce(min(REF), '') FROM (SELECT "
                            "CONT, MONEDA, PARTENER, DEBIT, CREDIT, DEVDEBIT, DEVCREDIT, CC, "
                            "%6 AS REF "
                            "FROM (SELECT CONT, %1 AS MONEDA, %2 AS PARTENER, DEBIT, CREDIT, "
                            "DEVDEBIT, DEVCREDIT, MARCA, coalesce(CODBUG, '') AS CC FROM Vu_LINII "
                            "NOT INDEXED WHERE DATAINR < ? AND %3) WHERE %7) "
                            "GROUP BY CONT, PARTENER, MONEDA COLLATE NOCASE, lower(REF), CC "
                            "HAVING %4 <> 0 OR %5 <> 0 "
                            "ORDER BY CONT, PARTENER, MONEDA COLLATE NOCASE, lower(REF), CC")
                 .arg(monedaSold, tert, conditie.sql, kSoldLaBan, kSoldDevLaBan, referinta,
                      perPartener ? QStringLiteral("MONEDA = 'LEI' COLLATE NOCASE")
                                  : QStringLiteral("1")),
             concat({dupa}, conditie.params));
         !r.eof(); r.moveNext())
        grupe.push_back({r.value(0).toText(), r.value(1).toText(), r.value(2),
                         r.value(3).toDouble(), r.value(4).toDouble(), r.value(5).toText(),
                         r.value(6).toText()});
    if (!perPartener) return grupe;
    for (SoldGrupa& g : articoleInValuta(db, dupa, conditie, *necitite))
        grupe.push_back(std::move(g));
    const auto cheie = [](const SoldGrupa& g) {
        return std::make_tuple(g.cont, g.tert.isNull() ? 0 : g.tert.toInt64(), g.cod.toUpper(),
                               g.marca.toLower(), g.codBug);
    };
    std::stable_sort(grupe.begin(), grupe.end(), [&cheie](const SoldGrupa& a, const SoldGrupa& b) {
        return cheie(a) < cheie(b);
    });
    return grupe;
}

// Balance-sheet accounts that take no partner: an account whose lines cancel out to the ban in
// lei over every currency and document, and in each currency, is left out (the table read in its
// order, as solduri reads it).
Conditie conturiBilant(const QDate& dupa, const Conditie& parteneri) {
    return {
        QStringLiteral(
            "%5 AND NOT (%1) AND CONT NOT IN (SELECT CONT FROM (SELECT CONT, sum(DEBIT - CREDIT) "
            "AS LEI, %3 AS DEV FROM Vu_LINII NOT INDEXED WHERE DATAINR < ? AND CONT IS "
            "NOT NULL GROUP BY CONT, %4) GROUP BY CONT HAVING %2 = 0 AND "
            "total(DEV <> 0) = 0)")
            .arg(parteneri.sql, platform::laBanSql(QStringLiteral("sum(LEI)")), kSoldDevLaBan,
                 data::monedaLinie(), kClaseBilant),
        concat(parteneri.params, {dupa})};
}

// The partner lines carried one by one, each with its due date (its day without one) and its
// document's date (its day, or the one kept for a line an earlier reopening carried): the open
// lines, and the settled ones whose settled lines of the same account, partner and reference do
// not cancel out at the ban in lei, and in the currency unless lines in lei settled it (a mark
// given over another account or by a payment of the new year leaves out nothing of an account's
// balance); the lines in lei of an item held in a currency as valutaArticolelor carries them,
// naming in `necitite` the items whose lei no rate gives.
std::vector<LinieDeschisa> liniiDeschise(Connection& db, const QDate& dupa,
                                         const Conditie& parteneri,
                                         std::vector<ArticolNecitit>& necitite) {
    const QString marcata = QStringLiteral("NOT (%1)").arg(data::conditieLinieDeschisa());
    std::vector<LinieDeschisa> linii;
    std::vector<OrdineLinie> ordine;
    for (Recordset r = db.query(
             QStringLiteral(
                 "SELECT CONT, TERT, MONEDA, DEBIT, CREDIT, DEVDEBIT, DEVCREDIT, MARCA, CURS, "
                 "SCADENTA, DATADOC, CC, REF, DATAINR, NDI, NRLINIE, DOARLEI, STORNO, DOC FROM "
                 "(SELECT NDI, NRLINIE, rowid AS RID, DATAINR, DOC, %9 AS DOARLEI, %11 AS STORNO, "
                 "CONT, TERT, %1 AS MONEDA, DEBIT, CREDIT, DEVDEBIT, DEVCREDIT, MARCA, CURS, "
                 "coalesce(CODBUG, '') AS CC, %7 AS REF, "
                 "COALESCE(NULLIF(DATASCAD, ''), DATAINR) AS SCADENTA, COALESCE(CASE WHEN %4 THEN "
                 "(SELECT d.DATADOC FROM Vu_RedeschidereDocumente d WHERE d.NDI = Vu_LINII.NDI "
                 "AND d.NRLINIE = Vu_LINII.NRLINIE AND d.TERT = Vu_LINII.TERT) END, DATAINR) "
                 "AS DATADOC, %3 AS MARCATA, sum(DEBIT - CREDIT) OVER grupa AS LEI, "
                 "sum(DEVDEBIT - DEVCREDIT) OVER grupa AS DEV, "
                 "total(CASE WHEN %1 = 'LEI' THEN abs(DEBIT) + abs(CREDIT) END) OVER grupa "
                 "AS RULAJLEI FROM Vu_LINII WHERE DATAINR < ? AND %2 "
                 "WINDOW grupa AS (PARTITION BY CONT, TERT, %8, %3)) "
                 "WHERE NOT (MARCATA AND %5 = 0 AND (%6 = 0 OR %10 <> 0)) "
                 "ORDER BY CONT, TERT, NDI, NRLINIE, RID")
                 .arg(data::monedaLinie(), parteneri.sql, marcata, data::reopeningLineSql(),
                      platform::laBanSql(QStringLiteral("LEI")),
                      platform::laBanSql(QStringLiteral("DEV")), referintaDocument(),
                      data::referintaGrup(), data::liniaDoarLei(),
                      platform::laBanSql(QStringLiteral("RULAJLEI")), data::liniaStornata()),
             concat({dupa}, parteneri.params));
         !r.eof(); r.moveNext()) {
        linii.push_back({r.value(0).toText(), r.value(1), r.value(2).toText(),
                         r.value(3).toDouble(), r.value(4).toDouble(), r.value(5).toDouble(),
                         r.value(6).toDouble(), r.value(7), r.value(8), r.value(9).toDate(),
                         r.value(10).toDate(), r.value(11).toText(), r.value(12).toText(),
                         static_cast<long>(r.value(14).toInt64()), r.value(13).toDate(),
                         r.value(18).textOrEmpty()});
        ordine.push_back({r.value(13).toDate(), r.value(14).toInt64(), r.value(15).toInt64(),
                          r.value(16).toInt() != 0, r.value(17).toInt() != 0});
    }
    std::map<std::pair<QString, QDate>, double> cursZi;
    const CursValuta curs = [&](const QString& cod, const QDate& zi) {
        const auto gasit = cursZi.find({cod, zi});
        if (gasit != cursZi.end()) return gasit->second;
        const Variant c = db.scalar(
            QStringLiteral("SELECT CURS FROM vu_VAL2 WHERE COD = ? AND DATA = ?"), {cod, zi});
        return cursZi[{cod, zi}] = c.isNull() ? 0.0 : c.toDouble();
    };
    valutaArticolelor(linii, ordine, curs, cursuriInainte(db, dupa), necitite);
    return linii;
}

// The items carried whose lei no rate of their currency gives, with their partners' names, and
// what to do; empty when there are none.
QString numesteNecitite(Connection& db, std::vector<ArticolNecitit>& necitite) {
    if (necitite.empty()) return QString();
    for (ArticolNecitit& a : necitite)
        a.numeTert = db.scalar(QStringLiteral("SELECT NUME FROM Vu_TER WHERE COD = ?"), {a.tert})
                         .textOrEmpty();
    return articoleNecitite(
        QStringLiteral("Documentele in valuta de mai jos au fost preluate in nota de redeschidere "
                       "cu sumele lor, dar valoarea lor in lei nu este suma in valuta la niciun "
                       "curs pe care l-a avut deviza."),
        necitite, corectatiValoarea() + QLatin1Char('.'));
}

// Where the write is, for the error box: the step's number, the row counter and the account
// and partner last read.
struct Urma {
    int linia = 0;
    long contor = 0;
    QString cont;
    QString tert;

    void citit(long c, const QString& co, const Variant& t) {
        contor = c;
        cont = co;
        tert = t.textOrEmpty();
    }
    QString text(const QString& descriere) const {
        return descriere + QString::number(linia) + QLatin1Char(' ') + QString::number(contor) +
               QStringLiteral("Cont ") + cont + QStringLiteral("Cod tert ") + tert;
    }
};

// How the write ended: the messages to show, in order, then the error box when there is one.
struct Sfarsit {
    std::vector<ReopeningMessage> mesaje;
    std::optional<QString> eroare;
    bool reusit = false;
};

int linieScriere(SursaLinie sursa) {
    switch (sursa) {
        case SursaLinie::SoldPartener:
            return 1240;
        case SursaLinie::LiniePartener:
            return 820;
        case SursaLinie::Cont:
            break;
    }
    return 430;
}

// The write; what it ends in goes to `sfarsit` as it comes, so that a failure keeps the messages
// of the work done before the writes (its backup copy stays made).
void scrie(const ReopeningRequest& request, const WorkUnderLock& work, Urma& urma,
           Sfarsit& sfarsit) {
    const QDate dupa = request.closingDate.addDays(1);
    const platform::WaitCursor wait;
    platform::Progress progress(QStringLiteral("Redeschidere an"), 5);
    progress.step(QStringLiteral("Verificari"));
    urma.linia = 30;
    Connection db(platform::db::pathFromConnectionString(data::StrConexiune));
    urma.linia = 40;
    platform::db::Transaction transaction(db);
    if (work.checks) work.checks(db);
    urma.linia = 60;
    const long ndi = data::GetUrmatorulNumar(QStringLiteral("vu_linii"));

    progress.step(QStringLiteral("Solduri si linii deschise"));
    urma.linia = 80;
    SelectiiRedeschidere selectii;
    selectii.conturi = solduri(db, dupa, conturiBilant(dupa, conturiPartener(request.roots)));
    std::vector<ArticolNecitit> necitite;
    selectii.laIncasare =
        documenteLaIncasare(db, dupa, conturiPartener(request.roots), request.tvaNeexigibila);
    if (request.componentaSold) {
        urma.linia = 510;
        selectii.deschise = liniiDeschise(db, dupa, conturiPartener(request.roots), necitite);
    } else {
        urma.linia = 880;
        selectii.parteneri = solduri(db, dupa, conturiPartener(request.roots), &necitite);
        valutaDocumentelor(selectii.laIncasare, selectii.parteneri);
    }
    const NotaRedeschidere nota = notaRedeschidere(selectii);
    urma.citit(nota.contor, nota.cont, nota.tert);
    switch (nota.refuz) {
        case RefuzNota::TertLipsa:
            sfarsit.mesaje.push_back(
                {refuzFaraTert(selectii.deschise), platform::kMsgOkOnly, QString()});
            return;
        case RefuzNota::Niciunul:
            break;
    }
    if (!notaEchilibrata(nota.linii)) {
        sfarsit.mesaje.push_back(
            {QStringLiteral("Nota de redeschidere este dezechilibrata: Total Debit <> Total "
                            "Credit! Redeschiderea nu se poate efectua !\n") +
                 dezechilibruNota(nota.linii, solduri(db, dupa, {QStringLiteral("1"), {}})),
             platform::kMsgCritical, QString()});
        return;
    }

    progress.step(QStringLiteral("Copie de siguranta"));
    if (work.beforeWrites) sfarsit.mesaje = work.beforeWrites(db);
    progress.step(QStringLiteral("Nota de redeschidere"));
    db.execute(QStringLiteral("DELETE FROM Vu_RedeschidereDocumente"));
    for (const LinieRedeschidere& l : nota.linii) {
        urma.linia = linieScriere(l.sursa);
        urma.citit(l.nrLinie, l.cont, l.tert);
        db.execute(kInsert,
                   {ndi, l.nrLinie, dupa, l.cont, kRedeschidere, l.debit, l.credit, kRedeschidere,
                    l.marca, l.codBug, l.cod, l.curs, l.devDebit, l.devCredit, l.tert,
                    l.scadenta.isValid() ? l.scadenta : dupa, l.tvaInc ? -1 : 0});
        // The line's document stays dated for the ageing of the new year.
        if (l.dataDoc.isValid())
            db.execute(QStringLiteral("INSERT INTO Vu_RedeschidereDocumente (NDI, NRLINIE, TERT, "
                                      "DATADOC) VALUES (?, ?, ?, ?)"),
                       {ndi, l.nrLinie, l.tert, l.dataDoc});
    }
    urma.citit(nota.contor, nota.cont, nota.tert);

    urma.linia = 1310;
    const Recordset ani = db.query(QStringLiteral("SELECT DATAIN1, DATASN1 FROM vu_PAR"));
    const DateExercitiu d = anulUrmator(ani.value(0).toDate(), ani.value(1).toDate());
    db.execute(QStringLiteral("UPDATE vu_PAR SET DATAIN1 = ?, DATASN1 = ?, DATAIN = ?, "
                              "DATASN = ?, DATAIC = ?, DATASC = ?"),
               {d.dataIn1, d.dataSn1, d.dataIn, d.dataSn, d.dataIc, d.dataSc});
    progress.step(QStringLiteral("Stergerea exercitiului inchis"));
    urma.linia = 1440;
    journal::deleteLinesBefore(db, dupa);
    urma.linia = 1510;
    const QString necititeText = numesteNecitite(db, necitite);
    transaction.commit();
    sfarsit.mesaje.push_back({QStringLiteral("Operatia de redeschidere s-a desfasurat cu succes !"),
                              platform::kMsgInformation, QString()});
    if (!necititeText.isEmpty())
        sfarsit.mesaje.push_back({necititeText, platform::kMsgExclamation, QString()});
    sfarsit.reusit = true;
}

}  // namespace

bool SalvareInDiverse(const ReopeningRequest& request, const WorkUnderLock& work) {
    Urma urma;
    Sfarsit sfarsit;
    try {
        scrie(request, work, urma, sfarsit);
    } catch (const ReopeningStopped& oprire) {
        sfarsit.mesaje = {oprire.message};
    } catch (const platform::Error& e) {
        sfarsit.eroare = urma.text(e.description());
    }
    for (const ReopeningMessage& m : sfarsit.mesaje)
        controls::AfiseazaMesaj(m.text, m.buttons, m.title);
    if (sfarsit.eroare)
        platform::Dialogs::instance().standardMessage(*sfarsit.eroare, platform::kMsgCritical,
                                                      kTitlu);
    return sfarsit.reusit;
}

}  // namespace closing
