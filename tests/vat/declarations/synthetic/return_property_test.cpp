#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "SyntheticDeclarations.h"
#include "data/VatClosingNote.h"
#include "journal/Reversal.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "vat/NoteShape.h"
#include "vat/declarations/ReturnAccounts.h"
#include "vat/declarations/ReturnClosingLines.h"
#include "vat/declarations/ReturnNoteShape.h"
#include "vat/declarations/ReturnRun.h"
#include "vat/declarations/ReturnTurnover.h"
#include "vat/declarations/ReturnUnread.h"

using platform::db::Connection;
namespace d = vat::declarations;

namespace {

using vat_test::bani;

class ReturnProperty : public vat_test::DeclaratiiSintetice {};

// The month's VAT closing note, the one that moves VAT payable or receivable whatever its
// document: what its lines on the accounts beginning with `cont` bring to zero, collected VAT
// (4427) on the debit, deductible VAT (4426) on the credit; without `cont`, what its other lines
// leave to pay (credit).
double inchidere(Connection& db, const QDate& luna, const char* cont = nullptr) {
    const QString conturi = cont
                                ? QStringLiteral("CONT LIKE '%1%'").arg(QLatin1String(cont))
                                : QStringLiteral("CONT NOT LIKE '4426%' AND CONT NOT LIKE '4427%'");
    const bool colectata = cont && QLatin1String(cont).startsWith(QLatin1String("4427"));
    return db
        .scalar(QStringLiteral("SELECT coalesce(sum(%1), 0) FROM Vu_LINII WHERE %2 AND NDI IN "
                               "(SELECT NDI FROM Vu_LINII WHERE DATAINR >= ? AND DATAINR < ? AND "
                               "(CONT LIKE '4423%' OR CONT LIKE '4424%'))")
                    .arg(colectata ? QStringLiteral("DEBIT - CREDIT")
                                   : QStringLiteral("CREDIT - DEBIT"),
                         conturi),
                {luna.toString(Qt::ISODate), luna.addMonths(1).toString(Qt::ISODate)})
        .toDouble();
}

double tva(Connection& db, int nrow) {
    return db
        .scalar(QStringLiteral("SELECT TVA FROM VU_LTVA WHERE USERNAME = 'ana' AND NRow = ?"),
                {nrow})
        .toDouble();
}

// `cont` is under one of `conturi`, letter case aside.
bool subUnul(const QString& cont, const std::vector<QString>& conturi) {
    return std::any_of(conturi.begin(), conturi.end(), [&cont](const QString& c) {
        return cont.startsWith(c, Qt::CaseInsensitive);
    });
}

// One account's turnover as a line of text, in bani: "account|rate|note's rate|debit|credit|
// balance|VAT by place|import base|import VAT without base".
QString text(const QString& cont, const std::optional<double>& cota,
             const std::optional<double>& cotaNota, double debit, double credit, double sold,
             const std::array<double, 6>& tva, double bazaImport, double tvaFaraBaza) {
    QStringList locuri;
    for (const double suma : tva) locuri << QString::number(bani(suma));
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
        .arg(cont.toUpper(), cota ? QString::number(*cota) : QString(),
             cotaNota ? QString::number(*cotaNota) : QString())
        .arg(bani(debit))
        .arg(bani(credit))
        .arg(bani(sold))
        .arg(locuri.join(QLatin1Char(',')))
        .arg(bani(bazaImport))
        .arg(bani(tvaFaraBaza));
}

// The turnovers of `de` to `la` by a plain read of every line of the period and of its notes, as
// d::rulajePerioada describes them, each VAT line placed by d::felLinieTva over its note's lines.
std::string rulajeDinLinii(Connection& db, const QDate& de, const QDate& la,
                           const d::CitireRulaje& citire) {
    struct Linie {
        qint64 ndi;
        QString cont;
        std::optional<double> cota;
        double debit, credit;
        QString expl, doc;
        std::optional<qint64> linRef;
        bool tert;
        int fel;
        bool inPerioada;
        bool redeschidere;
    };
    std::vector<Linie> linii;
    const QString zi = de.toString(Qt::ISODate), dupa = la.addDays(1).toString(Qt::ISODate);
    for (platform::db::Recordset r = db.query(
             QStringLiteral("SELECT l.NDI, l.CONT, l.COTATVA, l.DEBIT, l.CREDIT, l.EXPL, l.DOC, "
                            "l.TVA_LINREF, l.TERT, coalesce(j.FEL, 0), l.DATAINR >= ? AND "
                            "l.DATAINR < ?, lower(l.DOC) = 'redeschidere' AND l.DATAINR < "
                            "date(?, '+1 day') FROM Vu_LINII l LEFT JOIN Vu_JUR j ON j.COD = "
                            "l.JURNAL WHERE l.CONT IS NOT NULL AND l.NDI IN (SELECT NDI FROM "
                            "Vu_LINII WHERE DATAINR >= ? AND DATAINR < ?)"),
             {zi, dupa, zi, zi, dupa});
         !r.eof(); r.moveNext())
        linii.push_back({r.value(0).toInt64(), r.value(1).toText().toUpper(),
                         r.value(2).isNull() ? std::nullopt : std::optional(r.value(2).toDouble()),
                         r.value(3).toDouble(), r.value(4).toDouble(),
                         r.value(5).textOrEmpty().toUpper(), r.value(6).textOrEmpty().toUpper(),
                         r.value(7).isNull() ? std::nullopt : std::optional(r.value(7).toInt64()),
                         !r.value(8).isNull(), r.value(9).toInt(), r.value(10).toBool(),
                         r.value(11).toBool()});
    const auto sub = [](const QString& cont, const char* radacina) {
        return cont.startsWith(QLatin1String(radacina));
    };
    const auto colectata = [&](const QString& cont) {
        return data::contInchidereTva(cont, citire.contTvaVanzare);
    };
    const auto deductibila = [&](const QString& cont) {
        return data::contInchidereTva(cont, citire.contTvaCumparare);
    };
    const auto baza = [&](const QString& cont, bool cost) {
        return (sub(cont, "2") || sub(cont, "3") || sub(cont, "6")) && (cost || !sub(cont, "635"));
    };
    struct Nota {
        vat::FormaNota forma;
        bool inchisa = false, altele = false;
        std::vector<std::size_t> linii;
    };
    std::map<qint64, Nota> note;
    for (std::size_t i = 0; i < linii.size(); ++i) {
        const Linie& l = linii[i];
        Nota& n = note[l.ndi];
        n.linii.push_back(i);
        if (l.redeschidere) continue;
        vat::FormaNota& f = n.forma;
        const bool stat = sub(l.cont, "44");
        const bool neex = sub(l.cont, "4428");
        f.partener = f.partener || l.tert || (sub(l.cont, "4") && !stat);
        f.vama = f.vama || sub(l.cont, "446");
        f.trezorerie = f.trezorerie || sub(l.cont, "512") || sub(l.cont, "531");
        f.neexigibila = f.neexigibila || neex;
        f.colectata = f.colectata || colectata(l.cont);
        f.deductibila = f.deductibila || deductibila(l.cont);
        f.bazaDebit = f.bazaDebit || (baza(l.cont, false) && l.debit != 0);
        f.bazaCredit = f.bazaCredit || (baza(l.cont, false) && l.credit != 0);
        f.costDebit = f.costDebit || (baza(l.cont, true) && l.debit != 0);
        f.costCredit = f.costCredit || (baza(l.cont, true) && l.credit != 0);
        f.inafaraStat = f.inafaraStat || !stat;
        f.alteStat = f.alteStat || (stat && !colectata(l.cont) && !deductibila(l.cont) && !neex);
        f.fel = std::max(f.fel, l.fel);
        n.inchisa = n.inchisa || sub(l.cont, "4423") || sub(l.cont, "4424");
        n.altele = n.altele || !(colectata(l.cont) || deductibila(l.cont));
        const bool tvaLinie = colectata(l.cont) || deductibila(l.cont) || neex;
        const bool bazaVenit = baza(l.cont, true) || sub(l.cont, "7");
        const bool partener = (sub(l.cont, "4") && !stat) || (l.tert && !tvaLinie && !bazaVenit);
        const std::int64_t sume[2] = {bani(l.debit), bani(l.credit)};
        for (const int latura : {0, 1}) {
            if (partener) f.parteneri[latura] += sume[latura];
            if (tvaLinie) f.tva[latura] += sume[latura];
            if (bazaVenit) f.bazeVenituri[latura] += sume[latura];
        }
    }
    // The VAT lines that close: those a closing note sends into VAT payable or receivable, every
    // one of a compensation outside the reverse charge.
    std::vector<bool> inchide(linii.size(), false);
    for (const auto& [ndi, n] : note) {
        std::vector<d::LinieInchidere> roluri;
        for (const std::size_t i : n.linii) {
            const Linie& l = linii[i];
            const bool tvaLinie = colectata(l.cont) || deductibila(l.cont);
            const d::RolInchidere rol = l.redeschidere ? d::RolInchidere::Deoparte
                                        : tvaLinie     ? d::RolInchidere::Tva
                                        : sub(l.cont, "4423") || sub(l.cont, "4424") ||
                                                sub(l.cont, "512") || sub(l.cont, "531")
                                            ? d::RolInchidere::Inchidere
                                            : d::RolInchidere::Alta;
            roluri.push_back({rol, bani(l.debit - l.credit)});
        }
        const bool compensare = !n.inchisa && n.forma.colectata && n.forma.deductibila &&
                                !n.altele && !vat::taxareInversa(n.forma);
        const std::vector<bool> f =
            n.inchisa ? d::liniiInchidere(roluri).inchide : std::vector<bool>(roluri.size(), false);
        for (std::size_t j = 0; j < n.linii.size(); ++j)
            inchide[n.linii[j]] = f[j] || (compensare && roluri[j].rol == d::RolInchidere::Tva);
    }
    // The base of each note's TVA_LINREF, outside classes 4 and 5; the note's VAT tied to no base
    // and base tied to no VAT line, for each side.
    std::map<std::pair<qint64, qint64>, double> baze;
    std::map<std::pair<qint64, qint64>, bool> cuTva, cuBaza;
    for (const Linie& l : linii)
        if (l.linRef) {
            const bool b = !sub(l.cont, "4") && !sub(l.cont, "5");
            if (b) baze[{l.ndi, *l.linRef}] += l.debit - l.credit;
            cuBaza[{l.ndi, *l.linRef}] = cuBaza[{l.ndi, *l.linRef}] || b;
            cuTva[{l.ndi, *l.linRef}] =
                cuTva[{l.ndi, *l.linRef}] || colectata(l.cont) || deductibila(l.cont);
        }
    const auto cotaNelegata = [&](qint64 ndi, bool k) -> std::optional<double> {
        double tva = 0, b = 0;
        for (const Linie& l : linii) {
            if (l.ndi != ndi) continue;
            const bool legata = l.linRef.has_value();
            if ((k ? colectata(l.cont) : deductibila(l.cont)) &&
                (!legata || !cuBaza[{ndi, *l.linRef}]))
                tva += l.debit - l.credit;
            if (!sub(l.cont, "4") && !sub(l.cont, "5") && (!legata || !cuTva[{ndi, *l.linRef}]))
                b += l.debit - l.credit;
        }
        if (bani(b) == 0) return std::nullopt;
        return std::round(100 * tva / b * 100) / 100;
    };
    struct Sume {
        double d = 0, c = 0, sold = 0;
        std::array<double, 6> tva{};
        double bazaImport = 0, tvaFaraBaza = 0;
    };
    std::map<std::tuple<QString, std::optional<double>, std::optional<double>>, Sume> sume;
    for (std::size_t i = 0; i < linii.size(); ++i) {
        const Linie& l = linii[i];
        if (!l.inPerioada) continue;
        const bool k = colectata(l.cont), tvaCont = k || deductibila(l.cont);
        if (!tvaCont && citire.conturi && !subUnul(l.cont, *citire.conturi)) continue;
        const bool pe = subUnul(l.cont, citire.peCote);
        if (l.redeschidere) {
            sume[{l.cont, pe && !tvaCont ? l.cota : std::nullopt, std::nullopt}].sold +=
                l.debit - l.credit;
            continue;
        }
        std::optional<double> cotaNota;
        const auto b = l.linRef ? baze.find({l.ndi, *l.linRef}) : baze.end();
        if (tvaCont && pe && l.cota.value_or(0) == 0)
            cotaNota =
                b != baze.end() && bani(b->second) != 0
                    ? std::optional(std::round(100 * (l.debit - l.credit) / b->second * 100) / 100)
                    : cotaNelegata(l.ndi, k);
        Sume& s = sume[{l.cont, pe ? l.cota : std::nullopt, cotaNota}];
        s.sold += l.debit - l.credit;
        if (!tvaCont) {
            const bool negru = l.expl == QLatin1String("STORNO") && l.debit >= 0 && l.credit >= 0;
            s.d += l.debit - (negru ? l.debit + l.credit : 0);
            s.c += l.credit - (negru ? l.debit + l.credit : 0);
            continue;
        }
        const Nota& n = note[l.ndi];
        if (inchide[i] || l.doc == data::kDocInchidereTva || l.expl == data::kExplInchidereTva)
            continue;
        const double suma = k ? l.credit - l.debit : l.debit - l.credit;
        const d::FelTva fel = d::felLinieTva(n.forma, k, l.debit != 0);
        if (fel == d::FelTva::Obisnuita) {
            (k ? s.c : s.d) += suma;
            continue;
        }
        s.tva[static_cast<std::size_t>(fel)] += suma;
        if (fel != d::FelTva::Import) continue;
        if (b != baze.end() && bani(b->second) != 0)
            s.bazaImport += b->second;
        else
            s.tvaFaraBaza += suma;
    }
    QStringList out;
    for (const auto& [cheie, s] : sume) {
        const auto& [cont, cota, cotaNota] = cheie;
        out << text(cont, cota, cotaNota, s.d, s.c, s.sold, s.tva, s.bazaImport, s.tvaFaraBaza);
    }
    out.sort();
    return out.join(QLatin1Char('\n')).toStdString();
}

std::string rulaje(Connection& db, const QDate& de, const QDate& la,
                   const d::CitireRulaje& citire) {
    QStringList out;
    for (const d::RulajCont& r : d::rulajePerioada(db, de, la, citire))
        out << text(r.cont, r.cota, r.cotaNota, r.rulaj.debit, r.rulaj.credit, r.rulaj.sold, r.tva,
                    r.bazaImport, r.tvaImportFaraBaza);
    out.sort();
    return out.join(QLatin1Char('\n')).toStdString();
}

// What the month's notes of other shapes than a sale's or a purchase's move on the VAT accounts
// beginning with `cont`, collected VAT (4427) as credit less debit, deductible (4426) as debit
// less credit, read from the lines by what each note does, the VAT closing's notes aside:
// deductible VAT in a note with a customs duties line (446), or alone against a bank or cash
// account without partner and base line, paid at customs; collected and deductible VAT in one note
// with a partner or a base line, or in a journal of a reverse charge's regime, self-assessed
// under the reverse charge; deductible VAT credited against an asset, stock or cost debited in a
// note without partner, made non-deductible.
struct Speciale {
    double inversa = 0;
    double importuri = 0;
    double regularizari = 0;

