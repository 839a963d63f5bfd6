#pragma once

#include <QString>
#include <QStringList>

// The tests that tell whether an account takes a partner, comparing it with a key account root
// of the company (ContClienti, ContFurnizori, ...). "Begins with" is a plain prefix, letter case
// ignored; an empty root matches every account. Used by the voucher, bank, cash and reopening
// rules.
namespace data {

// The account begins with the whole root.
bool incepeCuRadacina(const QString& cont, const QString& radacina);

// The account begins with the root's first two characters.
bool incepeCuPrimeleDoua(const QString& cont, const QString& radacina);

// The account's first two characters begin with the whole root: a root longer than two
// characters matches no account.
bool primeleDouaIncepCu(const QString& cont, const QString& radacina);

// The key account roots the partner tests read, taken once from the company parameters.
struct RadaciniConturi {
    QString clienti;
    QString furnizori;
    QString furnizoriImobilizari;
    QString debitori;
    QString creditori;
    QString avansTrezorerie;

    // The roots read at login (data/ParametriSocietate.h).
    static RadaciniConturi curente();
};

// The prefixes of the accounts whose voucher lines must name a partner ("Pentru contul ...
// trebuie sa alegeti tert !"): the whole roots of the sundry debtors, the treasury advances and
// the sundry creditors, "03", and the first two characters of the clients', the suppliers' and
// the fixed-asset suppliers' roots.
QStringList prefixeCuTert(const RadaciniConturi& radacini);

// The account begins with one of prefixeCuTert.
bool ContCereTert(const QString& cont, const RadaciniConturi& radacini);

}  // namespace data
