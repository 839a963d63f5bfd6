#pragma once

#include <QDate>
#include <QString>

#include "platform/db/ShapedRecordset.h"

// The journal listing: every line of a journal over a period, note by note, with a total per
// note and for the listing, in lei or in one currency's amounts.
namespace reports {

// What the listing's window holds when "Ok" is pressed.
struct JournalListingRequest {
    QString journal;          // the journal box: code, "-" and title (a blank code: all journals)
    bool inCurrency = false;  // "Pentru Deviza"
    QString currency;         // the currency box: code, "-" and title, or a code
    QDate start;              // first and last day, both included
    QDate end;
    QString fontSize;  // the chosen or typed size
};

// What a request asks of the query and the layout.
struct JournalListingSettings {
    QString journalTitle;  // "JURNAL " and the journal box's text
    QString context;       // "Perioada de la: <start>   la: <end>" and " Deviza <code>"
    QString journalCode;   // trimmed; empty: every journal
    QString currencyCode;  // in capitals; empty without "Pentru Deviza"
    // DEVDEBIT and DEVCREDIT of the lines whose COD is currencyCode, in place of the lei
    // amounts: "Pentru Deviza" with a code other than "LEI" (an empty code included).
    bool currencyAmounts = false;
    int decimals = 2;  // 3 for a currency other than lei
    double fontSize = 9;
    QDate start;
    QDate end;
};

// The settings of a request; `fontSize` is left for the caller to read (parseFontSize).
JournalListingSettings journalListingSettings(const JournalListingRequest& request);

// A font size typed or chosen: error 13 for a text that is no number, 380 for one not above 0.
double parseFontSize(const QString& text);

// The listing's lines, ordered by journal, date, note, document and line number, with their
// partner's name, as one bound statement; grouped note by note with the note's sums.
platform::db::ShapeStatement journalListingStatement(const JournalListingSettings& settings);
platform::db::Compute journalListingGrouping();

// The chapter of a note's lines.
inline const QString kJournalLinesChapter = QStringLiteral("Get_Linii_Jurnal_Lei");

// Runs a confirmation of the window: refuses without a journal ("Rog selectati un jurnal") or
// with the end before the start ("Data de inceput trebuie sa fie mai mica ca cea de sfarsit"),
// says "Nu exista inregistrari in perioada <start> - <end>" when no line matches, else shows the
// listing in the modal preview "Listare Jurnale". A failing query is reported by the data layer
// alone; any other error in the standard form naming cmdJurnalOK_Click of frmRapJurnal.
void showJournalListing(const JournalListingRequest& request);

}  // namespace reports
