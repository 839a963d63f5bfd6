#include "data/CurrencyItems.h"

#include <sqlite3.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "data/JournalTotals.h"
#include "data/OpenLines.h"
#include "data/RateDistance.h"
#include "platform/Rounding.h"
#include "platform/SqlFunctions.h"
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

namespace {

bool acelasiSemn(double a, double b) { return (a > 0) == (b > 0); }

// Takes back, of the settlements in lei `achitari`, those that `suma` (lei going the other way)
// undoes: the latest of exactly its lei, else the latest first, a part of the last one in
// proportion; at most |suma|. Gives the lei and currency taken back, signed as the item moves.
AchitareLei restituie(std::vector<AchitareLei>& achitari, double suma) {
    AchitareLei inapoi;
    for (auto a = achitari.rbegin(); a != achitari.rend(); ++a)
        if (platform::zeroLaBan(a->lei + suma)) {
            inapoi = {-a->lei, -a->valuta};
            achitari.erase(std::next(a).base());
            return inapoi;
        }
    double rest = std::abs(suma);
    for (auto a = achitari.rbegin(); a != achitari.rend() && rest > 0;) {
        if (acelasiSemn(a->lei, suma) || a->lei == 0) {
            ++a;
            continue;
        }
        const double parte = std::min(1.0, rest / std::abs(a->lei));
        inapoi.lei -= a->lei * parte;
        inapoi.valuta -= a->valuta * parte;
        rest -= std::abs(a->lei) * parte;
        if (parte >= 1.0) {
            a = std::make_reverse_iterator(achitari.erase(std::next(a).base()));
        } else {
            a->lei -= a->lei * parte;
            a->valuta -= a->valuta * parte;
            ++a;
        }
    }
    return inapoi;
}

bool deRestituit(const std::vector<AchitareLei>& achitari, double suma) {
    return std::any_of(achitari.begin(), achitari.end(), [suma](const AchitareLei& a) {
        return a.lei != 0 && !acelasiSemn(a.lei, suma);
    });
}

// Whether lei `suma` take back the settlements in lei of an item owing `lei`: when they move its
// lei away from 0, or undo exactly one of them (a payment beyond the book value reversed).
bool iaInapoi(const std::vector<AchitareLei>& achitari, double suma, double lei) {
    return deRestituit(achitari, suma) &&
           (platform::zeroLaBan(lei) || acelasiSemn(suma, lei) ||
            std::any_of(achitari.begin(), achitari.end(), [suma](const AchitareLei& a) {
                return platform::zeroLaBan(a.lei + suma);
            }));
}

}  // namespace

std::vector<ParteLinie> ValoareArticol::adauga(const std::vector<LinieArticol>& linii) {
    std::vector<ParteLinie> parti(linii.size());
    double rulajRedeschidere = 0;  // of the reopening's lines in lei
    for (std::size_t inceput = 0; inceput < linii.size();) {
        std::size_t sfarsit = inceput + 1;
        if (!linii[inceput].redeschidere)
            while (sfarsit < linii.size() && linii[sfarsit].nota == linii[inceput].nota &&
                   !linii[sfarsit].redeschidere)
                ++sfarsit;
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
            if (l.redeschidere)
                rulajRedeschidere += l.rulaj;
            else if (!l.storno)
                rulajLei += l.rulaj;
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
        // A reversal takes back what revaluations moved, or the settlements in lei when it moves
        // the lei away from 0 (the currency they settled owed again); else it is as any line.
        enum class Storno { Regular, Ajustare, Anulare } storno = Storno::Regular;
        AchitareLei restituit;
        if (!platform::zeroLaBan(netStorno)) {
            if (!platform::zeroLaBan(ajustari) && !acelasiSemn(netStorno, ajustari) &&
                platform::laBan(std::abs(netStorno) - std::abs(ajustari)) <= 0) {
                storno = Storno::Ajustare;
                ajustari += netStorno;
            } else if (iaInapoi(achitari, netStorno, lei)) {
                storno = Storno::Anulare;
                restituit = restituie(achitari, netStorno);
                valuta += restituit.valuta;
                // Beyond what the settlements took off, it is as any line.
                net += netStorno - restituit.lei;
            }
            // What it takes back no longer turns over; as any line, it does.
            if (storno == Storno::Regular) {
                net += netStorno;
                for (std::size_t i = inceput; i < sfarsit; ++i)
                    if (!linii[i].inValuta && linii[i].storno) rulajLei += linii[i].rulaj;
            } else {
                const double inapoi = storno == Storno::Ajustare ? netStorno : restituit.lei;
                lei += inapoi;
                leiValuta += inapoi;
                rulajLei = std::max(0.0, rulajLei - std::abs(inapoi));
            }
        }
        // Lines in lei that move an item whose currency is settled away from 0 take back its
        // settlements in lei first.
        const double netLinii = net;
        AchitareLei reluat;
        if (!platform::zeroLaBan(net) && platform::zeroLaBan(valuta) &&
            iaInapoi(achitari, net, lei)) {
            reluat = restituie(achitari, net);
            valuta += reluat.valuta;
            lei += reluat.lei;
            leiValuta += reluat.lei;
            // Neither the settlement nor what takes it back turns over.
            rulajLei = std::max(0.0, rulajLei - 2 * std::abs(reluat.lei));
            net -= reluat.lei;
        }
        // A reopening's line in lei is the lei debt it carried beside the currency's part.
        const bool achita = !linii[inceput].redeschidere && !platform::zeroLaBan(lei) &&
                            !platform::zeroLaBan(net) && !acelasiSemn(net, lei);
        const double achitat = achita ? -valuta * std::min(1.0, std::abs(net / lei)) : 0.0;
        for (std::size_t i = inceput; i < sfarsit; ++i) {
            const LinieArticol& l = linii[i];
            if (l.inValuta || l.doarLei) continue;
            if (l.storno && storno != Storno::Regular) {
                if (storno == Storno::Anulare)
                    parti[i].valuta = restituit.valuta * l.lei / netStorno;
                continue;
            }
            if (reluat.lei != 0) {
                parti[i].valuta = reluat.valuta * l.lei / netLinii;
                continue;
            }
            parti[i].aValutei = achita;
            if (achita) parti[i].valuta = achitat * l.lei / net;
        }
        lei += net;
        valuta += achitat;
        if (achita) {
            leiValuta += net;
            if (achitat != 0) achitari.push_back({net, achitat});
        }
        inceput = sfarsit;
    }
    // A reopening's balance in lei beside a currency line that carries lei is a lei debt, not
    // lei moved: the item reads kept in lei or not as it did before the reopening.
    if (platform::zeroLaBan(rulajValuta)) rulajLei += rulajRedeschidere;
    return parti;
}

