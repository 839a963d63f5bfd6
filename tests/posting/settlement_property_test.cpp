#include <algorithm>
#include <array>
#include <map>

#include "closing/ExpenseClosing.h"
#include "closing/Revaluation.h"
#include "closing/YearReopening.h"
#include "data/CurrencyItems.h"
#include "data/OpenLines.h"
#include "data/ParametriSocietate.h"
#include "data/PartnerDocuments.h"
#include "data/Registry.h"
#include "journal/BulkDeletion.h"
#include "journal/NoteDeletion.h"
#include "journal/Reversal.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "posting/TransferRoundTrip.h"
#include "shell/BranchImport.h"
#include "support/MarksRule.h"

namespace {

using namespace transfertest;

const QString kEur = QStringLiteral("EUR");
const QString kUsd = QStringLiteral("USD");
const QString kLei = QStringLiteral("LEI");

// A document as the run reckons it apart from the program, from what it typed: the currency it
// owes and the lei it carries (its book value), both signed as its invoice (owed), the
// differences its payments book and what the revaluations moved. A document whose lines the
// run cannot reckon (a note of it reversed or deleted, lei paid beside its difference, lei before
// its invoice) is judged by the marks and by its payments in full alone.
struct Socotit {
    double valuta = 0;
    double lei = 0;
    double diferenta = 0;
    double reevaluat = 0;
    int plati = 0;
    bool socotit = true;
};

// One partner document's book value as read by the program: over all its lines, or its open
// lines only; and the lei a revaluation reckons it from, none for an item no rate reads (named,
// left as it stands).
struct Citire {
    long long lei = 0;  // bani
    long long valuta = 0;
    long long contabil = 0;
    long long oferit = 0;
    bool necitit = false;
    bool operator==(const Citire&) const = default;
};
void PrintTo(const Citire& c, std::ostream* out) {
    *out << c.lei << " bani, " << c.valuta << " currency cents, book " << c.contabil << ", offered "
         << c.oferit << (c.necitit ? ", unread" : "");
}

class SettlementProperty : public TransferRoundTrip,
                           public ::testing::WithParamInterface<unsigned> {
protected:
    // The branch "02" keeps the head office's journals and partners; the audit log of the bulk
    // deletion goes beside the company file.
    SettlementProperty() {
        jurnaleSiTerti(sucursalaDb);
        data::SalveazaCaleBazeDate(login.company.folder());
    }
    ~SettlementProperty() override { data::SalveazaCaleBazeDate(QString()); }

    // The month-end rate from the 29th; EUR changes month to month, USD's October and November
    // month-ends are alike.
    static double cursZiua(const QString& cod, const QDate& zi) {
        const int luna = (zi.year() - 2026) * 12 + zi.month() - 10;
        const int z = std::min(zi.day(), 29);
        return platform::roundHalfEven(cod == kEur ? 4.95 + 0.04 * luna + 0.01 * (z % 7)
                                                   : 4.40 + 0.03 * (luna / 2) + 0.01 * (z % 5),
                                       4);
    }

    // Every line of document `d`, folded in its order.
    data::ValoareArticol articol(const Document& d, bool deschise = false) {
        std::vector<data::LinieJurnal> linii;
        for (platform::db::Recordset r = db.query(
                 QStringLiteral("SELECT %1 FROM Vu_LINII l WHERE l.TERT = ? AND l.CONT = ? AND %2 "
                                "AND (? = 0 OR %3)")
                     .arg(data::coloaneArticol(QStringLiteral("l")),
                          data::referintaEgala(QStringLiteral("l")),
                          data::conditieLinieDeschisa(QStringLiteral("l"))),
                 {static_cast<long long>(d.tert), d.cont, d.marca, deschise ? 1 : 0});
             !r.eof(); r.moveNext())
            linii.push_back(data::linieJurnal(r, 0));
        const QString cod = d.valuta() ? d.cod : QString();
        return data::valoareDinLinii(std::move(linii), cod, data::cursuriZi(db, cod));
    }

    // The open lines of `d` as the program reads them: its lei, its currency, its book value.
    Citire citeste(const Document& d) {
        const data::ValoareArticol v = articol(d, true);
        const auto bani = [](double x) { return std::llround(x * 100); };
        const auto margini = db.query(
            QStringLiteral(
                "SELECT ifnull(min(CURS), 0), ifnull(max(CURS), 0) FROM vu_VAL2 WHERE COD = ?"),
            {d.cod});
        const double minim = margini.value(0).toDouble(), maxim = margini.value(1).toDouble();
        const bool necitit = data::articolNecitit(v, minim, maxim);
        const data::ValoareContabila c = data::valoareContabila(v, minim, maxim);
        // What the bank offers to pay of it in a document in lei.
        long long oferit = 0;
        const auto f =
            bank::pGetFacturi(db, d.tert, d.marca, d.cont, bank::monedaDocument(true, QString(), 0),
                              QDate(2026, 12, 31), parametri.radacini);
        if (f && !f->empty()) oferit = std::max(0LL, bani(f->front().soldAzi));
        // An item kept in lei owes lei only.
        return {bani(v.lei), v.tinutInLei() ? 0 : bani(v.valuta), necitit ? 0 : bani(c.lei), oferit,
                necitit};
    }

    // The notes of document `d`, a line a row, for a failure's message.
    std::string note(const Document& d) {
        std::string o;
        for (platform::db::Recordset r = db.query(
                 QStringLiteral("SELECT NDI, NRLINIE, DATAINR, JURNAL, CONT, TERT, MARCA, DEBIT, "
                                "CREDIT, COD, CURS, DEVDEBIT, DEVCREDIT, LITM, DOC FROM Vu_LINII "
                                "WHERE NDI IN (SELECT NDI FROM Vu_LINII WHERE TERT = ? AND "
                                "MARCA = ?) ORDER BY NDI, NRLINIE"),
                 {static_cast<long long>(d.tert), d.marca});
             !r.eof(); r.moveNext()) {
            o += "\n";
            for (int f = 0; f < r.fieldCount(); ++f)
                o += r.value(f).textOrEmpty().toStdString() + " ";
        }
        return o;
    }

    // The journal lines whose currency amount is not whole bani: "NDI/NRLINIE DEVDEBIT DEVCREDIT".
    QStringList valutaSubBan() {
        QStringList linii;
        for (platform::db::Recordset r = db.query(
                 QStringLiteral("SELECT NDI || '/' || NRLINIE || ' ' || DEVDEBIT || ' ' || "
                                "DEVCREDIT FROM Vu_LINII "
                                "WHERE abs(DEVDEBIT * 100 - round(DEVDEBIT * 100)) > 1e-6 OR "
                                "abs(DEVCREDIT * 100 - round(DEVCREDIT * 100)) > 1e-6"));
             !r.eof(); r.moveNext())
            linii << r.value(0).toText();
        return linii;
    }

    double semn(const Document& d) const { return d.client ? 1.0 : -1.0; }

    // The exchange differences note `ndi` booked, as the lei paid beyond the book value.
    double diferentaNotei(long ndi, const Document& d) {
        return semn(d) * -db.scalar(QStringLiteral("SELECT total(DEBIT - CREDIT) FROM Vu_LINII "
                                                   "WHERE NDI = ? AND CONT IN ('665', '765')"),
                                    {static_cast<long long>(ndi)})
                              .toDouble();
    }

    // After a payment: a document paid in full owes 0 lei and 0 currency; one the run reckons
    // ends with the differences it reckons, what it paid less what it carried.
    void platit(std::size_t i, long ndi, bool integral, double leiPartener, double valutaPlatita,
                double trezorerie) {
        const Document& d = documente[i];
        Socotit& s = socotite[i];
        plati[ndi].push_back(i);
        if (s.socotit) {
            s.diferenta += trezorerie - leiPartener;
            s.lei -= leiPartener;
            s.valuta -= valutaPlatita;
            ++s.plati;
            const double inNote = diferentaNotei(ndi, d);
            EXPECT_NEAR(inNote, trezorerie - leiPartener, 0.006)
                << d.marca.toStdString() << note(d);
        }
        if (!integral) return;
        const data::ValoareArticol v = articol(d);
        EXPECT_TRUE(platform::zeroLaBan(v.lei) && platform::zeroLaBan(v.valuta))
            << d.marca.toStdString() << " " << v.lei << " lei " << v.valuta << " left" << note(d);
        if (s.socotit) {
            s.valuta = s.lei = 0;
            double diferente = 0;
            for (const auto& [nota, docs] : plati)
                if (std::find(docs.begin(), docs.end(), i) != docs.end())
                    diferente += diferentaNotei(nota, d);
            EXPECT_NEAR(diferente, s.diferenta, 0.006 * s.plati) << d.marca.toStdString();
        }
    }

    // A bank or cash document paying a document in its money, in lei or in the other currency,
    // whole or 40 % of what the list offers.
    long trezorerie(std::mt19937& g, const QDate& zi, bool casa) {
        const std::size_t i = g() % documente.size();
        const Document& d = documente[i];
        const QString alt = d.cod == kEur ? kUsd : kEur;
        const QString cod = !d.valuta() ? kLei : std::array{d.cod, kLei, alt}[g() % 3];
        const bool lei = cod == kLei;
        const double curs = lei ? 0.0 : cursZiua(cod, zi);
        const auto facturi =
            bank::pGetFacturi(db, d.tert, d.marca, d.cont, bank::monedaDocument(lei, cod, curs), zi,
                              parametri.radacini);
        if (!facturi || facturi->empty() || laBan(facturi->front().soldAzi) <= 0) return 0;
        const double S = laBan(facturi->front().soldAzi);
        // The currency it owes as the list read it.
        const data::ValoareArticol deschis = articol(d, true);
        const double datorat = deschis.tinutInLei() ? 0.0 : semn(d) * deschis.valuta;
        // all, 40 %, or a ban short of all
        const unsigned cat = S < 1 ? 0 : g() % 3;
        const double a = cat == 0 ? S : cat == 1 ? laBan(S * 0.4) : laBan(S - 0.01);
        rand(casa ? QStringLiteral("vu_Casa") : QStringLiteral("vu_Banca"), 1, d.cont, d.tert,
             d.marca, d.client ? 0.0 : a, d.client ? a : 0.0, QString());
        const QString doc = QStringLiteral("P%1").arg(++numar);
        const long ndi =
            casa ? posteazaCasa(doc, cod, curs, zi) : posteazaBanca(doc, cod, curs, zi);
        Socotit& s = socotite[i];
        const double D = lei ? 1.0 : curs;
        double leiPartener = laBan(a * D), valutaPlatita = 0;
        bool integral = cat == 0;
        if (d.valuta() && !platform::zeroLaBan(datorat)) {
            // Its currency at the day's rates; all of it at the ban, all its lei.
            valutaPlatita = laBan(a * (cod == d.cod ? 1.0 : D / cursZiua(d.cod, zi)));
            integral = integral || std::abs(valutaPlatita) >= std::abs(laBan(datorat));
            if (integral) valutaPlatita = s.valuta;
            leiPartener = integral ? s.lei : laBan(s.lei * a / S);
        }
        // The bank takes a rest within its tolerance as a conversion difference.
        const double rest = laBan((S - a) * D);
        if (!casa && cat == 2 &&
            std::abs(platform::roundHalfEven((S - a) * D, 6)) <= parametri.abatereAdmisa) {
            const bool inValuta = d.valuta() && !platform::zeroLaBan(s.valuta);
            platit(i, ndi, true, inValuta ? s.lei : laBan(S * D), s.valuta, laBan(a * D) + rest);
            return ndi;
        }
        platit(i, ndi, integral, leiPartener, valutaPlatita, laBan(a * D));
        return ndi;
    }

    // A voucher paying a currency document in lei at the day's rate, whole or 40 %: its book
    // value on the partner and the difference apart, or what it paid on the partner and the
    // difference under the reference, or what it paid alone; a lei document in lei.
    long diverse(std::mt19937& g, const QDate& zi) {
        const std::size_t i = g() % documente.size();
        const Document& d = documente[i];
        Socotit& s = socotite[i];
        const data::ValoareArticol v = articol(d, true);
        const double datorat = semn(d) * v.valuta, carat = semn(d) * v.lei;
        if (platform::laBan(carat) <= 0 || (d.valuta() && platform::laBan(datorat) <= 0)) return 0;
        const bool integral = g() % 2;
        const double parte = integral ? 1.0 : 0.4;
        if (d.valuta() && g() % 3 == 0) return diverseValuta(g, zi, i, datorat * parte);
        const double platitLei =
            laBan(d.valuta() ? datorat * parte * cursZiua(d.cod, zi) : carat * parte);
        const double valoare = laBan(carat * parte);
        const int fel = d.valuta() ? static_cast<int>(g() % 3) : 0;
        const auto partener = [&](int nr, double suma) {
            const bool plata = (suma > 0) != d.client;
            rand(QStringLiteral("vu_Div"), nr, d.cont, d.tert, d.marca,
                 plata ? std::abs(suma) : 0.0, plata ? 0.0 : std::abs(suma), QString());
        };
        // fel 0: the book value on the partner, the difference apart; 1: what it paid, the
        // difference under the reference; 2: what it paid alone.
        partener(1, fel == 0 ? valoare : platitLei);
        rand(QStringLiteral("vu_Div"), 2, QStringLiteral("5121"), Variant::null(), Variant::null(),
             d.client ? platitLei : 0.0, d.client ? 0.0 : platitLei, QString());
        const double peste = laBan(platitLei - valoare);  // paid beyond the book value
        if (fel < 2 && peste != 0) {
            const bool pierdere = d.client ? peste < 0 : peste > 0;
            if (fel == 1) partener(3, -peste);
            rand(QStringLiteral("vu_Div"), fel == 1 ? 4 : 3,
                 pierdere ? QStringLiteral("665") : QStringLiteral("765"), Variant::null(),
                 Variant::null(), pierdere ? std::abs(peste) : 0.0,
                 pierdere ? 0.0 : std::abs(peste), QString());
        }
        const long ndi = posteazaDiverse(QStringLiteral("D%1").arg(++numar), kLei, 0, zi);
        if (fel == 2) s.socotit = false;
        const double valutaPlatita = integral ? s.valuta : s.valuta * valoare / s.lei;
        platit(i, ndi, integral && fel < 2, integral ? s.lei : valoare, valutaPlatita, platitLei);
        return ndi;
    }

    // A voucher in the document's currency or the other one paying `datorat` of it at the day's
    // rates, its lines as typed: they settle that currency, its lei at the voucher's rate.
    long diverseValuta(std::mt19937& g, const QDate& zi, std::size_t i, double datorat) {
        const Document& d = documente[i];
        const QString cod = g() % 2 ? d.cod : d.cod == kEur ? kUsd : kEur;
        const double curs = cursZiua(cod, zi);
        const double a = laBan(datorat * cursZiua(d.cod, zi) / curs);
        if (a <= 0) return 0;
        rand(QStringLiteral("vu_Div"), 1, d.cont, d.tert, d.marca, d.client ? 0.0 : a,
             d.client ? a : 0.0, QString());
        rand(QStringLiteral("vu_Div"), 2, QStringLiteral("5124"), Variant::null(), Variant::null(),
             d.client ? a : 0.0, d.client ? 0.0 : a, QString());
        const long ndi = posteazaDiverse(QStringLiteral("V%1").arg(++numar), cod, curs, zi);
        const double lei = laBan(a * curs);
        platit(i, ndi, false, lei, cod == d.cod ? a : lei / cursZiua(d.cod, zi), lei);
        return ndi;
    }

    // Lei under the reference of the next invoice, before it.
    long leiInainte(std::mt19937& g, const QDate& zi) {
        const long tert = 1 + static_cast<long>(g() % 3);
        const QString marca = QStringLiteral("F%1").arg(numar + 1);
        rand(QStringLiteral("vu_Div"), 1, QStringLiteral("401"), tert, marca, 100, 0, QString());
        rand(QStringLiteral("vu_Div"), 2, QStringLiteral("5121"), Variant::null(), Variant::null(),
             0, 100, QString());
        inainte.push_back(marca);
        return posteazaDiverse(QStringLiteral("A%1").arg(numar + 1), kLei, 0, zi);
    }

    // The lei and the currency (a lei document: its lei) the partner lines of document `d` that
    // `unde` selects carry, signed as its invoice.
    std::pair<double, double> peTert(const Document& d, const QString& unde,
                                     const platform::db::Params& params) {
        const auto l = db.query(QStringLiteral("SELECT total(DEBIT - CREDIT), total(DEVDEBIT - "
                                               "DEVCREDIT) FROM Vu_LINII WHERE TERT IS NOT NULL "
                                               "AND ") +
                                    unde,
                                params);
        const double lei = semn(d) * l.value(0).toDouble();
        return {lei, d.valuta() ? semn(d) * l.value(1).toDouble() : lei};
    }

    // The last document written, reckoned from its partner lines that `unde` selects.
    void socoteste(const QString& unde, const platform::db::Params& params) {
        const Document& d = documente.back();
        Socotit s;
        std::tie(s.lei, s.valuta) = peTert(d, unde, params);
        s.socotit = std::find(inainte.begin(), inainte.end(), d.marca) == inainte.end();
        socotite.push_back(s);
    }

    long factura(std::mt19937& g, const QDate& zi) {
        const long ndi = TransferRoundTrip::factura(g, zi);
        socoteste(QStringLiteral("NDI = ?"), {static_cast<long long>(ndi)});
        return ndi;
    }

    // The lines of the branch's document `d` as imported.
    std::pair<double, double> importat(const Document& d) {
        return peTert(d, QStringLiteral("CodIE = 'I' AND TERT = ? AND CONT = ? AND MARCA = ?"),
                      {static_cast<long long>(d.tert), d.cont, d.marca});
    }

    // The branch's year imported again, as the head office imports a branch's file.
    void importaSucursala() {
        ASSERT_LT(importuri, 60);
        EXPECT_EQ(testsupport::importBranchYear(sucursalaDb, sucursala.folder(), db, importuri++),
                  shell::ImportOutcome::Imported);
    }

    // A new invoice of the branch, or one of its invoices corrected by a fifth more or a tenth
    // less of what it owes (its partner line and its base line), the branch's year then imported
    // again: a document follows what its invoice owes as imported.
    void sucursalaImport(std::mt19937& g, const QDate& zi) {
        if (dinSucursala.empty() || g() % 2) {
            const long nota = TransferRoundTrip::factura(g, zi, sucursalaDb);
            dinSucursala.push_back({documente.size() - 1, nota});
            importaSucursala();
            const Document& d = documente.back();
            socoteste(QStringLiteral("CodIE = 'I' AND TERT = ? AND CONT = ? AND MARCA = ?"),
                      {static_cast<long long>(d.tert), d.cont, d.marca});
            return;
        }
        const auto [i, nota] = dinSucursala[g() % dinSucursala.size()];
        const Document& d = documente[i];
        const auto linie = sucursalaDb.query(
            QStringLiteral(
                "SELECT DEBIT + CREDIT, abs(ifnull(DEVDEBIT, 0) + ifnull(DEVCREDIT, 0)), "
                "CURS FROM Vu_LINII WHERE NDI = ? AND CONT = ? AND MARCA = ?"),
            {static_cast<long long>(nota), d.cont, d.marca});
        const double parte = g() % 2 ? 0.2 : -0.1;
        const double valuta =
            laBan((d.valuta() ? linie.value(1).toDouble() : linie.value(0).toDouble()) * parte);
        const double lei = d.valuta() ? laBan(valuta * linie.value(2).toDouble()) : valuta;
        // The partner's line and the first base line, each on its side, in its money.
        sucursalaDb.execute(
            QStringLiteral(
                "UPDATE Vu_LINII SET DEBIT = DEBIT + iif(DEBIT <> 0, ?1, 0), CREDIT = CREDIT + "
                "iif(DEBIT <> 0, 0, ?1), DEVDEBIT = DEVDEBIT + iif(DEVDEBIT <> 0, ?2, 0), "
                "DEVCREDIT = DEVCREDIT + iif(DEVCREDIT <> 0, ?2, 0) WHERE NDI = ?3 AND NRLINIE IN "
                "(SELECT NRLINIE FROM Vu_LINII WHERE NDI = ?3 AND MARCA = ?4 AND CONT = ?5 UNION "
                "ALL SELECT min(NRLINIE) FROM Vu_LINII WHERE NDI = ?3 AND CONT IN ('707', '628', "
                "'2131'))"),
            {lei, valuta, static_cast<long long>(nota), d.marca, d.cont});
        const auto inainteImport = importat(d);
        importaSucursala();
        const auto dupaImport = importat(d);
        Socotit& s = socotite[i];
        s.lei += dupaImport.first - inainteImport.first;
        s.valuta += dupaImport.second - inainteImport.second;
        // What its payments in lei settled of its currency follows the invoice as it now stands:
        // one paid before is judged by the marks and by its payment in full alone.
        if (s.plati > 0) s.socotit = false;
    }

    // A payment note reversed, red or black, or deleted: its documents are no longer reckoned.
    long inapoi(std::mt19937& g, const QDate& zi, bool sterge) {
        if (plati.empty()) return 0;
        auto p = plati.begin();
        std::advance(p, g() % plati.size());
        for (const std::size_t i : p->second) socotite[i].socotit = false;
        const long ndi = p->first;
        plati.erase(p);
        if (sterge) {
            EXPECT_TRUE(journal::deleteNote(db, ndi));
            return ndi;
        }
        return journal::StornareNota(
            db, ndi, zi, QStringLiteral("ST"),
            g() % 2 ? journal::TipStornare::Rosu : journal::TipStornare::Negru);
    }

    // The revaluation of `cod` at the month's end rate on day `zi`: each document the run
    // reckons is staged at its currency (to the ban) times the rate less its lei; posted; staged
    // again the next day at the same rate, nothing.
    void reevalueaza(const QString& cod, const QDate& zi) {
        const double curs = cursZiua(cod, zi);
        QString omise;  // the items named, not revalued
        const auto stage = [&](const QDate& ziua) {
            return closing::SoldPeMarca(db, kUserTransfer,
                                        {cod, curs, QStringLiteral("665"), QStringLiteral("765")},
                                        parametri.radacini, QDate(zi.year(), 1, 1), ziua, &omise)
                .toStdString();
        };
        ASSERT_EQ(stage(zi), "");
        std::map<QString, double> staged;
        for (platform::db::Recordset r =
                 db.query(QStringLiteral("SELECT CONT || '|' || TERT || '|' || MARCA, PLATA - "
                                         "INCASARE FROM vu_Div WHERE TERT IS NOT NULL"));
             !r.eof(); r.moveNext())
            staged[r.value(0).toText()] += r.value(1).toDouble();
        for (std::size_t i = 0; i < documente.size(); ++i) {
            const Document& d = documente[i];
            Socotit& s = socotite[i];
            if (d.cod != cod || !s.socotit) continue;
            // One owing no currency with lei left (paid at another value, the difference not
            // booked) is named, not revalued, and no longer reckoned.
            if (laBan(s.valuta) == 0 && laBan(s.lei) != 0) {
                EXPECT_TRUE(omise.contains(QStringLiteral(" %1:").arg(d.marca)))
                    << d.marca.toStdString() << omise.toStdString();
                s.socotit = false;
                continue;
            }
            // Every other item the run reckons is read.
            EXPECT_FALSE(omise.contains(QStringLiteral(" %1:").arg(d.marca)))
                << omise.toStdString();
            const double dif = laBan(laBan(laBan(s.valuta) * curs) - s.lei);
            const QString cheie = QStringLiteral("%1|%2|%3").arg(d.cont).arg(d.tert).arg(d.marca);
            EXPECT_NEAR(semn(d) * staged[cheie], dif, 0.011) << cheie.toStdString() << note(d);
            s.lei += dif;
            s.reevaluat += dif;
        }
        vouchers::AntetSalvare antet;
        antet.dataInr = antet.dataScadenta = zi;
        antet.jurnal = QStringLiteral("OD");
        antet.doc = QStringLiteral("REEVALUARE");
        antet.curs = QStringLiteral("0");
        vouchers::SalvareDateInInregistrari(db, kUserTransfer, antet,
                                            vouchers::OrdineLinii::LinRefNrLinie);
        ASSERT_EQ(testsupport::marcajeGresite(db), QStringList());
        ASSERT_EQ(valutaSubBan(), QStringList());
        ASSERT_EQ(stage(zi.addDays(1)), "");
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(CONT || ' ' || ifnull(TERT, '') "
                                           "|| ' ' || ifnull(MARCA, '') || ' ' || PLATA || ' ' "
                                           "|| INCASARE, '; ') FROM vu_Div"))
                      .textOrEmpty(),
                  QString())
            << cod.toStdString() << " " << zi.toString(Qt::ISODate).toStdString();
        db.execute(QStringLiteral("DELETE FROM vu_Div; DELETE FROM vu_Div2"));
    }

    // The lines of the closed year put back beside the opening note, as in a file that kept them,
    // and judged with it as a posting judges its lines; then deleted as the bulk deletion window
    // deletes them: every line, mark and kept document is as before.
    void stergeAnulInchis(platform::ScriptedResponder& responder, const QDate& ziuaInti) {
        const QStringList inainteStergere = stare();
        db.execute(QStringLiteral("INSERT INTO Vu_LINII SELECT * FROM anul"));
        data::RejudecaGrupuriLinii(db, QStringLiteral("DATAINR < ?"), {ziuaInti},
                                   data::NotaJudecata::Scrisa);
        ASSERT_EQ(testsupport::marcajeGresite(db), QStringList());
        responder.clear();
        responder.answer(platform::kAnswerYes);
        ASSERT_TRUE(journal::StergeNoteVechi(ziuaInti))
            << (responder.requests().empty() ? "" : responder.last().text.toStdString());
        EXPECT_EQ(testsupport::marcajeGresite(db), QStringList());
        EXPECT_EQ(diferente(stare(), inainteStergere), QStringList());
    }

    std::vector<Socotit> socotite;                   // beside documente
    std::map<long, std::vector<std::size_t>> plati;  // payment notes and their documents
    std::vector<QString> inainte;                    // references paid in lei before their invoice
    testsupport::TempCompany sucursala{QStringLiteral("Tavelo02.mdb")};
    Connection sucursalaDb{sucursala.path()};
    // The branch's documents: their place in documente and their note in the branch.
    std::vector<std::pair<std::size_t, long>> dinSucursala;
    int importuri = 0;  // the branch's files imported, a minute apart
};

