/*
 * Takes a confirmed journal request through to the print preview. The request is first reduced to
 * settings, which then drive both the query text and the layout, so the two agree on currency and
 * decimals. The lines found are grouped into notes with their sums, laid out as a report and
 * shown. Refusals and an empty result end the run with a message, and errors raised on the way end
 * in one handler that reports the last step marker reached.
 */
#include "reports/JournalListing.h"

#include "controls/AfiseazaMesaj.h"
#include "data/DatabaseAccess.h"
#include "data/Lookups.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Format.h"
#include "platform/MessageCodes.h"
#include "platform/Variant.h"
#include "platform/report/ReportEngine.h"
#include "reports/JournalListingLayout.h"

namespace reports {

namespace {

// The code of a combo entry: the text before its first "-", trimmed.
QString codeOf(const QString& entry) { return entry.section(QLatin1Char('-'), 0, 0).trimmed(); }

// Both variants use the same two aliases, so the grouping and the layout need not know which
// amounts were chosen.
const QString kLeiAmounts = QStringLiteral("DEBIT AS SumDebit, CREDIT AS SumCredit");
const QString kCurrencyAmounts = QStringLiteral("DEVDEBIT AS SumDebit, DEVCREDIT AS SumCredit");

}  // namespace

// The currency code has to be settled before the two choices that depend on it. With the currency
// option on, "eur-Euro" gives code "EUR", currency amounts and 3 decimals; "LEI" gives lei amounts
// and 2 decimals; an empty box gives currency amounts for an empty code, with 2 decimals and no
// currency in the context text.
JournalListingSettings journalListingSettings(const JournalListingRequest& request) {
    JournalListingSettings settings;
    settings.journalTitle = QStringLiteral("JURNAL ") + request.journal;
    settings.context = QStringLiteral("Perioada de la: ") + platform::formatDate(request.start) +
                       QStringLiteral("   la: ") + platform::formatDate(request.end);
    if (request.inCurrency && !request.currency.isEmpty()) {
        settings.currencyCode = codeOf(request.currency).toUpper();
        settings.context += QStringLiteral(" Deviza ") + settings.currencyCode;
    }
    settings.journalCode = codeOf(request.journal);
    settings.currencyAmounts = request.inCurrency && settings.currencyCode != QLatin1String("LEI");
    settings.decimals =
        settings.currencyCode.isEmpty() || settings.currencyCode == QLatin1String("LEI") ? 2 : 3;
    settings.start = request.start;
    settings.end = request.end;
    return settings;
}

double parseFontSize(const QString& text) {
    const double size = platform::Variant(text).toDouble();
    if (size <= 0) throw platform::Error(380, QStringLiteral("Invalid property value"));
    return size;
}

platform::db::ShapeStatement journalListingStatement(const JournalListingSettings& settings) {
    platform::db::ShapeStatement statement;
    // The left join keeps lines whose partner is blank or unknown, with a Null name. The end is
    // tested as "before the next day", so with an end of 31 January a line stamped 15:30 on that
    // day is still included.
    statement.sql = QStringLiteral("SELECT JURNAL, DATAINR, DOC, EXPL, DOCEXPLICATIE, ") +
                    (settings.currencyAmounts ? kCurrencyAmounts : kLeiAmounts) +
                    QStringLiteral(
                        ", NDI, CONT, NRLINIE, Vu_TER.NUME AS Tert FROM Vu_LINII LEFT JOIN Vu_TER "
                        "ON Vu_LINII.TERT = Vu_TER.COD WHERE Vu_LINII.DATAINR >= ? AND "
                        "Vu_LINII.DATAINR < date(?, '+1 day')");
    statement.params = {settings.start, settings.end};
    // Parameters are bound by position, so each condition must be appended together with its value
    // and in the same order: the two dates, the journal, the currency.
    if (!settings.journalCode.isEmpty()) {
        statement.sql += QStringLiteral(" AND trim(Vu_LINII.JURNAL) = ? COLLATE NOCASE");
        statement.params.push_back(settings.journalCode);
    }
    if (settings.currencyAmounts) {
        statement.sql += QStringLiteral(" AND Vu_LINII.COD = ?");
        statement.params.push_back(settings.currencyCode);
    }
    // The sort covers the four grouping fields before the line number, which keeps the lines of a
    // note together and in their own order.
    statement.sql += QStringLiteral(" ORDER BY JURNAL, DATAINR, NDI, DOC, NRLINIE");
    return statement;
}

// One group is formed for each combination of the four fields, with its lines as a chapter. Two
// lines with debits of 100 and 50 in one note give 150, under TDebitJ as well as TDebitJL; the
// layout reads the J names.
platform::db::Compute journalListingGrouping() {
    return {kJournalLinesChapter,
            {QStringLiteral("JURNAL"), QStringLiteral("DATAINR"), QStringLiteral("NDI"),
             QStringLiteral("DOC")},
            {{QStringLiteral("SumDebit"), QStringLiteral("TDebitJ")},
             {QStringLiteral("SumCredit"), QStringLiteral("TCreditJ")},
             {QStringLiteral("SumDebit"), QStringLiteral("TDebitJL")},
             {QStringLiteral("SumCredit"), QStringLiteral("TCreditJL")}},
            {}};
}

void showJournalListing(const JournalListingRequest& request) {
    // Declared outside the try block so that the handler can read it. It is raised before a step
    // starts, so an error is reported under the step that failed.
    int line = 10;
    try {
        JournalListingSettings settings = journalListingSettings(request);
        line = 40;
        if (request.journal.isEmpty()) {
            controls::AfiseazaMesaj(QStringLiteral("Rog selectati un jurnal"),
                                    platform::kMsgExclamation);
            return;
        }
        line = 70;
        // Read before the period is checked, so with both a bad size and reversed dates the user
        // sees the size error.
        settings.fontSize = parseFontSize(request.fontSize);
        line = 80;
        if (request.start > request.end) {
            controls::AfiseazaMesaj(
                QStringLiteral("Data de inceput trebuie sa fie mai mica ca cea de sfarsit"),
                platform::kMsgInformation);
            return;
        }
        line = 100;
        const QString company = data::GetNumeFirma();
        line = 130;
        // A failing query has been reported by the data layer.
        const data::ShapedRecordsetPtr notes = data::getDisconectedRecordset(
            journalListingStatement(settings), journalListingGrouping());
        if (!notes) return;
        if (notes->recordCount() == 0) {
            controls::AfiseazaMesaj(QStringLiteral("Nu exista inregistrari in perioada ") +
                                    platform::formatDate(settings.start) + QStringLiteral(" - ") +
                                    platform::formatDate(settings.end));
            return;
        }
        platform::report::ReportDefinition report = DataRep_Jurnale(settings, company);
        // The chapter name must be the one given to the grouping, as it is how the report finds
        // the lines of each note.
        const platform::report::ReportData rows(*notes, {kJournalLinesChapter});
        platform::Dialogs::instance().preview(platform::report::reportPreview(
            platform::report::generate(report, rows), QStringLiteral("Listare Jurnale"),
            journalListingPage()));
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(platform::standardErrorReport(
            e, QStringLiteral("cmdJurnalOK_Click"), platform::ObjectKind::Form,
            QStringLiteral("frmRapJurnal"), line));
    }
}

}  // namespace reports
