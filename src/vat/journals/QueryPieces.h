#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "platform/Variant.h"

// Pieces of the VAT journals' document queries, shared by purchases and sales. Values are
// bound, never written into the text: each piece binds what it needs and writes "?N".
namespace vat {

// A statement's values as numbered parameters: a value is bound once and named "?N" wherever it
// is used.
class ParametriSql {
public:
    ParametriSql() = default;
    // Goes on after a statement's values, numbering from the next.
    explicit ParametriSql(std::vector<platform::Variant> valori) : valori_(std::move(valori)) {}

    QString leaga(const platform::Variant& valoare);
    const std::vector<platform::Variant>& valori() const { return valori_; }

private:
    std::vector<platform::Variant> valori_;
};

struct InterogareSql {
    QString sql;
    std::vector<platform::Variant> params;
};

// The condition that `coloana` begins with the account root (its "%", "_" taken literally);
// an empty root matches no account ("0").
QString incepeCu(ParametriSql& p, const QString& coloana, const QString& radacina);

// The condition that `coloana` begins with any of the roots, each as incepeCu, in parentheses.
QString incepeCuOricare(ParametriSql& p, const QString& coloana, const QStringList& radacini);

// A journal line's document key under `alias`: DOC, DATAINR, ID_Formula (an empty one read as
// -1) and the note NDI, so that two partners' documents of one number and date stay apart.
// "l.DOC, l.DATAINR, ifnull(l.ID_Formula, -1), l.NDI".
QString cheieLinie(const QString& alias);

// The same key as the columns DOC, DATAINR, IDF and NDI of a select list.
QString coloaneCheie(const QString& alias);

// Those columns of a row under `alias` that has them, for a select list or a grouping.
QString cheieDocument(const QString& alias);

// The condition that the rows under aliases `a` and `b`, both with the key's columns, are of one
// document.
QString acelasiDocumentNota(const QString& a, const QString& b);

// The TEMP table of the run's journal lines (RunLines.h).
inline constexpr QLatin1String kLiniiRulare("tmp_LiniiJurnal");

// The TEMP table of the earlier documents a run on collection still needs (lasaDeschise).
inline constexpr QLatin1String kDocumenteDeschise("tmp_DocumenteDeschise");

// The lines of one journal dated within [de, panaLa], both days included, under `alias`, read
// in the run's lines: "FROM ... alias WHERE ...", for more conditions after an AND. With
// `documente`, a TEMP table of document keys (DOC, DATAINR, IDF, NDI), only those documents'
// lines, each document's read through the index on DOC and DATAINR.
QString liniiJurnal(ParametriSql& p, const QString& alias, const QString& jurnal, const QDate& de,
                    const QDate& panaLa, const QString& documente = QString());

// The partner of the document of the run's line under `alias` in journal `jurnal`: the partner
// of its first line, by NRLINIE, that has one and meets `conditiePartener` over "x", or Null.
// A scalar subquery, in parentheses.
QString partenerDocument(ParametriSql& p, const QString& alias, const QString& jurnal,
                         const QString& conditiePartener);

// The documents of those lines, one row each: DOC, DATAINR, IDF (ID_Formula, -1 when empty),
// NDI, Tert (the partner of the document's first line, by NRLINIE, that has one and meets
// `conditiePartener` over "x", or Null), the columns `sume` (aggregates of the lines under "l",
// "sum(...) AS Name, ..."), NUME and CODFISCAL of that partner. The lines may carry
// `coloaneLinie` ("expression AS Name, ...", over "l"), each computed once per line; with
// `numai`, only the documents of that TEMP table (liniiJurnal). A SELECT for a WITH clause.
QString documente(ParametriSql& p, const QString& jurnal, const QDate& de, const QDate& panaLa,
                  const QString& conditiePartener, const QString& sume = QString(),
                  const QString& coloaneLinie = QString(), const QString& numai = QString());

// The condition that no line of the line's entry (the same NDI and ID_Formula as the line under
// `alias`) meets `conditieDecontare`, written over "s" (the entry's line) and "j" (its journal).
QString faraLiniiDecontare(const QString& alias, const QString& conditieDecontare);

// The statement that turns the entries (NDI and ID_Formula) of the run's lines reversed by
// exchanging debit and credit into negative documents: an entry with a line meeting `invers`
// and one meeting `contrapartida`, and none meeting `direct` (each over "l"), gets each line's
// DEBIT and CREDIT exchanged and negated, and STORNO 1.
QString intoarceIntrari(const QString& invers, const QString& direct, const QString& contrapartida);

// The percent of the one VAT rate a line under `alias` counts under: the rate of its account;
// when rates share the account, the one whose PROCENT is the line's COTATVA, else the one of the
// lowest COD. Null when no rate names the account.
QString cotaLinie(const QString& alias);

// The condition that the rate `cota` is a reduced one: 11 % since August 2025, 9 % and 5 %
// before; every other rate is a standard one.
QString cotaRedusa(ParametriSql& p, const QString& cota);

}  // namespace vat
