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

// The condition that the line `a` is under one of `conturi`.
QString sub(const QStringList& conturi, Params& params, const QString& a) {
    return data::subConturiSql({conturi.begin(), conturi.end()}, params,
                               a + QStringLiteral(".CONT"));
}

// `cont` is under one of `prefixe` as "CONT LIKE prefix%" says: ASCII letters folded, any other
// character as it is.
bool subLike(const QString& cont, const QStringList& prefixe) {
    const auto litera = [](QChar ch) {
        const char16_t u = ch.unicode();
        return u >= u'A' && u <= u'Z' ? static_cast<char16_t>(u - u'A' + u'a') : u;
    };
    return std::any_of(prefixe.begin(), prefixe.end(), [&](const QString& prefix) {
        return cont.size() >= prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), cont.begin(),
                          [&](QChar a, QChar b) { return litera(a) == litera(b); });
    });
}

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

bool ConturiTva::colectataCont(const QString& cont) const { return subLike(cont, colectata); }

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

ConturiForma::ConturiForma(const CitireRulaje& c, const ConturiTva& t)
    : t_(t),
      stat_{kDecontariStat},
      terti_{kClasaTerti},
      vama_{kContVama},
      trezorerie_(conturiTrezorerie()),
      clase_(claseBaza()),
      venituri_{kClasaVenituri},
      nedeductibila_{kTvaNedeductibila},
      inchidere_{data::contTvaDePlata(c.tipPlanConturi),
                 data::contTvaDeRecuperat(c.tipPlanConturi)} {}

void ConturiForma::adauga(FormaCitita& f, const QString& cont, bool tert, double debit,
                          double credit, int fel) const {
    FormaNota& n = f.forma;
    const bool stat = subLike(cont, stat_);
    const bool colectata = subLike(cont, t_.colectata);
    const bool deductibila = subLike(cont, t_.deductibila);
    const bool neexigibila = subLike(cont, t_.neexigibila);
    const bool cost = subLike(cont, clase_);
    const bool baza = cost && !subLike(cont, nedeductibila_);
    n.partener = n.partener || tert || (subLike(cont, terti_) && !stat);
    n.vama = n.vama || subLike(cont, vama_);
    n.trezorerie = n.trezorerie || subLike(cont, trezorerie_);
    n.neexigibila = n.neexigibila || neexigibila;
    n.colectata = n.colectata || colectata;
    n.deductibila = n.deductibila || deductibila;
    n.bazaDebit = n.bazaDebit || (baza && debit != 0);
    n.bazaCredit = n.bazaCredit || (baza && credit != 0);
    n.costDebit = n.costDebit || (cost && debit != 0);
    n.costCredit = n.costCredit || (cost && credit != 0);
    n.inafaraStat = n.inafaraStat || !stat;
    n.alteStat = n.alteStat || (stat && !colectata && !deductibila && !neexigibila);
    n.fel = std::max(n.fel, fel);
    const bool peTva = colectata || deductibila || neexigibila;
    const bool bazaVenit = cost || subLike(cont, venituri_);
    const bool partener =
        (subLike(cont, terti_) && !stat) || (tert && !peTva && !bazaVenit && !stat);
    const std::int64_t sume[2] = {std::llround(debit * 100), std::llround(credit * 100)};
    for (const int latura : {0, 1}) {
        if (partener) n.parteneri[latura] += sume[latura];
        if (peTva) n.tva[latura] += sume[latura];
        if (bazaVenit) n.bazeVenituri[latura] += sume[latura];
    }
    f.inchisa = f.inchisa || subLike(cont, inchidere_);
    f.altele = f.altele || !(colectata || deductibila);
}

bool ConturiForma::colectata(const QString& cont) const { return t_.colectataCont(cont); }

bool ConturiForma::tva(const QString& cont) const {
    return subLike(cont, t_.colectata) || subLike(cont, t_.deductibila);
}

RolInchidere ConturiForma::rolInchidere(const QString& cont) const {
    if (tva(cont)) return RolInchidere::Tva;
    return subLike(cont, inchidere_) || subLike(cont, trezorerie_) ? RolInchidere::Inchidere
                                                                   : RolInchidere::Alta;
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
        linii.push_back({subLike(cont, colectata ? t.colectata : t.deductibila), baza,
                         r.value(1).toDouble(), r.value(2)});
        if (!r.value(2).isNull()) {
            auto& g = grupe[r.value(2).toInt64()];
            g.first = g.first || subLike(cont, t.colectata + t.deductibila);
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
