#pragma once

#include <QDate>
#include <QString>

#include "platform/Error.h"
#include "settlement/SituationFollowUpQuery.h"
#include "settlement/SituationQuery.h"

// The rules of the partner situation dialog ("Situatie Terti"), apart from its widgets.
namespace settlement {

// The partner-kind boxes of the dialog.
struct PartnerKinds {
    bool clienti = false;    // C
    bool furnizori = false;  // F
    bool debitori = false;   // D
    bool creditori = false;  // R
    bool personal = false;   // P
};

// The kinds of the ticked boxes after 'M', quoted and joined by ",": "'M','C','F'" for clients
// and suppliers. It chooses the names of the partner lists.
QString GetListaTipuriTerti(const PartnerKinds& kinds);

// Whether the choice of partners is complete: "Toti", or a kind ticked.
bool EsteTipRaportSelectat(bool toti, const PartnerKinds& kinds);

// The captions a run gives its report: title, partner-group label and grand-total label. The
// first ticked kind in the order clients, debtors, suppliers, creditors, personnel decides;
// none keeps the design's captions (empty texts here).
struct SituationTitles {
    QString title;    // lblTitlu
    QString partner;  // lblTert
    QString total;    // lblTOTAL
};
SituationTitles situationTitles(const PartnerKinds& kinds);

// The company's accounts that choose the lines: the roots by kind (three characters each are
// used) and the two exchange-difference accounts (whole).
struct SituationAccounts {
    QString clients;              // ContClienti
    QString suppliers;            // ContFurnizori
    QString fixedAssetSuppliers;  // ContFurnizoriImobilizari
    QString debtors;              // ContDebitori
    QString creditors;            // ContCreditori
    QString personnel;            // ContAvansTrezorerie
    QString exchangeExpense;      // ContCDifConv
    QString exchangeRevenue;      // ContVDifConv
};

// The dialog's controls as they stand when "Ok" is pressed.
struct SituationChoices {
    bool toti = true;  // optToti; otherwise optDetalii
    PartnerKinds kinds;
    bool faraDetalii = false;       // chkDetalii: totals per partner only
    bool detaliiMarca = false;      // chkDetaliiMarca: the invoice follow-up instead
    bool byIssueDate = true;        // optEmitere; otherwise optScandenta
    QDate start;                    // DTPickerdela
    QDate end;                      // DTPickerla
    QString firstName;              // cboTertDeLa
    QString lastName;               // cboTertLa
    QString partnerCode;            // txtCod
    QString auxiliaryCode;          // txtCodTertAuxiliar
    bool currencyTicked = false;    // ckbDeviza
    QString currencyText;           // cboCodDeviza
    bool openOnly = false;          // chkFacturiNeonorate
    bool costCentreTicked = false;  // chkCC
    QString costCentre;             // the bound value of cboCC
    bool branchTicked = false;      // chkCodSucursala
    QString branch;                 // txtCodSucursala
    bool journalTicked = false;     // ckbJurnal
    QString journalText;            // cboJurnalVanzare
};

// A message that stops the run: its icon, its title (empty for the product name) and the
// control that takes the focus (empty for none).
struct SituationRefusal {
    QString text;
    int icon = 0;
    QString title;
    QString focus;
};

// What both reports show besides their rows.
struct SituationReportSettings {
    QString company;  // lblUnitate
    QDate issued;     // lblEmitere
    QString context;  // lblContextLucru
    SituationTitles titles;
    bool grandTotal = true;   // the report footer; hidden for "Toti"
    bool details = true;      // false: "Fara Detalii", one total line per partner
    bool inCurrency = false;  // the amounts are DEVDEBIT and DEVCREDIT
};

// One "Ok": a refusal, or the query and report of the partner situation, or of the invoice
// follow-up when `followUp` (the report's company name is read by the run).
struct SituationRun {
    SituationRefusal refusal;
    bool followUp = false;
    SituationQueryRequest query;
    FollowUpRequest followUpQuery;
    SituationReportSettings report;
};

// Reads the choices as of `today`. Refuses, in this order: no kind with "Detalii"; the cost
// centre or the branch ticked and empty; a start after the end; the currency ticked and
// empty. A journal text without "-" raises error 5 after those checks.
SituationRun prepareSituation(const SituationChoices& choices, const SituationAccounts& accounts,
                              const QDate& today);

// "Nu exista inregistrari in perioada <start> - <end>".
QString emptySituationMessage(const QDate& start, const QDate& end);

// An error of a run: "<number> - <description>", shown with the critical icon and the title
// "Situatie Terti".
QString situationErrorReport(const platform::Error& error);

inline const QString kSituationTitle = QStringLiteral("Situatie Terti");

}  // namespace settlement