bool ValoareArticol::tinutInLei() const { return data::tinutInLei(rulajLei, rulajValuta); }

bool ValoareArticol::soldat() const {
    return platform::zeroLaBan(lei) && (tinutInLei() || platform::zeroLaBan(valuta));
}

bool tinutInLei(double rulajLei, double rulajValuta) {
    return !platform::zeroLaBan(rulajLei) && rulajLei >= rulajValuta;
}

namespace {

// Whether `lei`, in the direction of the item's currency balance, are what it owes at a rate
// between `cursMinim` and `cursMaxim`, the band widened by `abatere` either side and by a ban of
// the currency and of the lei (what a part payment leaves is rounded in both).
bool laUnCurs(const ValoareArticol& v, double lei, double cursMinim, double cursMaxim,
              double abatere) {
    const double b = std::abs(v.valuta);
    if (v.valuta < 0) lei = -lei;
    return platform::laBan(lei - (b - 0.01) * cursMinim * (1 - abatere) + 0.01) >= 0 &&
           platform::laBan((b + 0.01) * cursMaxim * (1 + abatere) + 0.01 - lei) >= 0;
}

}  // namespace

ValoareContabila valoareContabila(const ValoareArticol& v, double cursMinim, double cursMaxim) {
    if (v.tinutInLei()) return {CitireArticol::TinutInLei, 0};
    if (platform::zeroLaBan(v.valuta) || laUnCurs(v, v.lei, cursMinim, cursMaxim, 0))
        return {CitireArticol::Citit, v.lei};
    // The currency's part booked at a rate of its own, as typed rates stand from the stored ones.
    if (laUnCurs(v, v.leiValuta, cursMinim, cursMaxim, kAbatereCursAdmisa))
        return {CitireArticol::Citit, v.leiValuta};
    return {CitireArticol::Necitit, v.leiValuta};
}

bool articolNecitit(const ValoareArticol& v, double cursMinim, double cursMaxim) {
    if (platform::zeroLaBan(v.valuta))
        return !platform::zeroLaBan(v.leiValuta) &&
               (!v.tinutInLei() || platform::zeroLaBan(v.lei - v.leiValuta));
    if (cursMaxim <= 0) return false;  // a currency without rates tells no value
    if (v.tinutInLei()) return !laUnCurs(v, v.leiValuta, cursMinim, cursMaxim, kAbatereCursAdmisa);
    return valoareContabila(v, cursMinim, cursMaxim).citire == CitireArticol::Necitit;
}

