#include <gtest/gtest.h>

#include <QSet>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "platform/db/Recordset.h"
#include "vat/declarations/ReturnFixture.h"
#include "vat/declarations/ReturnRun.h"
#include "vat/declarations/ReturnUnread.h"
#include "vat/journals/VatFixture.h"

using vat_test::Linie;
namespace d = vat::declarations;

namespace {

std::int64_t bani(double lei) { return std::llround(lei * 100); }

// A year of notes typed at random, as accountants type them: sales and purchases with and
// without partner, by bank and cash, imports, customs VAT, non-deductible VAT, reverse charges in
// any journal, VAT on collection made exigible, credit notes typed black, notes no rule knows, and
// reversals black and red of any of them under any explanation; closings at some months' end,
// the program's, typed by hand, or split into a compensation and the rest.
class Aleator {
public:
    explicit Aleator(std::uint64_t seed) : rng_(seed) {
        f.jurnal(QStringLiteral("JC"), QStringLiteral("C"), 3);
        f.jurnal(QStringLiteral("JD"), QStringLiteral("D"), 0);
        f.jurnal(QStringLiteral("JV"), QStringLiteral("V"), 12);
        f.jurnal(QStringLiteral("JT"), QStringLiteral("C"), 11);
        f.jurnal(QStringLiteral("JI"), QStringLiteral("C"), 8);
        f.jurnal(QStringLiteral("CL"), QStringLiteral("R"), 21);
        for (int luna = 1; luna <= 12; ++luna) {
            const int note = 8 + unu(12);
            for (int i = 0; i < note; ++i) nota(luna);
            if (unu(3) == 0) inchidere(luna);
        }
    }

