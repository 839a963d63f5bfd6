#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <random>
#include <vector>

#include "controls/Rate.h"
#include "documents/bank/HeaderRow.h"
#include "documents/bank/OpenReferences.h"
#include "documents/bank/Posting.h"
#include "documents/cash/HeaderRow.h"
#include "documents/cash/OpenReferences.h"
#include "documents/cash/Posting.h"
#include "documents/invoices/Pending.h"
#include "documents/invoices/Posting.h"
#include "journal/NoteTransfer.h"
#include "journal/TransferCommand.h"
#include "platform/Error.h"
#include "platform/Rounding.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/LoggedInCompany.h"
#include "support/QStringPrint.h"
#include "vouchers/HeaderRow.h"
#include "vouchers/OpenItems.h"
#include "vouchers/Posting.h"

namespace transfertest {

using journal::TransferTarget;
using platform::laBan;
using platform::Variant;
using platform::db::Connection;

inline const QString kUserTransfer = QStringLiteral("ana");
inline const QDate kMartie(2026, 3, 1);

// A partner's document the payments settle: its reference, account and money.
struct Document {
    long tert = 0;
    QString cont;
    QString marca;
    QString cod;  // "LEI", "EUR" or "USD"
    bool client = false;
    bool valuta() const { return cod != QLatin1String("LEI"); }
};

// A company with the journals of every entry window (JB bank in lei on 5121, JE bank in EUR on
// 5124, JR cash in lei on 5311, JRE cash in EUR on 5314, JD vouchers, JC purchases on 401, JV
// sales on 4111), partners 1 to 3 and rates of EUR and USD for every day of March. A note moved
// back into its window and posted from what the move left there ("Transfer", then "Salvare" without
// a change) must leave every line, mark and open item as it was.
class TransferRoundTrip : public ::testing::Test {
public:  // the cases of a table drive it
    TransferRoundTrip() {
        jurnaleSiTerti(db);
        for (int zi = 0; zi < 31; ++zi)
            for (const QString& cod : {QStringLiteral("EUR"), QStringLiteral("USD")})
                db.execute(QStringLiteral("INSERT INTO vu_VAL2 (COD, DATA, CURS) VALUES (?, ?, ?)"),
                           {cod, kMartie.addDays(zi), curs(cod, kMartie.addDays(zi))});
        parametri.radacini = {QStringLiteral("4111"), QStringLiteral("401"), QStringLiteral("404"),
                              QStringLiteral("461"),  QStringLiteral("462"), QStringLiteral("542")};
        parametri.contCDifConv = QStringLiteral("665");
        parametri.contVDifConv = QStringLiteral("765");
        parametri.contCheltuieliDifConversie = QStringLiteral("668");
        parametri.contVenituriDifConversie = QStringLiteral("768");
        parametri.clasaCheltuieli = 6;
        parametri.clasaVenituri = 7;
        parametri.faraCodSucursalaInNote = false;
        parametri.abatereAdmisa = 0.05;
        conturi.furnizori = QStringLiteral("401");
        conturi.furnizoriImobilizari = QStringLiteral("404");
        conturi.avansTrezorerie = QStringLiteral("542");
        conturi.clienti = QStringLiteral("4111");
        conturi.debitori = QStringLiteral("461");
        conturi.tvaCumparare = QStringLiteral("4426");
        conturi.tvaVanzare = QStringLiteral("4427");
        conturi.tvaNeexigibila = QStringLiteral("4428");
        conturi.cDifConv = QStringLiteral("665");
        conturi.vDifConv = QStringLiteral("765");
        conturi.cDifConversie = QStringLiteral("668");
        conturi.vDifConversie = QStringLiteral("768");
    }

    // The journals and partners of the company on `c`.
    static void jurnaleSiTerti(Connection& c) {
        c.execute(QStringLiteral(
            "INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP) VALUES ('JB', 'Banca lei', '5121', 'B'), "
            "('JE', 'Banca EUR', '5124', 'B'), ('JR', 'Casa lei', '5311', 'R'), "
            "('JRE', 'Casa EUR', '5314', 'R'), ('JD', 'Diverse', NULL, 'D'), "
            "('JC', 'Cumparari', '401', 'C'), ('JV', 'Vanzari', '4111', 'V'); "
            "INSERT INTO Vu_TER (COD, NUME) VALUES (1, 'ALFA SRL'), (2, 'BETA SA'), "
            "(3, 'GAMA SRL')"));
    }