QString coloaneArticol(const QString& alias) {
    const QString a = alias + QLatin1Char('.');
    return QStringLiteral(
               "CAST(%1DATAINR AS TEXT) AS ART_ZI, %1NDI AS ART_NDI, %1NRLINIE AS ART_NRLINIE, "
               "%1rowid AS ART_RID, "
               "upper(%2) AS ART_MONEDA, %3 AS ART_DOARLEI, %4 AS ART_STORNO, %5 AS "
               "ART_REDESCHIDERE, %1DEBIT - %1CREDIT AS ART_LEI, %1DEVDEBIT - %1DEVCREDIT AS "
               "ART_DEV, "
               "abs(%1DEBIT) + abs(%1CREDIT) AS ART_RULAJ")
        .arg(a, monedaLinie(alias), liniaDoarLei(alias), liniaStornata(alias), reopeningLineSql(a));
}

LinieJurnal linieJurnal(const platform::db::Recordset& rs, int c) {
    return {
        rs.value(c).textOrEmpty(),    rs.value(c + 1).toInt64(),     rs.value(c + 2).toInt64(),
        rs.value(c + 3).toInt64(),    rs.value(c + 4).textOrEmpty(), rs.value(c + 5).toInt() != 0,
        rs.value(c + 6).toInt() != 0, rs.value(c + 7).toInt() != 0,  rs.value(c + 8).toDouble(),
        rs.value(c + 9).toDouble(),   rs.value(c + 10).toDouble()};
}

QString ordineArticol() { return QStringLiteral("ART_ZI, ART_NDI, ART_NRLINIE, ART_RID"); }

QString articolSoldatSql() {
    return QStringLiteral(
        "articol_soldat(ART_ZI, ART_NDI, ART_NRLINIE, ART_RID, ART_MONEDA, ART_DOARLEI, "
        "ART_STORNO, ART_REDESCHIDERE, ART_LEI, ART_DEV, ART_RULAJ)");
}

namespace {

bool maiDevreme(const LinieJurnal& a, const LinieJurnal& b) {
    return std::tie(a.zi, a.nota, a.nrLinie, a.rid) < std::tie(b.zi, b.nota, b.nrLinie, b.rid);
}

const QString kLei = QStringLiteral("LEI");

}  // namespace

QString monedaArticol(const std::vector<LinieJurnal>& linii) {
    const LinieJurnal* prima = nullptr;
    for (const LinieJurnal& l : linii)
        if (l.moneda != kLei && (!prima || maiDevreme(l, *prima))) prima = &l;
    return prima ? prima->moneda : QString();
}

ValoareArticol valoareDinLinii(std::vector<LinieJurnal> linii, QString cod, const CursZi& curs,
                               std::vector<ParteLinie>* parti) {
    std::stable_sort(linii.begin(), linii.end(), maiDevreme);
    if (cod.isEmpty()) cod = monedaArticol(linii);
    cod = cod.toUpper();
    std::vector<LinieArticol> articol;
    articol.reserve(linii.size());
    for (const LinieJurnal& l : linii) {
        const bool inLei = l.moneda == kLei;
        double dev = inLei ? 0.0 : l.dev;
        if (!inLei && l.moneda != cod) {
            const double c = curs ? curs(l.zi) : 0.0;
            dev = l.lei / (c == 0 ? 1.0 : c);
        }
        articol.push_back(
            {l.nota, !inLei, inLei && l.doarLei, l.lei, dev, l.rulaj, l.storno, l.redeschidere});
    }
    ValoareArticol v;
    std::vector<ParteLinie> p = v.adauga(articol);
    if (parti) *parti = std::move(p);
    return v;
}

CursZi cursuriZi(platform::db::Connection& db, const QString& cod) {
    auto citite = std::make_shared<std::map<QString, double>>();
    return [&db, cod, citite](const QString& zi) {
        const auto gasit = citite->find(zi);
        if (gasit != citite->end()) return gasit->second;
        const platform::Variant c = db.scalar(
            QStringLiteral("SELECT CURS FROM vu_VAL2 WHERE COD = ? AND DATA = ?"), {cod, zi});
        return (*citite)[zi] = c.isNull() ? 0.0 : c.toDouble();
    };
}