    vat_test::VatCompany f;
    QSet<QString> neincadrate;  // the documents no rule places

private:
    int unu(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    double suma() { return std::uniform_int_distribution<int>(100, 500000)(rng_) / 100.0; }
    QString cota() { return unu(3) == 0 ? QStringLiteral("09") : QStringLiteral("19"); }
    QString text() {
        static const char* texte[] = {"STORNO",  "storno",   "Anulare", "Regularizare",
                                      "Factura", "corectie", "",        "Retur marfa"};
        return QString::fromUtf8(texte[unu(8)]);
    }
    QDate zi(int luna) { return QDate(2026, luna, 1 + unu(28)); }

    struct Scrisa {
        QString jurnal;
        std::optional<int> tert;
        std::vector<Linie> linii;
        bool neincadrata;
    };

    void scrie(const QString& jurnal, const QString& doc, const QDate& data,
               std::optional<int> tert, const std::vector<Linie>& linii, const QString& expl) {
        f.nota({.ndi = ++ndi_,
                .jurnal = jurnal,
                .doc = doc,
                .tert = tert,
                .linii = linii,
                .data = data.toString(Qt::ISODate)});
        f.db.execute(QStringLiteral("UPDATE Vu_LINII SET EXPL = ? WHERE NDI = ?"),
                     {expl.isEmpty() ? platform::Variant::null() : platform::Variant(expl), ndi_});
    }

    // One of the shapes, with VAT at its rate or a ban away from it.
    void nota(int luna) {
        const QString c = cota();
        const double baza = suma();
        const double tva = std::round(baza * c.toInt()) / 100 + (unu(4) == 0 ? 0.01 : 0);
        const QString k = QStringLiteral("4427.") + c, dd = QStringLiteral("4426.") + c;
        const auto L = [](const QString& cont, double debit, double credit) {
            return Linie{cont, debit, credit};
        };
        const QString cost = QStringList{"6022", "371", "2133", "628"}[unu(4)];
        Scrisa s{QStringLiteral("JD"), std::nullopt, {}, false};
        switch (unu(16)) {
            case 0:
            case 1:
                s = {"JV", 2, {L("4111", baza + tva, 0), L("707", 0, baza), L(k, 0, tva)}, false};
                break;
            case 2:
                s = {"CL", {}, {L("5311", baza + tva, 0), L("707", 0, baza), L(k, 0, tva)}, false};
                break;
            case 3:
                s = {"JV", 2, {L("4111", 0, baza + tva), L("707", baza, 0), L(k, tva, 0)}, false};
                break;
            case 4:
            case 5:
                s = {"JC", 1, {L(cost, baza, 0), L(dd, tva, 0), L("401", 0, baza + tva)}, false};
                break;
            case 6:
                s = {"CL", {}, {L(cost, baza, 0), L(dd, tva, 0), L("5311", 0, baza + tva)}, false};
                break;
            case 7:
                s.linii = {L(dd, tva, 0), L("446", 0, tva)};
                break;
            case 8:
                s = {"JC",
                     1,
                     {L("371", baza, 0), L("401", 0, baza), L(dd, tva, 0), L("446", 0, tva)},
                     false};
                break;
            case 9:
                s.linii = {L(dd, tva, 0), L("5121", 0, tva)};
                break;
            case 10:
                s.linii = {L(QStringList{"635", "2133", "371"}[unu(3)], tva, 0), L(dd, 0, tva)};
                break;
            case 11:
                s = {QStringList{"JC", "JT", "JI"}[unu(3)],
                     1,
                     {L("6022", baza, 0), L("401", 0, baza), L(dd, tva, 0), L(k, 0, tva)},
                     false};
                break;
            case 12:
                s.linii = unu(2) ? std::vector<Linie>{L("4428", tva, 0), L(k, 0, tva)}
                                 : std::vector<Linie>{L(dd, tva, 0), L("4428", 0, tva)};
                break;
            case 13:
                s.linii = {L(k, tva, 0), L(dd, 0, tva)};
                break;
            case 14:
                s = {"JC",
                     1,
                     {L("6022", baza, 0), L(dd, tva, 0), L("401", 0, baza + tva), L("635", tva, 0),
                      L(dd, 0, tva)},
                     false};
                break;
            default:
                if (scrise_.empty() || unu(3) == 0) {
                    s.linii = unu(2) ? std::vector<Linie>{L(k, 0, tva), L("446", tva, 0)}
                                     : std::vector<Linie>{L(dd, tva, 0), L("4481", 0, tva)};
                    s.neincadrata = true;
                } else {
                    // A reversal of an earlier note, black or red.
                    s = scrise_[unu(static_cast<int>(scrise_.size()))];
                    const bool rosu = unu(2) == 0;
                    for (Linie& x : s.linii) {
                        if (rosu)
                            x = {x.cont, -x.debit, -x.credit};
                        else
                            std::swap(x.debit, x.credit);
                    }
                }
        }
        const QString doc = QStringLiteral("D%1").arg(ndi_ + 1);
        scrie(s.jurnal, doc, zi(luna), s.tert, s.linii, text());
        if (s.neincadrata) neincadrate << QStringLiteral("%1|%2").arg(luna).arg(doc);
        scrise_.push_back(s);
    }

    // The month's closing from the balances of its VAT accounts as they stand: the program's, one
    // typed by hand, or a compensation of the smaller side and the rest against VAT payable or
    // receivable.
    void inchidere(int luna) {
        const QDate sfarsit = QDate(2026, luna, 1).addMonths(1).addDays(-1);
        std::vector<Linie> linii;
        double colectata = 0, deductibila = 0;
        for (platform::db::Recordset r = f.db.query(
                 QStringLiteral("SELECT CONT, sum(DEBIT - CREDIT) FROM Vu_LINII WHERE (CONT LIKE "
                                "'4427%' OR CONT LIKE '4426%') AND DATAINR <= ? GROUP BY CONT"),
                 {sfarsit.toString(Qt::ISODate)});
             !r.eof(); r.moveNext()) {
            const double sold = std::round(r.value(1).toDouble() * 100) / 100;
            if (sold == 0) continue;
            const QString cont = r.value(0).toText();
            linii.push_back({cont, sold < 0 ? -sold : 0, sold > 0 ? sold : 0});
            (cont.startsWith(QLatin1String("4427")) ? colectata : deductibila) += std::abs(sold);
        }
        const double plata = std::round((colectata - deductibila) * 100) / 100;
        if (plata > 0) linii.push_back({QStringLiteral("4423"), 0, plata});
        if (plata < 0) linii.push_back({QStringLiteral("4424"), -plata, 0});
        switch (unu(3)) {
            case 0:
                scrie("OD", "NOTA T.V.A.", sfarsit, {}, linii, "INCHIDERE T.V.A");
                break;
            case 1:
                scrie("JD", "NC", sfarsit, {}, linii, "inchidere tva");
                break;
            default: {
                const double mic = std::min(colectata, deductibila);
                if (mic <= 0) break;
                scrie("JD", "NC1", sfarsit, {},
                      {{QStringLiteral("4427.19"), mic, 0}, {QStringLiteral("4426.19"), 0, mic}},
                      "compensare");
                break;
            }
        }
    }

    std::mt19937_64 rng_;
    int ndi_ = 0;
    std::vector<Scrisa> scrise_;
};

// The VAT accounts' net movement over the period outside the VAT closing: the program's lines,
// the notes on VAT payable or receivable, those of collected and deductible VAT alone.
std::pair<double, double> conturi(platform::db::Connection& db, const QDate& de, const QDate& la) {
    const QString sql = QStringLiteral(
        "SELECT total(CASE WHEN CONT LIKE '4427%' THEN CREDIT - DEBIT END), total(CASE WHEN CONT "
        "LIKE '4426%' THEN DEBIT - CREDIT END) FROM Vu_LINII l WHERE DATAINR >= ? AND DATAINR < ? "
        "AND (CONT LIKE '4427%' OR CONT LIKE '4426%') AND coalesce(DOC, '') <> 'NOTA T.V.A.' AND "
        "coalesce(EXPL, '') <> 'INCHIDERE T.V.A' AND NOT EXISTS (SELECT 1 FROM Vu_LINII o WHERE "
        "o.NDI = l.NDI AND (o.CONT LIKE '4423%' OR o.CONT LIKE '4424%')) AND EXISTS (SELECT 1 "
        "FROM Vu_LINII o WHERE o.NDI = l.NDI AND o.CONT NOT LIKE '4427%' AND o.CONT NOT LIKE "
        "'4426%')");
    platform::db::Recordset r =
        db.query(sql, {de.toString(Qt::ISODate), la.addDays(1).toString(Qt::ISODate)});
    return {r.value(0).toDouble(), r.value(1).toDouble()};
}

}  // namespace

// In every month and quarter of a year typed at random the return declares the VAT accounts'
// movement: its total collected VAT, its total deducted VAT and their difference, payable or
// negative; and its warning names exactly the documents no rule places.
TEST(ReturnAccountsProperty, EveryPeriodDeclaresTheVatAccountsMovement) {
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        Aleator a(seed);
        for (int luna = 1; luna <= 12; ++luna) {
            for (const bool trimestrial : {false, true}) {
                if (trimestrial && luna % 3 != 0) continue;
                SCOPED_TRACE(QStringLiteral("seed %1, %2 %3")
                                 .arg(seed)
                                 .arg(luna)
                                 .arg(trimestrial ? QStringLiteral("T") : QString())
                                 .toStdString());
                const d::CerereDecont c =
                    return_test::ReturnCompany::cerere(luna, 2026, trimestrial);
                const d::RezultatDecont r = d::calculeazaDecont(a.f.db, c);
                ASSERT_FALSE(r.eroareRulare || r.eroareCalcul || r.actualizare.eroare);
                const d::PerioadeDecont p = d::perioadeDecont(c);
                const auto [colectata, deductibila] = conturi(a.f.db, p.curentaDe, p.curentaLa);
                const auto tva = [&a](int nrow) {
                    return a.f.db
                        .scalar(QStringLiteral("SELECT TVA FROM VU_LTVA WHERE NRow = ?"), {nrow})
                        .toDouble();
                };
                EXPECT_EQ(bani(tva(12)), bani(colectata));
                EXPECT_EQ(bani(tva(29)), bani(deductibila));
                EXPECT_EQ(bani(tva(31) - tva(30)), bani(colectata - deductibila));

                QSet<QString> numite;
                for (const QString& doc : d::neincadrate(a.f.db, c).documente)
                    numite << doc.section(QLatin1Char(' '), 0, 0);
                QSet<QString> asteptate;
                for (const QString& n : a.neincadrate) {
                    const int l = n.section(QLatin1Char('|'), 0, 0).toInt();
                    if (l <= luna && l > luna - (trimestrial ? 3 : 1))
                        asteptate << n.section(QLatin1Char('|'), 1);
                }
                EXPECT_EQ(numite, asteptate);
            }
        }
    }
}
