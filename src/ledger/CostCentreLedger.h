#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

// The general ledger by cost centre: for a range of cost centres and accounts, each cost centre
// with the accounts that moved in the period, their sums before it, their lines and totals, then
// each cost centre's totals and the report's, the sums of its accounts'.
namespace ledger {

// What the general ledger window holds when OK runs the cost-centre ledger.
struct CostCentreLedgerRequest {
    QString firstAccount;         // cboContdela: code, "-" and title, or a bare code
    QString lastAccount;          // cboContla
    QString firstCentre;          // cboPrimCC
    QString lastCentre;           // cboUltimCC
    QDate start;                  // DTPickerdela
    QDate end;                    // DTPickerla
    bool inCurrency = false;      // "Pentru de&viza"
    QString currency;             // cboCodDeviza
    bool cumulative = false;      // "&Cu cumuli anteriori"
    bool periodTotals = false;    // "Afisare Solduri&/Perioada"
    bool markedLines = false;     // "Cu Inre&gistrari marcate"
    bool accountDetails = false;  // "Detalii Cont"
    QString fontSize;             // cbxFont: the chosen entry or the typed text
};

// What a request asks of the queries and the layout.
struct CostCentreLedgerSettings {
    QString context;  // lblContextLucru
    QString firstAccount;
    QString lastAccount;
    QString firstCentre;
    QString lastCentre;
    QDate start;
    QDate end;
    QString currencyCode;  // the currency text's first three characters; empty in lei
    bool cumulative = false;
    bool periodTotals = false;
    bool markedLines = false;
    bool accountDetails = false;
    double fontSize = 8.25;
};

// A refusal of a request, in the box it is shown in.
struct CostCentreLedgerRefusal {
    enum class Box { System, Program };
    QString text;
    int buttons = 0;
    Box box = Box::System;
    QString focus;  // the window's list to focus, empty for none
};

// The code of a list entry: the text before the first "-", or the whole text.
QString entryCode(const QString& entry);

// The context line: "De la: <start>   la: <end>", " in Deviza <code>" for a currency, then
// "Centru de cost = <first> la = <last>. Cont de la = <a1> la <a2>".
QString costCentreLedgerContext(const CostCentreLedgerRequest& request);

// The first refusal of the bounds, in the window's order: the first and last account, the first
// and last cost centre; null for none.
std::optional<CostCentreLedgerRefusal> boundsRefusal(const CostCentreLedgerRequest& request);

// The refusal of the period (a start after the end or after `today`), else of a currency ticked
// without a currency; null for none. The run checks it after the bounds and the font size.
std::optional<CostCentreLedgerRefusal> periodRefusal(const CostCentreLedgerRequest& request,
                                                     const QDate& today);

// The settings of an accepted request; the font size a number above 0 (error 13 for a text
// that is no number, 380 for one not above 0).
CostCentreLedgerSettings costCentreLedgerSettings(const CostCentreLedgerRequest& request);

// Runs the cost-centre ledger as OK does: a refusal is shown in its box; otherwise the ledger opens
// in a preview of its own, modeless, also when it is empty. The levels and the grand totals read
// one snapshot of the file, whatever others post meanwhile; `betweenStatements` runs between the
// grand totals and the levels (tests post there). A failing query is reported by the data layer
// alone; any other error in the standard form naming ShowCC of frmRapCarteMare, in the program's
// message box. Gives the list the window focuses after a refusal, empty for none.
QString ShowCC(const CostCentreLedgerRequest& request, const QDateTime& now,
               const std::function<void()>& betweenStatements = {});

}  // namespace ledger