    Speciale& operator+=(const Speciale& s) {
        inversa += s.inversa;
        importuri += s.importuri;
        regularizari += s.regularizari;
        return *this;
    }
};

Speciale speciale(Connection& db, const QDate& luna, const char* cont) {
    platform::db::Recordset r = db.query(
        QStringLiteral(
            "WITH n AS (SELECT l.NDI,"
            "  max(l.CONT LIKE '446%') AS Vama, max(l.CONT LIKE '4427%') AS Colectata,"
            "  max(l.CONT LIKE '4426%') AS Deductibila,"
            "  max(l.TERT IS NOT NULL OR (l.CONT LIKE '4%' AND l.CONT NOT LIKE '44%')) AS Partener,"
            "  max((l.CONT LIKE '2%' OR l.CONT LIKE '3%' OR l.CONT LIKE '6%')"
            "   AND l.CONT NOT LIKE '635%') AS Baza,"
            "  max((l.CONT LIKE '2%' OR l.CONT LIKE '3%' OR l.CONT LIKE '6%') AND l.DEBIT <> 0)"
            "   AS CostDebit,"
            "  max(l.CONT LIKE '512%' OR l.CONT LIKE '531%') AS Trezorerie,"
            "  max(l.CONT LIKE '4423%' OR l.CONT LIKE '4424%') AS Inchidere,"
            "  max(coalesce(j.FEL, 0) IN (5, 8, 11, 22, 23, 24)) AS JurnalInversa"
            "  FROM Vu_LINII l LEFT JOIN Vu_JUR j ON j.COD = l.JURNAL"
            "  WHERE l.DATAINR >= ?1 AND l.DATAINR < ?2 GROUP BY l.NDI),"
            " v AS (SELECT n.*, l.CONT LIKE '4427%' AS PeColectata, CASE WHEN l.CONT LIKE '4427%'"
            "  THEN l.CREDIT - l.DEBIT ELSE l.DEBIT - l.CREDIT END AS Suma, l.CREDIT AS Credit"
            "  FROM Vu_LINII l JOIN n ON n.NDI = l.NDI WHERE l.CONT LIKE ?3 AND NOT n.Inchidere),"
            " f AS (SELECT *, NOT PeColectata AND (Vama OR (Trezorerie AND NOT Partener"
            "  AND NOT Baza)) AS Import FROM v)"
            " SELECT total(CASE WHEN NOT Import AND (JurnalInversa OR (Colectata AND Deductibila"
            "  AND (Partener OR Baza))) THEN Suma END),"
            " total(CASE WHEN Import THEN Suma END),"
            " total(CASE WHEN NOT PeColectata AND NOT Import AND NOT Partener AND NOT Colectata"
            "  AND Credit <> 0 AND CostDebit THEN Suma END) FROM f"),
        {luna.toString(Qt::ISODate), luna.addMonths(1).toString(Qt::ISODate),
         QLatin1String(cont) + QLatin1Char('%')});
    return {r.value(0).toDouble(), r.value(1).toDouble(), r.value(2).toDouble()};
}

}  // namespace

