#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "vat/declarations/D394Partners.h"

// Declaration 394 since 2012 as its two files hold it: the XML document and its text twin.
namespace vat::declarations {

struct DeclaratieD394 {
    QString luna, an, tip;           // the period's values; tip empty for an odd period
    QString nume, prenume, functie;  // the declarant as typed
    bool macheta2013 = true;         // row counts in both files
    SocietateD394 societate;
    std::vector<InregistrareD394> inregistrari;  // purchases first
};

// The XML document in UTF-8: the root's attributes, identificare, rezumat (the records'
// distinct codes and the sums of their written amounts per type) and one op1 per record.
QByteArray xmlD394(const DeclaratieD394& d);

// The text twin: the header line and one line per record, each ended by CR LF; values as
// they are, but for a line break or tab inside one, which is a blank.
QString textD394(const DeclaratieD394& d);

}  // namespace vat::declarations
