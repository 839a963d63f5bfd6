#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "ledger/LedgerQuery.h"
#include "ledger/LedgerReport.h"
#include "platform/Error.h"

// The rules of the general ledger request window ("Listare Carte Mare"), apart from its widgets.
namespace ledger {

// The ledger kind (TipCarteMare), numbered as the window stores it. Operation and CashFlow have
// no visible option.
enum class LedgerKind {
    Clients = 0,
    Suppliers = 1,
    Journal = 2,
    Operation = 3,
    Partial = 4,
    Global = 5,
    CostCentres = 6,
    CashFlow = 7,
};

// The clients' and suppliers' accounts of the company (ContClienti, ContFurnizori), whose first
// two characters are the partner kinds' root.
struct PartnerAccounts {
    QString clients;
    QString suppliers;
};

// What choosing a kind does to the window's controls, after the common reset
// (ActualizeazaControale: cost-centre frame shown for kind 6 only, account and journal lists
// disabled, pickers enabled, currency list following its tick box).
struct KindControls {
    bool costCentresShown = false;  // frmCC
    // The account texts; with firstAndLastEntries the lists' first and last entries are selected
    // instead (accounts and cost centres alike).
    QString lowerText;
    QString upperText;
    bool firstAndLastEntries = false;
    bool accountsEnabled = false;  // enabled lists take the tooltip background
    bool journalEnabled = false;
    bool journalCleared = false;
};

KindControls kindControls(LedgerKind kind, const PartnerAccounts& accounts);

// The cost-centre lists as filled: the empty list's entry "0_Nu exista inregistrari !" becomes
// "0-Nu exista inregistrari !", so that its code reads "0".
QStringList costCentreEntries(QStringList filled);

// The window's controls as they stand when OK is pressed.
struct LedgerRequest {
    LedgerKind kind = LedgerKind::Global;
    QString lowerText;            // cboContdela
    QString upperText;            // cboContla
    QString journalText;          // cboCodJurnal
    QDate start;                  // DTPickerdela
    QDate end;                    // DTPickerla
    bool currencyTicked = false;  // ckbDeviza
    QString currencyText;         // cboCodDeviza
    bool markedLines = true;      // ckbInregMarcate: all lines; clear: settled lines left out
    bool cumulativeRow = true;    // ckbCumuliant
    bool periodRow = true;        // ckbAfisSoldPer
    QString fontSize;             // cbxFont
    PartnerAccounts partnerAccounts;
};

// One OK of the window: a refusal, or everything the query and the report need (the report's
// company name is read by the run).
struct LedgerRun {
    QString refusal;  // shown in the system message box; empty when the run goes on
    LedgerReportSettings report;
    LedgerQueryRequest query;
};

// Reads the request as of `today`. Refuses, in this order, a lower account after the upper one
// (kinds 2 and 4), kind 2 without a journal code (an empty box, "-" or "-JD"), and a start after
// the end or after today. A font size that is no number raises error 13, one not above 0 error 380,
// between the journal check and the period check. The bounds, journal and currency are the codes of
// the lists' entries. Kinds 6 and 7 are not served here.
LedgerRun prepareLedger(const LedgerRequest& request, const QDate& today);

// "Nu exista inregistrari aferente perioadei <start> - <end>".
QString emptyLedgerMessage(const QDate& start, const QDate& end);

// An error of the request that nothing else reports, in the standard form naming the OK
// handler of the window.
QString ledgerErrorReport(const platform::Error& error);

}  // namespace ledger