namespace {

// The open lines of partner `tert` on the account `cont` itself of the references `marci`, each
// with its reference's key, folded by reference as lines of items held in `cod`: each item's lines
// sought through the partner's references (referintaCheie), the partner's other lines unread.
std::map<QString, ValoareArticol> deschise(platform::db::Connection& db, long long tert,
                                           const QString& cont, const QString& cod,
                                           const std::vector<QString>& marci) {
    const QString l = QStringLiteral("l");
    QJsonArray chei;
    for (const QString& marca : marci) chei.append(marca);
    platform::db::Recordset rs = db.query(
        QStringLiteral("SELECT %1, g.CHEIE FROM (SELECT DISTINCT %2 AS CHEIE FROM json_each(?3)) "
                       "g JOIN Vu_LINII l INDEXED BY TertMarca ON %3 AND +l.CONT = ?2 AND %4 "
                       "ORDER BY g.CHEIE, %5")
            .arg(coloaneArticol(l), cheieReferintaSql(QStringLiteral("value")),
                 referintaCheie(l, QStringLiteral("g.CHEIE"), QStringLiteral("?1")),
                 conditieLinieDeschisa(l), ordineArticol()),
        {tert, cont, QString::fromUtf8(QJsonDocument(chei).toJson(QJsonDocument::Compact))});
    std::map<QString, ValoareArticol> valori;
    std::vector<LinieJurnal> linii;
    QString cheie;
    const CursZi curs = cursuriZi(db, cod);
    const auto inchide = [&]() {
        if (!linii.empty()) valori[cheie] = valoareDinLinii(std::move(linii), cod, curs);
        linii.clear();
    };
    for (; !rs.eof(); rs.moveNext()) {
        if (rs.value(11).textOrEmpty() != cheie) {
            inchide();
            cheie = rs.value(11).textOrEmpty();
        }
        linii.push_back(linieJurnal(rs, 0));
    }
    inchide();
    return valori;
}

// articol_soldat: the lines of an aggregate's rows kept, folded once they are all read.
struct Stare {
    std::vector<LinieJurnal> linii;
};

QString text(sqlite3_value* v) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                             sqlite3_value_bytes(v));
}

void pasArticol(sqlite3_context* context, int, sqlite3_value** argv) {
    auto** stare = static_cast<Stare**>(sqlite3_aggregate_context(context, sizeof(Stare*)));
    if (!stare) {
        sqlite3_result_error_nomem(context);
        return;
    }
    if (!*stare) *stare = new Stare;
    (*stare)->linii.push_back({text(argv[0]), sqlite3_value_int64(argv[1]),
                               sqlite3_value_int64(argv[2]), sqlite3_value_int64(argv[3]),
                               text(argv[4]).toUpper(), sqlite3_value_int(argv[5]) != 0,
                               sqlite3_value_int(argv[6]) != 0, sqlite3_value_int(argv[7]) != 0,
                               sqlite3_value_double(argv[8]), sqlite3_value_double(argv[9]),
                               sqlite3_value_double(argv[10])});
}

// The rate of `cod` on a day read on the aggregate's own handle.
double cursPeHandle(sqlite3* db, const QString& cod, const QString& zi) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT CURS FROM vu_VAL2 WHERE COD = ? AND DATA = ?", -1, &stmt,
                           nullptr) != SQLITE_OK)
        return 0;
    const QByteArray c = cod.toUtf8();
    const QByteArray z = zi.toUtf8();
    sqlite3_bind_text(stmt, 1, c.constData(), static_cast<int>(c.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt, 2, z.constData(), static_cast<int>(z.size()), SQLITE_TRANSIENT);
    const double curs = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_double(stmt, 0) : 0.0;
    sqlite3_finalize(stmt);
    return curs;
}

void finalArticol(sqlite3_context* context) {
    auto** stare = static_cast<Stare**>(sqlite3_aggregate_context(context, 0));
    if (!stare || !*stare) {
        sqlite3_result_int(context, 0);
        return;
    }
    const std::unique_ptr<Stare> linii(*stare);
    *stare = nullptr;
    sqlite3* db = sqlite3_context_db_handle(context);
    const QString cod = monedaArticol(linii->linii);
    const ValoareArticol v =
        valoareDinLinii(std::move(linii->linii), cod,
                        [db, &cod](const QString& zi) { return cursPeHandle(db, cod, zi); });
    sqlite3_result_int(context, v.soldat() ? 1 : 0);
}

int adaugaFunctii(sqlite3* db) {
    return sqlite3_create_function_v2(db, "articol_soldat", 11, SQLITE_UTF8, nullptr, nullptr,
                                      pasArticol, finalArticol, nullptr);
}

[[maybe_unused]] const bool kFunctii = platform::addSqlFunctions(adaugaFunctii);

}  // namespace

ValoareArticol valoareDeschisa(platform::db::Connection& db, long long tert, const QString& cont,
                               const QString& marca, const QString& cod) {
    const std::map<QString, ValoareArticol> valori = deschise(db, tert, cont, cod, {marca});
    return valori.empty() ? ValoareArticol() : valori.begin()->second;
}

std::map<QString, ValoareArticol> valoriDeschise(platform::db::Connection& db, long long tert,
                                                 const QString& cont, const QString& cod,
                                                 const std::vector<QString>& marci) {
    return deschise(db, tert, cont, cod, marci);
}

}  // namespace data
