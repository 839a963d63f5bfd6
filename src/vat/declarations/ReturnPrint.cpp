/*
 * Fills the identity block of the printed VAT return and shows the whole return in a preview.
 * listeazaDecont works in a fixed order: it closes leftover results, builds a new report
 * definition, writes the identity into its header, fetches the sections and generates the pages.
 * The header is addressed by control name, so the names here must match those given by
 * DataRep_DecTVA. Both results are closed on the environment before the preview opens, so the
 * printing relies on the copies taken beforehand.
 */
#include "vat/declarations/ReturnPrint.h"

#include <tuple>

#include "data/Formats.h"
#include "platform/Dialogs.h"
#include "platform/report/ReportEngine.h"

namespace vat::declarations {

namespace {

const QString kTitluRaport = QStringLiteral("Listare Decont Taxa pe Valoarea Adaugata");

// A4 upright, margins of 500 twips.
QPageLayout paginaDecont() { return platform::report::a4Portrait(500); }

void seteaza(platform::report::Band& band, const QString& control, const QString& text) {
    band.control(control).caption = text;
}

// A digit first: a blank letter box and the code from box 1; otherwise the first character in
// the letter box and the rest from box 1. What does not fit in 13 boxes is not printed.
void codFiscal(platform::report::Band& band, const QString& cod) {
    // "R1234567" puts "R" in the letter box and the digits in boxes 1 to 7, while "1234567" leaves
    // the letter box blank and fills the same boxes. An empty code counts as not starting with a
    // digit and writes no box.
    const bool cifra = !cod.isEmpty() && cod.front().isDigit();
    seteaza(band, QStringLiteral("lblLiteraCIF"), cifra ? QStringLiteral(" ") : cod.left(1));
    const QString casete = cifra ? cod : cod.mid(1);
    for (int k = 1; k <= 13 && k <= casete.size(); ++k)
        seteaza(band, QStringLiteral("lblChrCIF%1").arg(k), casete.at(k - 1));
}

}  // namespace

void completeazaIdentitate(platform::report::ReportDefinition& report,
                           const platform::db::Recordset& info, const QDate& luna) {
    platform::report::Band& band = report.reportHeader();
    seteaza(band, QStringLiteral("lblLuna"), data::NumeLuna(luna.month()).toUpper());
    seteaza(band, QStringLiteral("lblAnul"), QString::number(luna.year()));

    const platform::Variant cod = info.value(QStringLiteral("CODFISCAL"));
    // A null code leaves the letter box and the thirteen boxes with their designed captions.
    if (!cod.isNull()) codFiscal(band, cod.toText());

    const platform::Variant nume = info.value(QStringLiteral("Denumire"));
    const platform::Variant tip = info.value(QStringLiteral("tip"));
    // Only when both fields are null is a single space printed; with one of them null the two
    // separating spaces remain.
    seteaza(band, QStringLiteral("lblNume"),
            nume.isNull() && tip.isNull()
                ? QStringLiteral(" ")
                : (nume.isNull() ? QString() : nume.toText()) + QStringLiteral("  ") +
                      (tip.isNull() ? QString() : tip.toText()));

    // The first entry spells out std::pair so that the type of the list can be deduced; the other
    // entries convert to it.
    for (const auto& [coloana, control] : {std::pair{"Judet1", "lblJudet"},
                                           {"Oras1", "lblLocalitate"},
                                           {"Strada1", "lblStrada"},
                                           {"Nr1", "lblNr"},
                                           {"Bloc1", "lblBloc"},
                                           {"Ap1", "lblAp"},
                                           {"Telefon1", "lblTel"},
                                           {"Codpostal1", "lblCP"},
                                           {"Fax1", "lblFax"},
                                           {"Email1", "lblEmail"},
                                           {"Banca", "lblBanca"},
                                           {"Contbancar", "lblNrCont"}}) {
        const platform::Variant v = info.value(QLatin1String(coloana));
        seteaza(band, QLatin1String(control), v.isNull() ? QStringLiteral(" ") : v.toText());
    }
}

void listeazaDecont(data::DataEnv& env, const QString& utilizator, const QDate& luna) {
    const QString identitate = QStringLiteral("Get_Info");
    const QString sectiuni = QStringLiteral("lstDecTVA_Parent");
    // Results left open by an earlier printout that failed are closed first.
    if (env.rs(identitate).isOpen()) env.rs(identitate).close();
    if (env.shaped(sectiuni).isOpen()) env.shaped(sectiuni).close();

    // A new definition for each printout keeps one taxpayer's captions out of the next.
    platform::report::ReportDefinition report = DataRep_DecTVA();
    env.run(identitate);
    const platform::db::Recordset info = env.rs(identitate).clone();
    env.rs(identitate).close();
    completeazaIdentitate(report, info, luna);

    env.run(sectiuni, {utilizator});
    const platform::db::ShapedRecordset randuri = env.shaped(sectiuni);
    env.shaped(sectiuni).close();
    // kCapitolDecont names the chapter whose rows fill the detail band under each section.
    platform::Dialogs::instance().preview(platform::report::reportPreview(
        platform::report::generate(report, platform::report::ReportData(randuri, {kCapitolDecont})),
        kTitluRaport, paginaDecont()));
}

}  // namespace vat::declarations
