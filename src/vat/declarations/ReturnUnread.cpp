#include "vat/declarations/ReturnUnread.h"

#include <algorithm>

#include "platform/Rounding.h"
#include "vat/declarations/ReturnAccounts.h"
#include "vat/declarations/ReturnLayout.h"
#include "vat/declarations/ReturnTurnover.h"

namespace vat::declarations {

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

QString avertismentNecitite(const QStringList& conturi) {
    return QStringLiteral(
               "Conturile de TVA %1 au rulaj in perioada, dar niciun rand al "
               "decontului nu le citeste.")
        .arg(conturi.join(QStringLiteral(", ")));
}

}  // namespace vat::declarations