// The shipped return of every month of a synthetic company that keeps its VAT by rate on
// analytic accounts against the month's VAT closing note, the program's or one typed by hand
// under another document (some with a rounding line): the VAT collected and deducted in all
// (rows 12 and 29) is what the closing brings to zero, the VAT to pay or recover what it leaves;
// the rows of the reverse charges (4 and 14), of the imports (21) and of the adjustments of
// deducted VAT (27) hold what the notes of those shapes move, read apart from the lines, and the
// rows at the standard rate (19 %, from August 2025 21 %) and at the reduced rates the rest of
// the closing's accounts of those rates. The month's credit notes typed with debit and credit
// exchanged, customs declarations reversed black by hand the next month, purchases without
// partner paid by bank or cash and sales under the reverse charge (no VAT) are among the notes.
// Every rated account with turnover but those of the VAT not yet due (4428) is read, and no note is
// left out.
TEST_P(ReturnProperty, ShippedReturnEqualsTheMonthsVatClosing) {
    Connection db(path());
    const auto note = [&db](const char* conditie) {
        return db
            .scalar(QStringLiteral("SELECT count(DISTINCT NDI) FROM Vu_LINII WHERE DATAINR >= "
                                   "'2025-07-01' AND DATAINR < '2026-06-01' AND %1")
                        .arg(QLatin1String(conditie)))
            .toInt();
    };
    EXPECT_GT(note("(CONT LIKE '4423%' OR CONT LIKE '4424%') AND DOC <> 'NOTA T.V.A.'"), 0);
    EXPECT_GT(note("CONT LIKE '4427%' AND DEBIT <> 0 AND DOC LIKE 'FS%'"), 0);
    EXPECT_GT(note("CONT LIKE '4426%' AND CREDIT <> 0 AND DOC LIKE 'FC%'"), 0);
    EXPECT_GT(note("CONT LIKE '4426%' AND CREDIT <> 0 AND NDI IN (SELECT NDI FROM Vu_LINII WHERE "
                   "CONT = '446' AND DEBIT <> 0)"),
              0);
    EXPECT_GT(note("JURNAL IN (SELECT COD FROM Vu_JUR WHERE FEL = 13)"), 0);
    int luni = 0;
    // Months in which rows 4, 14, 21 and 27 hold VAT.
    std::map<int, int> cuRand;
    for (QDate luna(2025, 7, 1); luna <= QDate(2026, 5, 1); luna = luna.addMonths(1)) {
        SCOPED_TRACE(luna.toString(Qt::ISODate).toStdString());
        const d::CerereDecont c{QStringLiteral("ana"),
                                luna.month(),
                                luna.year(),
                                false,
                                QStringLiteral("100"),
                                QDate(luna.year(), 1, 1),
                                QStringLiteral("4427"),
                                QStringLiteral("4426")};
        const d::RezultatDecont r = d::calculeazaDecont(db, c);
        ASSERT_FALSE(r.eroareRulare || r.eroareCalcul || r.actualizare.eroare);

        // The accounts of the standard rate: 19 % until July 2025, 21 % since.
        double colectataStd = 0, dedusaStd = 0;
        Speciale kStd, dStd;
        for (const char* cota : {"19", "21"}) {
            const QByteArray k = QByteArray("4427.") + cota, d = QByteArray("4426.") + cota;
            colectataStd += inchidere(db, luna, k.constData());
            dedusaStd += inchidere(db, luna, d.constData());
            kStd += speciale(db, luna, k.constData());
            dStd += speciale(db, luna, d.constData());
        }
        const double colectata = inchidere(db, luna, "4427");
        const double dedusa = inchidere(db, luna, "4426");
        const double plata = inchidere(db, luna);
        const Speciale k = speciale(db, luna, "4427"), dd = speciale(db, luna, "4426");
        if (colectata != 0) ++luni;
        EXPECT_EQ(bani(tva(db, 3)), 0);
        EXPECT_EQ(bani(tva(db, 4)), bani(k.inversa));
        EXPECT_EQ(bani(tva(db, 6)), bani(colectataStd - kStd.inversa));
        EXPECT_EQ(bani(tva(db, 7)), bani(colectata - colectataStd - (k.inversa - kStd.inversa)));
        EXPECT_EQ(bani(tva(db, 11)), 0);
        EXPECT_EQ(bani(tva(db, 12)), bani(colectata));
        EXPECT_EQ(bani(tva(db, 13)), 0);
        EXPECT_EQ(bani(tva(db, 14)), bani(dd.inversa));
        EXPECT_EQ(bani(tva(db, 18)),
                  bani(dedusaStd - dStd.inversa - dStd.importuri - dStd.regularizari));
        EXPECT_EQ(bani(tva(db, 19)),
                  bani(dedusa - dedusaStd - (dd.inversa - dStd.inversa) -
                       (dd.importuri - dStd.importuri) - (dd.regularizari - dStd.regularizari)));
        EXPECT_EQ(bani(tva(db, 21)), bani(dd.importuri));
        EXPECT_EQ(bani(tva(db, 27)), bani(dd.regularizari));
        EXPECT_EQ(bani(tva(db, 29)), bani(dedusa));
        EXPECT_EQ(bani(tva(db, 31) - tva(db, 30)), bani(plata));
        for (const int rand : {4, 14, 21, 27})
            if (bani(tva(db, rand)) != 0) ++cuRand[rand];
        const d::Neincadrate neincadrate = d::neincadrate(db, c);
        EXPECT_TRUE(neincadrate.necitite.isEmpty() && neincadrate.laRegularizari.isEmpty() &&
                    neincadrate.documente.isEmpty());
    }
    EXPECT_GE(luni, 10);
    for (const int rand : {4, 14, 21, 27}) EXPECT_GT(cuRand[rand], 0) << rand;
}

