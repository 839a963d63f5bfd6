#pragma once

#include <QDate>
#include <QString>
#include <map>
#include <vector>

#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

// The partners of declaration 394: the company's own code and identity, the VAT-payer test and
// the records since 2012 drawn from the user's VAT journal work tables.
namespace vat::declarations {

// The text without its leading blanks (spaces only).
QString faraBlancuriInainte(const QString& text);

// The text without its leading and trailing blanks (spaces only).
QString faraBlancuri(const QString& text);

// CODFISCAL of the company trimmed of blanks, without a leading "RO" (any case, then blanks)
// when it has one; error 94 for a Null code or one empty after that (the window shows
// kIdentificareIncompleta).
QString cuiSocietate(const platform::Variant& codFiscal);

// The company's identity, each value its default when the column is Null or empty text.
struct SocietateD394 {
    QString cui, den, judet, oras, strada, nr, bloc, ap, telefon, fax, mail;
};

// The identity from the company row (vu_Info): cui by cuiSocietate (error 94), each other value
// " " for Null or empty text, bloc "  ".
SocietateD394 societateD394(const platform::db::Recordset& info);

// The six address parts joined by blanks: judet, oras, strada, nr, bloc, ap.
QString adresaD394(const SocietateD394& s);

// A partner code as declared: a first "R" (any case) removed and then, only after it, an "O"
// (any case); leading blanks removed: "RO 1234" -> "1234", "R1234" -> "1234", "O1234" kept.
QString codPartenerD394(const QString& cod);

// The VAT-payer test of a partner code: the partners read once, each by its code trimmed of
// blanks; a code is looked up as given (" 123" finds none) without regard to case, the lowest
// COD deciding among partners sharing it; a payer's CT, its leading blanks removed, begins
// with "RO" (capitals).
class PlatitoriTVA {
public:
    explicit PlatitoriTVA(platform::db::Connection& db);
    bool platitor(const QString& cod) const;

private:
    std::map<QString, bool> platitori_;
};

struct InregistrareD394 {
    bool cumparare = true;  // from vu_jct_UE, else vu_jvt_UE
    QString tip;            // "A", "C" (purchases), "L", "V" (sales)
    QString cod;            // the partner's code without its prefix
    QString nume;           // "0" for an empty name
    long long nrFact = 0;   // the group's journal rows
    double baza = 0;        // rounded to two decimals, ties to even
    double tva = 0;
};

// The records of the user's journal rows dated from `de` to `la`, purchases first, each journal's
// groups by name and code (without regard to case) in that order; reads only.
std::vector<InregistrareD394> inregistrariD394(platform::db::Connection& db,
                                               const QString& utilizator, const QDate& de,
                                               const QDate& la);

}  // namespace vat::declarations
