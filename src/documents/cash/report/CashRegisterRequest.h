#pragma once

#include <QDate>
#include <QString>

// The cash register's request: what its window holds when "Ok" is pressed, checked and turned
// into the settings of one run.
namespace cash::report {

// The window's controls, read once.
struct CashRegisterRequest {
    QDate start;                  // "De la"
    QDate end;                    // "la"
    QString account;              // the account box: code, "-" and title, or a typed code
    bool currencyTicked = false;  // the currency box
    QString currency;             // the currency list: code, "-" and name, or "LEI"
};

// What a run prints.
struct CashRegisterSettings {
    QString account;          // the code before the first "-", as the header shows it
    QString currency;         // "LEI" with the box clear, else the chosen code
    bool inCurrency = false;  // the currency amounts of the currency's lines
    QString context;          // "De la: <start>   la: <end>", "    in Deviza <code>" in a currency
    QDate start;
    QDate end;
};

// A run's settings, or the refusal that ends it, with its icon: a ticked currency box with an
// empty list, then an account without a code, then a start after the end (equal dates pass).
struct CashRegisterRun {
    QString refusal;
    int icon = 0;
    CashRegisterSettings settings;
};

CashRegisterRun prepareCashRegister(const CashRegisterRequest& request);

// The text of a list entry before its first "-", or the whole text without one.
QString codeBeforeDash(const QString& entry);

// "Nu exista inregistrari in perioada <start> - <end>".
QString emptyPeriodMessage(const QDate& start, const QDate& end);

}  // namespace cash::report