    // The day's rate: EUR 4.90, 4.93, ... 5.02, again; USD 4.30, 4.32, ...; as a rate box
    // reads it.
    static double curs(const QString& cod, const QDate& zi, int abatere = 0) {
        const bool eur = cod == QLatin1String("EUR");
        return platform::roundHalfEven(
            (eur ? 4.9 : 4.3) + (zi.day() % 5) * (eur ? 0.03 : 0.02) + abatere * 0.0125, 4);
    }

    // Every line but its note number and time (its mark settled or open), the partners' kept
    // documents, and what is left in the work tables.
    QStringList stare() {
        QStringList randuri;
        const auto citeste = [&](const QString& sql, const QStringList& fara) {
            for (auto r = db.query(sql); !r.eof(); r.moveNext()) {
                QStringList campuri;
                for (int f = 0; f < r.fieldCount(); ++f) {
                    const QString nume = r.field(f).name.toUpper();
                    if (fara.contains(nume)) continue;
                    // Null, an empty text and a blank are all open.
                    if (nume == QLatin1String("LITM"))
                        campuri << (r.value(f).textOrEmpty() == QLatin1String("A")
                                        ? QStringLiteral("A")
                                        : QStringLiteral("deschis"));
                    else
                        campuri << (r.value(f).isNull() ? QStringLiteral("-")
                                                        : r.value(f).toText());
                }
                randuri << campuri.join(QLatin1Char('|'));
            }
        };
        citeste(QStringLiteral("SELECT * FROM Vu_LINII ORDER BY NDI, NRLINIE"),
                {QStringLiteral("NDI"), QStringLiteral("TIMP")});
        citeste(
            QStringLiteral("SELECT * FROM Vu_DOCUMENTE_TERT ORDER BY TERT, CONT, REF, ZI, SEMN"),
            {});
        citeste(QStringLiteral("SELECT (SELECT count(*) FROM vu_Banca) + (SELECT count(*) FROM "
                               "vu_Casa) + (SELECT count(*) FROM vu_Div) + (SELECT count(*) FROM "
                               "vu_lin_c) + (SELECT count(*) FROM vu_lin_v)"),
                {});
        return randuri;
    }

    // What differs, line by line: "-" what was, "+" what is.
    static QStringList diferente(const QStringList& acum, const QStringList& inainte) {
        QStringList d;
        for (int i = 0; i < std::max(acum.size(), inainte.size()); ++i) {
            const QString a = i < acum.size() ? acum[i] : QString();
            const QString b = i < inainte.size() ? inainte[i] : QString();
            if (a != b) d << QStringLiteral("-") + b << QStringLiteral("+") + a;
        }
        return d;
    }

    // "Transfer" of note `ndi` from its line `nrLinie` in the browser, then "Salvare" of the
    // window it went to, from the header and rows the move left.
    void transferaSiSalveaza(long ndi, int nrLinie) {
        auto rand = db.query(QStringLiteral("SELECT l.COD, j.TIP, l.PROV FROM Vu_LINII l JOIN "
                                            "Vu_JUR j ON j.COD = l.JURNAL WHERE l.NDI = ? AND "
                                            "l.NRLINIE = ?"),
                             {ndi, nrLinie});
        ASSERT_FALSE(rand.eof());
        const std::optional<TransferTarget> tinta =
            journal::tintaTransfer(rand.value(2).textOrEmpty(), rand.value(1).textOrEmpty());
        ASSERT_TRUE(tinta);
        ASSERT_EQ(journal::TransferDocument(db, *tinta, ndi, rand.value(0).textOrEmpty(),
                                            kUserTransfer, conturi)
                      .stare,
                  journal::RezultatTransfer::Stare::Mutat);
        ASSERT_NE(salveaza(*tinta), 0);
    }

