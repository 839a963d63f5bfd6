#include "vat/declarations/ReturnVatLines.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "data/OpenLines.h"
#include "data/VatClosingNote.h"
#include "platform/Rounding.h"
#include "platform/db/Recordset.h"
#include "vat/CustomsAccounts.h"

namespace vat::declarations {

using data::subConturiSql;
using platform::db::Params;

namespace {

// The accounts a statement names, each as a prefix of the line's account.
struct ConturiTva {
    QStringList colectata, deductibila, neexigibila;

    explicit ConturiTva(const CitireRulaje& c)
        : colectata(primele4(c.contTvaVanzare)),
          deductibila(primele4(c.contTvaCumparare)),
          neexigibila(c.contTvaNeexigibila.isEmpty() ? QStringList()
                                                     : QStringList{c.contTvaNeexigibila}) {}

    // The accounts the closing brings to zero against `cont`: its first four characters.
    static QStringList primele4(const QString& cont) {
        return cont.isEmpty() ? QStringList() : QStringList{cont.left(4)};
    }
};

// The condition that the line `a` is under one of `conturi`.
QString sub(const QStringList& conturi, Params& params, const QString& a) {
    return subConturiSql({conturi.begin(), conturi.end()}, params, a + QStringLiteral(".CONT"));
}

// The condition that the line `a` is a base line; `cost`: or one of non-deductible VAT.
QString bazaSql(const QString& a, bool cost, Params& params) {
    const QString clase = sub(claseBaza(), params, a);
    if (cost) return clase;
    return QStringLiteral("(%1 AND NOT %2)").arg(clase, sub({kTvaNedeductibila}, params, a));
}

// The aggregates of the CTE f, what a note holds over its lines "l", in FormaNota's order, each
// "max(condition) AS name".
QString formaSql(const CitireRulaje& c, const ConturiTva& t, Params& params) {
    const QString l = QStringLiteral("l");
    QStringList coloane;
    // Each condition binds its values as it is written: one after the other, in the text's order.
    const auto max = [&coloane](const QString& conditie, const char* nume) {
        coloane << QStringLiteral("max(%1) AS %2").arg(conditie, QLatin1String(nume));
    };
    QString partener = QStringLiteral("l.TERT IS NOT NULL OR (") + sub({kClasaTerti}, params, l);
    partener += QStringLiteral(" AND NOT %1)").arg(sub({kDecontariStat}, params, l));
    max(partener, "partener");
    max(sub({kContVama}, params, l), "vama");
    max(sub(conturiTrezorerie(), params, l), "trezorerie");
    max(sub(t.neexigibila, params, l), "neexigibila");
    max(sub(t.colectata, params, l), "colectata");
    max(sub(t.deductibila, params, l), "deductibila");
    max(bazaSql(l, false, params) + QStringLiteral(" AND l.DEBIT <> 0"), "bazaDebit");
    max(bazaSql(l, false, params) + QStringLiteral(" AND l.CREDIT <> 0"), "bazaCredit");
    max(bazaSql(l, true, params) + QStringLiteral(" AND l.DEBIT <> 0"), "costDebit");
    max(bazaSql(l, true, params) + QStringLiteral(" AND l.CREDIT <> 0"), "costCredit");
    max(QStringLiteral("NOT ") + sub({kDecontariStat}, params, l), "inafaraStat");
    QString alte = sub({kDecontariStat}, params, l);
    for (const QStringList* conturi : {&t.colectata, &t.deductibila, &t.neexigibila})
        alte += QStringLiteral(" AND NOT ") + sub(*conturi, params, l);
    max(alte, "alteStat");
    max(QStringLiteral("coalesce(j.FEL, 0)"), "fel");
    max(subConturiSql(
            {data::contTvaDePlata(c.tipPlanConturi), data::contTvaDeRecuperat(c.tipPlanConturi)},
            params, QStringLiteral("l.CONT")),
        "inchisa");
    QString altele = QStringLiteral("NOT (") + sub(t.colectata, params, l);
    altele += QStringLiteral(" OR %1)").arg(sub(t.deductibila, params, l));
    max(altele, "altele");
    return coloane.join(QStringLiteral(", "));
}

// The VAT lines dated from `zi` to before `dupa`, each with what its note holds: CONT, COTATVA,
// DEBIT, CREDIT, colectata (of the line), DOC, DATAINR, NDI, inchidere (a line of the VAT
// closing: the program's, a note on VAT payable or receivable, or one of collected and deductible
// VAT alone), the flags of FormaNota in its order, fel, and the base of the line's TVA_LINREF (its
// note's lines of it outside classes 4 and 5, debit less credit; Null without).
QString liniiTvaSql(const CitireRulaje& c, const QString& zi, const QString& dupa, Params& params) {
    const ConturiTva t(c);
    // The index serves the VAT accounts of the general chart alone.
    const bool indexul =
        (t.colectata.isEmpty() || t.colectata.front() == QLatin1String("4427")) &&
        (t.deductibila.isEmpty() || t.deductibila.front() == QLatin1String("4426"));
    params.insert(params.end(), {zi, dupa});
    QString sql = QStringLiteral(
                      "WITH t AS (SELECT NDI, DATAINR, DOC, EXPL, CONT, COTATVA, DEBIT, CREDIT, "
                      "TVA_LINREF FROM Vu_LINII WHERE DATAINR >= ? AND DATAINR < ? AND "
                      "CONT IS NOT NULL AND %1")
                      .arg(indexul ? kConditieLiniiDecontTva : QStringLiteral("1"));
    sql += QStringLiteral(" AND (%1").arg(sub(t.colectata, params, QStringLiteral("Vu_LINII")));
    sql += QStringLiteral(" OR %1)), ").arg(sub(t.deductibila, params, QStringLiteral("Vu_LINII")));
    sql += QStringLiteral(
               "f AS (SELECT l.NDI, %1 FROM Vu_LINII l LEFT JOIN Vu_JUR j ON j.COD = "
               "l.JURNAL WHERE l.NDI IN (SELECT NDI FROM t) AND l.CONT IS NOT NULL "
               "GROUP BY l.NDI) ")
               .arg(formaSql(c, t, params));
    sql +=
        QStringLiteral("SELECT t.CONT, t.COTATVA, t.DEBIT, t.CREDIT, %1, t.DOC, t.DATAINR, t.NDI, ")
            .arg(sub(t.colectata, params, QStringLiteral("t")));
    params.insert(params.end(), {data::kDocInchidereTva, data::kExplInchidereTva});
    sql += QStringLiteral(
        "coalesce(t.DOC = ? OR t.EXPL = ?, 0) OR f.inchisa OR (f.colectata AND f.deductibila AND "
        "NOT f.altele), f.partener, f.vama, f.trezorerie, "
        "f.neexigibila, f.colectata, f.deductibila, f.bazaDebit, f.bazaCredit, f.costDebit, "
        "f.costCredit, f.inafaraStat, f.alteStat, f.fel, CASE WHEN t.TVA_LINREF IS NOT NULL THEN "
        "(SELECT sum(b.DEBIT - b.CREDIT) FROM Vu_LINII b WHERE b.NDI = t.NDI AND b.TVA_LINREF = "
        "t.TVA_LINREF AND substr(b.CONT, 1, 1) NOT IN ('4', '5')) END FROM t JOIN f ON f.NDI = "
        "t.NDI");
    return sql;
}

// The rate a note's VAT lines tied to no base give on its base lines tied to no VAT line (a
// note typed line by line): 100 × their VAT / their base, on the collected (`colectata`) or the
// deductible account; none without such a base.
std::optional<double> cotaNelegata(platform::db::Connection& db, const ConturiTva& t, qint64 ndi,
                                   bool colectata) {
    const auto sub = [](const QString& cont, const QStringList& conturi) {
        return std::any_of(conturi.begin(), conturi.end(), [&cont](const QString& c) {
            return cont.startsWith(c, Qt::CaseInsensitive);
        });
    };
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
        linii.push_back({sub(cont, colectata ? t.colectata : t.deductibila), baza,
                         r.value(1).toDouble(), r.value(2)});
        if (!r.value(2).isNull()) {
            auto& g = grupe[r.value(2).toInt64()];
            g.first = g.first || sub(cont, t.colectata) || sub(cont, t.deductibila);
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

}  // namespace

void rulajeTva(platform::db::Connection& db, const QDate& de, const QDate& dupa,
               const CitireRulaje& citire, std::vector<RulajCont>& out) {
    const ConturiTva t(citire);
    if (t.colectata.isEmpty() && t.deductibila.isEmpty()) return;
    Params params;
    const QString sql =
        liniiTvaSql(citire, de.toString(Qt::ISODate), dupa.toString(Qt::ISODate), params);
    using Cheie = std::tuple<QString, std::optional<double>, std::optional<double>>;
    std::map<Cheie, std::size_t> gasite;
    std::map<qint64, std::optional<double>> coteNote[2];
    for (platform::db::Recordset r = db.query(sql, params); !r.eof(); r.moveNext()) {
        const QString cont = r.value(0).toText();
        const double debit = r.value(2).toDouble();
        const double credit = r.value(3).toDouble();
        const bool colectata = r.value(4).toBool();
        const qint64 ndi = r.value(7).toInt64();
        const bool pe = std::any_of(
            citire.peCote.begin(), citire.peCote.end(),
            [&cont](const QString& c) { return cont.startsWith(c, Qt::CaseInsensitive); });
        std::optional<double> cota, cotaNota;
        if (pe && !r.value(1).isNull()) cota = r.value(1).toDouble();
        if (pe && cota.value_or(0) == 0) {
            const platform::Variant baza = r.value(22);
            if (!baza.isNull() && platform::laBan(baza.toDouble()) != 0)
                cotaNota = std::round(100 * (debit - credit) / baza.toDouble() * 100) / 100;
            else {
                auto& cunoscute = coteNote[colectata ? 1 : 0];
                const auto it = cunoscute.find(ndi);
                cotaNota =
                    it != cunoscute.end()
                        ? it->second
                        : cunoscute.emplace(ndi, cotaNelegata(db, t, ndi, colectata)).first->second;
            }
        }
        const Cheie cheie{cont.toUpper(), cota, cotaNota};
        auto [it, nou] = gasite.emplace(cheie, out.size());
        if (nou) out.push_back({cont, cota, cotaNota, {}, {}, 0, 0, {}});
        RulajCont& rc = out[it->second];
        rc.rulaj.sold += debit - credit;
        if (r.value(8).toBool()) continue;

        FormaNota n;
        bool* flaguri[] = {&n.partener,  &n.vama,        &n.trezorerie,  &n.neexigibila,
                           &n.colectata, &n.deductibila, &n.bazaDebit,   &n.bazaCredit,
                           &n.costDebit, &n.costCredit,  &n.inafaraStat, &n.alteStat};
        for (std::size_t i = 0; i < std::size(flaguri); ++i) *flaguri[i] = r.value(9 + i).toBool();
        n.fel = r.value(21).toInt();
        const double suma = colectata ? credit - debit : debit - credit;
        const FelTva fel = felLinieTva(n, colectata, debit != 0);
        if (fel == FelTva::Obisnuita) {
            (colectata ? rc.rulaj.credit : rc.rulaj.debit) += suma;
            continue;
        }
        rc.tvaPe(fel) += suma;
        if (fel == FelTva::Import) {
            const platform::Variant baza = r.value(22);
            if (!baza.isNull() && platform::laBan(baza.toDouble()) != 0)
                rc.bazaImport += baza.toDouble();
            else
                rc.tvaImportFaraBaza += suma;
        } else if (fel == FelTva::Neincadrata) {
            rc.neincadrate.emplace_back(r.value(6).toDate(), r.value(5).textOrEmpty());
        }
    }
}

}  // namespace vat::declarations
