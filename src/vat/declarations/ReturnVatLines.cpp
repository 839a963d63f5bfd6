#include "vat/declarations/ReturnVatLines.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "data/OpenLines.h"
#include "data/PeriodSplit.h"
#include "data/VatClosingNote.h"
#include "platform/Rounding.h"
#include "platform/db/Recordset.h"
#include "vat/declarations/ReturnVatNotes.h"

namespace vat::declarations {

namespace {

using platform::db::Params;
using platform::db::Recordset;

// The turnovers by account (and by rate under the accounts read by their lines' rates).
class Rulaje {
public:
    Rulaje(std::vector<RulajCont>& out, const std::vector<QString>& peCote)
        : out_(out), peCote_(peCote) {}

    bool peCote(const QString& cont) const {
        return std::any_of(peCote_.begin(), peCote_.end(), [&cont](const QString& c) {
            return cont.startsWith(c, Qt::CaseInsensitive);
        });
    }
    RulajCont& cont(const QString& cont, const std::optional<double>& cota = std::nullopt,
                    const std::optional<double>& cotaNota = std::nullopt) {
        const auto [it, nou] = gasite_.emplace(Cheie{cont.toUpper(), cota, cotaNota}, out_.size());
        if (nou) out_.push_back({cont, cota, cotaNota, {}, {}, 0, 0, {}});
        return out_[it->second];
    }

private:
    using Cheie = std::tuple<QString, std::optional<double>, std::optional<double>>;
    std::vector<RulajCont>& out_;
    const std::vector<QString>& peCote_;
    std::map<Cheie, std::size_t> gasite_;
};

// The rate a VAT line without one is taken at on an account of several rates: its VAT on the
// base of its TVA_LINREF (`baza`), else on its note's base tied to no VAT line, each note read
// once.
class CoteNote {
public:
    CoteNote(platform::db::Connection& db, const ConturiTva& t) : db_(db), t_(t) {}

