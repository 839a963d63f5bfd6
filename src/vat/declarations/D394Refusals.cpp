#include "vat/declarations/D394Refusals.h"

#include "data/VatJournalRuns.h"
#include "platform/Format.h"

namespace vat::declarations {

namespace {

bool construit(platform::db::Connection& db, const QString& utilizator, data::JurnalTva jurnal,
               const QDate& de, const QDate& la) {
    const auto rulare = data::rulareJurnal(db, utilizator, jurnal);
    return rulare && rulare->de == de && rulare->panaLa == la;
}

}  // namespace

QString refuzJurnaleD394(platform::db::Connection& db, const QString& utilizator, const QDate& de,
                         const QDate& la) {
    const bool cumparari = construit(db, utilizator, data::JurnalTva::Cumparari, de, la);
    const bool vanzari = construit(db, utilizator, data::JurnalTva::Vanzari, de, la);
    if (cumparari && vanzari) return {};
    const QString jurnale = !cumparari && !vanzari
                                ? QStringLiteral("jurnalele de cumparari si vanzari")
                            : !cumparari ? QStringLiteral("jurnalul de cumparari")
                                         : QStringLiteral("jurnalul de vanzari");
    return QStringLiteral("Construiti %1 pentru perioada %2 - %3.")
        .arg(jurnale, platform::formatDate(de), platform::formatDate(la));
}

QString linieRespinsD394(const PartenerRespinsD394& p) {
    const QString cod = faraBlancuri(p.cod.textOrEmpty());
    return campText(
        (p.cumparare ? QStringLiteral("Furnizorul ") : QStringLiteral("Clientul ")) + p.nume +
        (cod.isEmpty() ? QStringLiteral(", fara cod fiscal, ")
                       : QStringLiteral(", cod fiscal ") + cod + QStringLiteral(", ")) +
        QString::number(p.documente) +
        (p.documente == 1 ? QStringLiteral(" document") : QStringLiteral(" documente")));
}

QString refuzParteneriD394(const std::vector<PartenerRespinsD394>& respinsi) {
    QString text = QStringLiteral(
        "Declaratia nu se poate genera: partenerii platitori de TVA de mai jos nu au un cod fiscal "
        "valid. Corectati codul fiscal al fiecaruia si construiti din nou jurnalele.");
    for (const PartenerRespinsD394& p : respinsi) text += QLatin1Char('\n') + linieRespinsD394(p);
    return text;
}

}  // namespace vat::declarations
