/*
 * Words the refusals that can stop a declaration: a company without a fiscal code, journals not
 * built for the period, and partners whose code can't be declared. The first two functions do
 * their own check and return an empty string when the run may go on; refuzParteneriD394 just lists
 * partners already refused elsewhere. scrieD394 calls them in that order.
 */
#include "vat/declarations/D394Refusals.h"

#include "data/VatJournalRuns.h"
#include "platform/Format.h"
#include "vat/declarations/D394Request.h"

namespace vat::declarations {

namespace {

// How the user's last run of a journal serves a declaration of [de, la]. The declaration reads
// the columns of the two ordinary layouts; that of VAT on collection (or one a run did not
// record) holds other amounts in them.
struct StareJurnal {
    bool construit = false;
    bool altaMacheta = false;
};

StareJurnal stareJurnal(platform::db::Connection& db, const QString& utilizator,
                        data::JurnalTva jurnal, const QDate& de, const QDate& la) {
    const auto rulare = data::rulareJurnal(db, utilizator, jurnal);
    // With no recorded run both flags stay false, so the user is asked to build the journal
    // without the hint about VAT on collection.
    if (!rulare) return {};
    const bool cunoscuta = rulare->macheta == data::MachetaJurnal::Model2007 ||
                           rulare->macheta == data::MachetaJurnal::Omf1372;
    // The period must match exactly: a journal built for January to March does not serve a
    // declaration for January, since the work table holds the last run.
    return {cunoscuta && rulare->de == de && rulare->panaLa == la, !cunoscuta};
}

}  // namespace

QString refuzIdentificareD394(const platform::db::Recordset& info) {
    // A missing company row is handled as a Null code, so the column is not read past the end. The
    // test uses the same codFaraRO as cuiSocietate, so a code that passes here does not raise its
    // error there.
    const platform::Variant cod =
        info.eof() ? platform::Variant::null() : info[QStringLiteral("CODFISCAL")];
    if (!codFaraRO(cod.textOrEmpty()).isEmpty()) return {};
    return kIdentificareIncompleta + QStringLiteral(
                                         " Lipseste: Cod fiscal. Completati-l in \"Societate\" > "
                                         "\"Configurare\" si generati din nou declaratia.");
}

QString refuzJurnaleD394(platform::db::Connection& db, const QString& utilizator, const QDate& de,
                         const QDate& la) {
    const StareJurnal cumparari = stareJurnal(db, utilizator, data::JurnalTva::Cumparari, de, la);
    const StareJurnal vanzari = stareJurnal(db, utilizator, data::JurnalTva::Vanzari, de, la);
    if (cumparari.construit && vanzari.construit) return {};
    // At least one journal is unfit at this point, so the last branch means sales alone.
    const QString jurnale = !cumparari.construit && !vanzari.construit
                                ? QStringLiteral("jurnalele de cumparari si vanzari")
                            : !cumparari.construit ? QStringLiteral("jurnalul de cumparari")
                                                   : QStringLiteral("jurnalul de vanzari");
    // The hint is added when either journal has another layout; such a journal is never
    // `construit`, so it is also among those named.
    return QStringLiteral("Construiti %1 pentru perioada %2 - %3.%4")
        .arg(jurnale, platform::formatDate(de), platform::formatDate(la),
             cumparari.altaMacheta || vanzari.altaMacheta
                 ? QStringLiteral(" Nu bifati TVA la incasare.")
                 : QString());
}

QString linieRespinsD394(const PartenerRespinsD394& p) {
    const QString cod = faraBlancuri(p.cod.textOrEmpty());
    // campText wraps the whole line, so a line break inside a name or code can't split a partner's
    // entry in the list. The code is shown with its prefix, as the user will find it in the
    // journal.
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
    // The line break goes before each entry, so the text ends without an empty line.
    for (const PartenerRespinsD394& p : respinsi) text += QLatin1Char('\n') + linieRespinsD394(p);
    return text;
}

}  // namespace vat::declarations
