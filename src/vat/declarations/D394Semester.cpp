/*
 * Takes a semester's declaration from the window's request to the printed summary, stopping at the
 * first check that refuses. The dates worked out first drive the journal check, the texts, the
 * file name and the summary alike. The company row is read once and serves both the identity check
 * and the printed form. The declaration's file is written only after the last possible refusal.
 */
#include "vat/declarations/D394Semester.h"

#include "platform/db/Recordset.h"
#include "vat/declarations/D394Partners.h"
#include "vat/declarations/D394Period.h"
#include "vat/declarations/D394Refusals.h"
#include "vat/declarations/D394SemesterFiles.h"
#include "vat/declarations/D394SemesterSummary.h"
#include "vat/declarations/D394SemesterTexts.h"

namespace vat::declarations {

SemestruD394 semestruD394(const CerereD394& c) {
    // For a fiscal year of 1 January to 31 December 2010, semester 1 ends the day before 1 July,
    // on 30 June. Semester 2 counts back from 31 December to 30 June (June has no 31st) and starts
    // a day later, on 1 July.
    if (c.semestrul1) return {c.inceputExercitiu, c.inceputExercitiu.addMonths(6).addDays(-1), 1};
    return {c.sfarsitExercitiu.addMonths(-6).addDays(1), c.sfarsitExercitiu, 2};
}

std::optional<platform::report::Preview> ruleazaD394Semestru(platform::db::Connection& db,
                                                             const CerereD394& c,
                                                             const AnuntaD394& anunta) {
    const SemestruD394 s = semestruD394(c);
    if (const QString refuz = refuzDeclarant(c, QLatin1String("Declarant")); !refuz.isEmpty()) {
        anunta({refuz, true});
        return std::nullopt;
    }
    const platform::db::Recordset info = db.query(QStringLiteral("SELECT * FROM Vu_Info LIMIT 1"));
    if (const QString refuz = refuzIdentificareD394(info); !refuz.isEmpty()) {
        anunta({refuz, false});
        return std::nullopt;
    }
    const SocietateD394 societate = societateD394(info);
    if (const QString refuz = refuzJurnaleD394(db, c.utilizator, s.inceput, s.sfarsit);
        !refuz.isEmpty()) {
        anunta({refuz, true});
        return std::nullopt;
    }
    const TexteD394Semestru texte = texteD394Semestru(db, c, s, societate, anunta);
    // Refused payers can only be known once the journals are grouped, so they come back inside the
    // texts, whose other members are then unfilled.
    if (!texte.respinsi.empty()) {
        anunta({refuzParteneriD394(texte.respinsi), true});
        scrieEroriD394Semestru(texte.respinsi, anunta);
        return std::nullopt;
    }
    scrieD394Semestru(c, s, societate.cui, texte, anunta);
    return rezumatD394(info, s, societate.cui, texte);
}

}  // namespace vat::declarations
