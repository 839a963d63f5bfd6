/*
 * Builds the queries behind marking by hand and turns the ticks held in a recordset into stored
 * marks. The partner and account queries feed the choices, refuzCautare checks them, and
 * interogareLinii fetches the lines with a computed Marcat field that the user then changes in
 * memory. refuzConfirmare is meant to come before SalvareMarcari, which does not compare the
 * totals itself. The LITM value fetched with each line must stay as it was read, because saving
 * compares it with the stored one.
 */
#include "settlement/ManualMarking.h"

#include "data/OpenLines.h"
#include "platform/Rounding.h"
#include "platform/db/Transaction.h"

namespace settlement {

using platform::Variant;
using platform::db::Recordset;

namespace {

// The mark as its meaning goes: Null, '' and ' ' are the one open mark; any other as written.
QString felMarcaj(const Variant& litm) {
    // Null comes back as empty text, so only the single space needs mapping. Two marks can then be
    // compared as plain strings.
    const QString text = litm.textOrEmpty();
    return text == QLatin1String(" ") ? QString() : text;
}

// The sixteen fields of the rows shown, Marcat true (-1) on a settled line.
QString campuriLinii() {
    // The open-line condition yields 0 and anything else -1, so the tick shown follows the same
    // rule as the view filters.
    return QStringLiteral(
               "SELECT NDI, JURNAL, DATAINR, TERT, CONT, DOC, MARCA, LITM, DEBIT, CREDIT, COD, "
               "CURS, DEVDEBIT, DEVCREDIT, NRLINIE, CASE WHEN %1 THEN 0 ELSE -1 END AS Marcat")
        .arg(data::conditieLinieDeschisa());
}

}  // namespace

InterogareMarcare interogareTerti() {
    return {QStringLiteral("SELECT COD, NUME FROM Vu_TER WHERE COD IN (SELECT DISTINCT TERT FROM "
                           "Vu_LINII WHERE TERT IS NOT NULL) ORDER BY NUME COLLATE RO_NOCASE"),
            {}};
}

// The inner joins leave out lines whose account is not in vu_PC or whose partner is not in Vu_TER.
InterogareMarcare interogareConturi(long tert) {
    return {QStringLiteral("SELECT DISTINCT p.CONT, p.CONT || ' - ' || p.TITLU AS CONTUL "
                           "FROM Vu_LINII l JOIN vu_PC p ON l.CONT = p.CONT "
                           "JOIN Vu_TER t ON t.COD = l.TERT WHERE l.TERT = ? ORDER BY p.CONT"),
            {Variant(tert)}};
}

InterogareMarcare interogareLiniiInitiale() {
    return {campuriLinii() + QStringLiteral(" FROM vu_LiniiMarcare"), {}};
}

// The values are bound by position: partner, start, end, account. The view conditions are appended
// after them and bring no values of their own, so a new placeholder must keep both lists in step.
InterogareMarcare interogareLinii(const CautareMarcare& cautare) {
    const QString deschisa = data::conditieLinieDeschisa();
    QString sql = campuriLinii() + QStringLiteral(
                                       " FROM Vu_LINII WHERE TERT = ? AND DATAINR >= ? "
                                       "AND DATAINR < date(?, '+1 day') AND CONT = ?");
    if (cautare.vedere == VedereMarcare::Nemarcate) sql += QStringLiteral(" AND ") + deschisa;
    // The parentheses make NOT cover the whole condition, even if it is made of several parts.
    // Toate matches neither test and adds nothing.
    if (cautare.vedere == VedereMarcare::Marcate)
        sql += QStringLiteral(" AND NOT (") + deschisa + QLatin1Char(')');
    sql += QStringLiteral(" ORDER BY MARCA, DATAINR");
    return {sql,
            {Variant(cautare.tert), Variant(cautare.inceput), Variant(cautare.sfarsit),
             Variant(cautare.cont)}};
}

QString refuzCautare(bool tertAles, bool contAles, const QDate& inceput, const QDate& sfarsit) {
    if (!tertAles) return QStringLiteral("Va rugam selectati un tert !");
    if (!contAles) return QStringLiteral("Va rugam selectati un cont !");
    // Equal dates pass, giving a search of a single day.
    if (inceput > sfarsit)
        return QStringLiteral(
            "Data de inceput a perioadei trebuie sa fie mai mica decat data de sfarsit !");
    return QString();
}

SumeBifate sumeBifate(const Recordset& linii) {
    SumeBifate sume;
    Recordset copie = linii.clone();
    for (copie.moveFirst(); !copie.eof(); copie.moveNext()) {
        const Variant& marcat = copie.value(QStringLiteral("Marcat"));
        // A Null tick counts as unticked, and Null amounts below add nothing.
        if (marcat.isNull() || !marcat.toBool()) continue;
        const Variant& debit = copie.value(QStringLiteral("DEBIT"));
        const Variant& credit = copie.value(QStringLiteral("CREDIT"));
        if (!debit.isNull()) sume.debit += debit.toDouble();
        if (!credit.isNull()) sume.credit += credit.toDouble();
    }
    return sume;
}

QString refuzConfirmare(const Recordset& linii) {
    if (linii.recordCount() == 0)
        return QStringLiteral("Nu exista facturi pentru marcare ! Validarea nu se poate efectua !");
    const SumeBifate sume = sumeBifate(linii);
    // Sums of doubles carry tiny errors: 0.1 + 0.2 is not exactly 0.3, yet both sides round to
    // 0.30 and compare equal. With no line ticked both totals are 0, so a confirmation that only
    // clears marks is accepted.
    const double debit = platform::roundHalfEven(sume.debit, 2);
    const double credit = platform::roundHalfEven(sume.credit, 2);
    if (debit == credit) return QString();
    return QStringLiteral("Total Debit = ") + platform::signedInvariantNumber(debit, 2) +
           QStringLiteral(" <> Total Credit ") + platform::signedInvariantNumber(credit, 2) +
           QStringLiteral(" ! Marcarea nu se poate efectua !");
}

QString mesajMarcajeSchimbate() {
    return QStringLiteral(
        "Marcajul unor inregistrari afisate a fost modificat intre timp ! Marcarea nu s-a "
        "efectuat, inregistrarile se afiseaza din nou.");
}

RezultatSalvare SalvareMarcari(platform::db::Connection& db, const Recordset& linii) {
    const QString cheie = QStringLiteral("NDI = ? AND TERT = ? AND CONT = ? AND NRLINIE = ?");
    // Opened before the first read, so the comparison and the writes belong to one transaction.
    platform::db::Transaction transaction(db);
    struct Schimbare {
        platform::db::Params cheie;
        QString marcaj;
    };
    // Changes are only collected in the first pass. Writing starts once every line has matched its
    // stored mark.
    std::vector<Schimbare> schimbari;
    Recordset copie = linii.clone();
    for (copie.moveFirst(); !copie.eof(); copie.moveNext()) {
        platform::db::Params params = {
            copie.value(QStringLiteral("NDI")), copie.value(QStringLiteral("TERT")),
            copie.value(QStringLiteral("CONT")), copie.value(QStringLiteral("NRLINIE"))};
        const Recordset stocat =
            db.query(QStringLiteral("SELECT LITM FROM Vu_LINII WHERE ") + cheie, params);
        const QString afisat = felMarcaj(copie.value(QStringLiteral("LITM")));
        // The count is tested first, so value(0) is read only when the key finds exactly one line.
        // Returning here leaves the transaction uncommitted.
        if (stocat.recordCount() != 1 || felMarcaj(stocat.value(0)) != afisat)
            return RezultatSalvare::MarcajeSchimbate;
        const Variant& marcat = copie.value(QStringLiteral("Marcat"));
        const QString nou = !marcat.isNull() && marcat.toBool() ? QStringLiteral("A") : QString();
        // An unticked line shown with ' ' gives empty text on both sides and is skipped; a ticked
        // one gives 'A' against empty and is written.
        if (nou != afisat) schimbari.push_back({std::move(params), nou});
    }
    for (Schimbare& s : schimbari) {
        // The mark goes in front because the SET placeholder comes before the four of the key.
        s.cheie.insert(s.cheie.begin(), Variant(s.marcaj));
        db.execute(QStringLiteral("UPDATE Vu_LINII SET LITM = ? WHERE ") + cheie, s.cheie);
    }
    transaction.commit();
    return RezultatSalvare::Salvat;
}

}  // namespace settlement
