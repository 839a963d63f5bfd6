#pragma once

#include <QDate>
#include <QString>
#include <map>
#include <vector>

#include "platform/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "vat/declarations/D394Journal.h"

// The partners of declaration 394: the company's own code and identity, the VAT-payer test and
// the records since 2012 drawn from the user's VAT journal work tables.
namespace vat::declarations {

// The text without its leading blanks (spaces only).
QString faraBlancuriInainte(const QString& text);

// The text without its leading and trailing blanks (spaces only).
QString faraBlancuri(const QString& text);

// A fiscal code trimmed of blanks, without a leading "RO" (any case) and the blanks after it:
// "ro 14399840" -> "14399840".
QString codFaraRO(const QString& cod);

// The company's codFaraRO(CODFISCAL); error 94 for a Null code or one empty after that (the runs
// refuse such a company first, refuzIdentificareD394).
QString cuiSocietate(const platform::Variant& codFiscal);

// The text as one field of a line of the text files: each line break or tab a blank, and the
// characters XML cannot hold blanks too.
QString campText(const QString& text);

// The company's identity, each value its default when the column is Null or empty text.
struct SocietateD394 {
    QString cui, den, judet, oras, strada, nr, bloc, ap, telefon, fax, mail;
};

// The identity from the company row (vu_Info): cui by cuiSocietate (error 94), each other value
// " " for Null or empty text, bloc "  ".
SocietateD394 societateD394(const platform::db::Recordset& info);

// The address parts trimmed and joined by one blank, an empty part left out.
QString adresaFaraBlancuri(const QStringList& parti);

// The six address parts so joined: judet, oras, strada, nr, bloc, ap.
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
    // A partner without a code (Null or blanks) found by its name: a payer when any partner of
    // that name without a code is one.
    bool platitorFaraCod(const QString& nume) const;

private:
    platform::db::Connection& db_;
    std::map<QString, bool> platitori_;
};

// How the declaration takes a journal group: left out (no partner's name, or not a VAT payer),
// declared under `cod`, or refused: a VAT payer whose code, trimmed and without its prefix, is
// not 1 to 10 digits (purchases 2 to 10), Null or empty included.
struct PartenerD394 {
    enum class Stare { Omis, Declarat, Respins } stare = Stare::Omis;
    QString cod;
};
PartenerD394 partenerD394(const PlatitoriTVA& platitori, const GrupJurnalD394& g, bool cumparare);

// A VAT payer refused for its code: the journal, the name and code as the journal holds them
// and the group's documents.
struct PartenerRespinsD394 {
    bool cumparare = true;
    QString nume;
    platform::Variant cod;
    long long documente = 0;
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

struct InregistrariD394 {
    std::vector<InregistrareD394> inregistrari;
    std::vector<PartenerRespinsD394> respinsi;  // not empty: nothing may be declared
};

// The records of the user's journal rows dated from `de` to `la`, purchases first, each journal's
// groups by name and code (without regard to case) in that order, and the payers refused for
// their code; reads only.
InregistrariD394 inregistrariD394(platform::db::Connection& db, const QString& utilizator,
                                  const QDate& de, const QDate& la);

}  // namespace vat::declarations