// A sale of May reversed black (debit and credit exchanged) takes its VAT out of the rows of its
// rates and out of the VAT collected.
TEST_P(ReturnProperty, ASaleReversedBlackLeavesTheReturn) {
    Connection db(path());
    const d::CerereDecont c{QStringLiteral("ana"),
                            5,
                            2026,
                            false,
                            QStringLiteral("100"),
                            QDate(2026, 1, 1),
                            QStringLiteral("4427"),
                            QStringLiteral("4426")};
    ASSERT_FALSE(d::calculeazaDecont(db, c).eroareCalcul);
    const double rand6 = tva(db, 6);
    const double rand12 = tva(db, 12);
    platform::db::Recordset vanzare = db.query(QStringLiteral(
        "SELECT NDI, sum(CASE WHEN CONT = '4427.21' THEN CREDIT ELSE 0 END), sum(CREDIT) FROM "
        "Vu_LINII WHERE CONT LIKE '4427%' AND DATAINR >= '2026-05-01' AND DATAINR < "
        "'2026-05-20' AND DOC LIKE 'FV%' GROUP BY NDI HAVING sum(CASE WHEN CONT = '4427.21' "
        "THEN CREDIT ELSE 0 END) > 0 ORDER BY NDI LIMIT 1"));
    ASSERT_FALSE(vanzare.eof());
    const double tva21 = vanzare.value(1).toDouble();
    const double tvaVanzare = vanzare.value(2).toDouble();
    ASSERT_GT(journal::StornareNota(db, vanzare.value(0).toInt64(), QDate(2026, 5, 20),
                                    QStringLiteral("ST1"), journal::TipStornare::Negru),
              0);

    ASSERT_FALSE(d::calculeazaDecont(db, c).eroareCalcul);
    EXPECT_EQ(bani(tva(db, 6)), bani(rand6 - tva21));
    EXPECT_EQ(bani(tva(db, 12)), bani(rand12 - tvaVanzare));
}

