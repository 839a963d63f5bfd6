#pragma once

#include <QDate>
#include <QString>

#include "platform/MessageCodes.h"

// The rules behind the bank register's header: the journal and currency choices, the rate box,
// the balance button and the document's rate. Nothing here touches a widget; the window reads
// its controls, calls these and shows the result.
namespace bank {

// The code of a list entry ("COD-TITLU"): the text before its first "-"; empty for an entry
// without "-" (the single entry "0_Nu exista inregistrari !" of an empty list).
QString codIntrare(const QString& intrare);

// A journal chosen in the journal list: its code and the account shown under "Cont :" (empty
// when the journal has no row or no account). Reads the login's company file.
struct AlegereJurnal {
    QString cod;
    QString cont;
};
AlegereJurnal alegeJurnal(const QString& intrare);

// What the rate box holds after a currency is chosen, from the rate of the day (0 when none is
// stored) and the box's text: a box holding a number other than 0 keeps its text when the day
// has no rate; otherwise the box takes the day's rate (a text that is no number counting 0).
QString cursDupaAlegere(double cursZi, const QString& cursCaseta);

// A currency chosen in the currency list on the entry date: its code and the rate box's new
// text, the day's rate read from vu_VAL2 of the login's company file.
struct AlegereValuta {
    QString cod;
    QString curs;
};
AlegereValuta alegeValuta(const QString& intrare, const QDate& dataInr, const QString& cursCaseta);

// Leaving the rate box: "Va rugam introduceti o valoare numerica pentru curs !" for a text that
// is no number (an empty text included); empty when it passes.
QString refuzCurs(const QString& cursCaseta);

// The balance button "Sold": the refusal "Va rog selectati un jurnal" (information icon, the
// system's message box) without a journal, else the balance of the journal's account up to the
// entry date in the "Standard" format: in lei, or in the currency whose code is the first three
// characters of the currency list's text for a currency document. pSoldJurnal reports its own
// errors and gives 0.
struct SoldBanca {
    QString refuz;
    int butoane = platform::kMsgInformation;
    QString sold;
};
SoldBanca soldBanca(const QString& jurnal, const QDate& dataInr, bool valuta,
                    const QString& textListaValute);

// The document's rate: 1 for a lei document; else the rate box's number, 1 when it is 0, rounded
// to four decimals. A rate box that is no number raises Type mismatch.
double cursDocument(bool valuta, const QString& cursCaseta);

}  // namespace bank
