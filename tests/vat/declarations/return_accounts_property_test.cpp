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
// any journal and self-assessed in a note of their own, VAT on collection made exigible, credit
// notes typed black, a sale and a purchase of one partner in one note, notes no rule knows, and
// reversals black and red of any of them under any explanation; the opening note carrying last
// year's balances; closings at some months' end, the program's, typed by hand, typed with VAT on
// collection made exigible, or a compensation. Each note records the VAT it puts in each row of
// the return, as its shape decides.
class Aleator {
public:
    explicit Aleator(std::uint64_t seed) : rng_(seed) {
        f.jurnal(QStringLiteral("JC"), QStringLiteral("C"), 3);
        f.jurnal(QStringLiteral("JD"), QStringLiteral("D"), 0);
        f.jurnal(QStringLiteral("JV"), QStringLiteral("V"), 12);
        f.jurnal(QStringLiteral("JT"), QStringLiteral("C"), 11);
        f.jurnal(QStringLiteral("JI"), QStringLiteral("C"), 8);
        f.jurnal(QStringLiteral("JE"), QStringLiteral("C"), 5);
        f.jurnal(QStringLiteral("CL"), QStringLiteral("R"), 21);
        deschidere();
        for (int luna = 1; luna <= 12; ++luna) {
            const int note = 8 + unu(12);
            for (int i = 0; i < note; ++i) nota(luna);
            if (unu(3) == 0) inchidere(luna);
        }
    }

    vat_test::VatCompany f;
    QSet<QString> neincadrate;  // the documents no rule places, "month|document"
    // By month, the VAT each row of the return takes.
    std::map<int, std::map<int, double>> randuri;

private:
    using Randuri = std::map<int, double>;