    long salveaza(TransferTarget tinta) {
        const QDate azi(2026, 3, 31);
        switch (tinta) {
            case TransferTarget::Bank: {
                const bank::AntetBanca a = bank::citesteAntet(db, kUserTransfer, true, azi);
                return bank::SalvareDateInInregistrari(
                    db, kUserTransfer,
                    {a.jurnal, a.doc, a.lei, a.codValuta, *controls::rateNumber(a.curs), a.dataInr},
                    parametri);
            }
            case TransferTarget::Cash: {
                const cash::AntetCasa a = cash::citesteAntet(db, kUserTransfer, true, azi);
                return cash::SalvareDateInInregistrari(
                    db, kUserTransfer,
                    {a.jurnal, a.doc, a.lei, a.codValuta, *controls::rateNumber(a.curs), a.dataInr},
                    parametri);
            }
            case TransferTarget::Voucher: {
                const std::optional<vouchers::AntetDiverse> a =
                    vouchers::citesteAntet(db, kUserTransfer, true, azi);
                vouchers::AntetSalvare antet;
                antet.dataInr = a->dataInr;
                antet.dataScadenta = a->dataScadenta;
                antet.jurnal = a->jurnal.value_or(QString());
                antet.doc = a->doc;
                antet.valuta = !a->lei;
                antet.codValuta = a->codValuta;
                antet.curs = a->curs;
                antet.tvaInc = a->tvaInc;
                return vouchers::SalvareDateInInregistrari(db, kUserTransfer, antet,
                                                           vouchers::OrdineLinii::ContTert);
            }
            case TransferTarget::Purchase:
            case TransferTarget::Sale: {
                const invoices::TipFactura tip = tinta == TransferTarget::Sale
                                                     ? invoices::TipFactura::Vanzare
                                                     : invoices::TipFactura::Cumparare;
                const std::optional<invoices::RandPending> p =
                    invoices::citestePending(db, tip, kUserTransfer, azi);
                invoices::Factura f;
                f.campuri = p->campuri;
                f.dataInr = p->dataInr;
                f.dataScadenta = p->dataScadenta;
                f.valuta = p->valuta;
                f.furnizorImobilizari = p->furnizorImobilizari;
                f.tvaInc = p->tvaInc;
                const std::optional<invoices::IntrareCota> cota =
                    invoices::intrareCota(p->intrareCota);
                f.procentTva = cota ? cota->procent : 0;
                return invoices::SalvareDateInInregistrari(
                    db, kUserTransfer, invoices::facturaPostare(tip, f), conturiFactura);
            }
        }
        return 0;
    }

    // The user's bank, cash or voucher rows posted as document `doc` of `zi` in `cod` ("LEI":
    // lei) at `curs`, as "Salvare" posts them.
    long posteazaBanca(const QString& doc, const QString& cod, double curs, const QDate& zi) {
        const bool lei = cod == QLatin1String("LEI");
        return bank::SalvareDateInInregistrari(db, kUserTransfer,
                                               {lei ? QStringLiteral("JB") : QStringLiteral("JE"),
                                                doc, lei, lei ? QString() : cod, curs, zi},
                                               parametri);
    }
    long posteazaCasa(const QString& doc, const QString& cod, double curs, const QDate& zi) {
        const bool lei = cod == QLatin1String("LEI");
        return cash::SalvareDateInInregistrari(db, kUserTransfer,
                                               {lei ? QStringLiteral("JR") : QStringLiteral("JRE"),
                                                doc, lei, lei ? QString() : cod, curs, zi},
                                               parametri);
    }
    long posteazaDiverse(const QString& doc, const QString& cod, double curs, const QDate& zi) {
        const bool lei = cod == QLatin1String("LEI");
        vouchers::AntetSalvare antet;
        antet.dataInr = zi;
        antet.dataScadenta = zi.addDays(15);
        antet.jurnal = QStringLiteral("JD");
        antet.doc = doc;
        antet.valuta = !lei;
        antet.codValuta = lei ? QString() : cod;
        antet.curs = QString::number(curs).replace(QLatin1Char('.'), QLatin1Char(','));
        return vouchers::SalvareDateInInregistrari(db, kUserTransfer, antet,
                                                   vouchers::OrdineLinii::ContTert);
    }

