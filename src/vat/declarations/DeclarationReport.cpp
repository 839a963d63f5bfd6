/*
 * Joins three things into a preview: the empty form, the texts from casetePrint and the company
 * row that drives the bands. The texts must be in the form before generate runs, since it works
 * from the filled definition.
 */
#include "vat/declarations/DeclarationReport.h"

#include <memory>

#include "data/DataEnvCatalogue.h"
#include "platform/report/ReportEngine.h"
#include "vat/declarations/DeclarationPrint.h"

namespace vat::declarations {

namespace {

// Puts each box's text into the form; raises error 3265 for a box the form lacks.
void completeazaDeclaratie(platform::report::ReportDefinition& raport,
                           const std::vector<Caseta>& casete) {
    for (const Caseta& caseta : casete) raport.control(caseta.nume).caption = caseta.text;
}

}  // namespace

platform::report::Preview previzualizareDeclaratie(platform::db::Connection& db,
                                                   const CerereDeclaratie& c) {
    // Built anew for each preview: boxes without a text aren't in the list, so a reused form would
    // keep their earlier captions.
    platform::report::ReportDefinition raport = DataRep_DecImpozit();
    completeazaDeclaratie(raport, casetePrint(db, c));
    auto societate = std::make_shared<platform::db::Recordset>(
        db.query(data::findDataEnvCommand(QStringLiteral("Get_Info"))->sql));
    // DENUMIRE is the field of the form's single group.
    const platform::report::ReportData randuri(societate, {{QStringLiteral("DENUMIRE")}});
    return platform::report::reportPreview(platform::report::generate(raport, randuri),
                                           kTitluDeclaratie, paginaDeclaratie(), false);
}

}  // namespace vat::declarations
