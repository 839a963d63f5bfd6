#include "vat/declarations/ReturnVatNotes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "data/OpenLines.h"
#include "data/VatClosingNote.h"
#include "platform/Rounding.h"
#include "vat/CustomsAccounts.h"

namespace vat::declarations {

using platform::db::Params;

namespace {

// The accounts the closing brings to zero against `cont`: its first four characters.
QStringList primele4(const QString& cont) {
    return cont.isEmpty() ? QStringList() : QStringList{cont.left(4)};
}

bool subUnul(const QString& cont, const QStringList& conturi) {
    return std::any_of(conturi.begin(), conturi.end(), [&cont](const QString& c) {
        return cont.startsWith(c, Qt::CaseInsensitive);
    });
}

// The condition that the line `a` is under one of `conturi`.
QString sub(const QStringList& conturi, Params& params, const QString& a) {
    return data::subConturiSql({conturi.begin(), conturi.end()}, params,
                               a + QStringLiteral(".CONT"));
}

// The condition that the line `a` is a base line; `cost`: or one of non-deductible VAT.
QString bazaSql(const QString& a, bool cost, Params& params) {
    const QString clase = sub(claseBaza(), params, a);
    if (cost) return clase;
    return QStringLiteral("(%1 AND NOT %2)").arg(clase, sub({kTvaNedeductibila}, params, a));
}

// FormaNota's flags in their order, as formaSql names them.
const char* const kFlaguri[] = {"partener",  "vama",        "trezorerie",  "neexigibila",
                                "colectata", "deductibila", "bazaDebit",   "bazaCredit",
                                "costDebit", "costCredit",  "inafaraStat", "alteStat"};

}  // namespace

ConturiTva::ConturiTva(const CitireRulaje& c)
    : colectata(primele4(c.contTvaVanzare)),
      deductibila(primele4(c.contTvaCumparare)),
      neexigibila(c.contTvaNeexigibila.isEmpty() ? QStringList()
                                                 : QStringList{c.contTvaNeexigibila}) {}

bool ConturiTva::alePlanuluiGeneral() const {
    return (colectata.isEmpty() || colectata.front() == QLatin1String("4427")) &&
           (deductibila.isEmpty() || deductibila.front() == QLatin1String("4426"));
}

bool ConturiTva::colectataCont(const QString& cont) const { return subUnul(cont, colectata); }

QString ConturiTva::tvaSql(Params& params, const QString& alias) const {
    return sub(colectata + deductibila, params, alias);
}

QString ConturiTva::colectataSql(Params& params, const QString& alias) const {
    return sub(colectata, params, alias);
}

QString noteCititeSql(const ConturiTva& t, bool toate, const QString& zi, const QString& dupa,
                      Params& params) {
    params.insert(params.end(), {zi, dupa});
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
    params.insert(params.end(), {zi, dupa});
    return sql + QStringLiteral(
                     " UNION SELECT NDI FROM Vu_NOTE_TVA WHERE JURNAL IN (SELECT COD FROM Vu_JUR "
                     "WHERE FEL IN (%1)) AND DATAINR >= ? AND DATAINR < ?")
                     .arg(feluri.join(QStringLiteral(", ")));
}

QString formaSql(const CitireRulaje& c, const ConturiTva& t, Params& params) {
    const QString l = QStringLiteral("l");
    QStringList coloane;
    // Each condition binds its values as it is written: one after the other, in the text's order.
    const auto max = [&coloane](const QString& conditie, const char* nume) {
        coloane << QStringLiteral("max(%1) AS %2").arg(conditie, QLatin1String(nume));
    };
    QString partener = QStringLiteral("l.TERT IS NOT NULL OR (") + sub({kClasaTerti}, params, l);
    partener += QStringLiteral(" AND NOT %1)").arg(sub({kDecontariStat}, params, l));
    max(partener, kFlaguri[0]);
    max(sub({kContVama}, params, l), kFlaguri[1]);
    max(sub(conturiTrezorerie(), params, l), kFlaguri[2]);
    max(sub(t.neexigibila, params, l), kFlaguri[3]);
    max(sub(t.colectata, params, l), kFlaguri[4]);
    max(sub(t.deductibila, params, l), kFlaguri[5]);
    max(bazaSql(l, false, params) + QStringLiteral(" AND l.DEBIT <> 0"), kFlaguri[6]);
    max(bazaSql(l, false, params) + QStringLiteral(" AND l.CREDIT <> 0"), kFlaguri[7]);
    max(bazaSql(l, true, params) + QStringLiteral(" AND l.DEBIT <> 0"), kFlaguri[8]);
    max(bazaSql(l, true, params) + QStringLiteral(" AND l.CREDIT <> 0"), kFlaguri[9]);
    max(QStringLiteral("NOT ") + sub({kDecontariStat}, params, l), kFlaguri[10]);
    QString alte = sub({kDecontariStat}, params, l);
    for (const QStringList* conturi : {&t.colectata, &t.deductibila, &t.neexigibila})
        alte += QStringLiteral(" AND NOT ") + sub(*conturi, params, l);
    max(alte, kFlaguri[11]);
    max(QStringLiteral("coalesce(j.FEL, 0)"), "fel");
    max(data::subConturiSql(
            {data::contTvaDePlata(c.tipPlanConturi), data::contTvaDeRecuperat(c.tipPlanConturi)},
            params, QStringLiteral("l.CONT")),
        "inchisa");
    max(QStringLiteral("NOT ") + t.tvaSql(params, l), "altele");
    return coloane.join(QStringLiteral(", "));
}

QString coloaneForma(const QString& alias) {
    QStringList coloane;
    for (const char* flag : kFlaguri)
        coloane << QStringLiteral("%1.%2").arg(alias, QLatin1String(flag));
    return (coloane << alias + QStringLiteral(".fel")).join(QStringLiteral(", "));
}

FormaNota formaNota(const platform::db::Recordset& r, int prima) {
    FormaNota n;
    bool* flaguri[] = {&n.partener,  &n.vama,        &n.trezorerie,  &n.neexigibila,
                       &n.colectata, &n.deductibila, &n.bazaDebit,   &n.bazaCredit,
                       &n.costDebit, &n.costCredit,  &n.inafaraStat, &n.alteStat};
    static_assert(std::size(flaguri) == std::size(kFlaguri));
    for (std::size_t i = 0; i < std::size(flaguri); ++i)
        *flaguri[i] = r.value(prima + static_cast<int>(i)).toBool();
    n.fel = r.value(prima + static_cast<int>(std::size(flaguri))).toInt();
    return n;
}

std::optional<double> cotaNelegata(platform::db::Connection& db, const ConturiTva& t, qint64 ndi,
                                   bool colectata) {
    struct Linie {
        bool tva, baza;
        double suma;
        platform::Variant linRef;
    };
    std::vector<Linie> linii;
    std::map<qint64, std::pair<bool, bool>> grupe;  // TVA_LINREF: a VAT line, a base line
    for (platform::db::Recordset r = db.query(
             QStringLiteral("SELECT CONT, DEBIT - CREDIT, TVA_LINREF FROM Vu_LINII WHERE NDI = ? "
                            "AND CONT IS NOT NULL"),
             {ndi});
         !r.eof(); r.moveNext()) {
        const QString cont = r.value(0).toText();
        const bool baza = !cont.startsWith(QLatin1Char('4')) && !cont.startsWith(QLatin1Char('5'));
        linii.push_back({subUnul(cont, colectata ? t.colectata : t.deductibila), baza,
                         r.value(1).toDouble(), r.value(2)});
        if (!r.value(2).isNull()) {
            auto& g = grupe[r.value(2).toInt64()];
            g.first = g.first || subUnul(cont, t.colectata + t.deductibila);
            g.second = g.second || baza;
        }
    }
    double tva = 0, baza = 0;
    for (const Linie& l : linii) {
        const auto g = l.linRef.isNull() ? grupe.end() : grupe.find(l.linRef.toInt64());
        if (l.tva && (g == grupe.end() || !g->second.second)) tva += l.suma;
        if (l.baza && (g == grupe.end() || !g->second.first)) baza += l.suma;
    }
    if (platform::laBan(baza) == 0) return std::nullopt;
    return std::round(100 * tva / baza * 100) / 100;
}

}  // namespace vat::declarations
