#include "vat/declarations/DeclarationReport.h"

#include <memory>

#include "data/DataEnvCatalogue.h"
#include "platform/Error.h"
#include "platform/report/ReportEngine.h"
#include "vat/declarations/DeclarationPrint.h"

namespace vat::declarations {

namespace {

platform::report::Control& casetaNumita(platform::report::ReportDefinition& raport,
                                        const QString& nume) {
    for (platform::report::Band* band : raport.allBands())
        for (platform::report::Control& control : band->controls)
            if (control.name.compare(nume, Qt::CaseInsensitive) == 0) return control;
    throw platform::Error(3265, QStringLiteral("Item not found: ") + nume);
}

// Puts each box's text into the form; raises error 3265 for a box the form lacks.
void completeazaDeclaratie(platform::report::ReportDefinition& raport,
                           const std::vector<Caseta>& casete) {
    for (const Caseta& caseta : casete) casetaNumita(raport, caseta.nume).caption = caseta.text;
}

}  // namespace

platform::report::Preview previzualizareDeclaratie(platform::db::Connection& db,
                                                   const CerereDeclaratie& c) {
    platform::report::ReportDefinition raport = DataRep_DecImpozit();
    completeazaDeclaratie(raport, casetePrint(db, c));
    auto societate = std::make_shared<platform::db::Recordset>(
        db.query(data::findDataEnvCommand(QStringLiteral("Get_Info"))->sql));
    const platform::report::ReportData randuri(societate, {{QStringLiteral("DENUMIRE")}});
    return platform::report::reportPreview(platform::report::generate(raport, randuri),
                                           kTitluDeclaratie, paginaDeclaratie(), false);
}

}  // namespace vat::declarations
