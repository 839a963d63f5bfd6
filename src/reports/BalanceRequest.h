#pragma once

#include <QDate>
#include <QString>

#include "reports/BalanceQuery.h"

// The rules of the trial balance request window, apart from its widgets.
namespace reports {

enum class BalanceKind { Synthetic, Analytic, Clients, Suppliers, Debtors, Creditors };

// The kind as the balance grid numbers it (TipBalanta): 3 accounts, 2 clients, 1 suppliers,
// 4 sundry debtors, 5 sundry creditors.
int tipBalanta(BalanceKind kind);

// The code part of a list entry "code-title": the text before the first "-", or the whole text.
QString codePart(const QString& entry);

// The account bounds the window keeps from one run to the next (for the partner kinds the
// lower bound is the partners' root account).
struct AccountBounds {
    QString lower;
    QString upper;
};

// The key accounts of the company that the partner kinds start from.
struct PartnerRoots {
    QString clients;
    QString suppliers;
    QString debtors;
    QString creditors;
};

// What choosing a kind does to the window's controls.
struct KindControls {
    QString lowerText;  // cboContdela
    bool lowerEnabled = false;
    bool lowerHighlighted = false;  // the tooltip background instead of the button face
    QString upperText;              // cboContla
    bool upperEnabled = false;
    bool upperHighlighted = false;
    QString groupingText;  // txtNrCaractere
    bool groupingEnabled = false;
    bool sortEnabled = false;  // OptionDupaCont
};

// The controls for `kind`; `longestAccount` is the length of the longest account code (the
// analytic grouping length). Choosing clients or suppliers also makes their root the lower bound
// at once.
KindControls selectKind(BalanceKind kind, const PartnerRoots& roots, int longestAccount,
                        AccountBounds& bounds);

// A grouping length typed as a 16-bit count (an empty text counts 0), or -1 for a text that is
// none ("-2", "3,5", "x").
int groupingLength(const QString& text);

// "Trebuie sa introduceti o valoare numerica" for a grouping length that is not a whole number
// from 0 to 32767; empty otherwise (an empty text counts 0).
QString groupingLengthRefusal(const QString& text);

// The window's controls as they stand when "Ok" is pressed.
struct BalanceRequest {
    BalanceKind kind = BalanceKind::Synthetic;
    QDate start;
    QDate end;
    QString lowerText;  // cboContdela
    QString upperText;  // cboContla
    bool currencyTicked = false;
    QString currencyText;  // cboCodDeviza: "LEI" for a balance in lei
    bool openingBalances = false;
    QString groupingLength;  // txtNrCaractere
    QString costCentre;      // TextCC
    bool eightColumns = true;
    bool sortByAccount = false;
};

// One run of the request: a refusal, or what to compute and how to show it.
struct BalanceRun {
    enum class Box { Program, System };
    QString refusal;  // empty when the balance is computed
    Box refusalBox = Box::Program;
    int refusalButtons = 0;

    int tipBalanta = 3;
    bool synthetic = false;
    bool sortByAccount = false;  // synthetic rows ordered by account instead of as written
    int columns = 2;             // NrColoaneBalanta: 2 eight amount columns, 1 four
    QString title;
    QString period;  // "De la: <start> pana la: <end>" and " in Deviza <code>"
    BalanceQuery query;
};

// Reads the request against the bounds kept from earlier runs, which it updates: a non-empty
// account text replaces its bound, an empty one keeps it (the synthetic balance starts from
// "0" and "7ZZZZZZZZZZZZZ" as its locked texts give). Refuses, in this order, an analytic range
// whose lower bound sorts after the upper, a start after the end, and a grouping length that is
// no whole number.
BalanceRun prepareBalance(const BalanceRequest& request, AccountBounds& bounds);

// "Nu exista inregistrari in perioada <start> - <end>".
QString emptyBalanceMessage(const QDate& start, const QDate& end);

}  // namespace reports
