/*
 * Prints one evaluated statement form through a preview, with wording chosen by the caller. A
 * settings builder makes a PrintSettings; printStatement then fetches the form's rows, stops with
 * the refusal when there are none, and otherwise fills a fresh report definition from the settings
 * and the company row. Both queries go through one helper that hands back a clone and closes the
 * environment's result, so neither result is open while the preview is up. Controls are found by
 * name, so the names used here have to match those the layout gives its bands.
 */
#include "statements/StatementPrint.h"

#include "controls/AfiseazaMesaj.h"
#include "data/Formats.h"
#include "data/LoginState.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/report/ReportEngine.h"
#include "statements/StatementPrintLayout.h"

namespace statements {

namespace {

using platform::report::Band;

const QString kRows = QStringLiteral("lstFormulare");
const QString kIdentity = QStringLiteral("Get_Info");
const QString kNoRows = QStringLiteral("Nu exista inregistrari in perioada selectata");

// The command's rows, its result closed again (one left open by a failed print first).
platform::db::Recordset runClosed(data::DataEnv& env, const QString& command,
                                  const platform::db::Params& params = {}) {
    if (env.rs(command).isOpen()) env.rs(command).close();
    env.run(command, params);
    // The clone has to be taken before the close below, because the caller reads the rows after
    // the environment's own result is closed.
    platform::db::Recordset rows = env.rs(command).clone();
    env.rs(command).close();
    return rows;
}

QString text(const platform::Variant& value) { return value.isNull() ? QString() : value.toText(); }

// Boxes `prefix` 1..boxes take the code's characters, one each; what does not fit is not printed.
void fillCharacterBoxes(Band& band, const QString& prefix, const QString& code, int boxes) {
    // Each box is written, so a short code blanks the rest: "AB" over four boxes gives A, B and
    // two empty captions. The size test also keeps at() inside the string.
    for (int k = 1; k <= boxes; ++k)
        band.control(prefix + QString::number(k)).caption =
            k <= code.size() ? QString(code.at(k - 1)) : QString();
}

// The company identity block from the current row of Vu_Info; a Null column prints empty.
void fillIdentity(Band& band, const platform::db::Recordset& info) {
    const auto value = [&info](const char* column) {
        return text(info.value(QLatin1String(column)));
    };
    fillCharacterBoxes(band, QStringLiteral("lblJudet"), value("JUDET1"), 2);
    for (const auto& [column, box] : {std::pair{"DENUMIRE", "lblUnitate"},
                                      {"ORAS1", "lblLocalitate"},
                                      {"SECTOR1", "lblSector"},
                                      {"STRADA1", "lblStrada"},
                                      {"NR1", "lblNr"},
                                      {"BLOC1", "lblBloc"},
                                      {"AP1", "lblAp"},
                                      {"TELEFON1", "lblTelefon"},
                                      {"FAX1", "lblFax"},
                                      {"NREGCOM", "lblNRC"}})
        band.control(QLatin1String(box)).caption = value(column);
    fillCharacterBoxes(band, QStringLiteral("lblFormaProp"), value("FP"), 4);
    // The layout gives this label a placeholder caption, which would print if it were not cleared.
    band.control(QStringLiteral("lblDenCAEN")).caption.clear();
    fillCharacterBoxes(band, QStringLiteral("lblCodCAEN"), value("RAMURA"), 4);
    // The bare prefix makes the names lbl1 to lbl10.
    fillCharacterBoxes(band, QStringLiteral("lbl"), value("CODFISCAL"), 10);
}

platform::report::ReportDefinition filledReport(const PrintSettings& settings,
                                                const platform::db::Recordset& info) {
    // Built anew on each call, so captions, masks and moved rules of one print do not carry over
    // into the next.
    platform::report::ReportDefinition report = DataRep_Formulare();
    Band& header = report.pageHeader();
    header.control(QStringLiteral("lblSold")).caption = settings.groupCaption;
    header.control(QStringLiteral("lblSoldInceputAn")).caption = settings.firstCaption;
    header.control(QStringLiteral("lblSoldSfarsitAn")).caption = settings.secondCaption;
    placeDetail(report);
    const QString mask = data::GetFormatNumeric(settings.decimals, true, true);
    for (const char* value : {"txtSoldInceputAn", "txtSoldSfarsitAn"})
        report.detail().control(QLatin1String(value)).mask = mask;
    Band& top = report.reportHeader();
    // An empty title keeps the caption set by the layout, which the balance sheet settings rely
    // on.
    if (!settings.title.isEmpty())
        top.control(QStringLiteral("lblDenFormular")).caption = settings.title;
    top.control(QStringLiteral("lblDataEmitere")).caption = platform::formatDate(settings.date);
    fillIdentity(top, info);
    return report;
}

}  // namespace

PrintSettings balanceSheetPrint(const QDate& to) {
    // The values are matched to the fields of PrintSettings by position, so reordering that struct
    // means reordering all three builders.
    return {10,
            QString(),
            QStringLiteral("Sold la:"),
            QStringLiteral("Inceputul anului"),
            QStringLiteral("Sfarsitul anului"),
            2,
            to,
            kNoRows};
}

// The first day reaches only the refusal; the last day is also the date printed under the title.
PrintSettings profitAndLossPrint(const QDate& from, const QDate& to) {
    return {20,
            QStringLiteral("CONT DE PROFIT SI PIERDERI"),
            QStringLiteral("Exercitiul Financiar"),
            QStringLiteral("precedent"),
            QStringLiteral("incheiat"),
            0,
            to,
            QStringLiteral("Nu exista inregistrari in perioada ") + platform::formatDate(from) +
                QStringLiteral(" - ") + platform::formatDate(to)};
}

// An empty form name gives an empty title, and the report then keeps its designed one.
PrintSettings designerPrint(int code, const QString& formName, const QDate& to) {
    return {code,
            formName.toUpper(),
            QStringLiteral("Sold la:"),
            QStringLiteral("Inceputul perioadei"),
            QStringLiteral("Sfarsitul perioadei"),
            data::NrZecimale,
            to,
            kNoRows};
}

void printStatement(data::DataEnv& env, const QString& user, const PrintSettings& settings) {
    platform::db::Recordset rows = runClosed(env, kRows, {settings.code, user});
    // Tested before the company row is fetched and before the rows are moved into the report data
    // below.
    if (rows.recordCount() == 0) {
        controls::AfiseazaMesaj(settings.refusal);
        return;
    }
    platform::report::ReportDefinition report = filledReport(settings, runClosed(env, kIdentity));
    platform::Dialogs::instance().preview(platform::report::reportPreview(
        platform::report::generate(report,
                                   platform::report::ReportData(
                                       std::make_shared<platform::db::Recordset>(std::move(rows)))),
        QStringLiteral("Listare formulare"), statementPage()));
}

}  // namespace statements