    int unu(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    double suma() { return std::uniform_int_distribution<int>(100, 500000)(rng_) / 100.0; }
    QString cota() { return unu(3) == 0 ? QStringLiteral("09") : QStringLiteral("19"); }
    QString text() {
        static const char* texte[] = {"STORNO",  "storno",   "Anulare", "Regularizare",
                                      "Factura", "corectie", "",        "Retur marfa"};
        return QString::fromUtf8(texte[unu(8)]);
    }
    QDate zi(int luna) { return QDate(2026, luna, 1 + unu(28)); }
    // The rows of a rate's collected and deducted VAT.
    static int randColectata(const QString& c) { return c == QLatin1String("19") ? 6 : 7; }
    static int randDedusa(const QString& c) { return c == QLatin1String("19") ? 18 : 19; }

    struct Scrisa {
        QString jurnal;
        std::optional<int> tert;
        std::vector<Linie> linii;
        Randuri randuri;
        bool neincadrata = false;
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
    void declara(int luna, const Randuri& r) {
        for (const auto& [nrow, tva] : r) randuri[luna][nrow] += tva;
    }
    void scrie(int luna, const Scrisa& s) {
        const QString doc = QStringLiteral("D%1").arg(ndi_ + 1);
        scrie(s.jurnal, doc, zi(luna), s.tert, s.linii, text());
        if (s.neincadrata) neincadrate << QStringLiteral("%1|%2").arg(luna).arg(doc);
        declara(luna, s.randuri);
        scrise_.push_back(s);
    }

    // Last year's balances, December's VAT not closed among them: no movement of January.
    void deschidere() {
        const double k = suma(), dd = suma(), vama = suma(), plata = suma();
        const double clienti = suma(), furnizori = suma();
        const double capital = clienti + dd - furnizori - k - vama - plata;
        Linie client{QStringLiteral("4111"), clienti, 0},
            furnizor{QStringLiteral("401"), 0, furnizori};
        client.tert = 2;
        furnizor.tert = 1;
        scrie("OD", unu(2) ? "REDESCHIDERE" : "Redeschidere", QDate(2026, 1, 1), {},
              {client,
               furnizor,
               {QStringLiteral("4427.19"), 0, k},
               {QStringLiteral("4426.09"), dd, 0},
               {QStringLiteral("446"), 0, vama},
               {QStringLiteral("4423"), 0, plata},
               {QStringLiteral("1012"), capital < 0 ? -capital : 0, capital > 0 ? capital : 0}},
              {});
    }

    // One of the shapes, with VAT at its rate or a ban away from it.
    void nota(int luna) {
        const QString c = cota();
        const double baza = suma();
        const double tva = std::round(baza * c.toInt()) / 100 + (unu(4) == 0 ? 0.01 : 0);
        const QString k = QStringLiteral("4427.") + c, dd = QStringLiteral("4426.") + c;
        const int rk = randColectata(c), rd = randDedusa(c);
        const auto L = [](const QString& cont, double debit, double credit) {
            return Linie{cont, debit, credit};
        };
        const QString cost = QStringList{"6022", "371", "2133", "628"}[unu(4)];
        Scrisa s{QStringLiteral("JD"), std::nullopt, {}, {}};
        switch (unu(19)) {
            case 0:
            case 1:
                s = {"JV",
                     2,
                     {L("4111", baza + tva, 0), L("707", 0, baza), L(k, 0, tva)},
                     {{rk, tva}}};
                break;
            case 2:
                s = {"CL",
                     {},
                     {L("5311", baza + tva, 0), L("707", 0, baza), L(k, 0, tva)},
                     {{rk, tva}}};
                break;
            case 3:
                s = {"JV",
                     2,
                     {L("4111", 0, baza + tva), L("707", baza, 0), L(k, tva, 0)},
                     {{rk, -tva}}};
                break;
            case 4:
            case 5:
                s = {"JC",
                     1,
                     {L(cost, baza, 0), L(dd, tva, 0), L("401", 0, baza + tva)},
                     {{rd, tva}}};
                break;
            case 6:
                s = {"CL",
                     {},
                     {L(cost, baza, 0), L(dd, tva, 0), L("5311", 0, baza + tva)},
                     {{rd, tva}}};
                break;
            case 7:
                s.linii = {L(dd, tva, 0), L("446", 0, tva)};
                s.randuri = {{21, tva}};
                break;
            case 8:
                s = {"JC",
                     1,
                     {L("371", baza, 0), L("401", 0, baza), L(dd, tva, 0), L("446", 0, tva)},
                     {{21, tva}}};
                break;
            case 9:
                // In any journal, an intra-Community acquisitions' one too.
                s.jurnal = unu(2) ? QStringLiteral("JD") : QStringLiteral("JE");
                s.linii = {L(dd, tva, 0), L("5121", 0, tva)};
                s.randuri = {{21, tva}};
                break;
            case 10:
                s.linii = {L(QStringList{"635", "2133", "371"}[unu(3)], tva, 0), L(dd, 0, tva)};
                s.randuri = {{27, -tva}};
                break;
            case 11: {
                const QString jurnal = QStringList{"JC", "JT", "JI"}[unu(3)];
                const bool intra = jurnal == QLatin1String("JI");
                s = {jurnal,
                     1,
                     {L("6022", baza, 0), L("401", 0, baza), L(dd, tva, 0), L(k, 0, tva)},
                     {{intra ? 3 : 4, tva}, {intra ? 13 : 14, tva}}};
                break;
            }
            case 12:
                if (unu(2)) {
                    s.linii = {L("4428", tva, 0), L(k, 0, tva)};
                    s.randuri = {{rk, tva}};
                } else {
                    s.linii = {L(dd, tva, 0), L("4428", 0, tva)};
                    s.randuri = {{rd, tva}};
                }
                break;
            case 13:
                s.linii = {L(k, tva, 0), L(dd, 0, tva)};
                break;
            case 14:
                s = {"JC",
                     1,
                     {L("6022", baza, 0), L(dd, tva, 0), L("401", 0, baza + tva), L("635", tva, 0),
                      L(dd, 0, tva)},
                     {}};
                break;
            case 15: {
                // A sale and a purchase of one partner, now and then of equal VAT.
                const QString c2 = unu(3) == 0 ? c : cota();
                const double baza2 = unu(3) == 0 ? baza : suma();
                const double tva2 =
                    baza2 == baza && c2 == c ? tva : std::round(baza2 * c2.toInt()) / 100;
                s = {QStringList{"JC", "JV", "JD"}[unu(3)],
                     1,
                     {L("4111", baza + tva, 0), L("707", 0, baza), L(k, 0, tva), L(cost, baza2, 0),
                      L(QStringLiteral("4426.") + c2, tva2, 0), L("401", 0, baza2 + tva2)},
                     {{rk, tva}}};
                s.randuri[randDedusa(c2)] += tva2;
                break;
            }
            case 16: {
                // A reverse charge's invoice, then its VAT self-assessed in a note of its own.
                const bool intra = unu(2) == 0;
                const QString jurnal = intra ? QStringLiteral("JI") : QStringLiteral("JT");
                scrie(luna, Scrisa{jurnal, 1, {L("6022", baza, 0), L("401", 0, baza)}, {}});
                s = {jurnal,
                     {},
                     {L(dd, tva, 0), L(k, 0, tva)},
                     {{intra ? 3 : 4, tva}, {intra ? 13 : 14, tva}}};
                break;
            }
            default:
                if (scrise_.empty() || unu(3) == 0) {
                    if (unu(2)) {
                        s.linii = {L(k, 0, tva), L("446", tva, 0)};
                        s.randuri = {{11, tva}};
                    } else {
                        s.linii = {L(dd, tva, 0), L("4481", 0, tva)};
                        s.randuri = {{27, tva}};
                    }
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
                    for (auto& [nrow, v] : s.randuri) v = -v;
                }
        }
        scrie(luna, s);
    }

    // The month's closing from the balances of its VAT accounts as they stand: the program's, one
    // typed by hand, one typed by hand with VAT on collection made exigible in it, or a
    // compensation of the smaller side.
    void inchidere(int luna) {
        const QDate sfarsit = QDate(2026, luna, 1).addMonths(1).addDays(-1);
        const int fel = unu(4);
        std::vector<Linie> linii;
        std::map<QString, double> solduri;
        if (fel == 3) {
            // The month's collected VAT, made exigible in the closing note.
            const QString c = cota();
            const double tva = std::round(suma() * c.toInt()) / 100;
            const QString k = QStringLiteral("4427.") + c;
            linii = {{QStringLiteral("4428"), tva, 0}, {k, 0, tva}};
            solduri[k] -= tva;
            declara(luna, {{randColectata(c), tva}});
        }
        for (platform::db::Recordset r = f.db.query(
                 QStringLiteral("SELECT CONT, sum(DEBIT - CREDIT) FROM Vu_LINII WHERE (CONT LIKE "
                                "'4427%' OR CONT LIKE '4426%') AND DATAINR <= ? GROUP BY CONT"),
                 {sfarsit.toString(Qt::ISODate)});
             !r.eof(); r.moveNext())
            solduri[r.value(0).toText()] += r.value(1).toDouble();
        double colectata = 0, deductibila = 0;
        for (const auto& [cont, s] : solduri) {
            const double sold = std::round(s * 100) / 100;
            if (sold == 0) continue;
            linii.push_back({cont, sold < 0 ? -sold : 0, sold > 0 ? sold : 0});
            (cont.startsWith(QLatin1String("4427")) ? colectata : deductibila) += std::abs(sold);
        }
        const double plata = std::round((colectata - deductibila) * 100) / 100;
        if (plata > 0) linii.push_back({QStringLiteral("4423"), 0, plata});
        if (plata < 0) linii.push_back({QStringLiteral("4424"), -plata, 0});
        switch (fel) {
            case 0:
                scrie("OD", "NOTA T.V.A.", sfarsit, {}, linii, "INCHIDERE T.V.A");
                break;
            case 1:
            case 3:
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

}  // namespace

// In every month and quarter of a year typed at random, each row a note's shape decides holds the
// VAT of the notes of that shape, the collected and the deducted VAT are their sums and the
// payable their difference; the warning names exactly the documents no rule places, and no
// closing.
TEST(ReturnAccountsProperty, EveryPeriodDeclaresEachShapeInItsRows) {
    const int randuri[] = {3, 4, 6, 7, 11, 13, 14, 18, 19, 21, 27};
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
                const auto tva = [&a](int nrow) {
                    return a.f.db
                        .scalar(QStringLiteral("SELECT TVA FROM VU_LTVA WHERE NRow = ?"), {nrow})
                        .toDouble();
                };
                std::map<int, double> asteptat;
                for (int l = luna - (trimestrial ? 2 : 0); l <= luna; ++l)
                    for (const auto& [nrow, v] : a.randuri[l]) asteptat[nrow] += v;
                double colectata = 0, deductibila = 0;
                for (const int nrow : randuri) {
                    EXPECT_EQ(bani(tva(nrow)), bani(asteptat[nrow])) << "rd. " << nrow;
                    (nrow <= 11 ? colectata : deductibila) += asteptat[nrow];
                }
                EXPECT_EQ(bani(tva(12)), bani(colectata));
                EXPECT_EQ(bani(tva(29)), bani(deductibila));
                EXPECT_EQ(bani(tva(31) - tva(30)), bani(colectata - deductibila));

                const d::Neincadrate n = d::neincadrate(a.f.db, c);
                EXPECT_EQ(n.inchideri, QStringList());
                QSet<QString> numite;
                for (const QString& doc : n.documente)
                    numite << doc.section(QLatin1Char(' '), 0, 0);
                QSet<QString> asteptate;
                for (const QString& doc : a.neincadrate) {
                    const int l = doc.section(QLatin1Char('|'), 0, 0).toInt();
                    if (l <= luna && l > luna - (trimestrial ? 3 : 1))
                        asteptate << doc.section(QLatin1Char('|'), 1);
                }
                EXPECT_EQ(numite, asteptate);
            }
        }
    }
}
