#include "data/CurrencyItems.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "data/OpenLines.h"
#include "platform/Rounding.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace data {

QString liniaStornata(const QString& alias) {
    const QString prefix = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    return QStringLiteral(
               "(ifnull(%1EXPL, '') = 'STORNO' COLLATE NOCASE OR %1DEBIT < 0 OR %1CREDIT < 0)")
        .arg(prefix);
}

QString liniaDoarLei(const QString& alias) {
    const QString prefix = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    return QStringLiteral("ifnull(%1DOC, '') = 'REEVALUARE' COLLATE NOCASE").arg(prefix);
}

std::vector<ParteLinie> ValoareArticol::adauga(const std::vector<LinieArticol>& linii) {
    std::vector<ParteLinie> parti(linii.size());
    for (std::size_t inceput = 0; inceput < linii.size();) {
        std::size_t sfarsit = inceput;
        while (sfarsit < linii.size() && linii[sfarsit].nota == linii[inceput].nota) ++sfarsit;
        // The note's lines of the currency and those that move only lei first, then its
        // reversal lines in lei as one, then the rest of its lines in lei as one.
        double net = 0;
        double netStorno = 0;
        for (std::size_t i = inceput; i < sfarsit; ++i) {
            const LinieArticol& l = linii[i];
            if (l.inValuta) {
                parti[i].valuta = l.dev;
                valuta += l.dev;
                rulajValuta += l.rulaj;
                lei += l.lei;
                leiValuta += l.lei;
                continue;
            }
            if (!l.storno) rulajLei += l.rulaj;
            if (l.doarLei) {
                lei += l.lei;
                leiValuta += l.lei;
                ajustari += l.lei;
            } else if (l.storno) {
                netStorno += l.lei;
            } else {
                net += l.lei;
            }
        }
        // A reversal takes back what revaluations moved, or a settlement in lei when it moves
        // the lei away from 0 (the currency it settled owed again); else it is as any line.
        enum class Storno { Regular, Ajustare, Anulare } storno = Storno::Regular;
        double restituit = 0;
        if (!platform::zeroLaBan(netStorno)) {
            if (!platform::zeroLaBan(ajustari) && (netStorno > 0) != (ajustari > 0) &&
                platform::laBan(std::abs(netStorno) - std::abs(ajustari)) <= 0) {
                storno = Storno::Ajustare;
                ajustari += netStorno;
            } else if (!platform::zeroLaBan(leiAchitat) &&
                       (platform::zeroLaBan(lei) || (netStorno > 0) == (lei > 0))) {
                storno = Storno::Anulare;
                const double parte = std::min(1.0, std::abs(netStorno) / leiAchitat);
                restituit = -valutaAchitata * parte;
                valutaAchitata += restituit;
                leiAchitat -= leiAchitat * parte;
                valuta += restituit;
            }
            // What it takes back no longer turns over; as any line, it does.
            if (storno == Storno::Regular) {
                net += netStorno;
                for (std::size_t i = inceput; i < sfarsit; ++i)
                    if (!linii[i].inValuta && linii[i].storno) rulajLei += linii[i].rulaj;
            } else {
                lei += netStorno;
                leiValuta += netStorno;
                rulajLei = std::max(0.0, rulajLei - std::abs(netStorno));
            }
        }
        const bool achita =
            !platform::zeroLaBan(lei) && !platform::zeroLaBan(net) && (net > 0) != (lei > 0);
        const double achitat = achita ? -valuta * std::min(1.0, std::abs(net / lei)) : 0.0;
        for (std::size_t i = inceput; i < sfarsit; ++i) {
            const LinieArticol& l = linii[i];
            if (l.inValuta || l.doarLei) continue;
            if (l.storno && storno != Storno::Regular) {
                if (storno == Storno::Anulare) parti[i].valuta = restituit * l.lei / netStorno;
                continue;
            }
            parti[i].aValutei = achita;
            if (achita) parti[i].valuta = achitat * l.lei / net;
        }
        lei += net;
        valuta += achitat;
        if (achita) {
            leiValuta += net;
            leiAchitat += std::abs(net);
            valutaAchitata += achitat;
        }
        inceput = sfarsit;
    }
    return parti;
}