    // A work row of `tabel` as the grid leaves it, numbered after the rows before it; its group
    // (LINREF, cash and vouchers) `nr`.
    void rand(const QString& tabel, int nr, const QString& cont, const Variant& tert,
              const Variant& marca, double plata, double incasare, const QString& centru,
              const Variant& cota = Variant::null()) {
        const bool casaTabel = tabel == QLatin1String("vu_Casa");
        const bool diverseTabel = tabel == QLatin1String("vu_Div");
        db.execute(
            QStringLiteral("INSERT INTO %1 (NRLINIE, CONT, EXPL, TERT, MARCA, PLATA, "
                           "INCASARE, DocExplicatie, CODBUG, %2 UserName) "
                           "VALUES ((SELECT count(*) + 1 FROM %1) + 0 * ?, ?, 'plata', ?, "
                           "?, ?, ?, 'OP', ?, %3 ?)")
                .arg(tabel,
                     casaTabel || diverseTabel ? QStringLiteral("LINREF, COTATVA,") : QString(),
                     casaTabel || diverseTabel ? QStringLiteral("?, ?,") : QString()),
            casaTabel || diverseTabel ? platform::db::Params{nr, cont, tert, marca, plata, incasare,
                                                             centru, nr, cota, kUserTransfer}
                                      : platform::db::Params{nr, cont, tert, marca, plata, incasare,
                                                             centru, kUserTransfer});
    }

    // Lei or one of the currencies.
    static QString moneda(std::mt19937& g) {
        const char* const coduri[] = {"LEI", "EUR", "USD"};
        return QString::fromLatin1(coduri[g() % 3]);
    }

    // A purchase (on 401, or 404 from a fixed-asset supplier) or a sale, in lei, EUR or USD, with
    // VAT or without, at the day's rate as stored, posted in this company or in the company file
    // `in` (a branch's).
    long factura(std::mt19937& g, const QDate& zi) { return factura(g, zi, db); }
    long factura(std::mt19937& g, const QDate& zi, Connection& in) {
        invoices::FacturaPostare f;
        const bool vanzare = g() % 2;
        const bool cuTva = g() % 3 != 0;
        f.tip = vanzare ? invoices::TipFactura::Vanzare : invoices::TipFactura::Cumparare;
        f.furnizorImobilizari = !vanzare && g() % 4 == 0;
        f.jurnal = vanzare ? QStringLiteral("JV") : QStringLiteral("JC");
        f.cont = vanzare                 ? QStringLiteral("707")
                 : f.furnizorImobilizari ? QStringLiteral("2131")
                                         : QStringLiteral("628");
        f.tert = 1 + static_cast<long>(g() % 3);
        f.doc = f.marca = QStringLiteral("F%1").arg(++numar);
        f.expl = QStringLiteral("Factura");
        f.contTva = !cuTva ? QString() : vanzare ? QStringLiteral("4427") : QStringLiteral("4426");
        f.codValuta = moneda(g);
        const bool valuta = f.codValuta != QLatin1String("LEI");
        f.curs = valuta ? cursStocat(f.codValuta, zi) : 0;
        f.faraTva = (5000 + g() % 50000) / 100.0;
        f.tva = cuTva ? laBan(f.faraTva * 0.19) : 0;
        f.total = laBan(f.faraTva + f.tva);
        f.codBug = g() % 2 ? QStringLiteral("CC1") : QString();
        f.dataInr = zi;
        f.dataScadenta = zi.addDays(30);
        f.tvaInc = !vanzare && g() % 4 == 0;
        f.procentTva = cuTva ? 19 : 0;
        documente.push_back({f.tert,
                             vanzare                 ? QStringLiteral("4111")
                             : f.furnizorImobilizari ? QStringLiteral("404")
                                                     : QStringLiteral("401"),
                             f.marca, f.codValuta, vanzare});
        return invoices::SalvareDateInInregistrari(in, kUserTransfer, f, conturiFactura);
    }

    // The rate of `cod` stored for the day, 0 when none.
    double cursStocat(const QString& cod, const QDate& zi) {
        return db
            .scalar(QStringLiteral("SELECT CURS FROM vu_VAL2 WHERE COD = ? AND DATA = ?"),
                    {cod, zi})
            .toDouble();
    }

    testsupport::LoggedInCompany login{kUserTransfer};
    Connection db{login.company.path()};
    bank::ParametriBanca parametri;
    journal::ConturiTransfer conturi;
    const invoices::ConturiCheie conturiFactura{QStringLiteral("4111"), QStringLiteral("404"),
                                                false};
    std::vector<Document> documente;  // the invoices written, in their order
    int numar = 0;                    // the last document number given
};

}  // namespace transfertest
