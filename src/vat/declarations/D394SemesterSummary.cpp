/*
 * Fills the empty form of DataRep_Dec394 and turns it into a preview. The identity comes from the
 * company row and the count and totals from the finished texts, so those must be built first.
 * Boxes are reached by control name, which ties this code to the names given in the layout. A
 * value that is empty leaves its box as the layout made it.
 */
#include "vat/declarations/D394SemesterSummary.h"

#include <QPageSize>
#include <memory>
#include <utility>

#include "platform/Format.h"
#include "platform/report/ReportEngine.h"

namespace vat::declarations {

namespace {

// A column of the company row; empty for Null.
QString coloana(const platform::db::Recordset& info, const char* nume) {
    return info[QLatin1String(nume)].textOrEmpty();
}

// The present parts of the address, one blank after each but the flat.
QString adresa(const platform::db::Recordset& info) {
    QString text;
    // "Cluj", "Dej", no street, number, block or sector, and flat "4" give "Cluj Dej 4". With no
    // part present the result is empty and the address box stays untouched.
    for (const char* parte : {"JUDET1", "ORAS1", "STRADA1", "NR1", "BLOC1", "SECTOR1"})
        if (const QString v = coloana(info, parte); !v.isEmpty()) text += v + QLatin1Char(' ');
    return text + coloana(info, "AP1");
}

}  // namespace

platform::report::Preview rezumatD394(const platform::db::Recordset& info, const SemestruD394& s,
                                      const QString& cui, const TexteD394Semestru& t) {
    platform::report::ReportDefinition raport = DataRep_Dec394();
    platform::report::Band& b = raport.detail();
    const auto seteaza = [&b](const char* control, const QString& text) {
        if (!text.isEmpty()) b.control(QLatin1String(control)).caption = text;
    };
    seteaza("lblAnul", QString::number(s.inceput.year()));
    seteaza("lblSem", QString::number(s.numar));
    seteaza("lblCF", cui.left(8));
    seteaza("lblAdresa", adresa(info));
    // The first entry spells out std::pair so that the list's type can be deduced; the other
    // entries follow it.
    for (const auto& [control, col] : {std::pair{"lblNume", "DENUMIRE"},
                                       {"lblTel", "TELEFON1"},
                                       {"lblFAX", "FAX1"},
                                       {"lblEmail", "EMAIL1"}})
        seteaza(control, coloana(info, col));
    const QString mascaSuma = QStringLiteral("###,###,##0");
    seteaza("lblNRTERTI", platform::Format(t.nrTerti, QStringLiteral("###,##0")));
    seteaza("lblBAZAL", platform::Format(t.bazaLivrari, mascaSuma));
    seteaza("lblTVAL", platform::Format(t.tvaLivrari, mascaSuma));
    seteaza("lblBAZAA", platform::Format(t.bazaAchizitii, mascaSuma));
    seteaza("lblTVAA", platform::Format(t.tvaAchizitii, mascaSuma));

    // 600 twips are 30 points, the unit QPageLayout uses by default. A4 is 595 points wide, so 535
    // remain for a form of 10400 twips, or 520 points.
    const double margine = platform::report::twipsToPoints(600);
    // The report gets its own clone of the row, held by a shared pointer, so it does not depend on
    // the caller's recordset, which ends with the run.
    return platform::report::reportPreview(
        platform::report::generate(
            raport,
            platform::report::ReportData(std::make_shared<platform::db::Recordset>(info.clone()))),
        kTitluRezumatD394,
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                    QMarginsF(margine, margine, margine, margine)),
        false);
}

}  // namespace vat::declarations