bool ValoareArticol::tinutInLei() const { return data::tinutInLei(rulajLei, rulajValuta); }

bool tinutInLei(double rulajLei, double rulajValuta) {
    return !platform::zeroLaBan(rulajLei) && rulajLei >= rulajValuta;
}

std::optional<double> valoareContabila(const ValoareArticol& v, double cursMinim,
                                       double cursMaxim) {
    if (v.tinutInLei()) return std::nullopt;
    // The book value in the balance's direction, against what is owed at the lowest and highest
    // rate.
    const double b = std::abs(v.valuta);
    const double lei = v.valuta < 0 ? -v.lei : v.lei;
    if (platform::zeroLaBan(b) ||
        (platform::laBan(lei - b * cursMinim) >= 0 && platform::laBan(b * cursMaxim - lei) >= 0))
        return v.lei;
    return v.leiValuta;
}

namespace {

// The open lines of partner `tert` on the account `cont` itself, each with its reference's key,
// folded by reference as lines of items held in `cod` (`marca`: only that reference).
std::map<QString, ValoareArticol> deschise(platform::db::Connection& db, long long tert,
                                           const QString& cont, const QString& cod,
                                           const std::optional<QString>& marca) {
    const QString l = QStringLiteral("l");
    platform::db::Recordset rs = db.query(
        QStringLiteral("SELECT %1, %2, l.DEBIT - l.CREDIT, l.DEVDEBIT - l.DEVCREDIT, "
                       "abs(l.DEBIT) + abs(l.CREDIT), ifnull(v.CURS, 1), l.NDI, %5, %6 "
                       "FROM Vu_LINII l LEFT JOIN vu_VAL2 v ON v.COD = ?4 AND v.DATA = l.DATAINR "
                       "WHERE l.TERT = ?1 AND +l.CONT = ?2 AND %3 AND (?3 IS NULL OR %4) "
                       "ORDER BY 9, l.DATAINR, l.NDI, l.NRLINIE, l.rowid")
            .arg(monedaLinie(l), liniaDoarLei(l), conditieLinieDeschisa(l),
                 referintaEgala(l, QStringLiteral("?3")), liniaStornata(l), referintaGrup(l)),
        {tert, cont, marca ? platform::Variant(*marca) : platform::Variant::null(), cod});
    std::map<QString, ValoareArticol> valori;
    std::vector<LinieArticol> linii;
    QString cheie;
    const auto inchide = [&]() {
        if (!linii.empty()) valori[cheie].adauga(linii);
        linii.clear();
    };
    for (; !rs.eof(); rs.moveNext()) {
        if (rs.value(8).textOrEmpty() != cheie) {
            inchide();
            cheie = rs.value(8).textOrEmpty();
        }
        const QString moneda = rs.value(0).toText();
        const double lei = rs.value(2).toDouble();
        const bool inLei = moneda.compare(QStringLiteral("LEI"), Qt::CaseInsensitive) == 0;
        double dev = rs.value(3).toDouble();
        if (!inLei && moneda.compare(cod, Qt::CaseInsensitive) != 0)
            dev = lei / rs.value(5).toDouble();
        linii.push_back({rs.value(6).toInt64(), !inLei, inLei && rs.value(1).toInt() != 0, lei,
                         inLei ? 0.0 : dev, rs.value(4).toDouble(), rs.value(7).toInt() != 0});
    }
    inchide();
    return valori;
}

}  // namespace

ValoareArticol valoareDeschisa(platform::db::Connection& db, long long tert, const QString& cont,
                               const QString& marca, const QString& cod) {
    const std::map<QString, ValoareArticol> valori = deschise(db, tert, cont, cod, marca);
    return valori.empty() ? ValoareArticol() : valori.begin()->second;
}

std::map<QString, ValoareArticol> valoriDeschise(platform::db::Connection& db, long long tert,
                                                 const QString& cont, const QString& cod) {
    return deschise(db, tert, cont, cod, std::nullopt);
}

}  // namespace data