    std::optional<double> cota(const platform::Variant& baza, double tva, qint64 ndi,
                               bool colectata) {
        if (!baza.isNull() && platform::laBan(baza.toDouble()) != 0)
            return std::round(100 * tva / baza.toDouble() * 100) / 100;
        auto& cunoscute = note_[colectata ? 1 : 0];
        const auto it = cunoscute.find(ndi);
        if (it != cunoscute.end()) return it->second;
        return cunoscute.emplace(ndi, cotaNelegata(db_, t_, ndi, colectata)).first->second;
    }

private:
    platform::db::Connection& db_;
    const ConturiTva& t_;
    std::map<qint64, std::optional<double>> note_[2];
};

// The base of a VAT line's TVA_LINREF: its note's lines of it outside classes 4 and 5, debit less
// credit; Null without.
const QString kBazaLegata = QStringLiteral(
    "CASE WHEN l.TVA_LINREF IS NOT NULL THEN (SELECT sum(b.DEBIT - b.CREDIT) FROM Vu_LINII b "
    "WHERE b.NDI = l.NDI AND b.TVA_LINREF = l.TVA_LINREF AND substr(b.CONT, 1, 1) NOT IN ('4', "
    "'5')) END");

// Of the accounts not read by rate, the monthly totals: the sales' or purchases' VAT on the
// account's side, its balance.
void totaluri(platform::db::Connection& db, const QDate& de, const QDate& dupa, const ConturiTva& t,
              Rulaje& rulaje) {
    Params params{data::isoMonth(de), data::isoMonth(dupa.addDays(-1))};
    QString sql = QStringLiteral(
        "SELECT CONT, total(DEBIT), total(CREDIT) FROM Vu_RULAJE WHERE LUNA >= ? AND LUNA <= ? "
        "AND CONT IS NOT NULL AND ");
    sql += t.tvaSql(params, QStringLiteral("Vu_RULAJE"));
    sql += QStringLiteral(" GROUP BY CONT COLLATE NOCASE");
    for (Recordset r = db.query(sql, params); !r.eof(); r.moveNext()) {
        const QString cont = r.value(0).toText();
        if (rulaje.peCote(cont)) continue;
        const double debit = r.value(1).toDouble(), credit = r.value(2).toDouble();
        RulajCont& rc = rulaje.cont(cont);
        (t.colectataCont(cont) ? rc.rulaj.credit : rc.rulaj.debit) +=
            t.colectataCont(cont) ? credit - debit : debit - credit;
        rc.rulaj.sold += debit - credit;
    }
}

// The VAT lines of the notes read one by one (noteCititeSql), each placed by what its note
// holds. With `dinTotaluri` the account's totals hold them already: each is taken out of the
// sales' or purchases' VAT before it is placed.
void liniiCitite(platform::db::Connection& db, const QString& zi, const QString& dupa,
                 const CitireRulaje& c, const ConturiTva& t, bool dinTotaluri, Rulaje& rulaje,
                 CoteNote& coteNote) {
    Params params;
    QString sql =
        QStringLiteral("WITH s AS (%1), ").arg(noteCititeSql(t, !dinTotaluri, zi, dupa, params));
    sql += QStringLiteral(
               "f AS (SELECT l.NDI, %1 FROM Vu_LINII l LEFT JOIN Vu_JUR j ON j.COD = l.JURNAL "
               "WHERE l.NDI IN (SELECT NDI FROM s) AND l.CONT IS NOT NULL GROUP BY l.NDI) ")
               .arg(formaSql(c, t, params));
    sql += QStringLiteral("SELECT l.CONT, l.COTATVA, l.DEBIT, l.CREDIT, %1, l.DOC, l.DATAINR, ")
               .arg(t.colectataSql(params, QStringLiteral("l")));
    params.insert(params.end(), {data::kDocInchidereTva, data::kExplInchidereTva});
    sql += QStringLiteral(
               "l.NDI, coalesce(l.DOC = ? OR l.EXPL = ?, 0) OR f.inchisa OR (f.colectata AND "
               "f.deductibila AND NOT f.altele), %1, %2 FROM Vu_LINII l JOIN f ON f.NDI = l.NDI "
               "WHERE l.DATAINR >= ? AND l.DATAINR < ? AND ")
               .arg(coloaneForma(QStringLiteral("f")), kBazaLegata);
    params.insert(params.end(), {zi, dupa});
    sql += t.tvaSql(params, QStringLiteral("l"));
    for (Recordset r = db.query(sql, params); !r.eof(); r.moveNext()) {
        const QString cont = r.value(0).toText();
        const double debit = r.value(2).toDouble(), credit = r.value(3).toDouble();
        const bool colectata = r.value(4).toBool();
        const double suma = colectata ? credit - debit : debit - credit;
        const bool pe = rulaje.peCote(cont);
        std::optional<double> cota, cotaNota;
        if (pe && !r.value(1).isNull()) cota = r.value(1).toDouble();
        if (pe && cota.value_or(0) == 0)
            cotaNota = coteNote.cota(r.value(22), debit - credit, r.value(7).toInt64(), colectata);
        RulajCont& rc = rulaje.cont(cont, cota, cotaNota);
        if (dinTotaluri && !pe)
            (colectata ? rc.rulaj.credit : rc.rulaj.debit) -= suma;
        else
            rc.rulaj.sold += debit - credit;
        if (r.value(8).toBool()) continue;

        const FelTva fel = felLinieTva(formaNota(r, 9), colectata, debit != 0);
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

// The lines of the accounts read by rate outside the notes read one by one: the sales' and
// purchases' VAT, each at its rate.
void liniiPeCote(platform::db::Connection& db, const QString& zi, const QString& dupa,
                 const CitireRulaje& c, const ConturiTva& t, Rulaje& rulaje, CoteNote& coteNote) {
    Params params;
    QString sql = QStringLiteral("WITH s AS (%1) ").arg(noteCititeSql(t, false, zi, dupa, params));
    sql +=
        QStringLiteral(
            "SELECT l.CONT, l.COTATVA, l.DEBIT, l.CREDIT, %1, l.NDI, %2 FROM "
            "Vu_LINII l WHERE l.DATAINR >= ? AND l.DATAINR < ? AND %3 AND ")
            .arg(t.colectataSql(params, QStringLiteral("l")), kBazaLegata, kConditieLiniiDecontTva);
    params.insert(params.end(), {zi, dupa});
    sql += data::subConturiSql(c.peCote, params, QStringLiteral("l.CONT"));
    sql += QStringLiteral(" AND l.NDI NOT IN (SELECT NDI FROM s) AND ");
    sql += t.tvaSql(params, QStringLiteral("l"));
    for (Recordset r = db.query(sql, params); !r.eof(); r.moveNext()) {
        const double debit = r.value(2).toDouble(), credit = r.value(3).toDouble();
        const bool colectata = r.value(4).toBool();
        std::optional<double> cota, cotaNota;
        if (!r.value(1).isNull()) cota = r.value(1).toDouble();
        if (cota.value_or(0) == 0)
            cotaNota = coteNote.cota(r.value(6), debit - credit, r.value(5).toInt64(), colectata);
        RulajCont& rc = rulaje.cont(r.value(0).toText(), cota, cotaNota);
        rc.rulaj.sold += debit - credit;
        (colectata ? rc.rulaj.credit : rc.rulaj.debit) +=
            colectata ? credit - debit : debit - credit;
    }
}

}  // namespace

void rulajeTva(platform::db::Connection& db, const QDate& de, const QDate& dupa,
               const CitireRulaje& citire, std::vector<RulajCont>& out) {
    const ConturiTva t(citire);
    if (t.colectata.isEmpty() && t.deductibila.isEmpty()) return;
    const QString zi = de.toString(Qt::ISODate), pana = dupa.toString(Qt::ISODate);
    Rulaje rulaje(out, citire.peCote);
    CoteNote coteNote(db, t);
    // The kept notes tell those to read one by one only for the VAT accounts of the general chart;
    // for others every line is read so.
    const bool pastrate = t.alePlanuluiGeneral();
    if (pastrate) totaluri(db, de, dupa, t, rulaje);
    liniiCitite(db, zi, pana, citire, t, pastrate, rulaje, coteNote);
    if (pastrate && !citire.peCote.empty()) liniiPeCote(db, zi, pana, citire, t, rulaje, coteNote);
}

}  // namespace vat::declarations
