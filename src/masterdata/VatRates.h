#pragma once

#include <QString>

// The rules of the VAT rates window, apart from its widgets. The rates are the rows of
// vu_COTE; each statement runs on the company file named by StrConexiune.
namespace masterdata {

// Every rate by code, with the columns the rates grid binds.
QString vatRatesQuery();

struct VatRateAdded {
    QString refusal;         // empty when the rate was added
    bool focusRate = false;  // the refusal is about the rate box
    long code = 0;           // the new rate's code
};

// "Adaugare": the rate text must be a number (checked first), the account text's code (the part
// before "-") must have at least 3 characters. The rate is stored as a number under the largest
// code plus one, read inside the insert's write transaction, so that two program instances
// adding at once take different codes. No test looks for the same account or rate. An account
// text without "-" and a failed insert raise an error.
VatRateAdded addVatRate(const QString& rateText, const QString& accountText);

// The question asked before a rate is deleted: the code's and the rate's texts as the grid
// shows them.
QString deleteVatRateQuestion(const QString& code, const QString& rate);
// Deletes the rate of that code; nothing tests whether it is used. Errors go to the caller.
void deleteVatRate(long code);

}  // namespace masterdata
