/*
 * Finds what the VAT return does not place properly and words it as one warning. neincadrate
 * passes the layout's detail rows through a single CitireDecont, asks that object what they left
 * over, then compares the turnovers of the VAT accounts with the accounts the layout reads.
 * documenteFaraJurnalTva looks separately for documents in journals of other types.
 * avertismentNecitite takes both results and only builds text, without touching the database.
 */
#include "vat/declarations/ReturnUnread.h"

#include <algorithm>

#include "data/JournalTotals.h"
#include "data/OpenLines.h"
#include "data/VatClosingNote.h"
#include "platform/Format.h"
#include "platform/Rounding.h"
#include "platform/db/Recordset.h"
#include "vat/declarations/ReturnLayout.h"
#include "vat/declarations/ReturnReading.h"
#include "vat/declarations/ReturnRows.h"

namespace vat::declarations {

using data::subConturiSql;

Neincadrate neincadrate(platform::db::Connection& db, const CerereDecont& c) {
    const MachetaDecont macheta = citesteMacheta(db);
    CitireDecont citire(db, macheta, c);
    // Rows without a number are passed over, since numarRand needs one. The loop must end before
    // the lists below are asked of citire, as they name what these rows did not read.
    for (const RandMacheta& rm : macheta.randuri)
        if (rm.tip == QLatin1String("D") && !rm.nrow.isNull())
            citire.detaliu(macheta.operanziRand(numarRand(rm.nrow)), rm.citesteConturi,
                           rm.citesteCote);
    // The first list, necitite, starts empty and is filled by the second half of the method; the
    // other three come from citire.
    Neincadrate n{{},
                  citire.conturiLaRegularizari(),
                  citire.documenteNeincadrate(),
                  citire.inchideriNedeosebite()};

    const PerioadeDecont p = perioadeDecont(c);
    const CoteTva cote(db);
    const std::vector<QString> citite = macheta.conturiCitite(QStringLiteral("C"));
    CitireRulaje rulaje;
    // The list has to exist before the loop dereferences it.
    rulaje.conturi.emplace();
    for (const auto& cont : cote.conturi()) rulaje.conturi->push_back(cont.first);
    // Nothing has set rulaje's non-exigible account here, so its own default stands in when the
    // request names none.
    const QString neexigibila =
        c.contTvaNeexigibila.isEmpty() ? rulaje.contTvaNeexigibila : c.contTvaNeexigibila;
    for (const RulajCont& r : rulajePerioada(db, p.curentaDe, p.curentaLa, rulaje)) {
        // The collected and deductible accounts are skipped because laRegularizari already reports
        // them; naming them here too would warn twice.
        if (!cote.conturi().contains(r.cont) || subCont(r.cont, neexigibila) ||
            data::contInchidereTva(r.cont, c.contTvaVanzare) ||
            data::contInchidereTva(r.cont, c.contTvaCumparare))
            continue;
        // Debit and credit are tested apart: an account with 500 on each side has a zero balance
        // but still has turnover to report.
        if (platform::laBan(r.rulaj.debit) == 0 && platform::laBan(r.rulaj.credit) == 0) continue;
        // One matching operand is enough for the account to count as read, and an operand also
        // covers the accounts under it.
        if (std::none_of(citite.begin(), citite.end(),
                         [&r](const QString& operand) { return subCont(r.cont, operand); }))
            n.necitite << r.cont;
    }
    return n;
}

std::vector<DocumenteFaraJurnal> documenteFaraJurnalTva(platform::db::Connection& db,
                                                        const CerereDecont& c) {
    // The closing and pure VAT adjustments drop out through the EXISTS, which looks at the whole
    // note and not just at the VAT line found.
    const PerioadeDecont p = perioadeDecont(c);
    std::vector<QString> conturi;
    for (const QString& cont : {c.contTvaVanzare, c.contTvaCumparare})
        if (!cont.isEmpty()) conturi.push_back(cont.left(4));
    // Without an account there is no condition to search by, so the answer is empty and no query
    // runs.
    if (conturi.empty()) return {};
    // The values must follow the order of the question marks: the two dates, the prefixes
    // subConturiSql appends, then the day for openingNoteSql. The end is the day after the period,
    // compared with "<", so a period ending on 31 March reads up to before 1 April.
    platform::db::Params params{p.curentaDe, p.curentaLa.addDays(1)};
    const QString peConturi = subConturiSql(conturi, params, QStringLiteral("l.CONT"));
    params.push_back(p.curentaDe);
    std::vector<DocumenteFaraJurnal> out;
    // The LEFT JOIN with coalesce keeps lines whose journal is null or absent from Vu_JUR; a bare
    // NULL in NOT IN would drop them. Grouping by NDI keeps two notes with the same document
    // number apart, each dated by its earliest matching line.
    platform::db::Recordset rs = db.query(
        QStringLiteral("SELECT l.JURNAL, l.DOC, min(l.DATAINR) AS Zi FROM Vu_LINII l"
                       " LEFT JOIN Vu_JUR j ON j.COD = l.JURNAL"
                       " WHERE l.DATAINR >= ? AND l.DATAINR < ? AND %1 AND NOT %2"
                       " AND coalesce(j.TIP, '') NOT IN ('C', 'V', 'R')"
                       " AND EXISTS (SELECT 1 FROM Vu_LINII o WHERE o.NDI = l.NDI"
                       " AND o.CONT NOT LIKE '442%' AND o.CONT NOT LIKE '635%')"
                       " GROUP BY l.JURNAL, l.NDI, l.DOC ORDER BY l.JURNAL, Zi, l.DOC")
            .arg(peConturi, data::openingNoteSql(QStringLiteral("l."), QStringLiteral("?"))),
        params);
    for (; !rs.eof(); rs.moveNext()) {
        const QString jurnal = rs.value(0).textOrEmpty();
        // Comparing with the last group is enough because the rows come ordered by journal.
        if (out.empty() || out.back().jurnal != jurnal) out.push_back({jurnal, {}});
        // Both values go into one arg() call, so a document number containing "%1" is not taken
        // for a placeholder.
        out.back().documente << QStringLiteral("%1 din %2")
                                    .arg(rs.value(1).textOrEmpty(),
                                         platform::formatDate(rs.value(2).toDate()));
    }
    return out;
}

QString avertismentNecitite(const Neincadrate& neincadrate,
                            const std::vector<DocumenteFaraJurnal>& documente) {
    // Each non-empty list adds one paragraph; with none added, the join at the end gives the empty
    // string that means no warning.
    QStringList text;
    if (!neincadrate.necitite.isEmpty())
        text << QStringLiteral(
                    "Conturile de TVA %1 au rulaj in perioada, dar niciun rand al decontului nu "
                    "le citeste.")
                    .arg(neincadrate.necitite.join(QStringLiteral(", ")));
    if (!neincadrate.laRegularizari.isEmpty())
        text << QStringLiteral(
                    "Conturile de TVA %1 au rulaj in perioada, dar niciun rand al decontului nu "
                    "le citeste la o cota: TVA lor este trecuta la regularizari (rd. 11 si "
                    "rd. 27).")
                    .arg(neincadrate.laRegularizari.join(QStringLiteral(", ")));
    if (!neincadrate.documente.isEmpty())
        text << QStringLiteral(
                    "TVA din documentele urmatoare nu se incadreaza in niciun rand al "
                    "decontului dupa conturile notei si este trecuta la regularizari (rd. 11 "
                    "si rd. 27):\n%1.")
                    .arg(neincadrate.documente.join(QStringLiteral(", ")));
    if (!neincadrate.inchideri.isEmpty())
        text << QStringLiteral(
                    "Notele urmatoare inchid TVA, dar au si alte linii de TVA, care nu se pot "
                    "deosebi de cele ale inchiderii: au fost luate in intregime ca inchidere, fara "
                    "TVA in decont. Treceti inchiderea intr-o nota a ei:\n%1.")
                    .arg(neincadrate.inchideri.join(QStringLiteral(", ")));
    if (!documente.empty()) {
        // Each journal gets its own line, its documents separated by commas.
        QStringList jurnale;
        for (const DocumenteFaraJurnal& d : documente)
            jurnale << QStringLiteral("jurnalul %1: %2")
                           .arg(d.jurnal.isEmpty() ? QStringLiteral("(fara jurnal)") : d.jurnal,
                                d.documente.join(QStringLiteral(", ")));
        text << QStringLiteral(
                    "Documentele urmatoare au TVA care intra in decont, dar nu apar in niciun "
                    "jurnal de TVA, jurnalul lor nefiind de cumparari sau de vanzari:\n%1.")
                    .arg(jurnale.join(QStringLiteral(";\n")));
    }
    return text.join(QStringLiteral("\n\n"));
}

}  // namespace vat::declarations