// Notes typed at random over October to December: invoices in lei, EUR and USD; a branch's
// invoices imported, corrected and imported again; payments from the bank, the cash register and
// "Diverse", in the document's money, in lei and in the other currency, whole and in part, their
// difference typed or not; lei under a reference before its invoice; payments reversed red and
// black, or deleted, and paid again; the balances revalued at each month's end. After every write
// the marks follow the rule; a document paid in full owes 0 lei and 0 currency, with the
// differences the run reckons; a revaluation stages what the run reckons, and nothing at an
// unchanged rate. The year closed and reopened both ways: every document reads as it did; paid
// whole in January, it owes nothing; the closed year put back and deleted in bulk, every line and
// mark is as it was.
TEST_P(SettlementProperty, PaymentsRevaluationsAndTheReopening) {
    platform::ScriptedResponder responder;
    data::InitParaSoc();
    for (QDate zi(2026, 10, 1); zi <= QDate(2027, 1, 31); zi = zi.addDays(1))
        for (const QString& cod : {kEur, kUsd})
            db.execute(QStringLiteral("INSERT INTO vu_VAL2 (COD, DATA, CURS) VALUES (?, ?, ?)"),
                       {cod, zi, cursZiua(cod, zi)});
    std::mt19937 g(GetParam());
    for (int luna = 10; luna <= 12; ++luna) {
        for (int pas = 0; pas < 60; ++pas) {
            const QDate zi(2026, luna, 1 + pas * 28 / 60);
            const unsigned fel = documente.size() < 4 ? 0 : g() % 11;
            SCOPED_TRACE(testing::Message()
                         << "month " << luna << ", step " << pas << ", kind " << fel);
            try {
                switch (fel) {
                    case 0:
                    case 1:
                        if (g() % 5 == 0) leiInainte(g, zi);
                        factura(g, zi);
                        break;
                    case 2:
                    case 3:
                        trezorerie(g, zi, false);
                        break;
                    case 4:
                    case 5:
                        trezorerie(g, zi, true);
                        break;
                    case 6:
                    case 7:
                        diverse(g, zi);
                        break;
                    case 8:
                    case 9:
                        inapoi(g, zi, fel == 9);
                        break;
                    default:
                        sucursalaImport(g, zi);
                        break;
                }
            } catch (const platform::Error& e) {
                FAIL() << e.description().toStdString();
            }
            ASSERT_EQ(testsupport::marcajeGresite(db), QStringList());
            ASSERT_EQ(valutaSubBan(), QStringList());
            if (HasFailure()) return;
        }
        for (const QString& cod : {kEur, kUsd}) reevalueaza(cod, QDate(2026, luna, 29));
        if (HasFailure()) return;
    }

    const QDate sfarsit(2026, 12, 31);
    ASSERT_EQ(closing::writeClosingNote(sfarsit, closing::ClosingOption::Sold, kUserTransfer)
                  .refuz.toStdString(),
              "");
    std::vector<Citire> inainteCitire;
    for (const Document& d : documente) inainteCitire.push_back(citeste(d));
    db.execute(QStringLiteral("CREATE TABLE anul AS SELECT * FROM Vu_LINII"));
    for (const bool componenta : {true, false}) {
        SCOPED_TRACE(componenta);
        closing::ReopeningRequest request;
        request.closingDate = sfarsit;
        request.roots = parametri.radacini;
        request.componentaSold = componenta;
        request.tvaNeexigibila = QStringLiteral("4428");
        ASSERT_TRUE(closing::SalvareInDiverse(request, {}))
            << (responder.requests().empty() ? "" : responder.last().text.toStdString());
        for (std::size_t i = 0; i < documente.size(); ++i) {
            if (!(componenta || documente[i].valuta())) continue;
            EXPECT_EQ(citeste(documente[i]), inainteCitire[i])
                << documente[i].marca.toStdString() << documente[i].cod.toStdString()
                << note(documente[i]);
        }
        EXPECT_EQ(testsupport::marcajeGresite(db), QStringList());
        EXPECT_EQ(valutaSubBan(), QStringList());
        // Every document still owed paid whole in January, in its money or in lei.
        int platite = 0;
        for (std::size_t i = 0; i < documente.size(); ++i) {
            const Document& d = documente[i];
            const QDate zi(2027, 1, 4 + static_cast<int>(i % 20));
            const QString cod = d.valuta() && i % 2 ? d.cod : kLei;
            const double curs = cod == kLei ? 0.0 : cursZiua(cod, zi);
            const auto f = bank::pGetFacturi(db, d.tert, d.marca, d.cont,
                                             bank::monedaDocument(cod == kLei, cod, curs), zi,
                                             parametri.radacini);
            if (!f || f->empty() || laBan(f->front().soldAzi) <= 0) continue;
            const double a = laBan(f->front().soldAzi);
            rand(QStringLiteral("vu_Banca"), 1, d.cont, d.tert, d.marca, d.client ? 0.0 : a,
                 d.client ? a : 0.0, QString());
            ASSERT_NO_THROW(posteazaBanca(QStringLiteral("N%1").arg(i), cod, curs, zi));
            ++platite;
            const data::ValoareArticol v = articol(d);
            EXPECT_TRUE(platform::zeroLaBan(v.lei) &&
                        (v.tinutInLei() || platform::zeroLaBan(v.valuta)))
                << d.marca.toStdString() << " " << v.lei << " lei " << v.valuta << " left"
                << note(d);
        }
        EXPECT_GT(platite, 0);
        EXPECT_EQ(testsupport::marcajeGresite(db), QStringList());
        EXPECT_EQ(valutaSubBan(), QStringList());
        stergeAnulInchis(responder, sfarsit.addDays(1));
        db.execute(QStringLiteral(
            "DELETE FROM Vu_LINII; INSERT INTO Vu_LINII SELECT * FROM anul; UPDATE vu_PAR SET "
            "DATAIN = '2026-01-01', DATASN = '2026-12-31', DATAIN1 = '2027-01-01', DATASN1 = "
            "'2027-12-31', DATAIC = '2026-01-01', DATASC = '2026-12-31'"));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SettlementProperty, ::testing::Values(1u, 2u, 3u));

}  // namespace
