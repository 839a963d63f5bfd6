#include "settlement/PenaltyListing.h"

#include "platform/Files.h"

namespace settlement {

controls::GridPrintSettings penaltyPrintSettings() {
    controls::GridPrintSettings settings;
    settings.pageHeader = QStringLiteral("R A P O R T");
    settings.headerBold = true;
    settings.headingsOnEveryPage = true;
    settings.pageFooter = QStringLiteral("Editat de Dureska       \\tPagina: \\p");
    settings.previewCaption = QStringLiteral("Penalizari clienti");
    settings.selectedRowsOnly = true;
    return settings;
}

QString penaltyHtmlFile() {
    return platform::files::findNoCase(platform::files::programFolder(),
                                       QStringLiteral("Penalizari.htm"));
}

}  // namespace settlement
