#include "vat/declarations/ReturnUnread.h"

#include <algorithm>

#include "data/OpenLines.h"
#include "platform/Format.h"
#include "platform/Rounding.h"
#include "platform/db/Recordset.h"
#include "vat/declarations/ReturnAccounts.h"
#include "vat/declarations/ReturnLayout.h"
#include "vat/declarations/ReturnTurnover.h"

namespace vat::declarations {

using data::subConturiSql;

QStringList conturiNecitite(platform::db::Connection& db, const CerereDecont& c,
                            const QString& neexigibila) {
    const PerioadeDecont p = perioadeDecont(c);
    const CoteTva cote(db);
    const std::vector<QString> citite = citesteMacheta(db).conturiCitite(QStringLiteral("C"));
    CitireRulaje citire;
    citire.conturi.emplace();
    for (const auto& cont : cote.conturi()) citire.conturi->push_back(cont.first);
    QStringList necitite;
    for (const RulajCont& r : rulajePerioada(db, p.curentaDe, p.curentaLa, citire)) {
        if (!cote.conturi().contains(r.cont)) continue;
        if (!neexigibila.isEmpty() && subCont(r.cont, neexigibila)) continue;
        if (platform::laBan(r.rulaj.debit) == 0 && platform::laBan(r.rulaj.credit) == 0) continue;
        if (std::none_of(citite.begin(), citite.end(),
                         [&r](const QString& operand) { return subCont(r.cont, operand); }))
            necitite << r.cont;
    }
    return necitite;
}

std::vector<DocumenteFaraJurnal> documenteFaraJurnalTva(platform::db::Connection& db,
                                                        const CerereDecont& c) {
    const PerioadeDecont p = perioadeDecont(c);
    std::vector<QString> conturi;
    for (const QString& cont : {c.contTvaVanzare, c.contTvaCumparare})
        if (!cont.isEmpty()) conturi.push_back(cont.left(4));
    if (conturi.empty()) return {};
    platform::db::Params params{p.curentaDe, p.curentaLa.addDays(1)};
    const QString peConturi = subConturiSql(conturi, params, QStringLiteral("l.CONT"));
    std::vector<DocumenteFaraJurnal> out;
    platform::db::Recordset rs =
        db.query(QStringLiteral("SELECT l.JURNAL, l.DOC, min(l.DATAINR) AS Zi FROM Vu_LINII l"
                                " LEFT JOIN Vu_JUR j ON j.COD = l.JURNAL"
                                " WHERE l.DATAINR >= ? AND l.DATAINR < ? AND %1"
                                " AND coalesce(j.TIP, '') NOT IN ('C', 'V', 'R')"
                                " AND EXISTS (SELECT 1 FROM Vu_LINII o WHERE o.NDI = l.NDI"
                                " AND o.CONT NOT LIKE '442%' AND o.CONT NOT LIKE '635%')"
                                " GROUP BY l.JURNAL, l.NDI, l.DOC ORDER BY l.JURNAL, Zi, l.DOC")
                     .arg(peConturi),
                 params);
    for (; !rs.eof(); rs.moveNext()) {
        const QString jurnal = rs.value(0).textOrEmpty();
        if (out.empty() || out.back().jurnal != jurnal) out.push_back({jurnal, {}});
        out.back().documente << QStringLiteral("%1 din %2")
                                    .arg(rs.value(1).textOrEmpty(),
                                         platform::formatDate(rs.value(2).toDate()));
    }
    return out;
}

QString avertismentNecitite(const QStringList& conturi,
                            const std::vector<DocumenteFaraJurnal>& documente) {
    QStringList text;
    if (!conturi.isEmpty())
        text << QStringLiteral(
                    "Conturile de TVA %1 au rulaj in perioada, dar niciun rand al "
                    "decontului nu le citeste.")
                    .arg(conturi.join(QStringLiteral(", ")));
    if (!documente.empty()) {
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