// The turnovers the return reads, from the monthly totals and the few lines they read one by
// one, equal a plain read of every line of the period, over months, quarters and the previous
// periods: with black and red reversals, the program's closing note known by an explanation or
// a document typed in small letters, a closing typed under its own document with a line on the
// side it does not close, a note of VAT accounts alone and its black reversal, a credit note on
// an account of two rates whose VAT line names neither, lines with a time of day, and an
// account of two rates read by its lines. Both for the accounts under a few and for every
// account.
TEST_P(ReturnProperty, TurnoversEqualAPlainReadOfTheLines) {
    Connection db(path());
    const auto nota = [&db](const char* cont, const char* de, const char* la) {
        return db
            .scalar(QStringLiteral("SELECT min(NDI) FROM Vu_LINII WHERE CONT LIKE ? AND "
                                   "DATAINR >= ? AND DATAINR < ? AND DOC <> 'NOTA T.V.A.'"),
                    {QString::fromLatin1(cont), QString::fromLatin1(de), QString::fromLatin1(la)})
            .toInt64();
    };
    ASSERT_GT(
        journal::StornareNota(db, nota("4427.21", "2026-04-01", "2026-04-20"), QDate(2026, 4, 22),
                              QStringLiteral("ST1"), journal::TipStornare::Negru),
        0);
    ASSERT_GT(
        journal::StornareNota(db, nota("4426%", "2026-03-01", "2026-03-20"), QDate(2026, 3, 25),
                              QStringLiteral("ST2"), journal::TipStornare::Rosu),
        0);
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, CREDIT, DOC, EXPL, "
        "COTATVA, TVA_LINREF) VALUES (900001, 1, 'J', '2026-02-14 10:30', '4427.19', 57.19, 0, "
        "'FV9', 'RETUR MARFA', 19, NULL), (900001, 2, 'J', '2026-02-14 10:30', '4426.09', 0, "
        "20.5, 'FV9', 'RETUR', 9, NULL), (900002, 1, 'J', '2026-04-03', '4427.09', 12.5, 0, "
        "'ST3', 'storno', 9, NULL), (900003, 1, 'J', '2026-05-31 23:59', '4426.21', 0, 3.33, "
        "'nota t.v.a.', 'X', 11, NULL), (900003, 2, 'J', '2026-05-31', '4427.05', 7.7, 0, 'NC5', "
        "'inchidere t.v.a', 5, NULL), (900004, 1, 'J', '2026-05-10', '4426.21', 40, 0, 'FF9', "
        "'ACHIZITIE', 11, NULL), (900005, 1, 'J', '2026-05-12', '401', 111, 0, 'FC9', 'RETUR', "
        "NULL, NULL), (900005, 2, 'J', '2026-05-12', '6022', 0, 100, 'FC9', 'RETUR', 0, 1), "
        "(900005, 3, 'J', '2026-05-12', '4426.21', 0, 11, 'FC9', 'RETUR', 0, 1), (900006, 1, "
        "'J', '2026-05-29', '4427.19', 0, 5, 'NC 5', 'Inchidere TVA mai', NULL, NULL), (900006, "
        "2, 'J', '2026-05-29', '4424', 5, 0, 'NC 5', 'Inchidere TVA mai', NULL, NULL), (900007, "
        "1, 'J', '2026-02-20', '4427.19', 0, 57.19, 'ST9', 'STORNO', 19, NULL), (900007, 2, "
        "'J', '2026-02-20', '4426.09', 20.5, 0, 'ST9', 'STORNO', 9, NULL)"));
    db.execute(QStringLiteral("INSERT INTO vu_COTE (CONT, PROCENT) VALUES ('4426.21', 11)"));
    const std::vector<QString> peCote = d::CoteTva(db).conturiCuMaiMulteCote();
    ASSERT_FALSE(peCote.empty());

    const QString vanzare = QStringLiteral("4427"), cumparare = QStringLiteral("4426");
    const d::CitireRulaje citiri[] = {
        {vanzare, cumparare, peCote, std::vector<QString>{"4427", "4426.1", "4423", "4424"}},
        {vanzare, cumparare, {}, std::nullopt},
    };
    for (QDate luna(2026, 1, 1); luna <= QDate(2026, 6, 1); luna = luna.addMonths(1)) {
        for (const bool trimestrial : {false, true}) {
            const d::PerioadeDecont p =
                d::perioadeDecont({QStringLiteral("ana"), luna.month(), luna.year(), trimestrial,
                                   QStringLiteral("100"), QDate(2026, 1, 1), vanzare, cumparare});
            for (const d::CitireRulaje& citire : citiri) {
                SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                                 .arg(luna.toString(Qt::ISODate),
                                      trimestrial ? QStringLiteral("T") : QStringLiteral("L"),
                                      citire.conturi ? QStringLiteral("macheta") : QString())
                                 .toStdString());
                EXPECT_EQ(rulaje(db, p.curentaDe, p.curentaLa, citire),
                          rulajeDinLinii(db, p.curentaDe, p.curentaLa, citire));
                EXPECT_EQ(rulaje(db, p.precedentaDe, p.precedentaLa, citire),
                          rulajeDinLinii(db, p.precedentaDe, p.precedentaLa, citire));
            }
        }
    }
}

// Seeds whose year holds every kind of note the tests look for: VAT closings typed by hand,
// credit notes, customs declarations reversed, reverse charges, adjustments.
INSTANTIATE_TEST_SUITE_P(Seeds, ReturnProperty, ::testing::Values(3, 4, 7));
