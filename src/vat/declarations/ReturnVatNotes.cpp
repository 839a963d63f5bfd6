/*
 * Supplies the account conditions, the note selection and the fallback rate used when VAT lines
 * are read note by note. ConturiTva turns the request's accounts into prefixes, and the SQL
 * conditions and the note shape are both built from them. The SQL builders append their values to
 * the caller's params while they return text, so the fragments must appear in the statement in the
 * order they were built.
 */
#include "vat/declarations/ReturnVatNotes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "data/OpenLines.h"
#include "platform/Rounding.h"

namespace vat::declarations {

using platform::db::Params;

namespace {

// The accounts the closing brings to zero against `cont`: its first four characters.
QStringList primele4(const QString& cont) {
    // An empty account gives no prefix at all, because an empty prefix in "LIKE prefix%" would
    // match every account. 4427.01 becomes 4427.
    return cont.isEmpty() ? QStringList() : QStringList{cont.left(4)};
}

// The condition that the line `a` is under one of `conturi`.
QString sub(const QStringList& conturi, Params& params, const QString& a) {
    return data::subConturiSql({conturi.begin(), conturi.end()}, params,
                               a + QStringLiteral(".CONT"));
}

}  // namespace

// Only the collected and deductible accounts are cut to four characters; the non-exigible one is
// kept whole.
ConturiTva::ConturiTva(const CitireRulaje& c)
    : colectata(primele4(c.contTvaVanzare)),
      deductibila(primele4(c.contTvaCumparare)),
      neexigibila(c.contTvaNeexigibila.isEmpty() ? QStringList()
                                                 : QStringList{c.contTvaNeexigibila}) {}

// An account left unset does not count against the general chart. rulajeTva relies on the answer
// to choose between stored totals with selected notes and reading every note.
bool ConturiTva::alePlanuluiGeneral() const {
    return (colectata.isEmpty() || colectata.front() == QLatin1String("4427")) &&
           (deductibila.isEmpty() || deductibila.front() == QLatin1String("4426"));
}

bool ConturiTva::colectataCont(const QString& cont) const { return subLike(cont, colectata); }

QString ConturiTva::tvaSql(Params& params, const QString& alias) const {
    return sub(colectata + deductibila, params, alias);
}

QString ConturiTva::colectataSql(Params& params, const QString& alias) const {
    return sub(colectata, params, alias);
}

QString noteCititeSql(const ConturiTva& t, bool toate, const QString& zi, const QString& dupa,
                      Params& params) {
    // These dates go in first because their question marks come first in both statements below.
    params.insert(params.end(), {zi, dupa});
    // A note usually has several VAT lines, hence the DISTINCT.
    if (toate)
        return QStringLiteral(
                   "SELECT DISTINCT NDI FROM Vu_LINII WHERE DATAINR >= ? AND DATAINR "
                   "< ? AND CONT IS NOT NULL AND ") +
               t.tvaSql(params, QStringLiteral("Vu_LINII"));
    QStringList feluri;
    for (const int fel : kFeluriInversa) feluri << QString::number(fel);
    QString sql = QStringLiteral(
        "SELECT NDI FROM Vu_NOTE_TVA WHERE DATAINR >= ? AND DATAINR < ? AND (NINCHIDERE > 0 OR "
        "NVAMA > 0 OR NPARTENER = 0 OR (NCOLECTATA > 0 AND NDEDUCTIBILA > 0))");
    // The second half of the UNION has its own two dates; the journal kinds are written into the
    // text as numbers and take no parameter. UNION also returns a note found by both halves once.
    params.insert(params.end(), {zi, dupa});
    return sql + QStringLiteral(
                     " UNION SELECT NDI FROM Vu_NOTE_TVA WHERE JURNAL IN (SELECT COD FROM Vu_JUR "
                     "WHERE FEL IN (%1)) AND DATAINR >= ? AND DATAINR < ?")
                     .arg(feluri.join(QStringLiteral(", ")));
}

ConturiForma conturiForma(const CitireRulaje& c, const ConturiTva& t) {
    return ConturiForma(t.colectata, t.deductibila, t.neexigibila,
                        conturiInchidere(c.tipPlanConturi));
}

// VAT is tested first, so a VAT account is never taken for a counterpart. Treasury accounts count
// as closing counterparts, like VAT payable and receivable.
RolInchidere rolInchidere(const ConturiForma& conturi, const QString& cont) {
    if (conturi.tva(cont)) return RolInchidere::Tva;
    return conturi.inchidere(cont) || conturi.trezorerie(cont) ? RolInchidere::Inchidere
                                                               : RolInchidere::Alta;
}

std::optional<double> cotaNelegata(platform::db::Connection& db, const ConturiTva& t, qint64 ndi,
                                   bool colectata) {
    struct Linie {
        bool tva, baza;
        double suma;
        platform::Variant linRef;
    };
    // Two passes are needed: whether a line is tied depends on the other lines of its TVA_LINREF,
    // which may come later.
    std::vector<Linie> linii;
    std::map<qint64, std::pair<bool, bool>> grupe;  // TVA_LINREF: a VAT line, a base line
    for (platform::db::Recordset r = db.query(
             QStringLiteral("SELECT CONT, DEBIT - CREDIT, TVA_LINREF FROM Vu_LINII WHERE NDI = ? "
                            "AND CONT IS NOT NULL"),
             {ndi});
         !r.eof(); r.moveNext()) {
        const QString cont = r.value(0).toText();
        const bool baza = !cont.startsWith(QLatin1Char('4')) && !cont.startsWith(QLatin1Char('5'));
        linii.push_back({subLike(cont, colectata ? t.colectata : t.deductibila), baza,
                         r.value(1).toDouble(), r.value(2)});
        if (!r.value(2).isNull()) {
            auto& g = grupe[r.value(2).toInt64()];
            // VAT of either side ties the group, so a base belonging to the other side's VAT is
            // not counted as free.
            g.first = g.first || subLike(cont, t.colectata + t.deductibila);
            g.second = g.second || baza;
        }
    }
    double tva = 0, baza = 0;
    for (const Linie& l : linii) {
        // A reference alone does not tie a line: VAT whose group has no base line still counts,
        // and so does a base whose group has no VAT line.
        const auto g = l.linRef.isNull() ? grupe.end() : grupe.find(l.linRef.toInt64());
        if (l.tva && (g == grupe.end() || !g->second.second)) tva += l.suma;
        if (l.baza && (g == grupe.end() || !g->second.first)) baza += l.suma;
    }
    // With no free base, or one that cancels out, there is nothing to divide by.
    if (platform::laBan(baza) == 0) return std::nullopt;
    // The signs cancel: a sale with 38 VAT and a base of 200, both on credit, gives 100 × -38 /
    // -200 = 19. The result is rounded to two decimals, so 5 on 26.31 gives 19 and not 19.0042.
    return std::round(100 * tva / baza * 100) / 100;
}

}  // namespace vat::declarations
