#include "vat/declarations/ReturnVatLines.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "data/JournalTotals.h"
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
        if (nou) out_.push_back({cont, cota, cotaNota, {}, {}, 0, 0, {}, {}});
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

    std::optional<double> cota(const std::optional<double>& baza, double tva, qint64 ndi,
                               bool colectata) {
        if (baza && platform::laBan(*baza) != 0) return std::round(100 * tva / *baza * 100) / 100;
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
// account's side, the opening note of the period's first day taken out (from the day totals), and
// its balance.
void totaluri(platform::db::Connection& db, const QDate& de, const QDate& dupa, const ConturiTva& t,
              Rulaje& rulaje) {
    Params params{data::isoMonth(de), data::isoMonth(dupa.addDays(-1))};
    QString sql = QStringLiteral(
        "SELECT CONT, total(D), total(C), total(B) FROM (SELECT CONT, DEBIT AS D, CREDIT AS C, "
        "DEBIT - CREDIT AS B FROM Vu_RULAJE WHERE LUNA >= ? AND LUNA <= ? AND CONT IS NOT NULL "
        "AND ");
    sql += t.tvaSql(params, QStringLiteral("Vu_RULAJE"));
    params.push_back(data::isoDay(de));
    sql += QStringLiteral(
        " UNION ALL SELECT CONT, -DEBIT, -CREDIT, 0 FROM Vu_RULAJE_ZI WHERE ZI = ? AND "
        "REDESCHIDERE = 1 AND CONT IS NOT NULL AND ");
    sql += t.tvaSql(params, QStringLiteral("Vu_RULAJE_ZI"));
    sql += QStringLiteral(") GROUP BY CONT COLLATE NOCASE");
    for (Recordset r = db.query(sql, params); !r.eof(); r.moveNext()) {
        const QString cont = r.value(0).toText();
        if (rulaje.peCote(cont)) continue;
        const double debit = r.value(1).toDouble(), credit = r.value(2).toDouble();
        RulajCont& rc = rulaje.cont(cont);
        (t.colectataCont(cont) ? rc.rulaj.credit : rc.rulaj.debit) +=
            t.colectataCont(cont) ? credit - debit : debit - credit;
        rc.rulaj.sold += r.value(3).toDouble();
    }
}

// A line of a note read one by one, as liniiCitite reads it.
struct LinieNota {
    QString cont;
    double debit, credit;
    bool inPerioada;    // dated in the period read
    bool inchidereTva;  // the VAT closing's document or explanation
    bool redeschidere;  // of the opening note: a balance before the period, no movement
    platform::Variant cota, linRef;
    qint64 rowid;
};

// The base of each TVA_LINREF of a note's lines (by its text): the lines of it outside classes
// 4 and 5, debit less credit, added in the lines' order.
std::map<QString, double> bazeLegate(const std::vector<LinieNota>& linii) {
    std::map<QString, double> baze;
    for (const LinieNota& l : linii) {
        if (l.linRef.isNull()) continue;
        if (!l.cont.isEmpty() &&
            (l.cont.front() == QLatin1Char('4') || l.cont.front() == QLatin1Char('5')))
            continue;
        baze[l.linRef.toText()] += l.debit - l.credit;
    }
    return baze;
}

// The VAT lines of the notes read one by one (noteCititeSql), each placed by what its note
// holds. With `dinTotaluri` the account's totals hold them already: each is taken out of the
// sales' or purchases' VAT before it is placed.
class LiniiCitite {
public:
    LiniiCitite(platform::db::Connection& db, const CitireRulaje& c, const ConturiTva& t,
                bool dinTotaluri, Rulaje& rulaje, CoteNote& coteNote)
        : db_(db),
          conturi_(conturiForma(c, t)),
          dinTotaluri_(dinTotaluri),
          rulaje_(rulaje),
          coteNote_(coteNote) {}

    void citeste(const QString& zi, const QString& dupa, const ConturiTva& t) {
        // Every line of each note in NDI order, each note's lines in their order.
        Params params;
        QString sql = QStringLiteral("WITH s AS (%1) ")
                          .arg(noteCititeSql(t, !dinTotaluri_, zi, dupa, params));
        params.insert(params.end(),
                      {zi, dupa, data::kDocInchidereTva, data::kExplInchidereTva, zi});
        sql +=
            QStringLiteral(
                "SELECT l.NDI, l.CONT, l.DEBIT, l.CREDIT, l.TERT IS NOT NULL, coalesce(j.FEL, 0), "
                "l.DATAINR >= ? AND l.DATAINR < ?, coalesce(l.DOC = ? OR l.EXPL = ?, 0), "
                "l.COTATVA, "
                "l.TVA_LINREF, l.rowid, %1 FROM Vu_LINII l LEFT JOIN Vu_JUR j ON j.COD = "
                "l.JURNAL WHERE l.NDI IN (SELECT NDI FROM s) AND l.CONT IS NOT NULL ORDER BY "
                "l.NDI, "
                "l.rowid")
                .arg(data::openingNoteSql(QStringLiteral("l."), QStringLiteral("?")));
        qint64 ndi = 0;
        for (Recordset r = db_.query(sql, params); !r.eof(); r.moveNext()) {
            const qint64 n = r.value(0).toInt64();
            if (n != ndi && !linii_.empty()) placeaza(ndi);
            ndi = n;
            LinieNota l{r.value(1).toText(),
                        r.value(2).toDouble(),
                        r.value(3).toDouble(),
                        r.value(6).toBool(),
                        r.value(7).toBool(),
                        r.value(11).toBool(),
                        r.value(8),
                        r.value(9),
                        r.value(10).toInt64()};
            if (!l.redeschidere)
                conturi_.adauga(forma_, l.cont, r.value(4).toBool(), l.debit, l.credit,
                                r.value(5).toInt());
            linii_.push_back(std::move(l));
        }
        if (!linii_.empty()) placeaza(ndi);
    }

private:
    // The note's VAT lines of the period, each placed by what the note holds; a closing whose
    // lines cannot be told apart named once.
    void placeaza(qint64 ndi) {
        const std::map<QString, double> baze = bazeLegate(linii_);
        const InchidereNota inchidere = inchideri();
        bool numita = !inchidere.nedeosebita;
        for (std::size_t i = 0; i < linii_.size(); ++i) {
            const LinieNota& l = linii_[i];
            if (!l.inPerioada || !conturi_.tva(l.cont)) continue;
            RulajCont& rc = linie(l, baze, ndi, inchidere.inchide[i]);
            if (numita) continue;
            rc.inchideriNedeosebite.push_back(document(l.rowid));
            numita = true;
        }
        linii_.clear();
        forma_ = {};
    }

    // The VAT lines of the note that close: of a note that moves VAT payable or receivable those
    // that go into them; of a note of collected and deductible VAT alone outside the reverse
    // charge (a compensation) every one.
    InchidereNota inchideri() const {
        std::vector<LinieInchidere> linii;
        for (const LinieNota& l : linii_)
            linii.push_back(
                {l.redeschidere ? RolInchidere::Deoparte : rolInchidere(conturi_, l.cont),
                 std::llround((l.debit - l.credit) * 100)});
        if (forma_.inchisa) return liniiInchidere(linii);
        const bool compensare = forma_.forma.colectata && forma_.forma.deductibila &&
                                !forma_.altele && !taxareInversa(forma_.forma);
        InchidereNota out{std::vector<bool>(linii.size(), false), false};
        for (std::size_t i = 0; i < linii.size(); ++i)
            out.inchide[i] = compensare && linii[i].rol == RolInchidere::Tva;
        return out;
    }

    std::pair<QDate, QString> document(qint64 rowid) {
        const Recordset d =
            db_.query(QStringLiteral("SELECT DATAINR, DOC FROM Vu_LINII WHERE rowid = ?"), {rowid});
        return {d.value(0).toDate(), d.value(1).textOrEmpty()};
    }

    RulajCont& linie(const LinieNota& l, const std::map<QString, double>& baze, qint64 ndi,
                     bool inchidere) {
        const bool colectata = conturi_.colectata(l.cont);
        const double suma = colectata ? l.credit - l.debit : l.debit - l.credit;
        std::optional<double> baza;
        if (!l.linRef.isNull()) {
            const auto b = baze.find(l.linRef.toText());
            if (b != baze.end()) baza = b->second;
        }
        const bool pe = rulaje_.peCote(l.cont);
        // An opening line: its balance, read from the totals when they hold it.
        if (l.redeschidere) {
            RulajCont& rc = rulaje_.cont(l.cont);
            if (!dinTotaluri_ || pe) rc.rulaj.sold += l.debit - l.credit;
            return rc;
        }
        std::optional<double> cota, cotaNota;
        if (pe && !l.cota.isNull()) cota = l.cota.toDouble();
        if (pe && cota.value_or(0) == 0)
            cotaNota = coteNote_.cota(baza, l.debit - l.credit, ndi, colectata);
        RulajCont& rc = rulaje_.cont(l.cont, cota, cotaNota);
        if (dinTotaluri_ && !pe)
            (colectata ? rc.rulaj.credit : rc.rulaj.debit) -= suma;
        else
            rc.rulaj.sold += l.debit - l.credit;
        if (inchidere || l.inchidereTva) return rc;

        const FelTva fel = felLinieTva(forma_.forma, colectata, l.debit != 0);
        if (fel == FelTva::Obisnuita) {
            (colectata ? rc.rulaj.credit : rc.rulaj.debit) += suma;
            return rc;
        }
        rc.tvaPe(fel) += suma;
        if (fel == FelTva::Import) {
            if (baza && platform::laBan(*baza) != 0)
                rc.bazaImport += *baza;
            else
                rc.tvaImportFaraBaza += suma;
        } else if (fel == FelTva::Neincadrata) {
            rc.neincadrate.push_back(document(l.rowid));
        }
        return rc;
    }

    platform::db::Connection& db_;
    const ConturiForma conturi_;
    const bool dinTotaluri_;
    Rulaje& rulaje_;
    CoteNote& coteNote_;
    FormaCitita forma_;
    std::vector<LinieNota> linii_;
};

// The lines of the accounts read by rate outside the notes read one by one: the sales' and
// purchases' VAT, each at its rate.
void liniiPeCote(platform::db::Connection& db, const QString& zi, const QString& dupa,
                 const CitireRulaje& c, const ConturiTva& t, Rulaje& rulaje, CoteNote& coteNote) {
    Params params;
    QString sql = QStringLiteral("WITH s AS (%1) ").arg(noteCititeSql(t, false, zi, dupa, params));
    const QString colectata = t.colectataSql(params, QStringLiteral("l"));
    sql += QStringLiteral(
               "SELECT l.CONT, l.COTATVA, l.DEBIT, l.CREDIT, %1, l.NDI, %2, %4 FROM "
               "Vu_LINII l WHERE l.DATAINR >= ? AND l.DATAINR < ? AND %3 AND ")
               .arg(colectata, kBazaLegata, kConditieLiniiDecontTva,
                    data::openingNoteSql(QStringLiteral("l."), QStringLiteral("?")));
    params.insert(params.end(), {zi, zi, dupa});
    sql += data::subConturiSql(c.peCote, params, QStringLiteral("l.CONT"));
    sql += QStringLiteral(" AND l.NDI NOT IN (SELECT NDI FROM s) AND ");
    sql += t.tvaSql(params, QStringLiteral("l"));
    for (Recordset r = db.query(sql, params); !r.eof(); r.moveNext()) {
        const double debit = r.value(2).toDouble(), credit = r.value(3).toDouble();
        const bool colectata = r.value(4).toBool();
        if (r.value(7).toBool()) {
            rulaje.cont(r.value(0).toText()).rulaj.sold += debit - credit;
            continue;
        }
        std::optional<double> cota, cotaNota;
        if (!r.value(1).isNull()) cota = r.value(1).toDouble();
        if (cota.value_or(0) == 0)
            cotaNota = coteNote.cota(
                r.value(6).isNull() ? std::nullopt : std::optional(r.value(6).toDouble()),
                debit - credit, r.value(5).toInt64(), colectata);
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
    LiniiCitite(db, citire, t, pastrate, rulaje, coteNote).citeste(zi, pana, t);
    if (pastrate && !citire.peCote.empty()) liniiPeCote(db, zi, pana, citire, t, rulaje, coteNote);
}

}  // namespace vat::declarations
